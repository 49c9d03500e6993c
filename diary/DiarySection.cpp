#include "diary/DiarySection.h"

#include <QDate>

#include "diary/uscDiary.h"

QWidget* DiarySection::View(QWidget* parent) {
    if (!view_) {
        view_ = new uscDiary(parent);
        view_->setObjectName(QStringLiteral("uscDiary1"));
    }
    return view_;
}

void DiarySection::Entered() {
    if (view_) {
        view_->SetCurrentDate(QDate::currentDate());
    }
}

void DiarySection::Left() {
    // Moving to another view is leaving the entry being typed: it is saved.
    if (view_) {
        view_->SetEditInProgress(false);
    }
}
