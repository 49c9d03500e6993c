/*
 * Checks how the program's start treats its database and lock file. Each test builds, tampers with
 * or damages a home folder, then either runs the startup sequence in-process or kills the real
 * program as a child process. It then checks the start's result, the messages recorded by the
 * message service, and whether the folder's files changed. Answers to any question the start asks
 * are queued on the message service before the start. Qt Test runs cleanup after every test
 * function and data row, closing windows and clearing the busy and loading flags so that the next
 * start begins afresh.
 */
#include <QtTest>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include "DatabaseFixtures.h"
#include "TestHome.h"
#include "Windows.h"
#include "core/AppState.h"
#include "core/BackupStore.h"
#include "core/DatabaseCheck.h"
#include "core/MessageService.h"
#include "core/Schema.h"
#include "ui/StartupSequence.h"
#include "ui/frmMain.h"

namespace {
// The second message of every refused database start here is compared against this text whole, so
// its \r\n pairs must match exactly.
const QString kShutDown =
    "There was an error establishing the database connection.\r\n\r\nGaugemark will now shut "
    "down.";

// Every in-process start goes through here with the same screen width and no arguments, so results
// differ only by what lies in the home folder.
StartupSequence::Result StartProgram(StartupSequence& startup) {
    startup.SetScreenWidth(1024);
    return startup.Main({});
}

// The real program, started on a home folder the way a user starts it.
void LaunchProgram(QProcess& program, const QString& home) {
    // Starts from the test's own environment, so the child keeps everything else it needs, and
    // only adds the home folder, the offscreen platform that lets it run without a display, and
    // the web engine sandbox switch.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GAUGEMARK_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    program.setProcessEnvironment(env);
    program.setProgram(GAUGEMARK_EXE);
    // start() returns at once; the caller must wait with waitForStarted before timing anything.
    program.start();
}
}  // namespace

class TestFileSafety : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void interruptedFirstStartsRecover();
    void refusedFilesStopStartUntouched_data();
    void refusedFilesStopStartUntouched();
    void changedAfterACleanCloseIsCheckedInFull();
    void damagedFileOffersNewestGoodBackup_data();
    void damagedFileOffersNewestGoodBackup();
    void fileInUseIsRefusedAtStart();
    void lockFileTroubles_data();
    void lockFileTroubles();
};

void TestFileSafety::cleanup() {
    DeleteTopLevelWindows();
    App().IsBusy = false;
    App().IsLoading = false;
}

// Kills the program at moments spread over the making of its database, on an
// empty home folder each time; what it leaves must always start.
void TestFileSafety::interruptedFirstStartsRecover() {
    // Twenty kills, each on a new empty home, calling cleanup itself between attempts because all
    // of them run inside one test function.
    for (int attempt = 0; attempt < 20; ++attempt) {
        TestHome home(false);
        // The database is expected to be built under this name beside its final path; either name
        // existing means the build has begun.
        const QString building = home.DatabasePath() + ".creating";
        QProcess program;
        LaunchProgram(program, home.Path());
        QVERIFY(program.waitForStarted());
        // Wait for the database to be begun, then let it get a little further
        // each time before the kill.
        QElapsedTimer clock;
        clock.start();
        // Polls every 100 microseconds for up to 20 seconds; if neither file appears by then, the
        // kill and the checks below still happen.
        while (!QFile::exists(building) && !QFile::exists(home.DatabasePath()) &&
               clock.elapsed() < 20000) {
            QThread::usleep(100);
        }
        // usleep takes microseconds: attempt 0 kills at once and attempt 19 waits 9500 µs (9.5
        // ms), which spreads the kills across the build.
        QThread::usleep(static_cast<unsigned long>(attempt) * 500);
        program.kill();
        QVERIFY(program.waitForFinished());

        // Either no database yet, or a whole one: never a refused one.
        if (QFile::exists(home.DatabasePath())) {
            // A file at the final name must pass the full inspection; check.text carries the
            // reason into the failure output.
            const DatabaseCheck::Result check = DatabaseCheck::Inspect(home.DatabasePath());
            QVERIFY2(check.Ok(), qPrintable(check.text));
        }
        StartupSequence startup;
        // Whatever the kill left, the in-process start must succeed, remove the .creating file and
        // record no message, so no recovery question either.
        QCOMPARE(StartProgram(startup), StartupSequence::Result::Started);
        QVERIFY(!QFile::exists(building));
        QVERIFY(MessageService::Instance().History().isEmpty());
        startup.MainWindow()->close();
        cleanup();
    }
}

