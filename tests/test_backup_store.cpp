/*
 * Backs up, lists, verifies, restores and thins database backups through BackupStore, against
 * fixture databases built in a throwaway home folder. A backup is written into the store's folder
 * and reported by List with its item count, size, kind and time. Restore moves the current file
 * aside before putting the backup in its place, and refuses bad input without touching the folder.
 * Surplus is a pure function over entries that decides which automatic backups to drop, and Thin
 * applies it to the files on disk.
 */
#include <QtTest>

#include "DatabaseFixtures.h"
#include "TestHome.h"
#include "core/AppError.h"
#include "core/BackupStore.h"
#include "core/DatabaseCheck.h"
#include "core/InstanceLock.h"

namespace {
// Hashes the whole file with SHA-256 so a test can prove bytes are unchanged; an unreadable or
// missing file yields an empty array.
QByteArray Digest(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// Opens the file through the application's own open path, so the count also proves the file is
// accepted.
int ItemsIn(const QString& path) {
    auto db = OpenDatabaseFile(path);
    return db->Scalar("SELECT COUNT(*) FROM Items").toInt();
}

// Builds the name in the same pattern the store uses for automatic files, so Surplus sees entries
// as Thin would find them on disk.
BackupStore::Entry Automatic(const QDateTime& taken) {
    BackupStore::Entry e;
    e.name = "auto-" + taken.toString("yyyyMMdd-HHmmss") + ".tda";
    e.taken = taken;
    e.kind = BackupStore::Kind::Automatic;
    return e;
}
}  // namespace

class TestBackupStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backupDamageRestoreReturnsEveryItem();
    void backupThroughTheLiveConnectionHasUnfoldedWork();
    void restoreRefusals_data();
    void restoreRefusals();
    void surplusKeepsDaysWeeksAndMonths();
    void thinRemovesOnlySurplusAutomaticFiles();
};

// The drill: back up, damage the file, restore; nothing is lost, and the
// damaged file is kept for the user.
void TestBackupStore::backupDamageRestoreReturnsEveryItem() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 300);
    BackupStore store(home.Path());
    // With no arguments the backup is manual and its file name starts with "objects-".
    const QString backup = store.Backup();
    QVERIFY(backup.startsWith(store.Folder() + "/objects-"));
    // The store folder must hold only the new backup, with no temporary or side files.
    QCOMPARE(QDir(store.Folder()).entryList(QDir::Files),
             QStringList({QFileInfo(backup).fileName()}));

    const QList<BackupStore::Entry> list = store.List();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].items, 300);
    QCOMPARE(list[0].size, QFileInfo(backup).size());
    QCOMPARE(list[0].kind, BackupStore::Kind::Manual);
    // The stored time is the moment of the backup, allowing a minute for slow runs.
    QVERIFY(qAbs(list[0].taken.secsTo(QDateTime::currentDateTime())) < 60);
    QVERIFY(BackupStore::Verify(backup).Ok());
    // One self-contained file: opening it needs no log beside it.
    QVERIFY(!QFile::exists(backup + "-wal"));

    // Damage the live file only; the backup must stay sound and remain the newest good one.
    DamageTable(home.DatabasePath(), "Items");
    QCOMPARE(DatabaseCheck::Inspect(home.DatabasePath()).verdict, DatabaseCheck::Verdict::Damaged);
    const QByteArray damaged = Digest(home.DatabasePath());
    QCOMPARE(store.NewestGood()->path, backup);

    // Restore returns where the damaged file was moved, and the digest check proves it was moved
    // unchanged rather than rewritten.
    const QString aside = store.Restore(backup);
    QVERIFY(aside.startsWith(home.Path() + "/objects-before-restore-"));
    QCOMPARE(Digest(aside), damaged);
    QCOMPARE(ItemsIn(home.DatabasePath()), 300);
    // No temporary ".restoring" copy may outlive a finished restore.
    QVERIFY(!QFile::exists(home.DatabasePath() + ".restoring"));
    // The backup itself is untouched and can be used again.
    QVERIFY(BackupStore::Verify(backup).Ok());
}

void TestBackupStore::backupThroughTheLiveConnectionHasUnfoldedWork() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 5);
    auto live = OpenDatabaseFile(home.DatabasePath());
    // This row is committed into the write-ahead log, not yet into the main file, as the next
    // check confirms.
    live->Execute("INSERT INTO Items (CollectionID, Title) VALUES (14, 'Only in the log')");
    QVERIFY(QFileInfo(home.DatabasePath() + "-wal").size() > 0);
    BackupStore store(home.Path());
    // Passing the live connection lets the backup read through it, so the copy holds 6 items where
    // a plain copy of the main file would hold 5.
    const QString backup = store.Backup(BackupStore::Kind::Automatic, live.get());
    QVERIFY(QFileInfo(backup).fileName().startsWith("auto-"));
    QCOMPARE(store.List().first().items, 6);
    QCOMPARE(store.List().first().kind, BackupStore::Kind::Automatic);
}

