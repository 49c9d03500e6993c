#include "media/frmAddMedia.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "media/CClips.h"
#include "media/CDocuments.h"
#include "widgets/FormColour.h"

namespace {
QLineEdit* NewLine(QWidget* parent, const char* name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}
}  // namespace

QString frmAddMedia::BrowseTitle(Kind kind) {
    return kind == Document ? QStringLiteral("Open Document")
                            : QStringLiteral("Open Audio/Video Image");
}

QString frmAddMedia::BrowseFilter(Kind kind) {
    // Today's common audio and video files beside the long-standing three.
    return kind == Document ? QStringLiteral("Document Files (*.*)")
                            : QStringLiteral(
                                  "Audio/Video Files (*.avi *.mov *.wav *.mp3 *.ogg *.oga *.opus "
                                  "*.flac *.m4a *.aac *.wma *.mp4 *.m4v *.mkv *.webm *.mpg *.mpeg "
                                  "*.wmv)");
}

frmAddMedia::frmAddMedia(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
    setObjectName(kind == Document ? QStringLiteral("frmAddDoc") : QStringLiteral("frmAddClip"));
    setWindowTitle(kind == Document ? QStringLiteral("Add Document")
                                    : QStringLiteral("Add Audio/Video Clip"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtTitle_ = NewLine(this, "txtTitle", MediaFile::kTitleWidth);
    form->addRow(QStringLiteral("Title:"), txtTitle_);
    if (kind == Document) {
        txtType_ = NewLine(this, "txtType", CDocument::kTypeWidth);
        form->addRow(QStringLiteral("Type:"), txtType_);
    }
    txtDescription_ = NewLine(this, "txtDescription", MediaFile::kDescriptionWidth);
    form->addRow(QStringLiteral("Description:"), txtDescription_);
    // The path comes only from the file dialog, where its length is checked.
    txtPath_ = new QLineEdit(this);
    txtPath_->setObjectName(QStringLiteral("txtPath"));
    txtPath_->setReadOnly(true);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(browse);
    form->addRow(QStringLiteral("File:"), pathRow);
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

    connect(browse, &QPushButton::clicked, this, &frmAddMedia::cmdBrowse_Click);
    connect(apply, &QPushButton::clicked, this, &frmAddMedia::cmdApply_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 200);
    ApplyFormColour(this);
}

QString frmAddMedia::MediaTitle() const {
    return txtTitle_->text();
}

QString frmAddMedia::Description() const {
    return txtDescription_->text();
}

QString frmAddMedia::DocumentType() const {
    return txtType_ ? txtType_->text() : QString();
}

QString frmAddMedia::Path() const {
    return txtPath_->text();
}

void frmAddMedia::cmdBrowse_Click() {
    Guarded(objectName().toLatin1().constData(), "cmdBrowse_Click", [this] {
        const QString chosen = chooser_(this, BrowseTitle(kind_), BrowseFilter(kind_));
        if (chosen.isEmpty()) {
            return;
        }
        const QString path = StorablePath(chosen);
        if (!path.isEmpty()) {
            txtPath_->setText(path);
        }
    });
}

void frmAddMedia::cmdApply_Click() {
    Guarded(objectName().toLatin1().constData(), "cmdApply_Click", [this] {
        const bool used = kind_ == Document ? CDocuments::TitleExists(chattelId_, MediaTitle())
                                            : CClips::TitleExists(chattelId_, MediaTitle());
        if (used) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Information"),
                kind_ == Document
                    ? QStringLiteral("The title for this document already exists for this item.")
                    : QStringLiteral("The title for this clip already exists for this item."),
                QString(), false, false, true, false);
            return;
        }
        accept();
    });
}
