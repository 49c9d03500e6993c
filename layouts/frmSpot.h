#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One sighting's time and note. Set SpottingID and ItemID, then ID (0 adds a
// sighting; any other loads it), before the window is shown; ChangesMade says
// afterwards whether it was saved.
class frmSpot : public QDialog {
    Q_OBJECT
public:
    explicit frmSpot(QWidget* parent = nullptr);

    qint32 ID() const { return id_; }
    void SetID(qint32 id);
    qint32 SpottingID() const { return spottingId_; }
    void SetSpottingID(qint32 id) { spottingId_ = id; }
    qint32 ItemID() const { return itemId_; }
    void SetItemID(qint32 id) { itemId_ = id; }
    bool ChangesMade() const { return changesMade_; }

    void cmdApply_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void CheckApply();

    qint32 id_ = 0;
    qint32 spottingId_ = 0;
    qint32 itemId_ = 0;
    bool changesMade_ = false;
    bool loaded_ = false;

    QLabel* lblItemTitle_ = nullptr;
    QLabel* lblSpotDate_ = nullptr;
    QLineEdit* txtSpotTime_ = nullptr;
    QPlainTextEdit* txtNotes_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
};
