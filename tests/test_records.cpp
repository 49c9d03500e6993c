/*
 * Checks the record layer through CReminder and a minimal Record subclass. An edit must be opened
 * with BeginEdit before any setter is used. ApplyEdit closes it and writes to the Reminders table;
 * CancelEdit closes it and restores the values held when the edit began. Calls out of that order
 * raise AppError 445 and leave the record unchanged. BrokenRules counting and signals, RecordList
 * lookup by key and by 1-based position, and the CReminders queries are checked as well.
 */
#include <QtTest>

#include <QSignalSpy>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "diary/CReminders.h"
#include "records/BrokenRules.h"

namespace {
// Returns the number of the AppError that action throws, or 0 when it completes; other exception
// types are not caught here.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& e) {
        return e.Number();
    }
    return 0;
}

// Inserts one reminder through a full edit cycle and returns the ID that ApplyEdit assigned.
qint32 InsertReminder(const QString& date, const QString& text, bool actioned = false) {
    CReminder r;
    r.BeginEdit();
    r.SetReminderDate(date);
    r.SetReminder(text);
    r.SetActioned(actioned);
    r.ApplyEdit();
    return r.ID();
}

int RowCount() {
    return App().Db().Scalar("SELECT COUNT(*) FROM Reminders").toInt();
}
}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void brokenRules();
    void freshObjectInsertsWithoutWrites();
    void loadedObjectWithoutWritesTouchesNothing();
    void misuseRaises445_data();
    void misuseRaises445();
    void cancelRestoresValues();
    void deleteThenReinsert();
    void loadOfMissingRowFails();
    void lengthLimitKeepsOldValue();
    void listKeysAndPositions();
    void reminderListsAndDueCount();
};

void TestRecords::brokenRules() {
    BrokenRules rules;
    QSignalSpy broken(&rules, &BrokenRules::BrokenRule);
    QSignalSpy mended(&rules, &BrokenRules::NoBrokenRules);
    rules.RuleBroken("NoName", true);
    // Breaking an already broken rule keeps one entry with its first description, yet still emits
    // BrokenRule, as the two signals show.
    rules.RuleBroken("NoName", true, "ignored second description");
    QCOMPARE(rules.Count(), qint16(1));
    QCOMPARE(broken.count(), 2);
    // A rule broken without a description gets a placeholder naming the rule, and each entry ends
    // with two CRLF pairs.
    QCOMPARE(rules.BrokenRulesString(false),
             QString("< No Description Given #0  (NoName) >\r\n\r\n"));
    rules.RuleBroken("TooLong", true, "Title is too long");
    // Passing true puts a bullet and two spaces before each entry.
    QCOMPARE(rules.BrokenRulesString(true), QString(QChar(0x2022)) +
                                                "  < No Description Given #0  (NoName) >\r\n\r\n" +
                                                QChar(0x2022) + "  Title is too long\r\n\r\n");
    rules.RuleBroken("NoName", false);
    // NoBrokenRules fires only once no broken rule is left.
    QCOMPARE(mended.count(), 0);
    rules.RuleBroken("TooLong", false);
    QCOMPARE(mended.count(), 1);
    // Mending what is not broken still says the list is empty.
    rules.RuleBroken("Never", false);
    QCOMPARE(mended.count(), 2);
    QCOMPARE(rules.BrokenRulesString(true), QString());
}

void TestRecords::freshObjectInsertsWithoutWrites() {
    TestHome home;
    CReminder r;
    QVERIFY(r.IsNew());
    r.BeginEdit();
    // An apply with no setter calls still inserts, because a new record has no row yet.
    r.ApplyEdit();
    QVERIFY(!r.IsNew());
    QVERIFY(r.ID() > 0);
    QCOMPARE(App().Db().Scalar("SELECT MAX(ID) FROM Reminders").toInt(), r.ID());
}

