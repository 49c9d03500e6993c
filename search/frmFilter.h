#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The filter dialog: shows the application's filter and, on OK only, writes
// the user's choices back to it. Close and the title bar's close leave the
// filter as it was and mark the dialog cancelled.
class frmFilter : public QDialog {
    Q_OBJECT
public:
    explicit frmFilter(QWidget* parent = nullptr);

    bool Cancelled() const { return cancelled_; }

    void cmdClearAll_Click();
    void cmdOK_Click();
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    bool cancelled_ = true;
    QLineEdit* txtTitle_;
    QLineEdit* txtInventNo_;
    // In the order of LookupKinds().
    std::array<QComboBox*, 5> lookups_{};
    std::array<QLabel*, 7> labels_{};
    QComboBox* cmbOrderBy_;
    QRadioButton* optEntry_;
    QRadioButton* optAlpha_;
    QPushButton* cmdClearAll_;
    QPushButton* cmdOK_;
    QPushButton* cmdClose_;
};
