/*
 * One tab of the media window, built for either the documents or the clips of an item, with a list
 * on one side and the chosen file's details and actions on the other. SetChattel picks the item,
 * and Fill rebuilds the list from the database. Choosing an entry loads a fresh record into
 * selected_ and opens an edit on it, which Browse, Apply and Remove then act on. Every write is
 * followed by Fill, which re-selects the row and so reloads selected_, and by Changed carrying the
 * item ID.
 */
#include "media/MediaFilesTab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "media/CClips.h"
#include "media/CDocuments.h"

namespace {
constexpr const char* kModule = "frmMedia";

QString OrNone(const QString& text) {
    // Used when adding, so an empty type or description is stored as "(none)" rather than blank.
    return text.isEmpty() ? QStringLiteral("(none)") : text;
}

void Tell(const QString& title, const QString& text) {
    MessageService::Instance().ShowMessage(title, text, QString(), false, false, true, false);
}

// Only file entries carry a key; clip headings have none, so for them this is empty.
QString KeyOf(const QTreeWidgetItem* entry) {
    return entry->data(0, Qt::UserRole).toString();
}
}  // namespace

MediaFilesTab::MediaFilesTab(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    const bool doc = kind == Kind::Document;
    // Controls are named as the media window has always named them: "Doc"
    // and "Clip" in the middle or at the end.
    const auto name = [doc](const char* docName, const char* clipName) {
        return QString::fromLatin1(doc ? docName : clipName);
    };
    setObjectName(name("tabDocuments", "tabClips"));
    auto* layout = new QHBoxLayout(this);
    auto* listSide = new QVBoxLayout;
    list_ = new QTreeWidget(this);
    list_->setObjectName(name("lstDocuments", "lstClips"));
    list_->setHeaderLabels(
        doc ? QStringList{QStringLiteral("Title"), QStringLiteral("Type"),
                          QStringLiteral("Description")}
            : QStringList{QStringLiteral("Title"), QStringLiteral("Description")});
    // Clips hang under Audio and Video headings, so only their list shows branch marks.
    list_->setRootIsDecorated(!doc);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(true);
    listSide->addWidget(list_, 1);
    auto* add = new QPushButton(
        doc ? QStringLiteral("&Add Document...") : QStringLiteral("&Add Clip..."), this);
    add->setObjectName(name("cmdAddDoc", "cmdAddClip"));
    listSide->addWidget(add, 0, Qt::AlignLeft);
    layout->addLayout(listSide, 1);

    auto* detailSide = new QVBoxLayout;
    auto* form = new QFormLayout;
    // Each detail field's length is capped at the matching width constant of the record class.
    const auto line = [this](const QString& objectName, int maxLength, bool readOnly) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(objectName);
        edit->setMaxLength(maxLength);
        edit->setReadOnly(readOnly);
        return edit;
    };
    // Titles are checked for uniqueness when a file is added, so they are
    // not changed here; paths come only from the file dialog.
    txtTitle_ = line(name("txtDocTitle", "txtClipTitle"), MediaFile::kTitleWidth, true);
    form->addRow(QStringLiteral("Title:"), txtTitle_);
    // The type field exists only for documents. For clips txtType_ stays null, and later code
    // checks for that before using it.
    if (doc) {
        txtType_ = line(QStringLiteral("txtDocType"), CDocument::kTypeWidth, false);
        form->addRow(QStringLiteral("Type:"), txtType_);
    }
    txtDescription_ =
        line(name("txtDocDescription", "txtClipDescription"), MediaFile::kDescriptionWidth, false);
    form->addRow(QStringLiteral("Description:"), txtDescription_);
    txtPath_ = line(name("txtDocPath", "txtClipPath"), MediaFile::kPathWidth, true);
    cmdBrowse_ = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse_->setObjectName(name("cmdBrowseDoc", "cmdBrowseClip"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(cmdBrowse_);
    form->addRow(QStringLiteral("File:"), pathRow);
    detailSide->addLayout(form);
    auto* actions = new QHBoxLayout;
    cmdLaunch_ = new QPushButton(QStringLiteral("&Open"), this);
    cmdLaunch_->setObjectName(name("cmdDocLaunch", "cmdClipLaunch"));
    cmdApply_ = new QPushButton(QStringLiteral("A&pply"), this);
    cmdApply_->setObjectName(name("cmdDocApply", "cmdClipApply"));
    cmdRemove_ = new QPushButton(QStringLiteral("&Remove"), this);
    cmdRemove_->setObjectName(name("cmdDocRemove", "cmdClipRemove"));
    actions->addWidget(cmdLaunch_);
    actions->addStretch(1);
    actions->addWidget(cmdApply_);
    actions->addWidget(cmdRemove_);
    detailSide->addLayout(actions);
    detailSide->addStretch(1);
    layout->addLayout(detailSide, 1);

    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    connect(cmdApply_, &QPushButton::clicked, this, &MediaFilesTab::cmdApply_Click);
    connect(cmdRemove_, &QPushButton::clicked, this, &MediaFilesTab::cmdRemove_Click);
    connect(cmdBrowse_, &QPushButton::clicked, this, &MediaFilesTab::cmdBrowse_Click);
    connect(cmdLaunch_, &QPushButton::clicked, this, &MediaFilesTab::cmdLaunch_Click);
    // Only entries with a key load a record, so moving onto an Audio or Video heading leaves the
    // current selection as it is.
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                if (current != nullptr && !KeyOf(current).isEmpty()) {
                    ItemClick(KeyOf(current));
                }
            });
    // Nothing is selected yet, so this clears the details and disables them.
    ShowSelected();
}

