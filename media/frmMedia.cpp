/*
 * Runs the media window of one item: a photographs tab built here, and documents and clips tabs
 * delegated to two MediaFilesTab instances that receive the same item, file chooser and launcher.
 * The selected photograph is loaded into selected_ and kept in edit mode, so notes, description
 * and a new image path build up until Apply writes them, after which editing begins again. The
 * tick boxes in the list mirror the stored default flags, and PhotoAlbum keeps one default per
 * item when photographs are ticked, added or removed. List rebuilds and tick changes run with
 * signals blocked, so the two list handlers see only user actions, and each stored change ends
 * with NotifyChanged.
 */
#include "media/frmMedia.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/AppEvents.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "media/CPhotographs.h"
#include "media/PhotoAlbum.h"
#include "media/frmAddPhoto.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"
#include "widgets/ThumbnailLoader.h"

namespace {
constexpr const char* kModule = "frmMedia";
// This is both the fixed size of the picture label and the bound passed to the thumbnail loader.
const QSize kPictureBox(240, 180);
const QString kImageFilter = QStringLiteral("Image Files (*.bmp *.gif *.jpg)");

QLineEdit* NewLine(QWidget* parent, const char* name, int maxLength, bool readOnly = false) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setReadOnly(readOnly);
    return edit;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Each list entry carries its photograph's key in column 0 under Qt::UserRole, as FillPhotos
// stores it.
QString KeyOf(const QTreeWidgetItem* entry) {
    return entry->data(0, Qt::UserRole).toString();
}

// Drops the first character of the entry key and reads the rest as a number, so a key such as X12
// gives 12; text that is not a number gives 0.
qint32 PhotoIdOf(const QString& key) {
    return key.mid(1).toInt();
}
}  // namespace

