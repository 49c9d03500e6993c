#include "media/frmAddPhoto.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "media/CPhotograph.h"
#include "media/CPhotographs.h"
#include "widgets/FormColour.h"

namespace {
constexpr const char* kModule = "frmAddPhoto";

QLineEdit* NewLine(QWidget* parent, const char* name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}
}  // namespace

frmAddPhoto::frmAddPhoto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddPhoto"));
    setWindowTitle(QStringLiteral("Add Photograph"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtTitle_ = NewLine(this, "txtTitle", CPhotograph::kTitleWidth);
    txtNotes_ = NewLine(this, "txtNotes", CPhotograph::kNotesWidth);
    txtDescription_ = NewLine(this, "txtDescription", CPhotograph::kDescriptionWidth);
    // The path comes only from the file dialog, where its length is checked.
    txtPath_ = new QLineEdit(this);
    txtPath_->setObjectName(QStringLiteral("txtPath"));
    txtPath_->setReadOnly(true);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(browse);
    form->addRow(QStringLiteral("Title:"), txtTitle_);
    form->addRow(QStringLiteral("Notes:"), txtNotes_);
    form->addRow(QStringLiteral("Description:"), txtDescription_);
    form->addRow(QStringLiteral("Image:"), pathRow);
    layout->addLayout(form);

    auto* apply = new QPushButton(QStringLiteral("OK"), this);
    apply->setObjectName(QStringLiteral("cmdApply"));
    apply->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &frmAddPhoto::cmdBrowse_Click);
    connect(apply, &QPushButton::clicked, this, &frmAddPhoto::cmdApply_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 200);
    ApplyFormColour(this);
}

QString frmAddPhoto::PhotoTitle() const {
    return txtTitle_->text();
}

QString frmAddPhoto::Notes() const {
    return txtNotes_->text();
}

QString frmAddPhoto::Description() const {
    return txtDescription_->text();
}

QString frmAddPhoto::Path() const {
    return txtPath_->text();
}

void frmAddPhoto::cmdBrowse_Click() {
    Guarded(kModule, "cmdBrowse_Click", [this] {
        const QString chosen = chooser_(this, QStringLiteral("Open Item Image"),
                                        QStringLiteral("Image Files (*.bmp *.gif *.jpg)"));
        if (chosen.isEmpty()) {
            return;
        }
        const QString path = StorablePath(chosen);
        if (!path.isEmpty()) {
            txtPath_->setText(path);
        }
    });
}

void frmAddPhoto::cmdApply_Click() {
    Guarded(kModule, "cmdApply_Click", [this] {
        if (CPhotographs::TitleExists(chattelId_, PhotoTitle())) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Information"),
                QStringLiteral("The title for this photograph already exists for this item."),
                QString(), false, false, true, false);
            return;
        }
        accept();
    });
}