// Each row either runs a script on a sound file or damages one table, and gives a phrase the first
// message must contain; an empty script or table skips that step.
void TestFileSafety::refusedFilesStopStartUntouched_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("damagedTable");
    QTest::addColumn<QString>("says");
    QTest::newRow("negative version") << "PRAGMA user_version = -1"
                                      << ""
                                      << "database version -1, which no version";
    QTest::newRow("version 0") << "PRAGMA user_version = 0"
                               << ""
                               << "database version 0";
    // One above the newest schema version, so the row keeps pace as the schema grows.
    QTest::newRow("newer version")
        << QString("PRAGMA user_version = %1").arg(Schema::LatestVersion() + 1) << ""
        << "written by a newer version of Gaugemark";
    QTest::newRow("another program's file") << "PRAGMA application_id = 1"
                                            << ""
                                            << "is not a Gaugemark database";
    QTest::newRow("bad block in Items") << ""
                                        << "Items"
                                        << "is damaged: ";
    QTest::newRow("bad block in an index") << ""
                                           << "ix_Items_CollectionID"
                                           << "is damaged: ";
    // "row text" is not a table: the test function reads it as the signal to change stored bytes
    // instead of damaging a table.
    QTest::newRow("item no longer matching its index")
        << ""
        << "row text"
        << "is damaged: row 179 missing from index ix_Items_CollectionID";
    QTest::newRow("no Items table") << "DROP TABLE Items"
                                    << ""
                                    << "is damaged: the table Items is missing.";
    QTest::newRow("no stored query") << "DROP VIEW ItemsMain"
                                     << ""
                                     << "is damaged: the stored query ItemsMain is missing.";
    QTest::newRow("no settings template") << "DELETE FROM System WHERE CollectionID = 0"
                                          << ""
                                          << "is damaged: the settings template row is missing.";
    QTest::newRow("no caption template")
        << "DELETE FROM Captions WHERE CollectionID = 3"
        << ""
        << "is damaged: the caption template of collection type 3 is missing.";
}

// Every file is written in write-ahead-log mode, as the program writes them,
// so that a look which made the log or its index would show.
void TestFileSafety::refusedFilesStopStartUntouched() {
    QFETCH(QString, script);
    QFETCH(QString, damagedTable);
    QFETCH(QString, says);
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 300);
    if (!script.isEmpty()) {
        Tamper(home.DatabasePath(), script);
    }
    if (damagedTable == "row text") {
        // The table row of item 179 is followed by its notes; its index entry is not.
        ChangeStoredBytes(home.DatabasePath(), "Item 179nnnnnnnn", "Item 178");
    } else if (!damagedTable.isEmpty()) {
        DamageTable(home.DatabasePath(), damagedTable);
    }
    // Taken after all tampering, so only the start's own effects are compared; the key check also
    // proves the tampering left no side files behind.
    const auto before = FolderSnapshot(home.Path());
    QCOMPARE(before.keys(), QStringList({"objects.tda"}));

    StartupSequence startup;
    QCOMPARE(StartProgram(startup), StartupSequence::Result::Failed);
    const auto& history = MessageService::Instance().History();
    // A refused start records exactly two messages: the reason, naming the file by its native
    // path, then the fixed shut-down text.
    QCOMPARE(history.size(), 2);
    QCOMPARE(history[0].title, QString("Database Error"));
    QVERIFY2(history[0].text.contains(says), qPrintable(history[0].text));
    QVERIFY(history[0].text.contains(QDir::toNativeSeparators(home.DatabasePath())));
    QCOMPARE(history[1].title, QString("Database Error"));
    QCOMPARE(history[1].text, kShutDown);
    QCOMPARE(TopLevelCount<frmMain>(), 0);
    // No main window may exist and the folder must equal the snapshot, so the start neither
    // created nor changed any file.
    QCOMPARE(FolderSnapshot(home.Path()), before);
}

