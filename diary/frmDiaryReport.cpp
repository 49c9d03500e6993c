/*
 * A dialog with two date fields and Print and Close buttons. Each field stands for the starting
 * day until the user types in it; after that its text is parsed, and Print stays disabled while
 * either typed text names no date. Printing builds a ReportRequest over the Reminders table
 * between the two date keys and runs it into a report viewer window.
 */
#include "diary/frmDiaryReport.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/TextRoutines.h"
#include "search/ReportRequest.h"
#include "search/frmReportDisplay.h"
#include "widgets/BusyCursor.h"

namespace {
const char* const kModule = "frmDiaryReport";

// The ends are date keys, so text comparison takes in both days; a range
// given backwards selects nothing.
const QString kRangeSql = QStringLiteral(
    "SELECT * FROM Reminders WHERE ReminderDate BETWEEN ? AND ? ORDER BY ReminderDate, ID");
}  // namespace

frmDiaryReport::frmDiaryReport(const QDate& day, QWidget* parent) : QDialog(parent), day_(day) {
    setObjectName(QStringLiteral("frmDiaryReport"));
    setWindowTitle(QStringLiteral("Diary Report"));
    // Both fields show the starting day in the program's date format, with that format as the
    // placeholder when a field is emptied.
    dtFrom_ = new QLineEdit(FormatDate(day), this);
    dtFrom_->setObjectName(QStringLiteral("dtFrom"));
    dtTo_ = new QLineEdit(FormatDate(day), this);
    dtTo_->setObjectName(QStringLiteral("dtTo"));
    for (QLineEdit* field : {dtFrom_, dtTo_}) {
        field->setPlaceholderText(DateFormat());
        // textEdited fires only for the user's typing, never for text set in code, so the button
        // state follows what was typed.
        connect(field, &QLineEdit::textEdited, this, &frmDiaryReport::RangeChanged);
    }
    cmdPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint_->setDefault(true);
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdPrint_, &QPushButton::clicked, this, &frmDiaryReport::cmdPrint_Click);
    // Close only rejects the dialog; nothing is printed.
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&From:"), dtFrom_);
    form->addRow(QStringLiteral("&To:"), dtTo_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

QDate frmDiaryReport::DayOf(const QLineEdit* field) const {
    // Typing sets isModified, so an untouched field returns the stored day instead of parsing its
    // shown text again.
    return field->isModified() ? ParseDate(field->text()) : day_;
}

void frmDiaryReport::RangeChanged() {
    cmdPrint_->setEnabled(DayOf(dtFrom_).isValid() && DayOf(dtTo_).isValid());
}

void frmDiaryReport::cmdPrint_Click() {
    Guarded(kModule, "cmdPrint_Click", [this] {
        const QDate from = DayOf(dtFrom_);
        const QDate to = DayOf(dtTo_);
        // Checked again because this method is public and can run without the button, whose
        // enabled state is the other guard.
        if (!from.isValid() || !to.isValid()) {
            return;
        }
        BusyCursor busy;
        auto viewer = std::make_unique<frmReportDisplay>(this);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // The title shows both days as formatted; the query gets them as date keys, so a range
        // entered backwards selects nothing.
        const ReportRequest request{QStringLiteral("Diary"),
                                    QStringLiteral("Gaugemark - Diary (") + FormatDate(from) +
                                        QStringLiteral(" - ") + FormatDate(to) +
                                        QStringLiteral(")"),
                                    {},
                                    kRangeSql,
                                    {ToDateKey(from), ToDateKey(to)}};
        // When Run fails, the unique_ptr deletes the viewer as the lambda ends; on success the
        // window deletes itself when closed.
        if (request.Run(*viewer)) {
            viewer.release();  // it deletes itself when closed
        }
    });
}