MediaFilesTab::~MediaFilesTab() = default;

QString MediaFilesTab::EntryKey(qint32 id) const {
    // For example, document 42 becomes "D42" and clip 42 becomes "C42"; ItemClick drops the first
    // letter to get 42 back.
    return (kind_ == Kind::Document ? QStringLiteral("D") : QStringLiteral("C")) +
           QString::number(id);
}

// Picks the procedure name reported through Guarded for this tab's kind.
const char* MediaFilesTab::Procedure(const char* document, const char* clip) const {
    return kind_ == Kind::Document ? document : clip;
}

std::unique_ptr<MediaFile> MediaFilesTab::NewRecord() const {
    if (kind_ == Kind::Document) {
        return std::make_unique<CDocument>();
    }
    return std::make_unique<CClip>();
}

void MediaFilesTab::SetChattel(qint32 chattelId) {
    // The previous item's selection is dropped, and the list is refilled with nothing chosen.
    chattelId_ = chattelId;
    selected_.reset();
    Fill(0);
}

void MediaFilesTab::Fill(qint32 selectId) {
    Guarded(kModule, Procedure("FillDocuments", "FillClips"), [this, selectId] {
        // Signals are blocked, so clearing and refilling the list and setting the current entry
        // never reach ItemClick while the list is half built.
        const QSignalBlocker blocker(list_);
        list_->clear();
        QTreeWidgetItem* select = nullptr;
        const auto addEntry = [&](QTreeWidgetItem* entry, const MediaFile& file) {
            entry->setData(0, Qt::UserRole, EntryKey(file.ID()));
            entry->setText(0, file.Title());
            // Remembers the entry whose ID matches selectId, to make it current once the list is
            // full.
            if (file.ID() == selectId) {
                select = entry;
            }
        };
        if (kind_ == Kind::Document) {
            CDocuments documents;
            documents.Load(chattelId_);
            for (const CDocument* d : documents) {
                auto* entry = new QTreeWidgetItem(list_);
                addEntry(entry, *d);
                entry->setText(1, d->DocumentType());
                entry->setText(2, d->Description());
            }
        } else {
            // Both headings are always added, even when the item has no clips of that kind.
            auto* audio = new QTreeWidgetItem(list_, {QStringLiteral("Audio")});
            auto* video = new QTreeWidgetItem(list_, {QStringLiteral("Video")});
            for (QTreeWidgetItem* heading : {audio, video}) {
                // The headings are enabled but not selectable. They can still become current,
                // which the key check on currentItemChanged allows for.
                heading->setFlags(Qt::ItemIsEnabled);
                QFont bold = heading->font(0);
                bold.setBold(true);
                heading->setFont(0, bold);
            }
            CClips clips;
            clips.Load(chattelId_);
            for (const CClip* c : clips) {
                // IsAudio reads the stored type, which CClip sets from the file on each save.
                auto* entry = new QTreeWidgetItem(c->IsAudio() ? audio : video);
                addEntry(entry, *c);
                entry->setText(1, c->Description());
            }
            list_->expandAll();
        }
        if (select != nullptr) {
            list_->setCurrentItem(select);
        }
    });
    // Signals were blocked, so the selection is loaded here instead. A non-zero ID reloads that
    // record and zero clears the details. This runs after the guarded block even if the refill
    // failed.
    if (selectId != 0) {
        ItemClick(EntryKey(selectId));
    } else {
        selected_.reset();
        ShowSelected();
    }
}