frmMedia::frmMedia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMedia"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Media"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    tabMedia_ = new QTabWidget(this);
    tabMedia_->setObjectName(QStringLiteral("tabMedia"));
    layout->addWidget(tabMedia_);

    auto* photos = new QWidget(tabMedia_);
    photos->setObjectName(QStringLiteral("tabPhotos"));
    auto* photosLayout = new QHBoxLayout(photos);
    auto* listSide = new QVBoxLayout;
    lstPhotos_ = new QTreeWidget(photos);
    lstPhotos_->setObjectName(QStringLiteral("lstPhotos"));
    lstPhotos_->setColumnCount(2);
    lstPhotos_->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("Description")});
    lstPhotos_->setRootIsDecorated(false);
    lstPhotos_->setUniformRowHeights(true);
    lstPhotos_->header()->setStretchLastSection(true);
    listSide->addWidget(lstPhotos_, 1);
    auto* addPhoto = NewButton(photos, "cmdAddPhoto", QStringLiteral("&Add Photograph..."));
    listSide->addWidget(addPhoto, 0, Qt::AlignLeft);
    photosLayout->addLayout(listSide, 1);

    auto* detailSide = new QVBoxLayout;
    picPhoto_ = new QLabel(photos);
    picPhoto_->setObjectName(QStringLiteral("picPhoto"));
    picPhoto_->setFixedSize(kPictureBox);
    picPhoto_->setAlignment(Qt::AlignCenter);
    picPhoto_->setFrameShape(QFrame::StyledPanel);
    detailSide->addWidget(picPhoto_, 0, Qt::AlignHCenter);
    auto* form = new QFormLayout;
    // Titles are checked for uniqueness when a photograph is added, so they
    // are not changed here.
    txtPhotoTitle_ = NewLine(photos, "txtPhotoTitle", CPhotograph::kTitleWidth, true);
    txtPhotoNotes_ = NewLine(photos, "txtPhotoNotes", CPhotograph::kNotesWidth);
    txtPhotoDescription_ = NewLine(photos, "txtPhotoDescription", CPhotograph::kDescriptionWidth);
    // The path is read-only here; it changes only through Browse, which sets it on the open
    // photograph.
    txtPhotoPath_ = NewLine(photos, "txtPhotoPath", CPhotograph::kPathWidth, true);
    cmdBrowsePhoto_ = NewButton(photos, "cmdBrowsePhoto", QStringLiteral("&Browse..."));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPhotoPath_, 1);
    pathRow->addWidget(cmdBrowsePhoto_);
    form->addRow(QStringLiteral("Title:"), txtPhotoTitle_);
    form->addRow(QStringLiteral("Notes:"), txtPhotoNotes_);
    form->addRow(QStringLiteral("Description:"), txtPhotoDescription_);
    form->addRow(QStringLiteral("Image:"), pathRow);
    detailSide->addLayout(form);
    auto* actions = new QHBoxLayout;
    cmdPhotoApply_ = NewButton(photos, "cmdPhotoApply", QStringLiteral("A&pply"));
    cmdPhotoRemove_ = NewButton(photos, "cmdPhotoRemove", QStringLiteral("&Remove"));
    actions->addStretch(1);
    actions->addWidget(cmdPhotoApply_);
    actions->addWidget(cmdPhotoRemove_);
    detailSide->addLayout(actions);
    detailSide->addStretch(1);
    photosLayout->addLayout(detailSide);
    tabMedia_->addTab(photos, QStringLiteral("PHOTOS"));

    // The documents and clips tabs work on their own; this window only passes on the item, the
    // chooser and the launcher.
    documents_ = new MediaFilesTab(MediaFilesTab::Kind::Document, tabMedia_);
    tabMedia_->addTab(documents_, QStringLiteral("DOCUMENTS"));
    clips_ = new MediaFilesTab(MediaFilesTab::Kind::Clip, tabMedia_);
    tabMedia_->addTab(clips_, QStringLiteral("CLIPS"));

    auto* close = NewButton(this, "cmdClose", QStringLiteral("&Close"));
    layout->addWidget(close, 0, Qt::AlignRight);

    connect(addPhoto, &QPushButton::clicked, this, [this] { AddPhoto(); });
    connect(cmdPhotoApply_, &QPushButton::clicked, this, &frmMedia::cmdPhotoApply_Click);
    connect(cmdPhotoRemove_, &QPushButton::clicked, this, &frmMedia::cmdPhotoRemove_Click);
    connect(cmdBrowsePhoto_, &QPushButton::clicked, this, &frmMedia::cmdBrowsePhoto_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstPhotos_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                // current is null when the list loses its current entry. Rebuilds run with signals
                // blocked, so a user click or keyboard move is what opens a photograph here.
                if (current != nullptr) {
                    lstPhotos_ItemClick(KeyOf(current));
                }
            });
    // Programmatic changes run with the list's signals blocked, so what
    // arrives here is the user clicking a tick box.
    connect(lstPhotos_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* entry, int column) {
                // Only column 0 has a tick box; changes to column 1 text are ignored.
                if (column == 0) {
                    lstPhotos_ItemCheck(KeyOf(entry), entry->checkState(0) == Qt::Checked);
                }
            });

    // With nothing selected yet, this clears and disables the editing fields.
    ShowSelected();
    resize(720, 420);
    ApplyFormColour(this);
}

frmMedia::~frmMedia() = default;

void frmMedia::SetChattel(qint32 chattelId) {
    chattelId_ = chattelId;
    // Any photograph open for editing is dropped, with its unapplied changes, before the new
    // item's list is filled, so FillPhotos cannot keep it selected.
    selected_.reset();
    FillPhotos();
    documents_->SetChattel(chattelId);
    clips_->SetChattel(chattelId);
}

void frmMedia::SetFileChooser(FileChooser chooser) {
    // The chooser is copied into this window and the documents tab before it is moved into the
    // clips tab, so the move must stay last.
    chooser_ = chooser;
    documents_->SetFileChooser(chooser);
    clips_->SetFileChooser(std::move(chooser));
}

void frmMedia::SetLauncher(FileLauncher launcher) {
    // As with the chooser, the move into the clips tab must come after the copy.
    documents_->SetLauncher(launcher);
    clips_->SetLauncher(std::move(launcher));
}

void frmMedia::SetStartTab(int tab) {
    startTab_ = tab;
    // startTab_ keeps the value as given, but any value outside PhotosTab to ClipsTab shows the
    // photographs tab.
    tabMedia_->setCurrentIndex(tab >= PhotosTab && tab <= ClipsTab ? tab : PhotosTab);
}

