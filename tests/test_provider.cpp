/*
 * Checks that Connection, Recordset and Transaction behave as the application's SQL expects. Joins
 * and functions must give the rows and order asked for, text must compare without case, and values
 * are bound as parameters rather than pasted into the statement. Failures must come out as
 * AppError carrying the engine's text. Each test opens a scratch database through TestHome and
 * reaches it with App().Db(). A Recordset is walked with AtEnd and MoveNext, and a Transaction
 * undoes its work unless Commit is called before it goes out of scope.
 */
#include <QtTest>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Transaction.h"

class TestProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nestedLeftJoinsWithCompoundConditions();
    void ccurOrdersNumerically();
    void textComparesWithoutCase();
    void apostrophesRoundTripThroughParameters();
    void wrongParameterCountIsAnError();
    void transactionsRollBackUnlessCommitted();
    void sameStatementCanBeOpenTwice();
    void failedStatementReportsEngineText();
};

void TestProvider::nestedLeftJoinsWithCompoundConditions() {
    TestHome home;
    Connection& db = App().Db();
    db.Execute("INSERT INTO Category (CollectionID, Category) VALUES (20, 'Tank engine')");
    // LastInsertId gives the ID of the row just inserted, which is used below as the item's
    // Category.
    const qint64 cat = db.LastInsertId();
    // CollectionID 21 differs from the item's 20, so this maker must not match the join.
    db.Execute("INSERT INTO Artists (CollectionID, Name) VALUES (21, 'Other collection maker')");
    const qint64 maker = db.LastInsertId();
    db.Execute("INSERT INTO Items (CollectionID, Title, Category, Artist) VALUES (20, ?, ?, ?)",
               {"Pannier", cat, maker});
    // The maker belongs to another collection, so the compound ON must drop it.
    Recordset rs = db.OpenRecordset(
        "SELECT Items.Title, Category.Category, Artists.Name FROM "
        "(Items LEFT JOIN Category ON (Items.Category = Category.ID AND "
        "Category.CollectionID = Items.CollectionID)) "
        "LEFT JOIN Artists ON (Items.Artist = Artists.ID AND "
        "Artists.CollectionID = Items.CollectionID) WHERE Items.CollectionID = ?",
        {20});
    QVERIFY(!rs.AtEnd());
    QCOMPARE(rs.Field("Title").toString(), QString("Pannier"));
    QCOMPARE(rs.Field("Category").toString(), QString("Tank engine"));
    // The LEFT JOIN keeps the item row even though the artist match fails, leaving Name null.
    QVERIFY(rs.Field("Name").isNull());
    rs.MoveNext();
    QVERIFY(rs.AtEnd());
}

void TestProvider::ccurOrdersNumerically() {
    TestHome home;
    Connection& db = App().Db();
    // Compared as strings in descending order, 9.5 would come first; CCur must order the values
    // numerically, with 100 first.
    for (const char* depth : {"10", "9.5", "100", "2"}) {
        db.Execute("INSERT INTO Items (CollectionID, Title, AlarmCode) VALUES (20, 'x', ?)",
                   {QString(depth)});
    }
    QStringList order;
    for (Recordset rs =
             db.OpenRecordset("SELECT AlarmCode FROM Items ORDER BY CCur(AlarmCode) DESC, ID");
         !rs.AtEnd(); rs.MoveNext()) {
        order << rs.Field(0).toString();
    }
    QCOMPARE(order, QStringList({"100", "10", "9.5", "2"}));
    // CCur passes NULL through as NULL, and non-numeric text raises AppError instead of giving 0.
    QVERIFY(db.Scalar("SELECT CCur(NULL)").isNull());
    QVERIFY_THROWS_EXCEPTION(AppError, db.Scalar("SELECT CCur('abc')"));
}

void TestProvider::textComparesWithoutCase() {
    TestHome home;
    Connection& db = App().Db();
    db.Execute("INSERT INTO Items (CollectionID, Title) VALUES (20, 'Flying Scotsman')");
    // Equality on text ignores case, so the mixed-case value matches.
    QCOMPARE(db.Scalar("SELECT COUNT(*) FROM Items WHERE Title = ?", {"FLYING scotsman"}).toInt(),
             1);
    QCOMPARE(
        db.Scalar("SELECT COUNT(*) FROM Items WHERE Title LIKE '%' || ? || '%'", {"scot"}).toInt(),
        1);
    // A wildcard typed by the user is matched literally only through escaping;
    // binding at least keeps it from changing the statement.
    QCOMPARE(
        db.Scalar("SELECT COUNT(*) FROM Items WHERE Title LIKE '%' || ? || '%'", {"' OR 1=1 --"})
            .toInt(),
        0);
}

