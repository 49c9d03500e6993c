/*
 * Tests backup and restore of the collection database in two ways: by running the separate backup
 * utility as a child process with --home set to a throwaway home folder, and through the program's
 * own windows. The headless tests read the utility's exit status and printed lines, where 0 is
 * success, 1 a refused or failed action and 2 bad arguments. The window tests click through
 * frmBackup and the main window, while MessageService records every message shown and gives out
 * queued answers to its questions. A BackupStore on the same home folder then lists what was made,
 * so the two sides are checked against each other.
 */
#include <QtTest>

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTreeView>

#include "DatabaseFixtures.h"
#include "TestHome.h"
#include "core/AppState.h"
#include "core/BackupStore.h"
#include "core/DateText.h"
#include "core/MessageService.h"
#include "ui/StartupSequence.h"
#include "ui/frmBackup.h"
#include "ui/frmMain.h"

namespace {
// The utility's exit status, with its standard output and error decoded from the local 8-bit
// encoding.
struct Run {
    int status;
    QString out;
    QString err;
};

// The utility as a script runs it.
Run Utility(const QString& home, const QStringList& arguments) {
    QProcess process;
    process.start(GAUGEMARK_BACKUP_EXE, QStringList({"--home", home}) + arguments);
    // A process that crashes reports CrashExit, which is turned into -1 so that it can never pass
    // as any status a test expects.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Opens the database file at path and counts the rows of Items; used to confirm that a restore
// brought every row back.
int ItemsIn(const QString& path) {
    return OpenDatabaseFile(path)->Scalar("SELECT COUNT(*) FROM Items").toInt();
}

// The text of one cell in the backup list, read through the view's model.
QString Cell(QTreeView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}
}  // namespace

class TestUiBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headlessBackupListVerifyRestore();
    void headlessRefusals();
    void closingAfterAChangeBacksUp();
    void windowBacksUpVerifiesAndRestores_data();
    void windowBacksUpVerifiesAndRestores();
};

void TestUiBackup::headlessBackupListVerifyRestore() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 300);
    const Run backup = Utility(home.Path(), {"--backup"});
    QCOMPARE(backup.status, 0);
    // The utility prints the path of the backup it made, so the trimmed output names the file that
    // must now exist.
    const QString made = backup.out.trimmed();
    QVERIFY2(QFile::exists(made), qPrintable(backup.out + backup.err));

    const Run list = Utility(home.Path(), {"--list"});
    QCOMPARE(list.status, 0);
    // With one backup, --list prints a single tab-separated line of five fields: time taken, size
    // in bytes, item count, kind and path.
    const QStringList fields = list.out.trimmed().split('\t');
    QCOMPARE(fields.size(), 5);
    QCOMPARE(QDateTime::fromString(fields[0], "yyyy-MM-dd HH:mm:ss").date(), QDate::currentDate());
    QCOMPARE(fields[1].toLongLong(), QFileInfo(made).size());
    QCOMPARE(fields.mid(2, 2), QStringList({"300", "manual"}));
    QCOMPARE(fields[4], made);

    const QString name = QFileInfo(made).fileName();
    const Run verify = Utility(home.Path(), {"--verify", name});
    QCOMPARE(verify.status, 0);
    QCOMPARE(verify.out.trimmed(), QString("ok"));

    // Damaging the live database gives the restore something to repair; the damaged file is
    // expected to be kept beside it under an objects-before-restore- name, and all 300 rows must
    // come back.
    DamageTable(home.DatabasePath(), "Items");
    const Run restore = Utility(home.Path(), {"--restore", name});
    QCOMPARE(restore.status, 0);
    QVERIFY2(restore.out.contains("kept as " + home.Path() + "/objects-before-restore-"),
             qPrintable(restore.out + restore.err));
    QCOMPARE(ItemsIn(home.DatabasePath()), 300);
}