void frmMedia::FillPhotos() {
    Guarded(kModule, "FillPhotos", [this] {
        // Blocking the list keeps clear, the new tick states and setCurrentItem from reaching the
        // two list handlers, which would reload the selection or write default flags.
        const QSignalBlocker blocker(lstPhotos_);
        lstPhotos_->clear();
        CPhotographs photos;
        photos.Load(chattelId_);
        QTreeWidgetItem* keep = nullptr;
        for (const CPhotograph* photo : photos) {
            auto* entry = new QTreeWidgetItem(lstPhotos_);
            entry->setText(0, photo->Title());
            entry->setText(1, photo->PhotoDescription());
            entry->setData(0, Qt::UserRole, EntryKey(photo->ID()));
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            // Ticks come from the stored flags, so after a removal or a MakeDefault they show the
            // current default.
            entry->setCheckState(0, photo->DefaultPhoto() ? Qt::Checked : Qt::Unchecked);
            if (selected_ && selected_->ID() == photo->ID()) {
                keep = entry;
            }
        }
        // A photograph still open for editing stays selected with its changes.
        if (keep != nullptr) {
            // Because the list is blocked, this does not reach lstPhotos_ItemClick, which would
            // reload the photograph from the store.
            lstPhotos_->setCurrentItem(keep);
        } else {
            // A selected photograph that is no longer listed, such as one just removed, is
            // dropped.
            selected_.reset();
        }
    });
    // This is called outside the Guarded body, so the fields follow selected_ whatever the body
    // did.
    ShowSelected();
}

QTreeWidgetItem* frmMedia::EntryFor(const QString& key) const {
    for (int i = 0; i < lstPhotos_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = lstPhotos_->topLevelItem(i);
        if (KeyOf(entry) == key) {
            return entry;
        }
    }
    // Returns null when no entry carries the key.
    return nullptr;
}

void frmMedia::SetTicks(const QString& tickedKey) {
    const QSignalBlocker blocker(lstPhotos_);
    for (int i = 0; i < lstPhotos_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = lstPhotos_->topLevelItem(i);
        // Only the entry with tickedKey ends up ticked, and a key that is not in the list leaves
        // every box clear; signals are blocked so these changes do not come back as user ticks.
        entry->setCheckState(0, KeyOf(entry) == tickedKey ? Qt::Checked : Qt::Unchecked);
    }
}

void frmMedia::ShowSelected() {
    const bool any = selected_ != nullptr;
    txtPhotoTitle_->setText(any ? selected_->Title() : QString());
    txtPhotoNotes_->setText(any ? selected_->Notes() : QString());
    txtPhotoDescription_->setText(any ? selected_->PhotoDescription() : QString());
    txtPhotoPath_->setText(any ? selected_->Path() : QString());
    // Title and path are read-only and stay enabled; the editable fields and the three buttons
    // work only while a photograph is open.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtPhotoNotes_, txtPhotoDescription_, cmdBrowsePhoto_,
                                         cmdPhotoApply_, cmdPhotoRemove_}) {
        w->setEnabled(any);
    }
    ShowPicture(any ? selected_->Path() : QString());
}

void frmMedia::ShowPicture(const QString& path) {
    // A missing file simply shows no picture.
    const QImage image = ThumbnailLoader::Load(path, kPictureBox);
    if (image.isNull()) {
        picPhoto_->clear();
    } else {
        picPhoto_->setPixmap(QPixmap::fromImage(image));
    }
}

void frmMedia::NotifyChanged() {
    // Emitted through AppEvents with the item's key after each stored photograph change.
    Q_EMIT AppEvents::Instance().PhotographsChanged(chattelId_);
}

frmAddPhoto* frmMedia::AddPhoto() {
    return GuardedOr<frmAddPhoto*>(kModule, "AddPhoto", nullptr, [this] {
        auto* dialog = new frmAddPhoto(this);
        // The dialog deletes itself when closed; addPhoto_ holds it for callers.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetChattelID(chattelId_);
        dialog->SetFileChooser(chooser_);
        // The record is created only on acceptance, so a rejected dialog changes nothing.
        connect(dialog, &QDialog::accepted, this, [this, dialog] { AddConfirmed(dialog); });
        addPhoto_ = dialog;
        // open shows the dialog without blocking, so AddPhoto returns it at once; nullptr is the
        // fallback given to GuardedOr.
        dialog->open();
        return dialog;
    });
}

