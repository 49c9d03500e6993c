/*
 * Tests CollectionValue totals. The helpers insert items and valuation rows straight into the
 * database. Of sums one collection's present valuations into low and high Money totals, with a
 * count of valued items and a Text form. All returns those totals keyed by collection ID. The
 * second test checks that the same figure appears in the collections page HTML and in the item
 * page header.
 */
#include <QtTest>

#include "TestHome.h"
#include "collections/CCollections.h"
#include "collections/CollectionsPage.h"
#include "core/AppState.h"
#include "display/HtmlItemPage.h"
#include "valuations/CollectionValue.h"

namespace {
qint32 AddItem(qint32 collection) {
    // The item gets only a collection and a placeholder title; its new ID comes from LastInsertId.
    App().Db().Execute("INSERT INTO Items (CollectionID, Title) VALUES (?, 'x')", {collection});
    return static_cast<qint32>(App().Db().LastInsertId());
}

// A null upper stores a fixed valuation, with AmountUpper "0" and IsRange 0. A non-null upper
// stores a range from amount to upper. Dates are yyyymmdd text.
void Value(qint32 item, const char* date, const char* amount, const char* upper, bool present) {
    App().Db().Execute(
        "INSERT INTO ValuationHistory (ChattelID, ValuationDate, ValuationPresent, Amount, "
        "AmountUpper, IsRange) VALUES (?, ?, ?, ?, ?, ?)",
        {item, date, present ? 1 : 0, amount, upper ? upper : "0", upper ? 1 : 0});
}
}  // namespace

// A collection's worth: the present valuations of its items, summed exactly.
class TestCollectionValue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sumsPresentValuations();
    void collectionsPageShowsTheValue();
};

void TestCollectionValue::sumsPresentValuations() {
    TestHome home;
    // A collection with nothing valued gives empty text, not a zero amount.
    QCOMPARE(CollectionValue::Of(1).Text(), QString());
    const qint32 a = AddItem(1), b = AddItem(1), c = AddItem(1), legacy = AddItem(1);
    AddItem(1);  // never valued
    Value(a, "20240101", "0.1", nullptr, true);
    Value(b, "20240101", "0.1", nullptr, true);
    Value(b, "20250101", "999", nullptr, false);
    // Exactly 0.1 + 0.1 = 0.20. The 999 on item b is not present, so it is ignored.
    QCOMPARE(CollectionValue::Of(1).Text(), QString("£0.20"));
    Value(c, "20240101", "100", "200", true);
    // Older files may mark two valuations present: the newer one counts.
    Value(legacy, "20200101", "5", nullptr, true);
    Value(legacy, "20220101", "7", nullptr, true);
    Value(AddItem(2), "20240101", "1000", nullptr, true);

    const CollectionValue::Total total = CollectionValue::Of(1);
    // Low is a 0.1 + b 0.1 + c 100 + legacy 7 = 107.2, which is 1072000 units at ten thousand per
    // pound. High swaps in c's upper of 200, giving 207.2 or 2072000. Fixed valuations count the
    // same on both sides.
    QCOMPARE(total.low.Units(), 1072000);
    QCOMPARE(total.high.Units(), 2072000);
    // Four of the five items in collection 1 are valued; legacy counts once despite its two
    // present rows.
    QCOMPARE(total.valuedItems, 4);
    QCOMPARE(total.Text(), QString("£107.20 \u2013 £207.20"));
    const QHash<qint32, CollectionValue::Total> all = CollectionValue::All();
    QCOMPARE(all.value(1).high, total.high);
    QCOMPARE(all.value(2).Text(), QString("£1,000.00"));
    // A collection with no valued items has no entry at all, rather than a zero total.
    QVERIFY(!all.contains(3));
}

void TestCollectionValue::collectionsPageShowsTheValue() {
    TestHome home;
    App().Db().Execute(
        "INSERT INTO Collections (ID, CollectionName, CollectionType, DateAdded) VALUES "
        "(1, 'Valued', 0, '20240101'), (2, 'Ranged', 0, '20240101'), (3, 'Unvalued', 0, "
        "'20240101')");
    Value(AddItem(1), "20240101", "1234.5", nullptr, true);
    Value(AddItem(2), "20240101", "10", "20", true);
    AddItem(3);
    CCollections list;
    list.LoadAll(0);
    // Only collections with a value get a Value row, so three collections yield two rows.
    const QString html = BuildCollectionsHtml(list, 0, "D8E4D6", {});
    const QString row = "<div class=bodytextbold>Value:</div></td><td><div class=bodytext>";
    QVERIFY(html.contains(row + "£1,234.50</div>"));
    QVERIFY(html.contains(row + "£10.00 \u2013 £20.00</div>"));
    QCOMPARE(html.count(row), 2);

    // The item page's header carries the same figure under the name.
    const QString header =
        HtmlItemPage::Header(ScrollerSettings(), "Ranged", 1, false, CollectionValue::Of(2).Text());
    QVERIFY2(header.contains(">Ranged (1 item)</div><div class=\"worth\">Value: £10.00 \u2013 "
                             "£20.00</div>"),
             qPrintable(header));
    // Called without a value, the header has no worth element.
    QVERIFY(!HtmlItemPage::Header(ScrollerSettings(), "Unvalued", 1, false).contains("worth"));
}

QTEST_GUILESS_MAIN(TestCollectionValue)
#include "test_collection_value.moc"
