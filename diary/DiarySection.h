#pragma once

#include "widgets/Section.h"

class uscDiary;

// The diary as a view of the main window: made when first shown, always
// opened on today, and its open entry saved when the user moves away.
class DiarySection : public Section {
    Q_OBJECT
public:
    using Section::Section;

    QWidget* View(QWidget* parent) override;
    void Entered() override;
    void Left() override;

private:
    uscDiary* view_ = nullptr;
};
