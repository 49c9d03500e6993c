/*
 * Runs the backup dialog over a BackupStore rooted at the home folder: a list of backups, the
 * automatic-backup check box, a status line and a row of buttons. The constructor builds and wires
 * the widgets, then calls LoadBackups, which copies the store's list into entries_ and rebuilds
 * the model's rows in the same order, so a row number indexes entries_ directly. Chosen maps the
 * list's selection back to an entry, and UpdateButtons enables Verify and Restore only while one
 * is chosen. Backing up, verifying and restoring run through Attempt, so an AppError ends the
 * action with a database error message and leaves the dialog open.
 */
#include "ui/frmBackup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/AppError.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"

namespace {
// Module name passed to Guarded with each procedure name, for its error reports.
const char kModule[] = "frmBackup";

// Expected failures (a damaged file, a running Gaugemark) are told plainly;
// anything else goes to the error window.
template <class F>
void Attempt(const char* procedure, F&& body) {
    // The try sits inside the lambda handed to Guarded, so only AppError is caught and shown here;
    // any other exception leaves body and reaches Guarded.
    Guarded(kModule, procedure, [&] {
        try {
            body();
        } catch (const AppError& e) {
            MessageService::Instance().Notify(QStringLiteral("Database Error"), e.Text(),
                                              MessagePresenter::Icon::Critical);
        }
    });
}

// The object name is what UpdateButtons later looks up with findChild, so it must match there
// exactly.
QPushButton* AddButton(QHBoxLayout* row, QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}
}  // namespace

