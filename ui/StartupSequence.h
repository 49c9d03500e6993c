#pragma once

#include <QStringList>
#include <memory>

class InstanceLock;
class frmLoading;
class frmMain;

// The program's entry: checks the screen and the running copies, opens the
// database, shows progress while the main window is prepared, then shows it.
class StartupSequence {
public:
    enum class Result { Started, AlreadyRunning, Failed };

    StartupSequence();
    ~StartupSequence();

    // arguments: the command line after the program name.
    Result Main(const QStringList& arguments);
    // Overrides the measured screen width (tests; 0 measures the screen).
    void SetScreenWidth(int width) { screenWidth_ = width; }

    frmMain* MainWindow() const { return main_; }
    // What the progress window showed, in order.
    const QList<int>& ProgressShown() const { return progress_; }
    // What the window shown while the file was brought up to date showed.
    const QList<int>& UpgradeProgressShown() const { return upgradeProgress_; }

private:
    void InitialiseMainWindow(frmLoading& loading);

    int screenWidth_ = 0;
    std::unique_ptr<InstanceLock> lock_;
    frmMain* main_ = nullptr;
    QList<int> progress_;
    QList<int> upgradeProgress_;
};
