#pragma once

#include <QDialog>

class CCostSchedule;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// Shows one cost entry, open for editing, and saves it on Apply; the dialog
// stays open for further changes until it is closed.
class frmCostSchedule : public QDialog {
    Q_OBJECT
public:
    explicit frmCostSchedule(QWidget* parent = nullptr);

    // The entry to show, with an edit already begun; the caller keeps it.
    void SetCostSchedule(CCostSchedule* entry);
    CCostSchedule* CostSchedule() const { return entry_; }
    // True when the dialog was closed without anything applied.
    bool Cancelled() const { return cancelled_; }
    // "Cancel" for a new entry, "Close" for one already saved.
    void SetCancelCaption(const QString& caption);

    // Handlers, public so that tests can drive them.
    void cmdApply_Click();
    void cmdCancel_Click();

private:
    void ShowEntry();
    void DateEdited(QLineEdit* input);
    void AmountLeft(QLineEdit* input);
    void Changed();

    CCostSchedule* entry_ = nullptr;
    bool filling_ = false;
    bool cancelled_ = true;
    QString shownCreated_;
    QString shownFollowUp_;

    QTabWidget* tabCost_;
    QLineEdit* txtCreatedDate_;
    QLineEdit* txtDetails_;
    QLineEdit* txtBudget_;
    QLineEdit* txtActual_;
    QLineEdit* txtFollowUpDate_;
    QPlainTextEdit* txtFollowUpDetails_;
    QPlainTextEdit* txtAdditionalNotes_;
    QPushButton* cmdApply_;
    QPushButton* cmdCancel_;
};