void MediaFilesTab::ShowSelected() {
    const bool any = selected_ != nullptr;
    txtTitle_->setText(any ? selected_->Title() : QString());
    txtDescription_->setText(any ? selected_->Description() : QString());
    txtPath_->setText(any ? selected_->Path() : QString());
    if (txtType_ != nullptr) {
        // txtType_ exists only for documents, so selected_ is a CDocument whenever this cast runs.
        txtType_->setText(any ? static_cast<CDocument*>(selected_.get())->DocumentType()
                              : QString());
        txtType_->setEnabled(any);
    }
    // Title and path are not in this list; they are read-only and keep their enabled state.
    for (QWidget* w : std::initializer_list<QWidget*>{txtDescription_, cmdBrowse_, cmdApply_,
                                                      cmdRemove_, cmdLaunch_}) {
        w->setEnabled(any);
    }
}

frmAddMedia* MediaFilesTab::Add() {
    // Returns the opened dialog; nullptr is the fallback value handed to GuardedOr.
    return GuardedOr<frmAddMedia*>(kModule, Procedure("AddDoc", "AddClip"), nullptr, [this] {
        auto* dialog = new frmAddMedia(kind_, this);
        // The dialog deletes itself on close, and addDialog_ keeps a pointer to it. The tab's file
        // chooser is passed on, so the dialog browses the same way this tab does.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetChattelID(chattelId_);
        dialog->SetFileChooser(chooser_);
        // open() shows the dialog window-modal and returns at once, so the record is written
        // later, in AddConfirmed, only when the dialog is accepted.
        connect(dialog, &QDialog::accepted, this, [this, dialog] { AddConfirmed(dialog); });
        addDialog_ = dialog;
        dialog->open();
        return dialog;
    });
}

void MediaFilesTab::AddConfirmed(frmAddMedia* dialog) {
    Guarded(kModule, Procedure("AddDoc", "AddClip"), [this, dialog] {
        std::unique_ptr<MediaFile> file = NewRecord();
        // The edit is opened before the setters, since the document type setter requires one. The
        // title is taken as typed, while an empty type or description becomes "(none)".
        file->BeginEdit();
        file->SetChattelID(chattelId_);
        file->SetTitle(dialog->MediaTitle());
        if (kind_ == Kind::Document) {
            static_cast<CDocument*>(file.get())->SetDocumentType(OrNone(dialog->DocumentType()));
        }
        file->SetDescription(OrNone(dialog->Description()));
        file->SetPath(dialog->Path());
        file->ApplyEdit();
        // ApplyEdit gave the new row its key, so Fill can make it the current entry and load it.
        Fill(file->ID());
        Q_EMIT Changed(chattelId_);
    });
}

