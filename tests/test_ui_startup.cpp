/*
 * Drives the program's start-up from outside, through StartupSequence, and checks what the user
 * would see and what is left behind. Each test makes its own TestHome, runs StartupSequence::Main
 * on a chosen screen width, and then inspects the main window, the shared App() state and the
 * message history kept by MessageService. Answers to questions are queued on MessageService before
 * the click that asks them, and the history is read afterwards to prove which messages were shown
 * and in what order. The cleanup slot clears the shared busy and loading flags so that one test's
 * state cannot block the next.
 */
#include <QtTest>

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TestHome.h"
#include "Wait.h"
#include "Windows.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"
#include "ui/StartupSequence.h"
#include "ui/frmMain.h"
#include "ui/frmSplash.h"
#include "widgets/frmError.h"

namespace {
// The welcome text keeps Windows line breaks; the label on the main window shows the same text
// with plain newlines, as the startsWithProgressAndWelcome test checks.
const QString kWelcome =
    "Welcome to Gaugemark.\r\nTo start, select one of the buttons on the left.\r\n"
    "For assistance select the 'Help' button.";

// Hashes the whole file so a later digest shows whether any byte changed; a file that cannot be
// opened gives an empty array.
QByteArray Digest(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

void AddReminders(const TestHome& home, int dueToday, int dueTomorrow) {
    auto db = OpenDatabaseFile(home.DatabasePath());
    for (int i = 0; i < dueToday + dueTomorrow; ++i) {
        // Overdue reminders are spread over today and the two days before: (-i) % 3 is 0, -1 or -2
        // in C++, so with dueToday = 3 the dates are today, yesterday and the day before. Every
        // reminder past dueToday is dated tomorrow, which the welcome text must not count.
        const QDate day = QDate::currentDate().addDays(i < dueToday ? -i % 3 : 1);
        db->Execute("INSERT INTO Reminders (ReminderDate, Reminder, Actioned) VALUES (?, 'r', 0)",
                    {ToDateKey(day)});
    }
    // An actioned reminder never counts.
    db->Execute(
        "INSERT INTO Reminders (ReminderDate, Reminder, Actioned) VALUES ('20000101', 'r', 1)");
}

// Starts the program as a user would, on a screen of the given width.
void Start(StartupSequence& startup, int width = 1024) {
    // Main is run with no arguments; the width decides whether the narrow-screen warning appears.
    startup.SetScreenWidth(width);
    QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void startsWithProgressAndWelcome();
    void welcomeCountsDueReminders_data();
    void welcomeCountsDueReminders();
    void narrowScreenWarnsAndStarts();
    void secondInstanceIsSilent();
    void badDatabaseStopsStartUntouched();
    void closeRefusedWhileLoadingOrBusy();
    void exitButtonShutsDown();
    void aboutWindow();
    void backupNeedsTheUtility();
    void errorWindowShowsItsTexts();
};

// QtTest calls cleanup after every test function, so windows left open and flags set by a failed
// test do not carry over.
void TestStartup::cleanup() {
    DeleteTopLevelWindows();
    App().IsBusy = false;
    App().IsLoading = false;
}

void TestStartup::startsWithProgressAndWelcome() {
    TestHome home(false);
    StartupSequence startup;
    startup.SetScreenWidth(1280);
    // The argument "351" selects the database provider whose name is checked two lines below.
    QCOMPARE(startup.Main({"351"}), StartupSequence::Result::Started);
    // Each number is a progress step reported during start-up, in order; a missing or reordered
    // step fails the comparison.
    QCOMPARE(startup.ProgressShown(), QList<int>({10, 20, 60, 70, 80, 90, 100}));
    QCOMPARE(App().ProviderName, QString("Microsoft.Jet.OLEDB.3.51"));
    QCOMPARE(App().ScreenWidthClass, 1280);
    QVERIFY(!App().IsLoading && !App().IsStarting);
    QVERIFY(App().CurrentFilter != nullptr);
    frmMain* main = startup.MainWindow();
    QVERIFY(main->isVisible());
    QVERIFY(main->LoadComplete());
    QCOMPARE(main->windowTitle(), QString("Gaugemark"));
    QCOMPARE(main->Welcome(), kWelcome);
    QCOMPARE(main->findChild<QLabel*>("lblName")->text(), QString(kWelcome).replace("\r\n", "\n"));
    // Every settings row carries the same stamp, including the layouts row.
    Connection& db = App().Db();
    QCOMPARE(db.Scalar("SELECT COUNT(DISTINCT LastTimeRun) FROM System").toInt(), 1);
    QCOMPARE(db.Scalar("SELECT COUNT(*) FROM System WHERE LastTimeRun IS NULL").toInt(), 0);
}

void TestStartup::welcomeCountsDueReminders_data() {
    QTest::addColumn<int>("due");
    QTest::addColumn<QString>("notice");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1
                         << "\r\n\r\nYou have 1 unactioned reminder. To action this reminder "
                            "select the Diary button.";
    QTest::newRow("twelve") << 12
                            << "\r\n\r\nYou have 12 unactioned reminders. To action these "
                               "reminders select the Diary button.";
}

void TestStartup::welcomeCountsDueReminders() {
    QFETCH(int, due);
    QFETCH(QString, notice);
    TestHome home(false);
    // The two reminders due tomorrow and the actioned one are added in every row, so the counted
    // number must equal due alone: 0 gives no notice, 1 the singular wording, 12 the plural.
    AddReminders(home, due, 2);
    StartupSequence startup;
    Start(startup);
    QCOMPARE(startup.MainWindow()->Welcome(), kWelcome + notice);
}

void TestStartup::narrowScreenWarnsAndStarts() {
    TestHome home(false);
    StartupSequence startup;
    // 799 is one below the 800 that the warning text names, so it is the widest screen that still
    // warns, and ScreenWidthClass becomes 0.
    startup.SetScreenWidth(799);
    QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
    QCOMPARE(App().ScreenWidthClass, 0);
    const auto& history = MessageService::Instance().History();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().title, QString("Warning"));
    QCOMPARE(
        history.first().text,
        QString("Gaugemark requires a screen resolution of at least 800x600 to run correctly."));
}

void TestStartup::secondInstanceIsSilent() {
    TestHome home(false);
    StartupSequence first;
    first.SetScreenWidth(1024);
    QCOMPARE(first.Main({}), StartupSequence::Result::Started);
    // The window count is taken before the second run so the comparison below proves that run
    // opened nothing.
    const int windows = QApplication::topLevelWidgets().size();
    StartupSequence second;
    second.SetScreenWidth(500);  // would warn, were it to get that far
    QCOMPARE(second.Main({}), StartupSequence::Result::AlreadyRunning);
    // An empty history shows that the second run stopped before the width check, since a width of
    // 500 would otherwise warn.
    QVERIFY(MessageService::Instance().History().isEmpty());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QVERIFY(first.MainWindow()->isVisible());
    QVERIFY(App().HasDb());
}

void TestStartup::badDatabaseStopsStartUntouched() {
    TestHome home(false);
    QFile file(home.DatabasePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Overwrites the database with 4096 repeated bytes, so it cannot be opened as a database.
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    const QByteArray before = Digest(home.DatabasePath());
    StartupSequence startup;
    startup.SetScreenWidth(1024);
    QCOMPARE(startup.Main({}), StartupSequence::Result::Failed);
    const auto& history = MessageService::Instance().History();
    // Two messages are expected, both titled "Database Error"; only the second is checked word for
    // word.
    QCOMPARE(history.size(), 2);
    QCOMPARE(history[0].title, QString("Database Error"));
    QCOMPARE(history[1].title, QString("Database Error"));
    QCOMPARE(history[1].text, QString("There was an error establishing the database connection."
                                      "\r\n\r\nGaugemark will now shut down."));
    QCOMPARE(TopLevelCount<frmMain>(), 0);
    QCOMPARE(Digest(home.DatabasePath()), before);
    // Nothing else was laid down beside the refused file either.
    QCOMPARE(QDir(home.Path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList({"gaugemark.lock", "objects.tda"}));
}

void TestStartup::closeRefusedWhileLoadingOrBusy() {
    TestHome home(false);
    StartupSequence startup;
    Start(startup);
    QPointer<frmMain> main = startup.MainWindow();
    App().IsBusy = true;
    // close() returns false when the window refuses to close; it must refuse while busy and again
    // while loading.
    QVERIFY(!main->close());
    App().IsBusy = false;
    App().IsLoading = true;
    QVERIFY(!main->close());
    QVERIFY(main->isVisible());
    QVERIFY(App().HasDb());
    App().IsLoading = false;
    QVERIFY(main->close());
    // A close that goes through also releases the database, and none of the refusals showed a
    // message.
    QVERIFY(!App().HasDb());
    QVERIFY(MessageService::Instance().History().isEmpty());
}

void TestStartup::exitButtonShutsDown() {
    TestHome home(false);
    StartupSequence startup;
    Start(startup);
    frmMain* main = startup.MainWindow();
    auto* exit = main->findChild<QPushButton*>("cmdButton7");
    QCOMPARE(exit->text(), QString("Exit"));
    QTest::mouseClick(exit, Qt::LeftButton);
    QVERIFY(!main->isVisible());
    QVERIFY(!App().HasDb());
}

void TestStartup::aboutWindow() {
    TestHome home(false);
    StartupSequence startup;
    Start(startup);
    frmSplash* about = startup.MainWindow()->ShowAbout();
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Build %1.%2.%3")
                                                                  .arg(GAUGEMARK_VERSION_MAJOR)
                                                                  .arg(GAUGEMARK_VERSION_MINOR)
                                                                  .arg(GAUGEMARK_VERSION_PATCH));
    QVERIFY(about->findChild<QLabel*>("lblDetails")->text().contains(kSupportEmail));
    // The about window shows either the picture or a fallback label, depending only on whether the
    // splash image exists in the home folder.
    const bool hasPicture = QFile::exists(home.Path() + "/Schemes/Splash.jpg");
    QCOMPARE(about->findChild<QLabel*>("imgSplash") != nullptr, hasPicture);
    QCOMPARE(about->findChild<QLabel*>("lblNoImage") != nullptr, !hasPicture);
}

void TestStartup::backupNeedsTheUtility() {
    TestHome home(false);
    StartupSequence startup;
    Start(startup);
    QPointer<frmMain> main = startup.MainWindow();
    MessageService& messages = MessageService::Instance();

    // Declining the warning changes nothing.
    frmSplash* about = main->ShowAbout();
    messages.QueueAnswer("No");
    QTest::mouseClick(about->findChild<QPushButton*>("cmdBackup"), Qt::LeftButton);
    // Each click consumes one queued answer; here "No" stops before any launch.
    QVERIFY(!about->BackupLaunched());
    QCOMPARE(messages.History().last().title, QString("Warning"));

    // Missing utility: said plainly, and the program keeps running.
    messages.QueueAnswer("Yes");
    QTest::mouseClick(about->findChild<QPushButton*>("cmdBackup"), Qt::LeftButton);
    QCOMPARE(messages.History().last().title, QString("Path Error"));
    QVERIFY(!about->BackupLaunched());
    QVERIFY(main->isVisible());

    // Present: started from the home folder, then the program shuts down.
    const QString marker = home.Path() + "/backup-ran";
    QFile script(frmSplash::BackupProgramPath());
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    messages.QueueAnswer("Yes");
    QTest::mouseClick(about->findChild<QPushButton*>("cmdBackup"), Qt::LeftButton);
    QVERIFY(WaitUntil([&] { return QFile::exists(marker); }));
    // Told which home folder to work on.
    QFile arguments(marker);
    // The marker file can exist before the script has written to it, so the test waits for content
    // before reading.
    QVERIFY(WaitUntil([&] { return arguments.size() > 0; }));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(arguments.readAll()), "--home\n" + home.Path() + "\n");
    // The main window may be deleted rather than just hidden; the QPointer turns null in that
    // case, so both outcomes count as shut down.
    QVERIFY(WaitUntil([&] { return main.isNull() || !main->isVisible(); }));
    QVERIFY(!App().HasDb());
    // Zero pending answers proves that all three queued answers were asked for.
    QCOMPARE(messages.PendingAnswers(), 0);
}

void TestStartup::errorWindowShowsItsTexts() {
    frmError window;
    // An empty description must leave the description box empty, while module and procedure appear
    // as given; the Close button accepts the dialog.
    window.SetError("frmMain", "SwitchWebDisplay", QString());
    QCOMPARE(window.windowTitle(), QString("Error"));
    QCOMPARE(window.findChild<QLineEdit*>("txtModule")->text(), QString("frmMain"));
    QCOMPARE(window.findChild<QLineEdit*>("txtProcedure")->text(), QString("SwitchWebDisplay"));
    QVERIFY(window.findChild<QPlainTextEdit*>("txtDescription")->toPlainText().isEmpty());
    QTest::mouseClick(window.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestStartup)
#include "test_ui_startup.moc"
