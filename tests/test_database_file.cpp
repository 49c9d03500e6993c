/*
 * Exercises opening, creating and refusing the application's database file, and the helpers that
 * read and write its settings. Tests that build TestHome with no argument work on App().Db();
 * those passing false write the file themselves and call OpenDatabaseFile or
 * OpenChattelsConnection directly. Refusal tests hash the file and snapshot its folder before and
 * after, so a refused open must leave every byte and side file as it was. A seeded random damage
 * drill checks the app's open against the engine's own integrity check.
 */
#include <QtTest>

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include "DatabaseFixtures.h"
#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "core/Schema.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"

namespace {
// An empty result, for a file that cannot be read, compares unequal to any real hash.
QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

class TestDatabaseFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshFileHasSchemaAndTemplates();
    void freshFileIsOwnerOnlyAndJournalled();
    void reopeningKeepsData();
    void refusedFilesAreLeftUntouched_data();
    void refusedFilesAreLeftUntouched();
    void damageDrillRefusesEveryDamagedFile();
    void openChattelsConnectionReportsFailure();
    void systemValues();
    void systemColoursLiveOnTemplateRow();
    void fixupsCorrectAndTolerateMissingTables();
    void lastTimeRunStampsEveryRow();
    void useHtmlScrollerReadsFirstRow();
};

void TestDatabaseFile::freshFileHasSchemaAndTemplates() {
    TestHome home;
    Connection& db = App().Db();
    QCOMPARE(Schema::ApplicationId(db), Schema::kApplicationId);
    QCOMPARE(Schema::Version(db), Schema::LatestVersion());
    // The template settings row has collection key 0; collection 14 is a built-in collection with
    // a settings row of its own.
    QCOMPARE(db.Scalar("SELECT NoItems FROM System WHERE CollectionID = 0").toInt(), 25);
    QCOMPARE(db.Scalar("SELECT CollectionType FROM Collections WHERE ID = 14").toInt(), 1);
    QVERIFY(db.Scalar("SELECT COUNT(*) FROM System WHERE CollectionID = 14").toInt() == 1);
    // Every built-in collection key, the template included, must come with captions.
    for (int id : {0, 2, 3, 4, 5, 14}) {
        QVERIFY2(
            db.Scalar("SELECT COUNT(*) FROM Captions WHERE CollectionID = ?", {id}).toInt() > 0,
            qPrintable(QString::number(id)));
    }
    // A user's first collection never takes a reserved key.
    db.Execute("INSERT INTO Collections (CollectionName, CollectionType) VALUES ('Mine', 0)");
    // The first user collection gets key 15, so keys up to 14 are taken or reserved before any
    // user data exists.
    QCOMPARE(db.LastInsertId(), 15);
    // Each view must compile and run against the fresh schema; a broken view makes the open throw
    // and fails the test.
    for (const char* view : {"ItemLibrary", "DefaultPhotos", "Report_Present_Valuations",
                             "Report_ValuationDetail", "HTMLLinks", "ItemsMain"}) {
        db.OpenRecordset(QString("SELECT * FROM %1").arg(view));
    }
}

void TestDatabaseFile::freshFileIsOwnerOnlyAndJournalled() {
    TestHome home;
    const QFile::Permissions perms = QFile::permissions(home.DatabasePath());
    QVERIFY(perms & QFile::ReadOwner);
    // The file must not be readable or writable by group or others.
    QVERIFY(
        !(perms & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
    QCOMPARE(App().Db().Scalar("PRAGMA journal_mode").toString(), QString("wal"));
    QCOMPARE(App().Db().Scalar("PRAGMA synchronous").toInt(), 2);  // FULL
}

void TestDatabaseFile::reopeningKeepsData() {
    TestHome home;
    App().Db().Execute("INSERT INTO Reminders (ReminderDate, Reminder) VALUES ('20240101', 'x')");
    // Dropping the connection closes the file, so the count below is read back through a fresh
    // open.
    App().ChattelsConnection.reset();
    App().ChattelsConnection = OpenDatabaseFile(home.DatabasePath());
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Reminders").toInt(), 1);
}

void TestDatabaseFile::refusedFilesAreLeftUntouched_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("another program's database") << "foreign";
    QTest::newRow("newer version") << "newer";
    QTest::newRow("newer version, log mode") << "newer wal";
}

void TestDatabaseFile::refusedFilesAreLeftUntouched() {
    QFETCH(QString, kind);
    TestHome home(false);
    const QString path = home.DatabasePath();
    // 5000 bytes of one repeated character: not a database at all.
    if (kind == "garbage") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    } else if (kind == "empty") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // A valid SQLite file holding another table; left as is, it lacks this application's id
        // and counts as foreign.
        Connection other;
        other.Open(path, Connection::OpenMode::Create);
        other.ExecuteScript("CREATE TABLE Foreign1 (a); INSERT INTO Foreign1 VALUES (1);");
        // Right id, but a schema version one past the newest this build knows.
        if (kind.startsWith("newer")) {
            other.ExecuteScript(QString("PRAGMA application_id = %1; PRAGMA user_version = %2")
                                    .arg(Schema::kApplicationId)
                                    .arg(Schema::LatestVersion() + 1));
        }
        // The same newer file in log mode, where a careless open would create "-wal" and "-shm"
        // files beside it.
        if (kind == "newer wal") {
            other.ExecuteScript("PRAGMA journal_mode = WAL");
        }
    }
    const QByteArray before = Digest(path);
    QVERIFY_THROWS_EXCEPTION(AppError, OpenDatabaseFile(path));
    QCOMPARE(Digest(path), before);
    // No side files either: a refused file must be left as if never touched.
    QVERIFY(!QFile::exists(path + "-wal"));
    QVERIFY(!QFile::exists(path + "-shm"));
}