void MediaFilesTab::ItemClick(const QString& key) {
    Guarded(kModule, Procedure("lstDocuments_ItemClick", "lstClips_ItemClick"), [this, &key] {
        std::unique_ptr<MediaFile> file = NewRecord();
        // The record is assigned only after Load and BeginEdit succeed, so a failed load leaves
        // selected_ as it was. Otherwise the previous record, with any unapplied change, is
        // dropped.
        file->Load(key.mid(1).toInt());
        file->BeginEdit();
        selected_ = std::move(file);
    });
    // Runs outside the guard, so the details always show whatever selected_ holds.
    ShowSelected();
}

void MediaFilesTab::cmdApply_Click() {
    Guarded(kModule, Procedure("cmdDocAppy_Click", "cmdClipApply_Click"), [this] {
        if (!selected_) {
            return;
        }
        if (txtType_ != nullptr) {
            // The title is not taken from the form, and Browse already set the path on the record,
            // so only type and description are copied here.
            static_cast<CDocument*>(selected_.get())->SetDocumentType(txtType_->text());
        }
        selected_->SetDescription(txtDescription_->text());
        selected_->ApplyEdit();
        // A new edit is opened at once so the record stays changeable, though Fill below replaces
        // selected_ with a freshly loaded one.
        selected_->BeginEdit();
        // A clip's new file may have moved it to the other heading.
        Fill(selected_->ID());
        Q_EMIT Changed(chattelId_);
    });
}

void MediaFilesTab::cmdRemove_Click() {
    Guarded(kModule, Procedure("cmdDocRemove_Click", "cmdClipRemove_Clip"), [this] {
        if (!selected_) {
            return;
        }
        const QString question =
            kind_ == Kind::Document
                ? QStringLiteral("Are you sure you wish to remove this document?")
                : QStringLiteral("Are you sure you wish to remove this clip?");
        // Only the answer "Yes" goes on; any other answer keeps the file.
        if (MessageService::Instance().ShowMessage(QStringLiteral("Confirmation"), question,
                                                   QString(), true, true, false,
                                                   false) != QStringLiteral("Yes")) {
            return;
        }
        // Delete followed by ApplyEdit removes the row, and Fill(0) then rebuilds the list with
        // nothing selected.
        selected_->Delete();
        selected_->ApplyEdit();
        selected_.reset();
        Fill(0);
        Q_EMIT Changed(chattelId_);
    });
}

void MediaFilesTab::cmdBrowse_Click() {
    Guarded(kModule, Procedure("cmdBrowseDoc_Click", "cmdBrowseClip_Click"), [this] {
        if (!selected_) {
            return;
        }
        const QString chosen =
            chooser_(this, frmAddMedia::BrowseTitle(kind_), frmAddMedia::BrowseFilter(kind_));
        // An empty choice changes nothing.
        if (chosen.isEmpty()) {
            return;
        }
        // Clips must have an audio or video MIME type; documents accept any file.
        if (kind_ == Kind::Clip && !CClip::IsAudioOrVideo(chosen)) {
            Tell(QStringLiteral("Information"),
                 QStringLiteral("Please choose the correct type (audio or video)\n\n"
                                "The file type you have selected is not recognised"));
            return;
        }
        const QString path = StorablePath(chosen);
        // An empty result from StorablePath leaves the record's path unchanged.
        if (path.isEmpty()) {
            return;
        }
        // The new path is held in the open edit and is written only when Apply is pressed.
        selected_->SetPath(path);
        txtPath_->setText(path);
    });
}

void MediaFilesTab::cmdLaunch_Click() {
    Guarded(kModule, Procedure("cmdDocLaunch", "cmdClipLaunch"), [this] {
        // With no selection nothing happens; the warning is shown only when Launch reports
        // failure.
        if (!selected_ || launcher_.Launch(selected_->Path())) {
            return;
        }
        Tell(QStringLiteral("Warning"),
             kind_ == Kind::Document
                 ? QStringLiteral("Unable to open selected file\n\nCheck the file name, path and "
                                  "the document has an associated application installed on your "
                                  "machine.")
                 : QStringLiteral("Unable to open selected file"));
    });
}