// A clean close lets the next start make the quick check only while the file
// stays exactly as it was left; a change by anything else earns the full one.
void TestFileSafety::changedAfterACleanCloseIsCheckedInFull() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 300);
    {
        StartupSequence startup;
        QCOMPARE(StartProgram(startup), StartupSequence::Result::Started);
        // Together with the end of this scope, this click must end in a clean close, since a
        // .closed marker is expected beside the database afterwards.
        QTest::mouseClick(startup.MainWindow()->findChild<QPushButton*>("cmdButton7"),
                          Qt::LeftButton);
    }
    cleanup();
    QVERIFY(QFile::exists(home.DatabasePath() + ".closed"));
    // The bytes change after the clean close, so the marker alone no longer matches the file.
    ChangeStoredBytes(home.DatabasePath(), "Item 179nnnnnnnn", "Item 178");

    StartupSequence startup;
    // The marker must not let the altered file through: the message that follows is the full
    // check's message about the index.
    QCOMPARE(StartProgram(startup), StartupSequence::Result::Failed);
    const auto& history = MessageService::Instance().History();
    QCOMPARE(history.size(), 2);
    QVERIFY2(history[0].text.contains("row 179 missing from index"), qPrintable(history[0].text));
}

void TestFileSafety::damagedFileOffersNewestGoodBackup_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("answer");
    // "bad block" damages Items; "overwritten" truncates the file and writes 8192 zero bytes;
    // "emptied" truncates it only, leaving a file of length zero.
    QTest::newRow("bad block, restored") << "bad block"
                                         << "is damaged: "
                                         << "Yes";
    QTest::newRow("bad block, declined") << "bad block"
                                         << "is damaged: "
                                         << "No";
    QTest::newRow("overwritten, restored") << "overwritten"
                                           << "its contents cannot be read as a database"
                                           << "Yes";
    QTest::newRow("emptied, restored") << "emptied"
                                       << "is empty"
                                       << "Yes";
}

// The newest backup is itself damaged, so the one before it is offered.
void TestFileSafety::damagedFileOffersNewestGoodBackup() {
    QFETCH(QString, damage);
    QFETCH(QString, says);
    QFETCH(QString, answer);
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 300);
    BackupStore store(home.Path());
    // The first backup holds 300 items; the database is then rebuilt with 10 items and backed up
    // again, and that newer backup is damaged, so only the older one is sound.
    const QString good = store.Backup();
    MakeDatabase(home.DatabasePath(), 10);
    DamageTable(store.Backup(), "Items");
    if (damage == "bad block") {
        DamageTable(home.DatabasePath(), "Items");
    } else {
        QFile file(home.DatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (damage == "overwritten") {
            file.write(QByteArray(8192, '\0'));
        }
    }
    const auto before = FolderSnapshot(home.Path());

    MessageService& messages = MessageService::Instance();
    messages.QueueAnswer(answer);
    StartupSequence startup;
    const StartupSequence::Result result = StartProgram(startup);
    const auto& history = messages.History();
    QCOMPARE(history.size(), 3);
    QCOMPARE(history[0].title, QString("Database Error"));
    QVERIFY2(history[0].text.contains(says), qPrintable(history[0].text));
    QCOMPARE(history[1].title, QString("Confirmation"));
    const QString taken = BackupStore::TakenText(store.List().last().taken);
    // The offer must name 300 items, the count of the sound backup, not the 10 of the damaged
    // newer one.
    QVERIFY2(history[1].text.startsWith("The newest sound backup of your catalogue was taken " +
                                        taken + " and holds 300 items."),
             qPrintable(history[1].text));
    // Declining ends the start with the shut-down text third and leaves every file, backups
    // included, as it was.
    if (answer == "No") {
        QCOMPARE(result, StartupSequence::Result::Failed);
        QCOMPARE(history[2].text, kShutDown);
        QCOMPARE(FolderSnapshot(home.Path()), before);
        return;
    }
    QCOMPARE(result, StartupSequence::Result::Started);
    QCOMPARE(history[2].title, QString("Information"));
    QVERIFY(history[2].text.startsWith("The backup taken " + taken + " has been restored."));
    // The restored database is the one now open, holding the backup's 300 items.
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Items").toInt(), 300);
    // The damaged file is kept whole beside the restored one.
    const QStringList aside =
        QDir(home.Path()).entryList({"objects-before-restore-*.tda"}, QDir::Files);
    // Exactly one set-aside file exists; the message joins it to the home path with "/", and its
    // content equals the damaged file as it was before the start.
    QCOMPARE(aside.size(), 1);
    QVERIFY(history[2].text.endsWith("was kept as " + home.Path() + "/" + aside[0] + "."));
    QCOMPARE(FolderSnapshot(home.Path()).value(aside[0]), before.value("objects.tda"));
    // The backup restored from must still verify afterwards.
    QVERIFY(BackupStore::Verify(good).Ok());
}

