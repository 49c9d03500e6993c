/*
 * Builds the dialog for a new photograph of one item and exposes the typed title, notes,
 * description and image path. Browse fills the path through the injected chooser and StorablePath.
 * Apply accepts only when the item has no photograph with that title, and the opener then creates
 * the record, as frmMedia does through PhotoAlbum::Add.
 */
#include "media/frmAddPhoto.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "media/AddFileForm.h"
#include "media/CPhotograph.h"
#include "media/CPhotographs.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
// A fixed module name is passed to Guarded, rather than the object name that frmAddMedia uses.
constexpr const char* kModule = "frmAddPhoto";
}  // namespace

frmAddPhoto::frmAddPhoto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddPhoto"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Add Photograph"));
    setModal(true);
    AddFileForm form(this);
    txtTitle_ = form.AddLine("txtTitle", QStringLiteral("Title:"), CPhotograph::kTitleWidth);
    txtNotes_ = form.AddLine("txtNotes", QStringLiteral("Notes:"), CPhotograph::kNotesWidth);
    txtDescription_ = form.AddLine("txtDescription", QStringLiteral("Description:"),
                                   CPhotograph::kDescriptionWidth);
    form.Finish(QStringLiteral("Image:"));
    txtPath_ = form.path;
    connect(form.browse, &QPushButton::clicked, this, &frmAddPhoto::cmdBrowse_Click);
    connect(form.apply, &QPushButton::clicked, this, &frmAddPhoto::cmdApply_Click);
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
        // An empty choice, or an empty StorablePath result, leaves the current path untouched.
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
        // chattelId_ starts at 0, so this check looks at the right item only after SetChattelID;
        // frmMedia::AddPhoto sets it before opening the dialog.
        if (CPhotographs::TitleExists(chattelId_, PhotoTitle())) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Information"),
                QStringLiteral("The title for this photograph already exists for this item."),
                QString(), false, false, true, false);
            return;
        }
        // Accepting emits accepted, on which the opener creates the photograph; a title clash
        // keeps the dialog open.
        accept();
    });
}