void TestUiBackup::headlessRefusals() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 10);
    // A --restore with no name and an unknown option are both argument errors, status 2.
    QCOMPARE(Utility(home.Path(), {"--restore"}).status, 2);
    QCOMPARE(Utility(home.Path(), {"--bogus", "--verify"}).status, 2);

    const QString made = Utility(home.Path(), {"--backup"}).out.trimmed();
    // The backup itself is damaged, so verify fails with status 1, and a restore from it must
    // refuse and leave objects.tda byte for byte as it was.
    DamageTable(made, "Items");
    const Run verify = Utility(home.Path(), {"--verify", made});
    QCOMPARE(verify.status, 1);
    QVERIFY2(verify.err.contains("is damaged"), qPrintable(verify.err));
    const QByteArray before = FolderSnapshot(home.Path()).value("objects.tda");
    QCOMPARE(Utility(home.Path(), {"--restore", made}).status, 1);
    QCOMPARE(FolderSnapshot(home.Path()).value("objects.tda"), before);

    // Nothing to back up is said, not made.
    TestHome empty(false);
    const Run none = Utility(empty.Path(), {"--backup"});
    QCOMPARE(none.status, 1);
    QVERIFY(none.err.contains("There is no database to back up"));
    QVERIFY(!QFile::exists(empty.DatabasePath()));
}

// Runs the program on the home folder until the user leaves by the Exit
// button, having done `work` in between.
void RunAndExit(const std::function<void()>& work) {
    // The screen width is set before Main so that startup uses the 1024 class; Main must report
    // Started before work runs against the open database.
    StartupSequence startup;
    startup.SetScreenWidth(1024);
    QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
    work();
    QPointer<frmMain> main = startup.MainWindow();
    // Leaving by this Exit button is what closes the database, which HasDb turning false confirms;
    // the window is then deleted through the QPointer.
    QTest::mouseClick(main->findChild<QPushButton*>("cmdButton7"), Qt::LeftButton);
    QVERIFY(!App().HasDb());
    delete main.data();
}

