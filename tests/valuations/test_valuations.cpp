/*
 * Exercises the valuation record, its history and present-valuation lists, and the shared list of
 * valuation types. Each test constructs a TestHome before it touches any record. Records are
 * written only through the BeginEdit, setters, ApplyEdit sequence, after which ID() is positive.
 * AddValuation wraps that sequence so a test can set up several rows in one line, and Dates turns
 * a loaded list into its dates in list order so that order can be compared in one check.
 */
#include <QtTest>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "valuations/CValuations.h"
#include "valuations/PresentValuation.h"
#include "valuations/ValuationTypes.h"

namespace {
// Writes one valuation and returns the ID that ApplyEdit gave it. By default the valuation is not
// present and has type 0, the value that removingATypeLeavesValuationsWithNone expects once a
// valuation's type is gone.
qint32 AddValuation(qint32 item, const QString& date, qint64 amountUnits, bool present = false,
                    qint32 type = 0) {
    CValuation v;
    v.BeginEdit();
    v.SetChattelID(item);
    v.SetValuationDate(date);
    v.SetAmount(Money::FromUnits(amountUnits));
    v.SetValuationPresent(present);
    v.SetValuationType(type);
    v.ApplyEdit();
    return v.ID();
}

// Keeps the order in which the list yields its records, so comparing against a QStringList checks
// the ordering as well as the contents.
QStringList Dates(const CValuations& list) {
    QStringList dates;
    for (const CValuation* v : list) {
        dates.append(v->ValuationDate());
    }
    return dates;
}
}  // namespace

// The valuation record, its lists and the shared list of valuation types.
class TestValuations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordKeepsEveryFieldExactly();
    void overlongDateIsRefused();
    void historyIsNewestFirstAndPresentIsFound();
    void typesKeepApostrophesAndIgnoreCase();
    void removingATypeLeavesValuationsWithNone();
    void clearingOthersLeavesOnePresent();
};

// Saves one record with every field set, then reads it into a second object so each value must
// come back from the store.
void TestValuations::recordKeepsEveryFieldExactly() {
    TestHome home;
    CValuation v;
    v.BeginEdit();
    v.SetChattelID(7);
    v.SetValuationDate("20240131");
    v.SetValuationType(3);
    v.SetValuationNotes("  Owner's note  ");
    v.SetValuationPresent(true);
    v.SetIsRange(true);
    v.SetAmount(Money::FromUnits(1000));           // 0.10, inexact in binary
    v.SetAmountUpper(Money::FromUnits(12345678));  // 1,234.5678
    v.ApplyEdit();
    // ApplyEdit must have given the record a positive ID before Load can read it back.
    QVERIFY(v.ID() > 0);
    // The date column keeps its fixed width; notes are stored trimmed.
    QCOMPARE(App()
                 .Db()
                 .Scalar("SELECT ValuationDate FROM ValuationHistory WHERE ID = ?", {v.ID()})
                 .toString(),
             QString("20240131       "));
    CValuation back;
    back.Load(v.ID());
    QCOMPARE(back.ChattelID(), 7);
    // The column holds 15 characters ("20240131" plus seven spaces), but the accessor gives the
    // date back without the padding.
    QCOMPARE(back.ValuationDate(), QString("20240131"));
    QCOMPARE(back.ValuationType(), 3);
    QCOMPARE(back.ValuationNotes(), QString("Owner's note"));
    QVERIFY(back.ValuationPresent());
    QVERIFY(back.IsRange());
    // The amount is held in units: 1000 units shows as £0.10, so 10000 units make one pound.
    QCOMPARE(back.Amount().Units(), 1000);
    QCOMPARE(back.AmountUpper().Units(), 12345678);
    // With IsRange set, both bounds are shown, joined by " - ". The lower bound shows two
    // decimals, and the upper keeps the four that 12345678 units need.
    QCOMPARE(back.AmountText(), QString("£0.10 - £1,234.5678"));
}

void TestValuations::overlongDateIsRefused() {
    TestHome home;
    CValuation v;
    v.BeginEdit();
    try {
        // Sixteen characters is one more than the 15-character date column, so the setter must
        // throw before ApplyEdit is ever reached.
        v.SetValuationDate(QString(16, '2'));
        QFAIL("a 16-character date was accepted");
    } catch (const AppError& e) {
        QCOMPARE(e.Number(), AppError::kStringTooLong);
        QCOMPARE(e.Source(), QString("String Value too long"));
    }
}