void TestRecords::loadedObjectWithoutWritesTouchesNothing() {
    TestHome home;
    const qint32 id = InsertReminder("20240105", "Collect tender");
    CReminder r;
    r.Load(id);
    // Remove the row behind its back: an apply without changes must not notice.
    App().Db().Execute("DELETE FROM Reminders");
    r.BeginEdit();
    r.ApplyEdit();
    QVERIFY(!r.IsNew() && !r.IsDirty() && !r.IsEditing());
    // The table stays empty: an unchanged record neither rewrites nor re-inserts its vanished row.
    QCOMPARE(RowCount(), 0);
    // With a change, the vanished row is a reported failure, not a silent no-op.
    r.BeginEdit();
    r.SetReminder("changed");
    QVERIFY_THROWS_EXCEPTION(AppError, r.ApplyEdit());
}

void TestRecords::misuseRaises445_data() {
    QTest::addColumn<int>("step");
    // Each row's number selects the action with the same index in misuseRaises445.
    QTest::newRow("write before BeginEdit") << 0;
    QTest::newRow("second BeginEdit") << 1;
    QTest::newRow("ApplyEdit outside an edit") << 2;
    QTest::newRow("CancelEdit outside an edit") << 3;
    QTest::newRow("Delete outside an edit") << 4;
    QTest::newRow("Load while editing") << 5;
    QTest::newRow("Load twice") << 6;
}

void TestRecords::misuseRaises445() {
    QFETCH(int, step);
    TestHome home;
    const qint32 id = InsertReminder("20240105", "original");
    CReminder r;
    r.Load(id);
    // Each action misuses the edit cycle on r, except step 5, which uses a fresh record already in
    // an edit; the order must match the data rows.
    const std::function<void()> actions[] = {
        [&] { r.SetReminder("x"); },
        [&] {
            r.BeginEdit();
            r.BeginEdit();
        },
        [&] { r.ApplyEdit(); },
        [&] { r.CancelEdit(); },
        [&] { r.Delete(); },
        [&] {
            CReminder fresh;
            fresh.BeginEdit();
            fresh.Load(id);
        },
        [&] { r.Load(id); },
    };
    QCOMPARE(ErrorNumber(actions[step]), 445);
    // Whatever the misuse, r keeps its loaded text and is not dirty.
    QCOMPARE(r.Reminder(), QString("original"));
    QVERIFY(!r.IsDirty());
}

void TestRecords::cancelRestoresValues() {
    TestHome home;
    CReminder r;
    r.Load(InsertReminder("20240105", "original"));
    r.BeginEdit();
    r.SetReminder("changed");
    // Inside an edit, Delete only marks the record; nothing is removed until ApplyEdit.
    r.Delete();
    QVERIFY(r.IsDirty() && r.IsDeleted());
    // CancelEdit clears both the change and the delete mark and ends the edit, so a later setter
    // raises 445.
    r.CancelEdit();
    QCOMPARE(r.Reminder(), QString("original"));
    QVERIFY(!r.IsDirty() && !r.IsDeleted() && !r.EditingReminder());
    QCOMPARE(ErrorNumber([&] { r.SetReminder("again"); }), 445);
}

void TestRecords::deleteThenReinsert() {
    TestHome home;
    CReminder r;
    const qint32 id = InsertReminder("20240105", "  padded  ");
    r.Load(id);
    // The getter trims the text, while the column keeps the padding.
    QCOMPARE(r.Reminder(), QString("padded"));
    QCOMPARE(App().Db().Scalar("SELECT Reminder FROM Reminders").toString(), QString("  padded  "));
    r.BeginEdit();
    r.Delete();
    // An applied delete removes the row and makes the record new again, keeping its old ID until
    // the next insert.
    r.ApplyEdit();
    QCOMPARE(RowCount(), 0);
    QVERIFY(r.IsNew() && !r.IsDeleted() && !r.IsDirty());
    QCOMPARE(r.ID(), id);
    r.BeginEdit();
    r.ApplyEdit();
    // The re-insert gets a fresh ID, larger than the deleted one.
    QVERIFY(r.ID() > id);
    QCOMPARE(RowCount(), 1);
}

void TestRecords::loadOfMissingRowFails() {
    TestHome home;
    CReminder r;
    // A failed Load leaves the record new.
    QVERIFY(ErrorNumber([&] { r.Load(12345); }) != 0);
    QVERIFY(r.IsNew());
}

