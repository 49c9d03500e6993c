/*
 * Checks CFilter from its settings to the WHERE clause and bound values it produces, and then to
 * the items CItemList lists once the filter is applied. AddInventory makes a collection the
 * current one and installs a fresh CFilter in App(), so tests that use App().CurrentFilter must
 * call it first. Text criteria go through the ContainsText SQL function, which is also called here
 * directly and from C++. The last test shows how a maker filter and the not-assigned marker choose
 * items, and that adding an item clears the criteria but keeps the order settings.
 */
#include <QtTest>

#include "TestHome.h"
#include "collections/ItemCommands.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/TextMatch.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "search/CFilter.h"

namespace {

// Creates a collection with a System row, makes it the current collection and type, and replaces
// the current filter so no criteria remain from an earlier test.
qint32 AddInventory() {
    Connection& db = App().Db();
    db.Execute("INSERT INTO Collections (CollectionName, CollectionType) VALUES ('Mixed', 4)");
    const qint32 id = static_cast<qint32>(db.LastInsertId());
    db.Execute("INSERT INTO System (CollectionID, NoItems, SubTitleField) VALUES (?, 25, '')",
               {id});
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = 4;
    App().CurrentFilter = std::make_unique<CFilter>();
    return id;
}

// maker 0 stores an item with no maker, which the not-assigned filter selects.
qint32 AddItem(qint32 collection, const QString& title, const QString& number = QString(),
               qint32 maker = 0) {
    App().Db().Execute(
        "INSERT INTO Items (CollectionID, Title, InventoryNumber, Artist) VALUES (?, ?, ?, ?)",
        {collection, title, number, maker});
    return static_cast<qint32>(App().Db().LastInsertId());
}

// Lists items as the application does, looks up each title, and sorts them, so comparisons ignore
// the filter's order settings.
QStringList ListedTitles() {
    CItemList list;
    list.OrganiseItems(false);
    QStringList titles;
    for (const CItemDesc& d : list.Items()) {
        titles << App().Db().Scalar("SELECT Title FROM Items WHERE ID = ?", {d.ItemID}).toString();
    }
    titles.sort();
    return titles;
}

}  // namespace

class TestFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clauseFromCriteria();
    void typedTextMatchesAsTyped_data();
    void typedTextMatchesAsTyped();
    void textMatchOutsideSql();
    void notAssignedAndClearing();
};