void frmMedia::AddConfirmed(frmAddPhoto* dialog) {
    Guarded(kModule, "AddPhoto", [this, dialog] {
        // Add makes an item's first photograph its default; the new key is not used here, and the
        // current selection is kept through the rebuild.
        PhotoAlbum::Add(chattelId_, dialog->PhotoTitle(), dialog->Notes(), dialog->Description(),
                        dialog->Path());
        FillPhotos();
        NotifyChanged();
    });
}

void frmMedia::lstPhotos_ItemClick(const QString& key) {
    Guarded(kModule, "lstPhotos_ItemClick", [this, &key] {
        // selected_ is replaced only after Load and BeginEdit return normally, so otherwise the
        // previous photograph stays open; a successful load drops the previous photograph's
        // unapplied edits.
        auto photo = std::make_unique<CPhotograph>();
        photo->Load(PhotoIdOf(key));
        photo->BeginEdit();
        selected_ = std::move(photo);
    });
    ShowSelected();
}

void frmMedia::lstPhotos_ItemCheck(const QString& key, bool ticked) {
    Guarded(kModule, "lstPhotos_ItemCheck", [this, &key, ticked] {
        // An item with photographs keeps exactly one default: unticking it
        // changes nothing, and a lone photograph stays ticked.
        if (!ticked) {
            // SetTicks re-ticks the same key, which restores the box the user cleared.
            SetTicks(key);
            return;
        }
        // For example, with X3 the default, ticking X5 unticks X3 in the list and stores 5 as the
        // only default; if photograph 3 is open, its flag is set false below.
        SetTicks(key);
        const qint32 photoId = PhotoIdOf(key);
        PhotoAlbum::MakeDefault(chattelId_, photoId);
        // The photograph open for editing must not write its old flag back
        // when it is applied.
        if (selected_ && selected_->DefaultPhoto() != (selected_->ID() == photoId)) {
            selected_->SetDefaultPhoto(selected_->ID() == photoId);
        }
        NotifyChanged();
    });
}

void frmMedia::cmdPhotoApply_Click() {
    Guarded(kModule, "cmdPhotoApply_Click", [this] {
        if (!selected_) {
            return;
        }
        // Only notes and description are taken from the form: the title is read-only, and Browse
        // has already set any new path on selected_.
        selected_->SetNotes(txtPhotoNotes_->text());
        selected_->SetPhotoDescription(txtPhotoDescription_->text());
        selected_->ApplyEdit();
        // Editing begins again at once, so selected_ stays open just as it was after selection.
        selected_->BeginEdit();
        if (QTreeWidgetItem* entry = EntryFor(EntryKey(selected_->ID()))) {
            const QSignalBlocker blocker(lstPhotos_);
            // Only the description column can have changed, because the title cannot be edited
            // here.
            entry->setText(1, selected_->PhotoDescription());
        }
        NotifyChanged();
    });
}

void frmMedia::cmdPhotoRemove_Click() {
    Guarded(kModule, "cmdPhotoRemove_Click", [this] {
        if (!selected_) {
            return;
        }
        // Any answer other than Yes leaves the photograph in place.
        if (MessageService::Instance().ShowMessage(
                QStringLiteral("Confirmation"),
                QStringLiteral("Are you sure you wish to remove this photograph?"), QString(), true,
                true, false, false) != QStringLiteral("Yes")) {
            return;
        }
        // When the removed photograph was the default, Remove passes the flag to another one, and
        // FillPhotos then shows it from the stored flags.
        PhotoAlbum::Remove(*selected_);
        // selected_ is cleared before the rebuild, so the list does not try to keep the deleted
        // row selected.
        selected_.reset();
        FillPhotos();
        NotifyChanged();
    });
}

void frmMedia::cmdBrowsePhoto_Click() {
    Guarded(kModule, "cmdBrowsePhoto_Click", [this] {
        if (!selected_) {
            return;
        }
        const QString chosen =
            chooser_(this, QStringLiteral("Open Photograph Image"), kImageFilter);
        if (chosen.isEmpty()) {
            return;
        }
        const QString path = StorablePath(chosen);
        // An empty StorablePath result leaves the current image unchanged.
        if (path.isEmpty()) {
            return;
        }
        // The new path is only held on selected_ and previewed; it is stored when Apply is
        // clicked.
        selected_->SetPath(path);
        txtPhotoPath_->setText(path);
        ShowPicture(path);
    });
}