void TestBackupStore::restoreRefusals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("damaged backup") << "damaged"
                                    << "is damaged";
    QTest::newRow("another program's file") << "foreign"
                                            << "is not a Gaugemark database";
    QTest::newRow("missing file") << "missing"
                                  << "does not exist";
    QTest::newRow("Gaugemark still running") << "running"
                                             << "Gaugemark is still running";
}

// A refused restore changes nothing: the database stays as it was.
void TestBackupStore::restoreRefusals() {
    QFETCH(QString, kind);
    QFETCH(QString, says);
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 20);
    BackupStore store(home.Path());
    // A short lock wait keeps the "still running" case from stalling the test.
    store.SetLockWaitMs(100);
    QString backup = store.Backup();
    // The lock object exists in every row but is only taken in the "running" case, where it plays
    // the part of another running instance.
    InstanceLock running(home.Path());
    if (kind == "damaged") {
        DamageTable(backup, "Items");
    } else if (kind == "foreign") {
        Tamper(backup, "PRAGMA application_id = 7");
    } else if (kind == "missing") {
        // A name in the store folder that no backup was ever written to.
        backup = store.Folder() + "/objects-20000101-000000.tda";
    } else {
        QCOMPARE(running.Acquire(), InstanceLock::Outcome::Acquired);
    }
    // The snapshot covers the whole home folder, so any file created, moved or changed by a
    // refused restore shows up.
    const auto before = FolderSnapshot(home.Path());
    try {
        store.Restore(backup);
        QFAIL("restored");
    } catch (const AppError& e) {
        QVERIFY2(e.Text().contains(says), qPrintable(e.Text()));
    }
    QCOMPARE(FolderSnapshot(home.Path()), before);
}

void TestBackupStore::surplusKeepsDaysWeeksAndMonths() {
    const QDate today(2026, 12, 13);  // a Sunday, so its week began on the 7th
    QList<BackupStore::Entry> entries;
    // One automatic backup at noon on each of the last 400 days, today included.
    for (int back = 0; back < 400; ++back) {
        entries.append(Automatic(QDateTime(today.addDays(-back), QTime(12, 0))));
    }
    // An earlier backup on the same day, which the expected set leaves out: only the newest of a
    // day is kept.
    entries.append(Automatic(QDateTime(today, QTime(8, 0))));
    // A manual backup well over a year old is expected to survive, since manual backups are never
    // surplus.
    BackupStore::Entry manual = Automatic(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    manual.kind = BackupStore::Kind::Manual;
    manual.name = "objects-20240101-090000.tda";
    entries.append(manual);

    QSet<QString> kept;
    for (const BackupStore::Entry& e : std::as_const(entries)) {
        kept.insert(e.name);
    }
    for (const QString& name : BackupStore::Surplus(entries)) {
        kept.remove(name);
    }
    QSet<QString> expected{manual.name};
    const auto noon = [](int y, int m, int d) {
        return "auto-" + QDate(y, m, d).toString("yyyyMMdd") + "-120000.tda";
    };
    // The seven days ending today form the current week, Monday to Sunday.
    for (int day = 7; day <= 13; ++day) {
        expected.insert(noon(2026, 12, day));  // the last 7 days
    }
    // The last day of each of the three weeks before, which with the current week makes four.
    for (const QDate& d : {QDate(2026, 12, 6), QDate(2026, 11, 29), QDate(2026, 11, 22)}) {
        expected.insert(noon(d.year(), d.month(), d.day()));  // 4 weeks
    }
    // The last day of each earlier month of the year; with the current month that makes twelve
    // monthly slots.
    for (int month = 1; month <= 11; ++month) {
        const QDate first(2026, month, 1);
        expected.insert(noon(2026, month, first.daysInMonth()));  // 12 months
    }
    QCOMPARE(kept, expected);
}

void TestBackupStore::thinRemovesOnlySurplusAutomaticFiles() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 1);
    BackupStore store(home.Path());
    const QString made = store.Backup();
    // The backup already created this folder; mkpath is harmless if it exists.
    QDir().mkpath(store.Folder());
    // Nine automatic copies, one per day for the first nine days of one month, all beside the
    // manual backup.
    for (int day = 1; day <= 9; ++day) {
        QVERIFY(QFile::copy(
            made,
            store.Folder() + QString("/auto-202601%1-120000.tda").arg(day, 2, 10, QChar('0'))));
    }
    const QStringList removed = store.Thin();
    // The seven newest days fill the daily slots and also cover their week and month, so only the
    // two oldest go, listed newest first.
    QCOMPARE(removed, QStringList({"auto-20260102-120000.tda", "auto-20260101-120000.tda"}));
    QCOMPARE(store.List().size(), 8);
    // The manual backup stays, as Thin only removes automatic files.
    QVERIFY(QFile::exists(made));
}

QTEST_GUILESS_MAIN(TestBackupStore)
#include "test_backup_store.moc"