void TestUiBackup::closingAfterAChangeBacksUp() {
    TestHome home(false);
    BackupStore store(home.Path());
    // Old automatic backups, one a day more than a year ago.
    MakeDatabase(home.DatabasePath(), 1);
    // One real backup is the source of fourteen copies named as automatic backups taken at noon
    // 400 to 413 days ago; the seed is then removed, so only the dated copies are counted.
    const QString seed = store.Backup();
    for (int back = 400; back < 414; ++back) {
        const QDate day = QDate::currentDate().addDays(-back);
        QVERIFY(QFile::copy(seed,
                            store.Folder() + "/auto-" + day.toString("yyyyMMdd") + "-120000.tda"));
    }
    QFile::remove(seed);
    const int seeded = store.List().size();

    // Looking around changes nothing, so nothing is copied.
    RunAndExit([] {});
    QCOMPARE(store.List().size(), seeded);

    RunAndExit([] {
        // The database was made with one item, so after this insert the new automatic backup must
        // record 2 items.
        App().Db().Execute("INSERT INTO Items (CollectionID, Title) VALUES (14, 'New layout')");
    });
    const QList<BackupStore::Entry> after = store.List();
    QCOMPARE(after.first().kind, BackupStore::Kind::Automatic);
    // The newest entry is first in the list and was taken within the last minute.
    QVERIFY(qAbs(after.first().taken.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(after.first().items, 2);
    // Older copies were thinned on the way out.
    QVERIFY(after.size() < seeded + 1);
    QVERIFY(BackupStore::Surplus(after).isEmpty());

    // Switched off in the backup window: a change is no longer copied.
    {
        // The window is destroyed right after the click, so the setting must be stored, not only
        // held by the window, for the next run to see it.
        frmBackup window(home.Path());
        QTest::mouseClick(window.findChild<QCheckBox*>("chkRolling"), Qt::LeftButton);
    }
    RunAndExit([] { App().Db().Execute("DELETE FROM Items"); });
    QCOMPARE(store.List().size(), after.size());
    QVERIFY(MessageService::Instance().History().isEmpty());
}

void TestUiBackup::windowBacksUpVerifiesAndRestores_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("count");
    // The count of 1200 is shown with the locale's grouping mark: a comma for both English rows, a
    // full stop for German.
    QTest::newRow("en_GB") << "en_GB"
                           << "1,200";
    QTest::newRow("en_US") << "en_US"
                           << "1,200";
    QTest::newRow("de_DE") << "de_DE"
                           << "1.200";
}

void TestUiBackup::windowBacksUpVerifiesAndRestores() {
    QFETCH(QString, locale);
    QFETCH(QString, count);
    TestHome home(false);
    // Set before the window is built so its list formats numbers from this locale; it is not reset
    // afterwards, so the row that runs last leaves its locale as the default.
    QLocale::setDefault(QLocale(locale));
    MakeDatabase(home.DatabasePath(), 1200);
    MessageService& messages = MessageService::Instance();
    frmBackup window(home.Path());
    window.show();
    auto* list = window.findChild<QTreeView*>("lstBackups");
    auto* restore = window.findChild<QPushButton*>("cmdRestore");
    // A fresh home has no backups: the list is empty and Restore stays disabled until a row
    // exists.
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(!restore->isEnabled());

    QTest::mouseClick(window.findChild<QPushButton*>("cmdBackup"), Qt::LeftButton);
    QCOMPARE(list->model()->rowCount(), 1);
    const QString taken = Cell(list, 0, 0);
    QVERIFY2(taken.startsWith(FormatDate(QDate::currentDate()) + " "), qPrintable(taken));
    QVERIFY(taken.contains(QString::number(QDate::currentDate().year())));
    QCOMPARE(Cell(list, 0, 2), count);
    QCOMPARE(Cell(list, 0, 3), QString("Manual"));

    QTest::mouseClick(window.findChild<QPushButton*>("cmdVerify"), Qt::LeftButton);
    QCOMPARE(messages.History().last().title, QString("Information"));
    // The message quotes the taken column exactly, so the list and the message must format the
    // time in the same way.
    QCOMPARE(messages.History().last().text, "The backup taken " + taken + " is sound.");

    DamageTable(home.DatabasePath(), "Items");
    const QByteArray damaged = FolderSnapshot(home.Path()).value("objects.tda");
    // With No, the question is asked but objects.tda must still hold the damaged bytes.
    messages.QueueAnswer("No");
    QTest::mouseClick(restore, Qt::LeftButton);
    QCOMPARE(messages.History().last().title, QString("Confirmation"));
    QCOMPARE(FolderSnapshot(home.Path()).value("objects.tda"), damaged);

    messages.QueueAnswer("Yes");
    QTest::mouseClick(restore, Qt::LeftButton);
    QCOMPARE(messages.History().last().title, QString("Information"));
    QVERIFY2(messages.History().last().text.startsWith("The backup taken " + taken +
                                                       " has been restored."),
             qPrintable(messages.History().last().text));
    QCOMPARE(ItemsIn(home.DatabasePath()), 1200);
    QVERIFY(messages.Errors().isEmpty());
    // Both queued answers must have been used up by the two questions.
    QCOMPARE(messages.PendingAnswers(), 0);

    // The automatic-backup setting is kept for the next time.
    BackupStore store(home.Path());
    // Automatic backups are on by default; the click turns them off in the store at once, and a
    // new window reads the off state.
    QVERIFY(store.RollingEnabled());
    QTest::mouseClick(window.findChild<QCheckBox*>("chkRolling"), Qt::LeftButton);
    QVERIFY(!store.RollingEnabled());
    frmBackup again(home.Path());
    QVERIFY(!again.findChild<QCheckBox*>("chkRolling")->isChecked());
}

QTEST_MAIN(TestUiBackup)
#include "test_ui_backup.moc"
