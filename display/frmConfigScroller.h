#pragma once

#include <QDialog>
#include <QString>

#include "display/ScrollerSettings.h"

class QCheckBox;
class QColor;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The look of the current collection's item page: page size, thumbnail box,
// pane width, the four page colours, bold titles, the sub-title and the
// fields shown in each block. "Apply" stores everything; the main window
// rebuilds the page on Applied.
class frmConfigScroller : public QDialog {
    Q_OBJECT
public:
    // The four colour boxes, in the order they are shown.
    enum ColourBox { BackColour, ItemBackColour, TextColour, BorderColour };

    explicit frmConfigScroller(QWidget* parent = nullptr);

    bool ChangesMade() const { return changesMade_; }

    // Handlers, public so that the window can be driven without its
    // buttons.
    void ValidateBox(QLineEdit* box);
    void SetDefaults();
    void Apply();
    void MoveSelected(int step);
    // What the colour chooser gives back.
    void ApplyChosenColour(ColourBox box, const QColor& colour);

Q_SIGNALS:
    void Applied();

private:
    void LoadValues(const ScrollerSettings& settings);
    void LoadFields(bool tickShown);
    void ChooseColour(ColourBox box);
    void ShowSwatch(ColourBox box);
    void Changed();

    ScrollerSettings stored_;
    QLineEdit* txtNoItems_ = nullptr;
    QLineEdit* txtThumbnailX_ = nullptr;
    QLineEdit* txtThumbnailY_ = nullptr;
    QLineEdit* txtDefaultWidth_ = nullptr;
    QLineEdit* colourBoxes_[4] = {};
    QPushButton* swatches_[4] = {};
    QCheckBox* chkShowThumbnails_ = nullptr;
    QCheckBox* chkBoldTitle_ = nullptr;
    QCheckBox* chkSubTitle_ = nullptr;
    QComboBox* cmbSubTitle_ = nullptr;
    QListWidget* lstFields_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    bool loading_ = false;
    bool changesMade_ = false;
};
