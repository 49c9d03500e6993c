#pragma once

#include <QDialog>

#include "core/BackupStore.h"

class QCheckBox;
class QLabel;
class QStandardItemModel;
class QTreeView;

// The backup utility's window: the backups with their dates, sizes and item
// counts; backing up, checking and restoring; and whether a backup is taken
// each time Gaugemark closes after a change.
class frmBackup : public QDialog {
    Q_OBJECT
public:
    explicit frmBackup(const QString& homeFolder, QWidget* parent = nullptr);

    // Fills the list again from the backups folder.
    void LoadBackups();

private:
    void cmdBackup_Click();
    void cmdVerify_Click();
    void cmdRestore_Click();
    void chkRolling_Click(bool checked);
    // The backup chosen in the list, or null when none is.
    const BackupStore::Entry* Chosen() const;
    void UpdateButtons();

    BackupStore store_;
    QList<BackupStore::Entry> entries_;
    QStandardItemModel* model_ = nullptr;
    QTreeView* lstBackups_ = nullptr;
    QCheckBox* chkRolling_ = nullptr;
    QLabel* lblStatus_ = nullptr;
};