void TestFileSafety::fileInUseIsRefusedAtStart() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 10);
    Connection other;
    other.Open(home.DatabasePath(), Connection::OpenMode::ReadWrite);
    // BEGIN IMMEDIATE takes SQLite's reserved lock and the transaction stays open, so a pending
    // writer holds the file while the start runs.
    other.ExecuteScript("BEGIN IMMEDIATE; UPDATE Items SET Title = 'Held' WHERE ID = 1;");

    {
        // Scoped so that this startup object is destroyed before the second start.
        StartupSequence startup;
        QCOMPARE(StartProgram(startup), StartupSequence::Result::Failed);
        const auto& history = MessageService::Instance().History();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history[0].title, QString("Database Error"));
        QVERIFY2(history[0].text.contains("is in use by another program"),
                 qPrintable(history[0].text));
        QCOMPARE(TopLevelCount<frmMain>(), 0);
        QVERIFY(MessageService::Instance().Errors().isEmpty());
    }

    // Once the other program lets go, the program starts and sees its work.
    other.ExecuteScript("COMMIT");
    other.Close();
    // Clears the first start's messages, so that later checks see only the second start's
    // messages.
    MessageService::Instance().Reset();
    StartupSequence again;
    QCOMPARE(StartProgram(again), StartupSequence::Result::Started);
    // The second start must see the committed title, so the held write was kept.
    QCOMPARE(App().Db().Scalar("SELECT Title FROM Items WHERE ID = 1").toString(), QString("Held"));
}

void TestFileSafety::lockFileTroubles_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("starts");
    // Three lock states: a lock left by an ended process and an empty stale lock must not stop the
    // start, and a lock that cannot be made must.
    QTest::newRow("left by a process that has ended") << "dead process" << true;
    QTest::newRow("empty, left by a start killed while making it") << "unwritten" << true;
    QTest::newRow("cannot be made") << "folder in the way" << false;
}

void TestFileSafety::lockFileTroubles() {
    QFETCH(QString, lock);
    QFETCH(bool, starts);
    TestHome home(false);
    const QString lockPath = home.Path() + "/gaugemark.lock";
    if (lock == "dead process") {
        QProcess ended;
        // Runs a process that exits at once, to obtain an id that belongs to no running process.
        ended.start("true");
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes the lock as an ended copy on this machine would leave it: the process id, the
        // program name and the host name, one per line.
        file.write(
            QString("%1\nGaugemark\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8());
    } else if (lock == "unwritten") {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty lock file, dated a minute back.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                         QFileDevice::FileModificationTime);
    } else {
        // A folder at the lock's path, so no lock file can be created there.
        QVERIFY(QDir().mkpath(lockPath));
    }

    StartupSequence startup;
    const StartupSequence::Result result = StartProgram(startup);
    if (starts) {
        QCOMPARE(result, StartupSequence::Result::Started);
        QVERIFY(MessageService::Instance().History().isEmpty());
        return;
    }
    // Not mistaken for a running copy: said plainly, and nothing is opened.
    QCOMPARE(result, StartupSequence::Result::Failed);
    const auto& history = MessageService::Instance().History();
    // Only one message, not the two of a refused database; it names the lock path, and no database
    // is opened or created.
    QCOMPARE(history.size(), 1);
    QCOMPARE(history[0].title, QString("Database Error"));
    QVERIFY2(history[0].text.contains(QDir::toNativeSeparators(lockPath)),
             qPrintable(history[0].text));
    QVERIFY(history[0].text.endsWith("Gaugemark will now shut down."));
    QVERIFY(!App().HasDb());
    QVERIFY(!QFile::exists(home.DatabasePath()));
}

QTEST_MAIN(TestFileSafety)
#include "test_ui_file_safety.moc"