// store_ is a member and is built before the body runs, so the label below can already read its
// database path and folder.
frmBackup::frmBackup(const QString& homeFolder, QWidget* parent)
    : QDialog(parent), store_(homeFolder) {
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(QStringLiteral("Gaugemark Backup and Restore"));
    auto* layout = new QVBoxLayout(this);
    auto* lblFolder = new QLabel(QStringLiteral("Backups of %1 are kept in %2.")
                                     .arg(QDir::toNativeSeparators(store_.DatabasePath()),
                                          QDir::toNativeSeparators(store_.Folder())),
                                 this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setWordWrap(true);
    layout->addWidget(lblFolder);

    // Four columns; every row LoadBackups appends carries exactly four items in this order.
    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels({QStringLiteral("Taken"), QStringLiteral("Size"),
                                       QStringLiteral("Items"), QStringLiteral("Kind")});
    lstBackups_ = new QTreeView(this);
    lstBackups_->setObjectName(QStringLiteral("lstBackups"));
    lstBackups_->setModel(model_);
    lstBackups_->setRootIsDecorated(false);
    lstBackups_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBackups_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBackups_->setMinimumSize(520, 220);
    layout->addWidget(lstBackups_);
    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection made earlier would go to the old one.
    connect(lstBackups_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmBackup::UpdateButtons);

    chkRolling_ =
        new QCheckBox(QStringLiteral("Back up &automatically when Gaugemark closes after a change "
                                     "(keeps the last 7 days, 4 weeks and 12 months)"),
                      this);
    chkRolling_->setObjectName(QStringLiteral("chkRolling"));
    // clicked, unlike toggled, is not emitted by setChecked, so showing the stored setting here
    // does not write it back.
    chkRolling_->setChecked(store_.RollingEnabled());
    connect(chkRolling_, &QCheckBox::clicked, this, &frmBackup::chkRolling_Click);
    layout->addWidget(chkRolling_);

    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    lblStatus_->setWordWrap(true);
    layout->addWidget(lblStatus_);

    auto* buttons = new QHBoxLayout;
    connect(AddButton(buttons, this, "cmdBackup", QStringLiteral("&Back Up Now")),
            &QPushButton::clicked, this, &frmBackup::cmdBackup_Click);
    connect(AddButton(buttons, this, "cmdVerify", QStringLiteral("&Verify")), &QPushButton::clicked,
            this, &frmBackup::cmdVerify_Click);
    connect(AddButton(buttons, this, "cmdRestore", QStringLiteral("&Restore...")),
            &QPushButton::clicked, this, &frmBackup::cmdRestore_Click);
    buttons->addStretch();
    connect(AddButton(buttons, this, "cmdClose", QStringLiteral("Close")), &QPushButton::clicked,
            this, &QDialog::accept);
    layout->addLayout(buttons);
    // Called last because UpdateButtons looks up cmdVerify and cmdRestore by name; before
    // AddButton made them, findChild would return null.
    LoadBackups();
}

void frmBackup::LoadBackups() {
    Guarded(kModule, "LoadBackups", [this] {
        // entries_ is replaced before the rows are rebuilt from it, keeping row i and entries_[i]
        // the same backup.
        entries_ = store_.List();
        model_->removeRows(0, model_->rowCount());
        const QLocale locale;
        for (const BackupStore::Entry& entry : std::as_const(entries_)) {
            QList<QStandardItem*> row{
                new QStandardItem(BackupStore::TakenText(entry.taken)),
                new QStandardItem(locale.formattedDataSize(entry.size)),
                new QStandardItem(entry.items < 0 ? QStringLiteral("unreadable")
                                                  : locale.toString(entry.items)),
                new QStandardItem(entry.kind == BackupStore::Kind::Automatic
                                      ? QStringLiteral("Automatic")
                                      : QStringLiteral("Manual"))};
            // The full backup name is only in the tool tip; the column shows the time it was
            // taken.
            row[0]->setToolTip(entry.name);
            row[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row[2]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model_->appendRow(row);
        }
        lstBackups_->header()->resizeSections(QHeaderView::ResizeToContents);
        if (!entries_.isEmpty()) {
            // With single selection this selects the newest-listed row; the explicit UpdateButtons
            // call after it also covers an empty list, where nothing is selected.
            lstBackups_->setCurrentIndex(model_->index(0, 0));
        }
        UpdateButtons();
    });
}

const BackupStore::Entry* frmBackup::Chosen() const {
    const QModelIndexList rows = lstBackups_->selectionModel()->selectedRows();
    // A selection past the end of entries_ is treated as no choice, so a stale row never indexes
    // outside the list.
    if (rows.isEmpty() || rows.first().row() >= entries_.size()) {
        return nullptr;
    }
    // The pointer stays valid only until the next LoadBackups replaces entries_.
    return &entries_[rows.first().row()];
}

void frmBackup::UpdateButtons() {
    const bool chosen = Chosen() != nullptr;
    findChild<QPushButton*>(QStringLiteral("cmdVerify"))->setEnabled(chosen);
    findChild<QPushButton*>(QStringLiteral("cmdRestore"))->setEnabled(chosen);
}

void frmBackup::cmdBackup_Click() {
    Attempt("cmdBackup_Click", [this] {
        // The Restore struct below restores the cursor in its destructor, so the wait cursor is
        // removed even when Backup throws an AppError.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restoreCursor;
        // The progress callback updates the status line and lets the window repaint, excluding
        // user input so no button can be clicked while the backup runs.
        const QString made = store_.Backup(BackupStore::Kind::Manual, nullptr, [this](int percent) {
            lblStatus_->setText(QStringLiteral("Backing up... %1%").arg(percent));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // Reloaded before the final status text so the new backup is already listed when the
        // message appears.
        LoadBackups();
        lblStatus_->setText(QStringLiteral("Backed up to %1.").arg(QDir::toNativeSeparators(made)));
    });
}

void frmBackup::cmdVerify_Click() {
    Attempt("cmdVerify_Click", [this] {
        const BackupStore::Entry* entry = Chosen();
        if (!entry) {
            return;
        }
        const DatabaseCheck::Result check = BackupStore::Verify(entry->path);
        // When the check fails, its own text is shown unchanged in both the status line and the
        // message.
        const QString text = check.Ok() ? QStringLiteral("The backup taken %1 is sound.")
                                              .arg(BackupStore::TakenText(entry->taken))
                                        : check.text;
        lblStatus_->setText(text);
        MessageService::Instance().Notify(
            check.Ok() ? QStringLiteral("Information") : QStringLiteral("Database Error"), text,
            check.Ok() ? MessagePresenter::Icon::Information : MessagePresenter::Icon::Critical);
    });
}

void frmBackup::cmdRestore_Click() {
    Attempt("cmdRestore_Click", [this] {
        const BackupStore::Entry* entry = Chosen();
        if (!entry) {
            return;
        }
        const QString taken = BackupStore::TakenText(entry->taken);
        MessageService& messages = MessageService::Instance();
        // ShowMessage returns the caption of the chosen button; anything other than "Yes", closing
        // the box included, leaves the database as it is.
        if (messages.ShowMessage(
                QStringLiteral("Confirmation"),
                QStringLiteral("Restore the backup taken %1?\r\nThe current database is kept "
                               "beside it under a name of its own.")
                    .arg(taken),
                QString(), true, true, false, false) != QStringLiteral("Yes")) {
            return;
        }
        // Restore returns where the replaced database was put aside; an empty result gives the
        // shorter message.
        const QString aside = store_.Restore(entry->path);
        const QString text =
            aside.isEmpty() ? QStringLiteral("The backup taken %1 has been restored.").arg(taken)
                            : QStringLiteral(
                                  "The backup taken %1 has been restored. The database it "
                                  "replaced was kept as %2.")
                                  .arg(taken, QDir::toNativeSeparators(aside));
        lblStatus_->setText(text);
        messages.Notify(QStringLiteral("Information"), text, MessagePresenter::Icon::Information);
    });
}

void frmBackup::chkRolling_Click(bool checked) {
    // The setting is written to the store as soon as the box is clicked, with no Apply step.
    Guarded(kModule, "chkRolling_Click", [this, checked] { store_.SetRollingEnabled(checked); });
}