void TestRecords::lengthLimitKeepsOldValue() {
    // Reminders have no limit of their own; the shared setter is checked here
    // through a minimal record with one.
    struct Props {
        qint32 ID = 0;
        QString Name;
    };
    class Limited : public Record<Props> {
    public:
        // A limit of 5 characters: "abc" fits and "abcdef" does not.
        void SetName(const QString& v) { SetText(&Props::Name, v, 5); }
        QString Name() const { return p_.Name; }

    private:
        // SaveRow and DeleteRow do nothing, so this record needs no database or TestHome.
        void SaveRow() override {}
        void DeleteRow() override {}
    } record;
    record.BeginEdit();
    record.SetName("abc");
    try {
        record.SetName("abcdef");
        QFAIL("expected an error");
    } catch (const AppError& e) {
        // The over-long write raises this number and source, and the value stays "abc".
        QCOMPARE(e.Number(), static_cast<int>(0x800403E9u));
        QCOMPARE(e.Source(), QString("String Value too long"));
    }
    QCOMPARE(record.Name(), QString("abc"));
}

void TestRecords::listKeysAndPositions() {
    TestHome home;
    RecordList<CReminder> list;
    const qint32 a = InsertReminder("20240101", "a");
    const qint32 b = InsertReminder("20240102", "b");
    for (qint32 id : {a, b}) {
        auto r = std::make_unique<CReminder>();
        r->Load(id);
        // KeyFor builds the list key from a record's ID.
        list.Add(std::move(r), RecordList<CReminder>::KeyFor(id));
    }
    QCOMPARE(list.Item(RecordList<CReminder>::KeyFor(b))->Reminder(), QString("b"));
    // Positions are 1-based, so position 1 is the first record added, and positions 0 and 3 are
    // out of range and give nullptr.
    QCOMPARE(list.Item(1)->Reminder(), QString("a"));
    QVERIFY(list.Item(0) == nullptr);
    QVERIFY(list.Item(3) == nullptr);
    QVERIFY(list.Item("K999") == nullptr);
    // Removing a missing key or position is ignored; the count stays at 2.
    list.Remove("K999");
    list.Remove(7);
    QCOMPARE(list.Count(), 2);
    auto again = std::make_unique<CReminder>();
    again->Load(a);
    // Adding a second record under a key already in the list raises 457.
    QCOMPARE(ErrorNumber([&] { list.Add(std::move(again), RecordList<CReminder>::KeyFor(a)); }),
             457);
    // RemoveAll empties the list and also deletes the listed reminders from the table, as the row
    // count of zero shows.
    list.RemoveAll();
    QCOMPARE(list.Count(), 0);
    QCOMPARE(RowCount(), 0);
}

void TestRecords::reminderListsAndDueCount() {
    TestHome home;
    InsertReminder("20240105", "first of the fifth");
    InsertReminder("20240105", "second of the fifth", true);
    InsertReminder("20231231", "new year's eve");
    const QDate today = QDate::currentDate();
    // ToDateKey gives the stored text form of a date, the same form as the literal keys above.
    InsertReminder(ToDateKey(today.addDays(1)), "tomorrow");
    InsertReminder(ToDateKey(today), "today");

    CReminders list;
    // Load lists every reminder in date order, so the December entry comes before both January
    // entries.
    list.Load();
    QCOMPARE(list.Count(), 5);
    QCOMPARE(list.Item(1)->Reminder(), QString("new year's eve"));
    QCOMPARE(list.Item(2)->Reminder(), QString("first of the fifth"));
    list.LoadForDate("20240105");
    QCOMPARE(list.Count(), 2);
    list.LoadForDate("19990101");
    QCOMPARE(list.Count(), 0);
    // LoadNotActioned leaves out the one actioned reminder, so 4 of the 5 are listed.
    list.LoadNotActioned();
    QCOMPARE(list.Count(), 4);                 // tomorrow's is listed
    // CountDue counts reminders that are not actioned and are dated on or before the given day:
    // the two earlier ones and today's.
    QCOMPARE(CReminders::CountDue(today), 3);  // tomorrow's is not due
}

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
