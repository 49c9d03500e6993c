#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// Tells the user which module and procedure failed, and why.
class frmError : public QDialog {
    Q_OBJECT
public:
    explicit frmError(QWidget* parent = nullptr);
    void SetError(const QString& module, const QString& procedure, const QString& description);

private:
    QLineEdit* txtModule_;
    QLineEdit* txtProcedure_;
    QPlainTextEdit* txtDescription_;
};