// Bad bytes, bad blocks and cut-off files, as disks and copies make them:
// whatever the engine's full check finds damaged is refused, and a refused
// file and its folder are left exactly as they were.
void TestDatabaseFile::damageDrillRefusesEveryDamagedFile() {
    TestHome home(false);
    const QString original = home.Path() + "/original.tda";
    MakeDatabase(original, 300);
    QFile source(original);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray clean = source.readAll();
    const QString path = home.DatabasePath();
    // A fixed seed makes every round repeat exactly, so a failing round number can be replayed.
    QRandomGenerator random(9);
    int refused = 0;
    for (int round = 0; round < 120; ++round) {
        QByteArray bytes = clean;
        // Returns an index in [from, size); with from = 100 the first 100 bytes, the file header,
        // are never hit.
        const auto anywhere = [&](int from) { return from + random.bounded(bytes.size() - from); };
        // Rounds cycle through three kinds of damage: scattered bytes, a 16-byte block, and a
        // cut-off file.
        if (round % 3 == 0) {
            for (int n = 1 + random.bounded(8); n > 0; --n) {
                bytes[anywhere(100)] = char(random.bounded(256));
            }
        } else if (round % 3 == 1) {
            // Masking with ~15 aligns the block to 16 bytes; with 8192 bytes it starts between
            // 4096 and 8176, and the loop guard stops at the file's end.
            const int at = anywhere(4096) & ~15;
            for (int i = 0; i < 16 && at + i < bytes.size(); ++i) {
                bytes[at + i] = char(random.bounded(256));
            }
        } else {
            // The cut leaves at least the 100-byte header in place.
            bytes.truncate(anywhere(100));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        // The reference verdict: the file is sound only if an immutable open succeeds and the full
        // integrity check says "ok"; a failed open leaves it unsound.
        bool sound = false;
        try {
            Connection engine;
            engine.Open(path, Connection::OpenMode::Immutable);
            sound = engine.Scalar("PRAGMA integrity_check").toString() == "ok";
        } catch (const AppError&) {
        }
        // Snapshot taken after the reference check, so only the app's own open is judged for side
        // effects.
        const auto before = FolderSnapshot(home.Path());
        bool opened = false;
        try {
            OpenDatabaseFile(path);
            opened = true;
        } catch (const AppError& e) {
            ++refused;
            QVERIFY(!e.Text().isEmpty());
            QCOMPARE(FolderSnapshot(home.Path()), before);
        }
        // A sound file may still be refused, but an unsound one must never open.
        QVERIFY2(sound || !opened,
                 qPrintable(QString("round %1 opened a damaged file").arg(round)));
        // Clear the file and any side files so each round starts from an empty folder.
        for (const char* suffix : {"", "-wal", "-shm", ".closed"}) {
            QFile::remove(path + suffix);
        }
    }
    // The drill did damage files.
    QVERIFY(refused > 40);
}

void TestDatabaseFile::openChattelsConnectionReportsFailure() {
    TestHome home(false);
    QFile file(home.DatabasePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a database at all, not even close to one................................");
    file.close();
    // On failure the call returns false instead of throwing, leaves no connection, and reports
    // through the message service.
    QVERIFY(!OpenChattelsConnection());
    QVERIFY(!App().HasDb());
    const auto& history = MessageService::Instance().History();
    // Exactly one message: the failure is reported once, not again by each layer.
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().title, QString("Database Error"));
    QVERIFY(!history.first().text.isEmpty());
}

void TestDatabaseFile::systemValues() {
    TestHome home;
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO System (CollectionID, NoItems, SubTitleField, BoldTitle) "
        "VALUES (20, 10, NULL, 0)");
    App().CurrentCollectionID = 20;
    QCOMPARE(SystemValue(false, "NoItems").toInt(), 10);
    // Written as text, stored as a number.
    SystemValue(true, "NoItems", 30);
    // The value was passed as text but must be stored with integer type.
    QCOMPARE(db.Scalar("SELECT typeof(NoItems) FROM System WHERE CollectionID = 20").toString(),
             QString("integer"));
    QCOMPARE(SystemValue(false, "NoItems").toInt(), 30);
    // A missing sub-title field reads as empty text, other nulls stay null.
    QVERIFY(!SystemValue(false, "SubTitleField").isNull());
    QCOMPARE(SystemValue(false, "SubTitleField").toString(), QString(""));
    QVERIFY(SystemValue(false, "LastTimeRun").isNull());
    // The apostrophe checks that values are bound rather than pasted into the SQL.
    SystemValue(true, "SubTitleField", "It's a title");
    QCOMPARE(SystemValue(false, "SubTitleField").toString(), QString("It's a title"));
    QVERIFY(!BoldTitleValue(false));
    BoldTitleValue(true, true);
    QVERIFY(BoldTitleValue(false));
    // Only real columns reach the statement.
    QVERIFY_THROWS_EXCEPTION(AppError, SystemValue(false, "NoItems FROM System; --"));
    // A collection without a settings row is an error for the caller to report.
    App().CurrentCollectionID = 999;
    QVERIFY_THROWS_EXCEPTION(AppError, SystemValue(false, "NoItems"));
}

