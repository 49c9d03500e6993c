/*
 * Builds the add dialog for a document or a clip of one item and hands back what was typed through
 * plain getters. The kind given at construction decides the object name, the window title, whether
 * the Type line exists, and which file filter and title check are used. Browse fills the path
 * field through the injected chooser and StorablePath. Apply accepts only when the title is free
 * for that kind, and the caller then creates the record from the getters.
 */
#include "media/frmAddMedia.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "media/AddFileForm.h"
#include "media/CClips.h"
#include "media/CDocuments.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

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
    FirstFieldFocus::Install(this);
    setWindowTitle(kind == Document ? QStringLiteral("Add Document")
                                    : QStringLiteral("Add Audio/Video Clip"));
    setModal(true);
    // The path field and the Browse and Apply buttons are taken from the form only after Finish
    // has added the path row.
    AddFileForm form(this);
    txtTitle_ = form.AddLine("txtTitle", QStringLiteral("Title:"), MediaFile::kTitleWidth);
    // For a clip txtType_ stays null, and DocumentType relies on that to return an empty string.
    if (kind == Document) {
        txtType_ = form.AddLine("txtType", QStringLiteral("Type:"), CDocument::kTypeWidth);
    }
    txtDescription_ = form.AddLine("txtDescription", QStringLiteral("Description:"),
                                   MediaFile::kDescriptionWidth);
    form.Finish(QStringLiteral("File:"));
    txtPath_ = form.path;
    connect(form.browse, &QPushButton::clicked, this, &frmAddMedia::cmdBrowse_Click);
    connect(form.apply, &QPushButton::clicked, this, &frmAddMedia::cmdApply_Click);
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
    // The object name, frmAddDoc or frmAddClip, is passed as the module name, so each kind is
    // labelled separately.
    Guarded(objectName().toLatin1().constData(), "cmdBrowse_Click", [this] {
        const QString chosen = chooser_(this, BrowseTitle(kind_), BrowseFilter(kind_));
        // An empty choice leaves the field as it was, and so does an empty result from
        // StorablePath.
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
        // The check uses chattelId_, so SetChattelID must be called before the user can apply;
        // documents and clips are each checked only against their own kind.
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
        // This is the only way the dialog closes as accepted; on a clash it stays open with the
        // entered text, so the user can change the title.
        accept();
    });
}
