/*
 * Builds the layout the add dialogs share on a given QDialog: a vertical layout holding a form of
 * text rows. After Finish it also holds a read-only path row with Browse and a row of OK and
 * Cancel. AddLine calls must come before Finish so the text fields sit above the path. The path,
 * browse and apply widgets are left public for the dialog to wire; only Cancel is connected here,
 * to reject.
 */
#include "media/AddFileForm.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddFileForm::AddFileForm(QDialog* dialog)
    : dialog_(dialog), layout_(new QVBoxLayout(dialog)), form_(new QFormLayout) {
    layout_->addLayout(form_);
}

QLineEdit* AddFileForm::AddLine(const char* name, const QString& caption, int maxLength) {
    auto* edit = new QLineEdit(dialog_);
    edit->setObjectName(QString::fromLatin1(name));
    // maxLength caps how much can be typed into the field.
    edit->setMaxLength(maxLength);
    form_->addRow(caption, edit);
    return edit;
}

void AddFileForm::Finish(const QString& pathCaption) {
    // The path comes only from the file dialog, where its length is checked.
    path = new QLineEdit(dialog_);
    path->setObjectName(QStringLiteral("txtPath"));
    path->setReadOnly(true);
    browse = new QPushButton(QStringLiteral("&Browse..."), dialog_);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path, 1);
    pathRow->addWidget(browse);
    form_->addRow(pathCaption, pathRow);

    apply = new QPushButton(QStringLiteral("OK"), dialog_);
    apply->setObjectName(QStringLiteral("cmdApply"));
    apply->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog_);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout_->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog_, &QDialog::reject);
    dialog_->resize(480, 200);
}
