/*
 * A dialog for renaming the field captions of a chosen collection. On first show, Form_Load fills
 * the combo from the Collections table, maps names to ids in idsByName_ and preselects the current
 * collection. cmbCollections_Click then lists that collection's caption rows. cmdEdit_Click
 * prompts for a new caption, passes it to RenameCaption and changes the row only when that reports
 * Updated. captionChanged_ records whether the open collection was affected, and ShowCaptionEditor
 * reads it when the dialog finishes to call ChooseCollection(true).
 */
#include "collections/frmCaptions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "collections/CaptionFields.h"
#include "collections/modCollections.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
const char kModule[] = "frmCaptions";
// The prompt in cmdEdit_Click tells the user of the same 50-character limit.
constexpr int kCaptionLimit = 50;
// The fourth header, "Caption", counted from 0.
constexpr int kCaptionColumn = 3;
}  // namespace

frmCaptions::frmCaptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCaptions"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Captions"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Application Captions"), this);
    frame->setObjectName(QStringLiteral("fraCaptions"));
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(new QLabel(QStringLiteral("Collection:"), frame));
    cmbCollections_ = new QComboBox(frame);
    cmbCollections_->setObjectName(QStringLiteral("cmbCollections"));
    cmbCollections_->installEventFilter(this);
    inner->addWidget(cmbCollections_);
    inner->addWidget(new QLabel(QStringLiteral("Captions:"), frame));
    lstCaptions_ = new QTreeWidget(frame);
    lstCaptions_->setObjectName(QStringLiteral("lstCaptions"));
    lstCaptions_->setHeaderLabels({QStringLiteral("Original"), QStringLiteral("Default"),
                                   QStringLiteral("Type"), QStringLiteral("Caption")});
    lstCaptions_->setRootIsDecorated(false);
    lstCaptions_->setAlternatingRowColors(true);
    lstCaptions_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstCaptions_->setMinimumSize(560, 320);
    inner->addWidget(lstCaptions_);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdEdit_ = new QPushButton(QStringLiteral("&Edit"), this);
    cmdEdit_->setObjectName(QStringLiteral("cmdEdit"));
    cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdEdit_);
    buttons->addWidget(cmdClose_);
    layout->addLayout(buttons);
    ApplyFormColour(this);

    connect(cmbCollections_, &QComboBox::currentIndexChanged, this,
            &frmCaptions::cmbCollections_Click);
    connect(cmdEdit_, &QPushButton::clicked, this, &frmCaptions::cmdEdit_Click);
    connect(lstCaptions_, &QTreeWidget::itemDoubleClicked, this, &frmCaptions::cmdEdit_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

frmCaptions* frmCaptions::ShowCaptionEditor(QWidget* parent) {
    auto* editor = new frmCaptions(parent);
    // The dialog deletes itself once closed, and open() returns at once, so the result is handled
    // in the finished slot rather than after the call.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::finished, editor, [editor] {
        if (editor->CaptionChanged()) {
            ChooseCollection(true);
        }
    });
    editor->open();
    return editor;
}

void frmCaptions::showEvent(QShowEvent* event) {
    // loaded_ is set at the start of Form_Load, so later shows do not refill the lists.
    if (!loaded_) {
        Form_Load();
    }
    QDialog::showEvent(event);
}

bool frmCaptions::eventFilter(QObject* watched, QEvent* event) {
    // The list is chosen from, never typed into.
    if (watched == cmbCollections_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down pass through to step between collections; every other key press is consumed
        // here.
        return key != Qt::Key_Up && key != Qt::Key_Down;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCaptions::Form_Load() {
    // Set before the query runs, so a failing query is not tried again on the next show.
    loaded_ = true;
    Guarded(kModule, "Form_Load", [this] {
        // The blocker stops currentIndexChanged from firing for each added name; the rows are
        // listed once by the explicit call below.
        const QSignalBlocker block(cmbCollections_);
        cmbCollections_->clear();
        idsByName_.clear();
        Recordset rs = App().Db().OpenRecordset(
            QStringLiteral("SELECT ID, CollectionName FROM Collections ORDER BY CollectionName"));
        // If the current collection is not found, the index stays -1 and no entry is selected, so
        // currentText is empty and cmbCollections_Click looks up id 0.
        int current = -1;
        for (; !rs.AtEnd(); rs.MoveNext()) {
            const qint32 id = rs.Field(0).toInt();
            const QString name = rs.Field(1).toString();
            idsByName_.insert(name, id);
            if (id == App().CurrentCollectionID) {
                current = cmbCollections_->count();
            }
            cmbCollections_->addItem(name);
        }
        cmbCollections_->setCurrentIndex(current);
    });
    // Called outside the blocker, so the rows of the preselected collection are listed exactly
    // once.
    cmbCollections_Click();
}

void frmCaptions::cmbCollections_Click() {
    Guarded(kModule, "cmbCollections_Click", [this] {
        // An empty or unknown name gives id 0.
        const qint32 id = idsByName_.value(cmbCollections_->currentText(), 0);
        const QList<CaptionRow> rows = CaptionRowsFor(id, App().CurrentCollectionType);
        lstCaptions_->clear();
        // shownId_ records which collection the listed rows belong to; cmdEdit_Click renames
        // against it.
        shownId_ = id;
        for (const CaptionRow& row : rows) {
            auto* item = new QTreeWidgetItem(
                QStringList{row.fieldName, row.defaultText, row.typeText, row.caption});
            // For example, id 17 is stored as "C17", and cmdEdit_Click drops the first character
            // with mid(1) to get 17 back.
            item->setData(0, Qt::UserRole, QStringLiteral("C") + QString::number(row.id));
            lstCaptions_->addTopLevelItem(item);
        }
        if (lstCaptions_->topLevelItemCount() > 0) {
            // The first row is made current so Edit works at once.
            lstCaptions_->setCurrentItem(lstCaptions_->topLevelItem(0));
        }
    });
}

void frmCaptions::cmdEdit_Click() {
    Guarded(kModule, "cmdEdit_Click", [this] {
        QTreeWidgetItem* item = lstCaptions_->currentItem();
        if (item == nullptr) {
            return;
        }
        QString answer = MessageService::Instance().Prompt(
            QStringLiteral("New Caption"),
            QStringLiteral("Please enter a new caption (max 50 characters)"),
            item->text(kCaptionColumn));
        // The cancel marker passes through untouched for RenameCaption to recognise; any other
        // answer is cut, so a 60-character answer keeps its first 50.
        if (answer != MessageService::kCancelled) {
            answer = answer.left(kCaptionLimit);
        }
        const qint32 rowId = item->data(0, Qt::UserRole).toString().mid(1).toInt();
        // The old caption goes along with the new one, and only an Updated result changes the
        // row's text.
        if (RenameCaption(shownId_, rowId, item->text(kCaptionColumn), answer) !=
            CaptionEditResult::Updated) {
            return;
        }
        item->setText(kCaptionColumn, answer);
        // Only an edit to the open collection sets the flag that makes ShowCaptionEditor choose
        // the collection again.
        if (shownId_ == App().CurrentCollectionID) {
            captionChanged_ = true;
        }
    });
}
