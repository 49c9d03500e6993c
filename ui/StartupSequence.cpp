/*
 * Main runs the start in a fixed order. It resolves and creates the home folder, takes the
 * single-instance lock, and classifies the screen width. It then opens the database, offering a
 * restore when the file is damaged, and lays down the resources. Finally it builds the main window
 * behind a progress window and shows it. Each early return clears IsStarting, and IsLoading too
 * once it has been set, then reports Failed or AlreadyRunning. The percentages shown by both
 * progress windows are kept in progress_ and upgradeProgress_ so that tests can read them after
 * Main returns.
 */
#include "ui/StartupSequence.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/HomeFolder.h"
#include "core/InstanceLock.h"
#include "core/MessageService.h"
#include "core/RestoreOffer.h"
#include "core/RollingBackup.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"
#include "search/CFilter.h"
#include "ui/frmMain.h"
#include "widgets/frmLoading.h"

namespace {
const QString kModule = QStringLiteral("modGeneral");
const QString kCrLf = QStringLiteral("\r\n");

// Returns 0 when there is no primary screen. Main calls this only when SetScreenWidth left no
// positive width.
int MeasureScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}
}  // namespace

StartupSequence::StartupSequence() = default;
StartupSequence::~StartupSequence() = default;

StartupSequence::Result StartupSequence::Main(const QStringList& arguments) {
    AppState& app = App();
    TraceEntry(kModule, QStringLiteral("Main"));
    app.IsStarting = true;
    const int width = screenWidth_ > 0 ? screenWidth_ : MeasureScreenWidth();

    app.HomeFolder = HomeFolder::Resolve();
    // If the folder cannot be made, the start stops before any lock is taken.
    if (!HomeFolder::Ensure(app.HomeFolder)) {
        MessageService::Instance().Notify(QStringLiteral("Database Error"),
                                          QStringLiteral("The folder %1 could not be created.")
                                              .arg(QDir::toNativeSeparators(app.HomeFolder)),
                                          MessagePresenter::Icon::Critical);
        app.IsStarting = false;
        return Result::Failed;
    }
    // The lock is held in a member, so it outlives Main for as long as this object lives.
    lock_ = std::make_unique<InstanceLock>(app.HomeFolder);
    switch (lock_->Acquire()) {
        case InstanceLock::Outcome::Acquired:
            break;
        // Another copy is running: the start returns without showing a message.
        case InstanceLock::Outcome::HeldByLiveProcess:
            app.IsStarting = false;
            return Result::AlreadyRunning;
        case InstanceLock::Outcome::Failed:
            MessageService::Instance().Notify(
                QStringLiteral("Database Error"),
                QStringLiteral("The lock file %1 could not be made: %2.")
                        .arg(QDir::toNativeSeparators(lock_->Path()), lock_->ErrorText()) +
                    kCrLf + kCrLf + QStringLiteral("Gaugemark will now shut down."),
                MessagePresenter::Icon::Critical);
            app.IsStarting = false;
            return Result::Failed;
    }

    app.ScreenWidthClass = ScreenWidthClassFor(width);
    // A screen in class 0 only draws a warning, and the start carries on.
    if (app.ScreenWidthClass == 0) {
        MessageService::Instance().Notify(
            QStringLiteral("Warning"),
            QStringLiteral(
                "Gaugemark requires a screen resolution of at least 800x600 to run correctly."),
            MessagePresenter::Icon::Warning);
    }
    app.IsLoading = true;
    SetADOProvider(arguments.join(QLatin1Char(' ')));
    app.SortDirection = QStringLiteral("ASC");
    app.Logger.SetLogFilePath(
        QDir(app.HomeFolder).filePath(QStringLiteral("TrainKVRNExceptions.LOG")));
    // Logging and tracing are switched off after the log path has been set.
    app.Logger.SetEnabled(false);
    app.TracingEnabled = false;

    // Bringing an older file up to date may build the free-text index over
    // every item it holds; that shows its own progress.
    std::unique_ptr<frmLoading> upgrading;
    // The upgrade window is created on the first call with a positive total, so an upgrade with
    // nothing to index shows no window. The arithmetic is done in 64 bits: done 3 of total 8 gives
    // 300 / 8 = 37. Each call replaces upgradeProgress_ with everything shown so far.
    const Schema::Progress upgradeProgress = [this, &upgrading](int done, int total) {
        if (total <= 0) {
            return;
        }
        if (!upgrading) {
            upgrading = std::make_unique<frmLoading>();
            upgrading->setObjectName(QStringLiteral("frmUpgrading"));
            upgrading->SetCaption(QStringLiteral("Building the search index..."));
            upgrading->show();
        }
        upgrading->SetPercentage(static_cast<int>(qint64{done} * 100 / total));
        upgradeProgress_ = upgrading->Shown();
    };
    // A restore is offered only when the first attempt reports kDatabaseDamaged, and only once.
    // The retry passes nullptr, so its failure code is not collected.
    int failure = 0;
    bool opened = OpenChattelsConnection(&failure, upgradeProgress);
    if (!opened && failure == AppError::kDatabaseDamaged && RestoreOffer::Offer(app.HomeFolder)) {
        opened = OpenChattelsConnection(nullptr, upgradeProgress);
    }
    // The upgrade window goes before any error message or the loading window appears.
    upgrading.reset();
    if (!opened) {
        MessageService::Instance().Notify(
            QStringLiteral("Database Error"),
            QStringLiteral("There was an error establishing the database connection.") + kCrLf +
                kCrLf + QStringLiteral("Gaugemark will now shut down."),
            MessagePresenter::Icon::Critical);
        app.IsLoading = false;
        app.IsStarting = false;
        return Result::Failed;
    }
    // Page files and pictures are laid down only once the database is known
    // to be good, so a refused start leaves the folder as it found it.
    HomeFolder::LayResources(app.HomeFolder);

    // With the web display on, the loading window shows 10, 20, 60, 70, 80, 90 and then 100.
    // Without it, the 70 step is skipped.
    frmLoading loading;
    loading.show();
    loading.SetPercentage(10);
    app.UseHTMLDisplay = GetUseHTMLScroller();
    ApplyDataFixups();
    loading.SetPercentage(20);
    app.CurrentFilter = std::make_unique<CFilter>();
    InitialiseMainWindow(loading);
    loading.SetPercentage(100);
    progress_ = loading.Shown();

    // The backup start is marked before the main window is shown.
    RollingBackup::MarkStart();
    main_->show();
    main_->activateWindow();
    main_->OfferContactsOnBus();
    // IsLoading is cleared before the loading window closes, and IsStarting is cleared last of
    // all.
    app.IsLoading = false;
    loading.close();
    app.IsStarting = false;
    return Result::Started;
}

void StartupSequence::InitialiseMainWindow(frmLoading& loading) {
    AppState& app = App();
    TraceMessage(kModule, QStringLiteral("Main"),
                 QStringLiteral("About to initialise uscItemForm1"));
    // The window deletes itself when it is closed, so main_ and MainWindow() point to a live
    // window only while it stays open.
    main_ = new frmMain;
    main_->setAttribute(Qt::WA_DeleteOnClose);
    // The percentages advance only while IsStarting is true.
    if (app.IsStarting) {
        loading.SetPercentage(60);
    }
    if (app.UseHTMLDisplay) {
        TraceMessage(kModule, QStringLiteral("Main"),
                     QStringLiteral("About to initialise uscHTMLScroller1"));
        if (app.IsStarting) {
            loading.SetPercentage(70);
        }
    }
    UpdateLastTimeRun();
    if (app.IsStarting) {
        loading.SetPercentage(80);
    }
    if (app.IsStarting) {
        loading.SetPercentage(90);
    }
}