// The dates for item 1 are added out of order, and item 2's valuation must not appear in item 1's
// history.
void TestValuations::historyIsNewestFirstAndPresentIsFound() {
    TestHome home;
    AddValuation(1, "20230105", 10000);
    const qint32 present = AddValuation(1, "20241231", 20000, true);
    AddValuation(1, "20240601", 30000);
    AddValuation(2, "20250101", 40000, true);
    CValuations history;
    history.LoadForChattel(1);
    // Dates are written as year, month, day, so newest first puts 20241231 ahead of 20240601 and
    // 20230105.
    QCOMPARE(Dates(history), QStringList({"20241231", "20240601", "20230105"}));
    // The history can be looked up by a key built from the record's ID, as well as by position.
    QVERIFY(history.Item(CValuations::KeyFor(present)) != nullptr);
    CValuations current;
    current.LoadPresent(1);
    QCOMPARE(current.Count(), 1);
    // Item(1) is the first and only entry of a one-record list.
    QCOMPARE(current.Item(1)->ID(), present);
    // 20000 units gives £2.00. Item 3 has no valuations at all.
    QCOMPARE(PresentValuation::Text(1), QString("£2.00"));
    QCOMPARE(PresentValuation::Text(3), QString("(no present valuation)"));
}

// Types are stored with their apostrophes unchanged. Exists trims and ignores case but needs the
// whole name, so "Dealer" does not match.
void TestValuations::typesKeepApostrophesAndIgnoreCase() {
    TestHome home;
    const qint32 id = ValuationTypes::Add("Dealer's estimate");
    QCOMPARE(ValuationTypes::NameOf(id), QString("Dealer's estimate"));
    QVERIFY(ValuationTypes::Exists(" dealer's ESTIMATE "));
    QVERIFY(!ValuationTypes::Exists("Dealer"));
    // Both 0 and an ID that was never added give the "(none)" text.
    QCOMPARE(ValuationTypes::NameOf(0), QString("(none)"));
    QCOMPARE(ValuationTypes::NameOf(id + 1), QString("(none)"));
}

// Removing a type takes it out of All() (two added, one left). Valuations that used it fall back
// to type 0, while those of other types keep theirs.
void TestValuations::removingATypeLeavesValuationsWithNone() {
    TestHome home;
    const qint32 gone = ValuationTypes::Add("Insurance");
    const qint32 kept = ValuationTypes::Add("Auction");
    const qint32 a = AddValuation(1, "20240101", 1, false, gone);
    const qint32 b = AddValuation(2, "20240101", 1, false, kept);
    ValuationTypes::Remove(gone);
    QCOMPARE(ValuationTypes::All().size(), 1);
    CValuation va, vb;
    va.Load(a);
    vb.Load(b);
    QCOMPARE(va.ValuationType(), 0);
    QCOMPARE(vb.ValuationType(), kept);
}

void TestValuations::clearingOthersLeavesOnePresent() {
    TestHome home;
    // Older files may hold more than one present valuation of an item.
    AddValuation(1, "20200101", 1, true);
    // Item 1 now holds two present valuations, and item 2 holds one of its own.
    AddValuation(1, "20210101", 2, true);
    const qint32 other = AddValuation(2, "20210101", 3, true);
    CValuation fresh;
    fresh.BeginEdit();
    fresh.SetChattelID(1);
    fresh.SetValuationDate("20220101");
    fresh.SetValuationPresent(true);
    // This is called before ApplyEdit, while fresh has no ID yet. It must clear only item 1's
    // other present valuations.
    PresentValuation::ClearOthers(fresh);
    fresh.ApplyEdit();
    CValuations present;
    present.LoadPresent(1);
    QCOMPARE(present.Count(), 1);
    QCOMPARE(present.Item(1)->ID(), fresh.ID());
    CValuations elsewhere;
    elsewhere.LoadPresent(2);
    // Item 2's present valuation is left as it was.
    QCOMPARE(elsewhere.Item(1)->ID(), other);
}

QTEST_GUILESS_MAIN(TestValuations)
#include "test_valuations.moc"
