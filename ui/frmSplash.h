#pragma once

#include <QDialog>

class QLabel;

// The About window: version, support address, picture and the way out to the
// backup utility.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    bool BackupLaunched() const { return backupLaunched_; }
    static QString BackupProgramPath();
    static QString VersionText();

Q_SIGNALS:
    // Asked before the backup: "Cancel" stops it (set by the main window).
    void SaveQuestionNeeded(QString* answer);

private:
    void lblDetails_Click();
    void cmdBackup_Click();

    bool backupLaunched_ = false;
};
