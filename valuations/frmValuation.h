#pragma once

#include <QDialog>
#include <memory>

class CValuation;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Creates or edits one valuation of an item. Every change goes into the open
// valuation at once; Apply checks it, keeps the item's present valuation
// unique, saves it and closes the dialog.
class frmValuation : public QDialog {
    Q_OBJECT
public:
    // valuationId 0 adds a new valuation to the item.
    frmValuation(qint32 chattelId, qint32 valuationId, QWidget* parent = nullptr);
    ~frmValuation() override;

    qint32 Chattel() const { return chattelId_; }
    CValuation* Valuation() const { return valuation_.get(); }
    // True once a valuation was saved.
    bool Changed() const { return changed_; }

    // Handlers, public so that tests can drive them.
    void cmdApply_Click();

private:
    void Form_Load(qint32 valuationId);
    void ShowValuation();
    void FillTypes();
    void RangeChosen(bool range);
    // An amount input was left: stored and shown again in the currency
    // format; text that is no amount empties the input.
    void AmountLeft(QLineEdit* input);
    void DateEdited();
    void MarkChanged();
    bool Validate();

    qint32 chattelId_;
    std::unique_ptr<CValuation> valuation_;
    bool changed_ = false;
    bool filling_ = false;
    QString shownDate_;

    QLineEdit* dtValuationDate_;
    QRadioButton* optFixed_;
    QRadioButton* optRange_;
    QLineEdit* txtAmount_;
    QLineEdit* txtAmountLower_;
    QLineEdit* txtAmountUpper_;
    QCheckBox* chkPresent_;
    QComboBox* cmbValuationType_;
    QPlainTextEdit* txtNotes_;
    QPushButton* cmdApply_;
};