void TestFilter::clauseFromCriteria() {
    struct Case {
        const char* name;
        std::function<void(CFilter&)> set;
        QString clause;
        QVariantList values;
    };
    // A clause is expected only when a criterion is set; changing the order alone leaves it empty,
    // and FilterActive must match that. Values follow the clause's placeholders: title, number,
    // category, subcategory, location, maker, medium.
    const QList<Case> cases = {
        {"nothing, order changed",
         [](CFilter& f) { f.SetOrderBy(CFilter::Artist); },
         QString(),
         {}},
        {"medium only", [](CFilter& f) { f.SetMedium(7); }, "WHERE Items.Medium = ?", {7}},
        {"title only",
         [](CFilter& f) { f.SetTitle("rail"); },
         "WHERE ContainsText(Items.Title, ?)",
         {"rail"}},
        {"maker not assigned",
         [](CFilter& f) { f.SetArtist(CFilter::kNotAssigned); },
         "WHERE Items.Artist = ?",
         {0}},
        {"everything",
         [](CFilter& f) {
             f.SetTitle("a");
             f.SetInventoryNumber("b");
             f.SetCategory(1);
             f.SetSubCategory(2);
             f.SetLocation(3);
             f.SetArtist(4);
             f.SetMedium(5);
         },
         "WHERE ContainsText(Items.Title, ?) AND ContainsText(Items.InventoryNumber, ?) AND "
         "Items.Category = ? AND Items.SubCategory = ? AND Items.Location = ? AND "
         "Items.Artist = ? AND Items.Medium = ?",
         {"a", "b", 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        CFilter f;
        c.set(f);
        QVERIFY2(f.GetFilterClause() == c.clause, c.name);
        QVERIFY2(f.Parameters() == c.values, c.name);
        QVERIFY2(f.FilterActive() == !c.clause.isEmpty(), c.name);
    }
}

// Every item has the number X1 except Railway, which has SS-ß-7. "AxB Coach" is there so that
// "a_b" would also match it if _ acted as a wildcard; only "A_B Coach" may be listed.
void TestFilter::typedTextMatchesAsTyped_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("apostrophe") << "o'brien"
                                << "" << QStringList{"O'Brien Tank"};
    QTest::newRow("percent") << "%"
                             << "" << QStringList{"100% Scale"};
    QTest::newRow("underscore") << "a_b"
                                << "" << QStringList{"A_B Coach"};
    QTest::newRow("umlaut") << "ölzug"
                            << "" << QStringList{"ÖLZUG Express"};
    QTest::newRow("accent") << "é"
                            << "" << QStringList{"Émile Wagon"};
    QTest::newRow("any case") << "rail"
                              << "" << QStringList{"Railway", "TRAIL"};
    QTest::newRow("number") << ""
                            << "ß-7" << QStringList{"Railway"};
    // Criteria are combined: RAIL matches Railway and TRAIL, but only TRAIL's number X1 contains
    // x.
    QTest::newRow("both") << "RAIL"
                          << "x" << QStringList{"TRAIL"};
    QTest::newRow("nothing matches") << "zzz"
                                     << "" << QStringList{};
}

// Typed text reaches the list's query bound, in any letter case, and its
// LIKE wildcards are plain characters.
void TestFilter::typedTextMatchesAsTyped() {
    QFETCH(QString, title);
    QFETCH(QString, number);
    QFETCH(QStringList, listed);
    TestHome home;
    const qint32 c = AddInventory();
    for (const char* t : {"O'Brien Tank", "100% Scale", "A_B Coach", "AxB Coach", "ÖLZUG Express",
                          "Émile Wagon", "TRAIL"}) {
        AddItem(c, QString::fromUtf8(t), QStringLiteral("X1"));
    }
    AddItem(c, "Railway", QString::fromUtf8("SS-ß-7"));
    CFilter& f = *App().CurrentFilter;
    f.SetTitle(title);
    f.SetInventoryNumber(number);
    QCOMPARE(ListedTitles(), listed);
}

void TestFilter::textMatchOutsideSql() {
    // Matching ignores letter case, an empty needle matches any non-empty text, nothing is found
    // in empty text, and % is an ordinary character.
    QVERIFY(ContainsText(u"Ölzug", u"LZUG"));
    QVERIFY(ContainsText(u"anything", u""));
    QVERIFY(!ContainsText(u"", u"a"));
    QVERIFY(!ContainsText(u"Trail", u"%"));
    TestHome home;
    // A null column matches nothing, not even empty text.
    QCOMPARE(App().Db().Scalar("SELECT ContainsText(NULL, '')").toInt(), 0);
    // The same function is registered with the connection, so SQL gets the same case-insensitive
    // match.
    QCOMPARE(App().Db().Scalar("SELECT ContainsText('Ölzug', ?)", {"lZ"}).toInt(), 1);
}

void TestFilter::notAssignedAndClearing() {
    TestHome home;
    const qint32 c = AddInventory();
    App().Db().Execute("INSERT INTO Artists (CollectionID, Name) VALUES (?, 'Hornby')", {c});
    const qint32 maker = static_cast<qint32>(App().Db().LastInsertId());
    AddItem(c, "Made", "1", maker);
    AddItem(c, "Unmade", "2", 0);
    CFilter& f = *App().CurrentFilter;
    // Not assigned lists only the item stored with maker 0; a real maker id lists only its own
    // item.
    f.SetArtist(CFilter::kNotAssigned);
    QCOMPARE(ListedTitles(), QStringList{"Unmade"});
    f.SetArtist(maker);
    QCOMPARE(ListedTitles(), QStringList{"Made"});

    // A new item is listed whatever the filter asked for; the order stays.
    f.SetTitle("nothing like it");
    f.SetOrderBy(CFilter::OrderOfEntry);
    f.SetMostRecentFirst(true);
    auto item = CreateNewItem(c, 0, "Brand new", QDate(), 0, 0);
    AddItemCreated(*item);
    QVERIFY(!f.FilterActive());
    QCOMPARE(f.OrderBy(), int(CFilter::OrderOfEntry));
    QVERIFY(f.MostRecentFirst());
    // The newest-first setting survives the clear, and the title criterion no longer hides Made
    // and Unmade.
    QCOMPARE(ListedTitles(), (QStringList{"Brand new", "Made", "Unmade"}));
}

QTEST_MAIN(TestFilter)
#include "test_filter.moc"