void TestProvider::apostrophesRoundTripThroughParameters() {
    TestHome home;
    Connection& db = App().Db();
    const QString title = "King's Cross 'Top Shed'";
    db.Execute("INSERT INTO Items (CollectionID, Title) VALUES (20, ?)", {title});
    // The title is read back by ID with its apostrophes intact.
    QCOMPARE(db.Scalar("SELECT Title FROM Items WHERE ID = ?", {db.LastInsertId()}).toString(),
             title);
    // A bound value with apostrophes also works in a WHERE comparison.
    QCOMPARE(db.Scalar("SELECT COUNT(*) FROM Items WHERE Title = ?", {title}).toInt(), 1);
}

void TestProvider::wrongParameterCountIsAnError() {
    TestHome home;
    // One value bound to two placeholders is refused with AppError.
    QVERIFY_THROWS_EXCEPTION(AppError,
                             App().Db().Execute("UPDATE Items SET Title = ? WHERE ID = ?", {"a"}));
    // The statement went back to the cache in a clean state.
    QCOMPARE(App().Db().Execute("UPDATE Items SET Title = ? WHERE ID = ?", {"a", 1}), 0);
}

void TestProvider::transactionsRollBackUnlessCommitted() {
    TestHome home;
    Connection& db = App().Db();
    // Counts the reminder rows after each block to see which writes survived.
    const auto count = [&db] { return db.Scalar("SELECT COUNT(*) FROM Reminders").toInt(); };
    {
        Transaction outer(db);
        db.Execute("INSERT INTO Reminders (ReminderDate, Reminder) VALUES ('20240101', 'a')");
        {
            // The inner Transaction is destroyed without Commit, which undoes only the 'b' insert;
            // the outer one still holds 'a'.
            Transaction inner(db);
            db.Execute("INSERT INTO Reminders (ReminderDate, Reminder) VALUES ('20240101', 'b')");
        }  // inner rolled back
        QCOMPARE(count(), 1);
        // Committing the outer transaction keeps 'a' after its scope ends.
        outer.Commit();
    }
    QCOMPARE(count(), 1);
    {
        // The DELETE is undone when this uncommitted transaction leaves scope, so the row count
        // stays at 1.
        Transaction abandoned(db);
        db.Execute("DELETE FROM Reminders");
    }
    QCOMPARE(count(), 1);
}

void TestProvider::sameStatementCanBeOpenTwice() {
    TestHome home;
    Connection& db = App().Db();
    db.Execute("INSERT INTO Reminders (ReminderDate, Reminder) VALUES ('20240101', 'a')");
    db.Execute("INSERT INTO Reminders (ReminderDate, Reminder) VALUES ('20240102', 'b')");
    const QString sql = "SELECT Reminder FROM Reminders ORDER BY ReminderDate";
    QStringList pairs;
    // Two recordsets on the same SQL text are open together, and each must keep its own position,
    // giving all four pairings.
    for (Recordset outer = db.OpenRecordset(sql); !outer.AtEnd(); outer.MoveNext()) {
        for (Recordset inner = db.OpenRecordset(sql); !inner.AtEnd(); inner.MoveNext()) {
            pairs << outer.Field(0).toString() + inner.Field(0).toString();
        }
    }
    QCOMPARE(pairs, QStringList({"aa", "ab", "ba", "bb"}));
}

void TestProvider::failedStatementReportsEngineText() {
    TestHome home;
    try {
        App().Db().Execute("SELECT NoSuchColumn FROM Items");
        // Reached only if Execute returned without throwing.
        QFAIL("expected an error");
    } catch (const AppError& e) {
        // On failure the engine text is printed, so a mismatch is easy to read.
        QVERIFY2(e.Text().contains("NoSuchColumn"), qPrintable(e.Text()));
    }
}

QTEST_GUILESS_MAIN(TestProvider)
#include "test_provider.moc"
