/*
 * Tests CCostSchedule records and the CCostSchedules sums. A record is changed between BeginEdit
 * and ApplyEdit; ApplyEdit saves it and gives it the ID that Load reads back. CCostSchedules loads
 * one item's entries, and Sum returns budget and actual totals plus their balance. All amounts are
 * integer Money units.
 */
#include <QtTest>

#include "TestHome.h"
#include "core/AppState.h"
#include "valuations/CCostSchedules.h"

namespace {
// Budget and actual are raw Money units at ten thousand per pound, so 1000000 is 100 as the
// comments below note.
qint32 AddEntry(qint32 item, qint64 budget, qint64 actual) {
    CCostSchedule entry;
    entry.BeginEdit();
    entry.SetChattelID(item);
    entry.SetCreatedDate("20240101");
    entry.SetBudget(Money::FromUnits(budget));
    entry.SetActual(Money::FromUnits(actual));
    // The entry has an ID only after ApplyEdit has saved it.
    entry.ApplyEdit();
    return entry.ID();
}
}  // namespace

// Cost entries as records, and the sums the Costs window shows.
class TestCosts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryKeepsEveryField();
    void emptiedTextIsSaved_data();
    void emptiedTextIsSaved();
    void totalsAndBalanceAreExact();
};

void TestCosts::entryKeepsEveryField() {
    TestHome home;
    CCostSchedule entry;
    entry.BeginEdit();
    entry.SetChattelID(4);
    entry.SetCreatedDate("20240229");
    // The quotes and comma check that text is stored exactly as given.
    entry.SetDetails("New tyres, 'driving' wheels");
    entry.SetBudget(Money::FromUnits(1000));
    // 12345678 units is 1,234.5678, which has more than two decimal places; reading it back
    // unchanged shows nothing was rounded.
    entry.SetActual(Money::FromUnits(12345678));
    entry.SetFollowUpDetails("Check flanges");
    entry.SetAdditionalNotes("Invoice 12");
    entry.ApplyEdit();
    CCostSchedule back;
    back.Load(entry.ID());
    QCOMPARE(back.ChattelID(), 4);
    QCOMPARE(back.CreatedDate(), QString("20240229"));
    QCOMPARE(back.Details(), QString("New tyres, 'driving' wheels"));
    QCOMPARE(back.Budget().Units(), 1000);
    QCOMPARE(back.Actual().Units(), 12345678);
    QCOMPARE(back.FollowUpDetails(), QString("Check flanges"));
    QCOMPARE(back.AdditionalNotes(), QString("Invoice 12"));
    // Saved without a follow-up: the date is stored empty and read empty.
    QCOMPARE(back.FollowUpDate(), QString());
    // The column holds an empty string rather than NULL, which is why the expected value is a
    // string QVariant.
    QCOMPARE(App().Db().Scalar("SELECT FollowUpDate FROM CostSchedule WHERE ID = ?", {entry.ID()}),
             QVariant(QString()));
}

// One row per free-text column, so each column is checked on its own.
void TestCosts::emptiedTextIsSaved_data() {
    QTest::addColumn<QString>("column");
    QTest::newRow("Details") << "Details";
    QTest::newRow("FollowUpDetails") << "FollowUpDetails";
    QTest::newRow("AdditionalNotes") << "AdditionalNotes";
}

void TestCosts::emptiedTextIsSaved() {
    QFETCH(QString, column);
    TestHome home;
    // Picks the setter for the row's column; any name other than the first two falls through to
    // AdditionalNotes.
    const auto set = [&column](CCostSchedule& e, const QString& text) {
        if (column == "Details") {
            e.SetDetails(text);
        } else if (column == "FollowUpDetails") {
            e.SetFollowUpDetails(text);
        } else {
            e.SetAdditionalNotes(text);
        }
    };
    CCostSchedule entry;
    entry.BeginEdit();
    entry.SetChattelID(1);
    set(entry, "old text");
    entry.ApplyEdit();
    // The second edit sets empty text, and it must overwrite "old text" rather than be treated as
    // unchanged.
    entry.BeginEdit();
    set(entry, "");
    entry.ApplyEdit();
    const QVariant stored = App().Db().Scalar(
        QString("SELECT %1 FROM CostSchedule WHERE ID = ?").arg(column), {entry.ID()});
    QVERIFY2(stored.toString().isEmpty(), qPrintable(stored.toString()));
}

void TestCosts::totalsAndBalanceAreExact() {
    TestHome home;
    AddEntry(1, 1000000, 300000);  // 100 budgeted, 30 spent
    AddEntry(1, 500000, 0);        // 50 budgeted
    AddEntry(2, 990000, 990000);   // another item's
    CCostSchedules entries;
    entries.Load(1);
    QCOMPARE(entries.Count(), 2);
    // Count2 is static and takes the item ID; it must agree with the count of the loaded list.
    QCOMPARE(CCostSchedules::Count2(1), 2);
    const CCostSchedules::Totals totals = entries.Sum();
    QCOMPARE(totals.budget.Units(), 1500000);
    QCOMPARE(totals.actual.Units(), 300000);
    // The balance is budget minus actual: 1500000 - 300000 = 1200000, which is 120.
    QCOMPARE(totals.Balance().Units(), 1200000);
    // Three entries of 0.10 sum to exactly 0.30.
    for (int i = 0; i < 3; ++i) {
        AddEntry(3, 1000, 1000);
    }
    CCostSchedules small;
    small.Load(3);
    QCOMPARE(small.Sum().budget.Units(), 3000);
    // Budget 3000 and actual 3000 leave a balance of exactly zero, with no fractional remainder.
    QVERIFY(small.Sum().Balance().IsZero());
}

QTEST_GUILESS_MAIN(TestCosts)
#include "test_costs.moc"