void TestDatabaseFile::systemColoursLiveOnTemplateRow() {
    TestHome home;
    App().CurrentCollectionID = 14;
    // With collection 14 current, colour 6 is still written to the template row 0, not to
    // collection 14's row, as the next checks show.
    SystemColor(true, 6, "ABCDEF");
    QCOMPARE(SystemColor(false, 6), QString("ABCDEF"));
    QCOMPARE(App().Db().Scalar("SELECT FormColor FROM System WHERE CollectionID = 0").toString(),
             QString("ABCDEF"));
    QVERIFY(App().Db().Scalar("SELECT FormColor FROM System WHERE CollectionID = 14").toString() !=
            "ABCDEF");
    // Colour index 11 is refused with an error.
    QVERIFY_THROWS_EXCEPTION(AppError, SystemColor(false, 11));
}

void TestDatabaseFile::fixupsCorrectAndTolerateMissingTables() {
    TestHome home;
    Connection& db = App().Db();
    db.Execute("INSERT INTO Captions (CollectionID, FieldName, Caption) VALUES (20, 'X', 'Guage')");
    db.Execute("INSERT INTO ContactDetails (Name) VALUES ('Varnholt Management Systems Ltd')");
    // Fixups correct the misspelt caption and replace the old contact name.
    ApplyDataFixups();
    QCOMPARE(db.Scalar("SELECT Caption FROM Captions WHERE CollectionID = 20").toString(),
             QString("Gauge"));
    QCOMPARE(db.Scalar("SELECT Name FROM ContactDetails").toString(),
             QString("Quillmere Software"));
    db.Execute("DROP TABLE ContactDetails");
    db.Execute("UPDATE Captions SET Caption = 'Guage' WHERE CollectionID = 20");
    // A second run without the contact table must still correct captions instead of stopping at
    // the missing table.
    ApplyDataFixups();
    QCOMPARE(db.Scalar("SELECT Caption FROM Captions WHERE CollectionID = 20").toString(),
             QString("Gauge"));
}

void TestDatabaseFile::lastTimeRunStampsEveryRow() {
    TestHome home;
    Connection& db = App().Db();
    // A row with no stamp yet, to show that every row, not only existing ones, is updated.
    db.Execute("INSERT INTO System (CollectionID) VALUES (20)");
    UpdateLastTimeRun();
    // One distinct value across all rows: every row gets the same stamp.
    QCOMPARE(db.Scalar("SELECT COUNT(DISTINCT LastTimeRun) FROM System").toInt(), 1);
    QCOMPARE(db.Scalar("SELECT COUNT(*) FROM System WHERE LastTimeRun IS NULL").toInt(), 0);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestDatabaseFile::useHtmlScrollerReadsFirstRow() {
    TestHome home;
    // The fresh template row has the scroller on.
    QVERIFY(GetUseHTMLScroller());
    App().Db().Execute("UPDATE System SET HTMLScroller = 0");
    QVERIFY(!GetUseHTMLScroller());
    // With no settings rows at all the answer is off, and no error message is raised.
    App().Db().Execute("DELETE FROM System");
    QVERIFY(!GetUseHTMLScroller());
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_GUILESS_MAIN(TestDatabaseFile)
#include "test_database_file.moc"
