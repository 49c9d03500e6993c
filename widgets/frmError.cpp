/*
 * Builds a modal error dialog with three read-only fields for the module, procedure and
 * description, a line of support advice and a Close button. The constructor only lays out empty
 * fields, and SetError fills them afterwards, so a caller creates the dialog, calls SetError, then
 * shows it.
 */
#include "widgets/frmError.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/modGeneral.h"
#include "widgets/FormColour.h"

frmError::frmError(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmError"));
    setWindowTitle(QStringLiteral("Error"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtModule_ = new QLineEdit(this);
    txtModule_->setObjectName(QStringLiteral("txtModule"));
    txtModule_->setReadOnly(true);
    txtProcedure_ = new QLineEdit(this);
    txtProcedure_->setObjectName(QStringLiteral("txtProcedure"));
    txtProcedure_->setReadOnly(true);
    txtDescription_ = new QPlainTextEdit(this);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    txtDescription_->setReadOnly(true);
    // The height is capped so a long description scrolls inside its field instead of stretching
    // the dialog.
    txtDescription_->setMaximumHeight(120);
    form->addRow(QStringLiteral("Module:"), txtModule_);
    form->addRow(QStringLiteral("Procedure:"), txtProcedure_);
    form->addRow(QStringLiteral("Description:"), txtDescription_);
    layout->addLayout(form);
    auto* advice = new QLabel(
        QStringLiteral(
            "If the system fails to continue after closing this dialog, please e-mail ") +
            kSupportEmail + QStringLiteral(" for further assistance."),
        this);
    advice->setWordWrap(true);
    layout->addWidget(advice);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // As the default button, Close is triggered by pressing Enter.
    close->setDefault(true);
    // Closing accepts the dialog, so a blocking exec() returns QDialog::Accepted.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(460, 300);
    // Called once every child widget has been created and placed.
    ApplyFormColour(this);
}

void frmError::SetError(const QString& module, const QString& procedure,
                        const QString& description) {
    txtModule_->setText(module);
    txtProcedure_->setText(procedure);
    // setPlainText shows the description literally, so any markup characters in it are not
    // rendered as rich text.
    txtDescription_->setPlainText(description);
}
