/*
 * Tests how a collection's items are built into an ordered, paged list. They cover the labels
 * shown for each sort choice, the page keys, fetching a page of entries and how failures are
 * reported. The helpers in the anonymous namespace insert collections, lookups and items through
 * the application's connection. UseCollection points the application state at a collection with a
 * new filter, and CountStatements counts SQL statements through an sqlite trace. Tests that touch
 * the database first create a TestHome, then insert rows, then call UseCollection, and only then
 * adjust the filter and call OrganiseItems. OpenPage and FetchChattels are called only after
 * OrganiseItems has built the list. Data-driven tests pair each slot with a _data slot whose rows
 * reach it through QFETCH.
 */
#include <QtTest>

#include <sqlite3.h>

#include "TestHome.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/ProperCase.h"
#include "records/CItemList.h"
#include "records/ItemLabeller.h"
#include "search/CFilter.h"

namespace {

// Shorthand for the application's connection, used by the insert helpers and by CountStatements.
Connection& Db() {
    return App().Db();
}

// Inserts the Collections row first, because the System row is keyed by the id that LastInsertId
// returns. pageSize is stored as NoItems, which OrganiseItems reads as the page size: 250 items
// with 100 per page give three pages, and a size of 0 makes it fail. subTitle is stored as
// SubTitleField, which comes back as the page's SubTitleField.
qint32 AddCollection(int type, int pageSize = 25, const QString& subTitle = QString()) {
    Db().Execute("INSERT INTO Collections (CollectionName, CollectionType) VALUES (?, ?)",
                 {QStringLiteral("Collection"), type});
    const qint32 id = static_cast<qint32>(Db().LastInsertId());
    Db().Execute("INSERT INTO System (CollectionID, NoItems, SubTitleField) VALUES (?, ?, ?)",
                 {id, pageSize, subTitle});
    return id;
}

// table and column are spliced into the SQL text by arg, so only fixed names are passed here; the
// collection and the name are bound as parameters. Returns the new lookup's key, which items store
// in their lookup columns.
qint32 AddLookup(const QString& table, const QString& column, qint32 collection,
                 const QString& name) {
    Db().Execute(
        QStringLiteral("INSERT INTO %1 (CollectionID, %2) VALUES (?, ?)").arg(table, column),
        {collection, name});
    return static_cast<qint32>(Db().LastInsertId());
}

// Columns not named keep the table's defaults.
qint32 AddItem(qint32 collection, const QString& title, const QVariantMap& fields = {}) {
    QStringList columns{"CollectionID", "Title"};
    QVariantList values{collection, title};
    // Each extra field adds its key as a column and its value in the same order, so each
    // placeholder lines up with its column. QVariantMap iterates in key order, so {"Artist", 3}
    // and {"Archived", 1} give the columns CollectionID, Title, Archived, Artist.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        columns << it.key();
        values << it.value();
    }
    // One placeholder per bound value: two extra fields give four "?" marks.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i) {
        marks << "?";
    }
    Db().Execute(QStringLiteral("INSERT INTO Items (%1) VALUES (%2)")
                     .arg(columns.join(", "), marks.join(", ")),
                 values);
    return static_cast<qint32>(Db().LastInsertId());
}

// Replaces the filter with a new CFilter, which drops any order or criteria set earlier. Tests
// therefore set the order and criteria on App().CurrentFilter after this call, never before it.
void UseCollection(qint32 id, int type) {
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = type;
    App().CurrentFilter = std::make_unique<CFilter>();
}

// The ItemAbbr of each item in list order, which is the label shown for the current sort choice.
QStringList ListedLabels(const CItemList& list) {
    QStringList labels;
    for (const CItemDesc& d : list.Items()) {
        labels << d.ItemAbbr;
    }
    return labels;
}

QStringList PageKeys(const CItemList& list) {
    QStringList keys;
    for (const ItemPage& p : list.Pages()) {
        keys << p.Key;
    }
    return keys;
}

// Installs a statement trace on the raw sqlite handle, runs action, then removes the trace with a
// zero mask and a null callback. The trace must be removed before returning, because counter lives
// on this stack frame. Only statements whose SQL text contains the given text are counted.
int CountStatements(const std::function<void()>& action, const QString& containing) {
    struct Counter {
        QString text;
        int count = 0;
    } counter{containing, 0};
    auto callback = [](unsigned, void* context, void* stmt, void*) -> int {
        auto* c = static_cast<Counter*>(context);
        // sqlite3_sql returns the statement's SQL as prepared, with placeholders rather than bound
        // values, so the match is on the query text alone.
        if (QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))).contains(c->text)) {
            ++c->count;
        }
        return 0;
    };
    sqlite3_trace_v2(Db().Handle(), SQLITE_TRACE_STMT, callback, &counter);
    action();
    sqlite3_trace_v2(Db().Handle(), 0, nullptr, nullptr);
    return counter.count;
}

}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestItemList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void properCase_data();
    void properCase();
    void pageKeys();
    void labels_data();
    void labels();
    void textLabelsFromStoredTitles();
    void pages_data();
    void pages();
    void orderings_data();
    void orderings();
    void filterNarrowsWithinTheCollection();
    void fetchReadsOnePageInOneQuery();
    void failuresAreReportedAndLeaveTheListEmpty();
};

// A letter following whitespace, or starting the text, is uppercased and every other letter is
// lowercased. A digit starts a word too, so "47XX" becomes "47xx". An apostrophe or hyphen does
// not start a word, so "o'NEILL" becomes "O'neill". Tabs, newlines and edge blanks are kept as
// they are.
void TestItemList::properCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("words") << "the FLYING scotsman"
                           << "The Flying Scotsman";
    QTest::newRow("punctuation stays inside a word") << "o'NEILL class-47"
                                                     << "O'neill Class-47";
    QTest::newRow("digits start a word") << "47XX 2-6-0"
                                         << "47xx 2-6-0";
    QTest::newRow("blanks kept") << "  two\tword\nlines "
                                 << "  Two\tWord\nLines ";
    QTest::newRow("accented") << "école GARE"
                              << "École Gare";
    QTest::newRow("empty") << ""
                           << "";
}

void TestItemList::properCase() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ProperCase(text), expected);
}

// A key is "P", then the first position padded to six digits, then the last position padded to six
// digits: MakePageKey(201, 250) gives "P000201000250". A key that is too short, has the wrong
// letter, contains a non-digit or is empty is rejected, and PageStart then reports 0.
void TestItemList::pageKeys() {
    QCOMPARE(CItemList::MakePageKey(1, 100), QStringLiteral("P000001000100"));
    QCOMPARE(CItemList::MakePageKey(201, 250), QStringLiteral("P000201000250"));
    QCOMPARE(CItemList::PageStart("P000201000250"), 201);
    QCOMPARE(CItemList::PageEnd("P000201000250"), 250);
    for (const char* bad : {"P00020100025", "Q000201000250", "P0002010002x0", ""}) {
        QVERIFY2(!CItemList::IsPageKey(bad), bad);
        QCOMPARE(CItemList::PageStart(bad), 0);
    }
}

// Each row gives a sort choice, a stored value and the expected label. Text is trimmed and then
// cut to five characters, so "  Flying Scotsman" becomes "Flyin", and a key is cut the same way,
// so 123456 gives "12345". A whole dimension loses its decimals, so 12.0 becomes "12". Choice 2
// reads "Yes"/"No" and choice 12 reads "True"/"False". A stored date reformats from "20050303" to
// "03/03/2005", while free date text is trimmed and cut to 15 characters. Null or blank values
// read "none".
void TestItemList::labels_data() {
    QTest::addColumn<int>("orderBy");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text trimmed then cut") << 14 << QVariant("  Flying Scotsman") << "Flyin";
    QTest::newRow("blank text") << 1 << QVariant("   ") << "none";
    QTest::newRow("null") << 3 << QVariant() << "none";
    QTest::newRow("key cut") << 0 << QVariant(qlonglong(123456)) << "12345";
    QTest::newRow("whole dimension") << 6 << QVariant(12.0) << "12";
    QTest::newRow("fractional dimension") << 5 << QVariant(12.75) << "12.75";
    QTest::newRow("archived") << 2 << QVariant(qlonglong(1)) << "Yes";
    QTest::newRow("not archived") << 2 << QVariant(qlonglong(0)) << "No";
    QTest::newRow("annual") << 12 << QVariant(qlonglong(1)) << "True";
    QTest::newRow("not annual") << 12 << QVariant(qlonglong(0)) << "False";
    QTest::newRow("date uncut") << 11 << QVariant("20050303") << "03/03/2005";
    QTest::newRow("free date cut to 15")
        << 11 << QVariant(" circa 1950s or later") << "circa 1950s or ";
    QTest::newRow("blank date") << 11 << QVariant(" ") << "none";
}

void TestItemList::labels() {
    QFETCH(int, orderBy);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    TestHome home(false);  // dates in the UK short form
    QCOMPARE(ItemLabeller::LabelFor(orderBy, value), expected);
}

// Inside a built list, labels are additionally proper-cased. "ALPHA two" is cut to "ALPHA" and
// shown as "Alpha", a trailing non-breaking space is trimmed, and blank or null titles read
// "None".
void TestItemList::textLabelsFromStoredTitles() {
    TestHome home;
    const qint32 c = AddCollection(5);
    const QList<std::pair<QVariant, QString>> cases = {
        {QStringLiteral("  \u00e9cole de la gare"), QStringLiteral("\u00c9cole")},
        {QStringLiteral("zz\u00a0"), QStringLiteral("Zz")},
        {QStringLiteral(" \t "), QStringLiteral("None")},
        {QVariant(), QStringLiteral("None")},
        {QStringLiteral("Ab  "), QStringLiteral("Ab")},
        {QStringLiteral("alpha one"), QStringLiteral("Alpha")},
        {QStringLiteral("ALPHA two"), QStringLiteral("Alpha")},
        {QStringLiteral("o'NEILL"), QStringLiteral("O'nei")},
        {QStringLiteral("47 401"), QStringLiteral("47 40")},
    };
    QList<qint32> ids;
    // Inserts through Execute rather than AddItem so that a null QVariant title is bound as null;
    // AddItem only takes a QString title.
    for (const auto& [title, label] : cases) {
        Db().Execute("INSERT INTO Items (CollectionID, Title) VALUES (?, ?)", {c, title});
        ids << static_cast<qint32>(Db().LastInsertId());
    }
    UseCollection(c, 5);
    CItemList list;
    QVERIFY(list.OrganiseItems(true));
    for (int i = 0; i < cases.size(); ++i) {
        // Positions are 1-based, so any value above zero means the item was found; Item takes the
        // same position.
        const int position = list.PositionOf(ids[i]);
        QVERIFY(position > 0);
        QCOMPARE(list.Item(position).ItemAbbr, cases[i].second);
    }
}

// A page spans pageSize positions, and the last page ends at the item count: 26 items at 25 per
// page give P000001000025 and P000026000026. Captions show the same bounds padded to five digits.
void TestItemList::pages_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("empty") << 0 << 25 << QStringList() << QStringList();
    QTest::newRow("fewer than a page")
        << 3 << 25 << QStringList{"P000001000003"} << QStringList{"00001 - 00003"};
    QTest::newRow("exactly a page")
        << 25 << 25 << QStringList{"P000001000025"} << QStringList{"00001 - 00025"};
    QTest::newRow("a page and one") << 26 << 25 << QStringList{"P000001000025", "P000026000026"}
                                    << QStringList{"00001 - 00025", "00026 - 00026"};
    QTest::newRow("250 by 100") << 250 << 100
                                << QStringList{"P000001000100", "P000101000200", "P000201000250"}
                                << QStringList{"00001 - 00100", "00101 - 00200", "00201 - 00250"};
}

void TestItemList::pages() {
    QFETCH(int, count);
    QFETCH(int, pageSize);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, captions);
    TestHome home;
    const qint32 c = AddCollection(5, pageSize);
    UseCollection(c, 5);
    // Entered in reverse so that list order is not entry order.
    for (int i = count; i >= 1; --i) {
        // Titles are padded to five digits so that their text order matches their numeric order: 3
        // items are entered as "00003", "00002", "00001".
        AddItem(c, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
    }

    CItemList list;
    QVERIFY(list.OrganiseItems(true));
    QCOMPARE(PageKeys(list), keys);
    QStringList shown;
    for (const ItemPage& p : list.Pages()) {
        shown << p.Caption;
    }
    QCOMPARE(shown, captions);
    QCOMPARE(list.Count(), count);
    QCOMPARE(list.IsEmpty(), count == 0);
    // After OrganiseItems(true), the first page is opened: the key to open is the first page's
    // key, or empty when there are no keys, since value(0) then returns an empty string. The open
    // page's start and end are 0 for an empty list, otherwise 1 and the smaller of count and
    // pageSize.
    QCOMPARE(list.PageToOpen(), keys.value(0));
    QCOMPARE(list.OpenPageStart(), count ? 1 : 0);
    QCOMPARE(list.OpenPageEnd(), count ? std::min(count, pageSize) : 0);

    // After an item is added the list is rebuilt without opening a page, and
    // the new item's page is looked up by its position.
    QVERIFY(list.OrganiseItems(false));
    // OrganiseItems(false) rebuilds the list without opening any page, so both the key to open and
    // the start are cleared.
    QCOMPARE(list.PageToOpen(), QString());
    QCOMPARE(list.OpenPageStart(), 0);
    if (count > 0) {
        // Item(count) is the last position because positions are 1-based.
        const qint32 lastId = list.Item(count).ItemID;
        QCOMPARE(list.PositionOf(lastId), count);
        QCOMPARE(list.PageKeyFor(count), keys.last());
        // Opening a page records it as the open page and returns its entries in list order, so the
        // last entry is the item at the last position.
        const ItemPageContent last = list.OpenPage(keys.last());
        QCOMPARE(list.OpenPageKey(), keys.last());
        QCOMPARE(last.Entries.last().ID, lastId);
    }
}

// Sort choices, as the rows show: 0 entry order, 1 alarm code, 2 archived, 3 maker, 4 category, 5
// depth, 6 height, 7 width, 8 inventory number, 9 location, 10 medium, 11 date, 12 approximate
// date, 13 sub-category, 14 title, and any unknown choice sorts as title. Ties are broken by title
// in the same direction: width DESC puts Delta (2) first, then charlie, Bravo, alpha. Nulls sort
// first ascending and last descending. In the date rows, Delta's unset date sorts before Bravo's
// blank one, though both read "None".
void TestItemList::orderings_data() {
    QTest::addColumn<int>("orderBy");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("labels");  // empty: not checked
    const QStringList none;
    QTest::newRow("entry") << 0 << "ASC" << QStringList{"alpha", "Bravo", "charlie", "Delta"}
                           << none;
    QTest::newRow("entry desc") << 0 << "DESC" << QStringList{"Delta", "charlie", "Bravo", "alpha"}
                                << none;
    QTest::newRow("alarm code, title breaks ties")
        << 1 << "ASC" << QStringList{"Delta", "Bravo", "charlie", "alpha"}
        << QStringList{"None", "K1", "K1", "K2"};
    QTest::newRow("alarm code desc on both keys")
        << 1 << "DESC" << QStringList{"alpha", "charlie", "Bravo", "Delta"}
        << QStringList{"K2", "K1", "K1", "None"};
    QTest::newRow("archived") << 2 << "ASC" << QStringList{"Bravo", "charlie", "alpha", "Delta"}
                              << QStringList{"No", "No", "Yes", "Yes"};
    // Bravo's maker belongs to another collection, charlie has none and
    // Delta's was removed: all three are "none" and sort as nulls.
    QTest::newRow("maker") << 3 << "ASC" << QStringList{"Bravo", "charlie", "Delta", "alpha"}
                           << QStringList{"None", "None", "None", "Zeta "};
    QTest::newRow("maker desc") << 3 << "DESC" << QStringList{"alpha", "Delta", "charlie", "Bravo"}
                                << QStringList{"Zeta ", "None", "None", "None"};
    QTest::newRow("category") << 4 << "ASC" << QStringList{"Bravo", "Delta", "charlie", "alpha"}
                              << QStringList{"None", "None", "Coach", "Wagon"};
    QTest::newRow("depth") << 5 << "ASC" << QStringList{"Bravo", "charlie", "Delta", "alpha"}
                           << QStringList{"9", "10", "20", "100"};
    QTest::newRow("height numeric, not textual")
        << 6 << "ASC" << QStringList{"alpha", "Bravo", "Delta", "charlie"}
        << QStringList{"9", "10", "55.5", "100"};
    QTest::newRow("width") << 7 << "DESC" << QStringList{"Delta", "charlie", "Bravo", "alpha"}
                           << QStringList{"2", "0", "0", "0"};
    QTest::newRow("inventory number ignores case")
        << 8 << "ASC" << QStringList{"Delta", "Bravo", "charlie", "alpha"}
        << QStringList{"None", "Inv-1", "Inv-2", "Inv-3"};
    QTest::newRow("location") << 9 << "ASC" << QStringList{"Bravo", "Delta", "alpha", "charlie"}
                              << QStringList{"None", "None", "Shed", "Shed"};
    QTest::newRow("medium of another collection")
        << 10 << "ASC" << QStringList{"Bravo", "charlie", "Delta", "alpha"}
        << QStringList{"None", "None", "None", "Oil"};
    QTest::newRow("date") << 11 << "ASC" << QStringList{"Delta", "Bravo", "charlie", "alpha"}
                          << QStringList{"None", "None", "31/12/1999", "03/03/2005"};
    QTest::newRow("approximate date")
        << 12 << "ASC" << QStringList{"alpha", "charlie", "Delta", "Bravo"}
        << QStringList{"False", "False", "False", "True"};
    QTest::newRow("sub-category") << 13 << "DESC"
                                  << QStringList{"charlie", "alpha", "Delta", "Bravo"}
                                  << QStringList{"Open", "Open", "None", "None"};
    QTest::newRow("title ignores case")
        << 14 << "ASC" << QStringList{"alpha", "Bravo", "charlie", "Delta"}
        << QStringList{"Alpha", "Bravo", "Charl", "Delta"};
    QTest::newRow("title desc") << 14 << "DESC" << QStringList{"Delta", "charlie", "Bravo", "alpha"}
                                << none;
    QTest::newRow("unknown choice is title")
        << 42 << "ASC" << QStringList{"alpha", "Bravo", "charlie", "Delta"} << none;
}

// Lookups added to the other collection, and a dangling maker key 9999 on Delta, must read as
// none. The other collection's "alpha", which carries this collection's lookups, must not appear
// in the list at all.
void TestItemList::orderings() {
    QFETCH(int, orderBy);
    QFETCH(QString, direction);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, labels);
    TestHome home;
    const qint32 c = AddCollection(5);
    const qint32 other = AddCollection(5);
    const qint32 zeta = AddLookup("Artists", "Name", c, "Zeta Works");
    const qint32 foreignMaker = AddLookup("Artists", "Name", other, "Aardvark");
    const qint32 wagons = AddLookup("Category", "Category", c, "Wagons");
    const qint32 coaches = AddLookup("Category", "Category", c, "Coaches");
    const qint32 shed = AddLookup("Location", "Location", c, "Shed");
    const qint32 oil = AddLookup("Medium", "Medium", c, "Oil");
    const qint32 foreignMedium = AddLookup("Medium", "Medium", other, "Acrylic");
    const qint32 open = AddLookup("SubCategory", "SubCategory", c, "Open");
    AddItem(c, "alpha",
            {{"AlarmCode", "k2"},
             {"Archived", 1},
             {"Artist", zeta},
             {"Category", wagons},
             {"DimensionsDepth", 100},
             {"DimensionsHeight", 9},
             {"InventoryNumber", "INV-3"},
             {"Location", shed},
             {"Medium", oil},
             {"OriginalDate", "20050303"},
             {"SubCategory", open}});
    AddItem(c, "Bravo",
            {{"AlarmCode", "k1"},
             {"Artist", foreignMaker},
             {"DimensionsDepth", 9},
             {"DimensionsHeight", 10},
             {"InventoryNumber", "inv-1"},
             {"Medium", foreignMedium},
             {"OriginalDate", " "},
             {"OriginalDateAnnual", 1}});
    AddItem(c, "charlie",
            {{"AlarmCode", "K1"},
             {"Category", coaches},
             {"DimensionsDepth", 10},
             {"DimensionsHeight", 100},
             {"InventoryNumber", "Inv-2"},
             {"Location", shed},
             {"OriginalDate", "19991231"},
             {"SubCategory", open}});
    AddItem(c, "Delta",
            {{"Archived", 1},
             {"Artist", 9999},
             {"DimensionsDepth", 20},
             {"DimensionsHeight", 55.5},
             {"DimensionsWidth", 2}});
    // Another collection's item, carrying this collection's lookups.
    AddItem(other, "alpha", {{"Artist", zeta}, {"Category", wagons}});

    UseCollection(c, 5);
    // Set after UseCollection, which replaces the filter; the direction lives on App rather than
    // on the filter.
    App().CurrentFilter->SetOrderBy(orderBy);
    App().SortDirection = direction;
    CItemList list;
    QVERIFY(list.OrganiseItems(true));
    QStringList listed;
    for (int p = 1; p <= list.Count(); ++p) {
        // Titles are read back by ItemID because ItemAbbr holds the label for the chosen order,
        // not the title.
        listed << Db().Scalar("SELECT Title FROM Items WHERE ID = ?", {list.Item(p).ItemID})
                      .toString();
    }
    QCOMPARE(listed, titles);
    if (!labels.isEmpty()) {
        QCOMPARE(ListedLabels(list), labels);
    }
}

// "ALPH" matches "Alpha" regardless of case, and the other collection's "Alpha" is excluded, so
// one item is listed. The artist order joins the maker table, and the qualified Items columns in
// the clause keep it valid there. A filter that matches nothing still succeeds, leaving the list
// and its pages empty. ClearFilter removes the criteria but keeps the order last set in the loop.
void TestItemList::filterNarrowsWithinTheCollection() {
    TestHome home;
    const qint32 c = AddCollection(5);
    const qint32 other = AddCollection(5);
    const qint32 maker = AddLookup("Artists", "Name", c, "Hornby");
    AddItem(c, "Alpha", {{"Artist", maker}});
    AddItem(c, "Bravo");
    AddItem(c, "Charlie");
    AddItem(other, "Alpha");
    UseCollection(c, 5);

    CFilter& filter = *App().CurrentFilter;
    // The criteria hold within the collection, and a joined order still
    // accepts the condition's columns.
    filter.SetTitle("ALPH");
    filter.SetArtist(maker);
    QVERIFY(filter.FilterActive());
    QCOMPARE(filter.GetFilterClause(),
             QStringLiteral("WHERE ContainsText(Items.Title, ?) AND Items.Artist = ?"));
    for (int orderBy : {int(CFilter::Title), int(CFilter::Artist)}) {
        filter.SetOrderBy(orderBy);
        CItemList list;
        QVERIFY(list.OrganiseItems(true));
        QCOMPARE(list.Count(), 1);
    }
    CItemList list;
    filter.SetTitle("Zulu");
    QVERIFY(list.OrganiseItems(true));
    QVERIFY(list.IsEmpty());
    QVERIFY(list.Pages().isEmpty());

    filter.ClearFilter();
    QVERIFY(!filter.FilterActive());
    QCOMPARE(filter.GetFilterClause(), QString());
    QCOMPARE(filter.OrderBy(), int(CFilter::Artist));
    QVERIFY(list.OrganiseItems(true));
    QCOMPARE(list.Count(), 3);
}

// Type 2 with SubTitleField "Category": each entry's caption is its formatted date, its
// sub-caption the category name, and its picture the trimmed path of its default photo. Second's
// only photo is not a default, so its path stays empty. Entry order DESC puts first at index 2.
void TestItemList::fetchReadsOnePageInOneQuery() {
    TestHome home;
    const qint32 spotting = AddCollection(2, 25, "Category");
    const qint32 region = AddLookup("Category", "Category", spotting, "Highlands");
    const qint32 first =
        AddItem(spotting, " ", {{"OriginalDate", "20050303"}, {"Category", region}});
    const qint32 second = AddItem(spotting, " ", {{"OriginalDate", "20050304"}});
    AddItem(spotting, " ", {{"OriginalDate", "20050305"}});
    Db().Execute("INSERT INTO Photographs (ChattelID, Path, DefaultPhoto) VALUES (?, ?, 1)",
                 {first, "  /pictures/glen.jpg  "});
    Db().Execute("INSERT INTO Photographs (ChattelID, Path, DefaultPhoto) VALUES (?, ?, 0)",
                 {second, "/pictures/not-default.jpg"});
    UseCollection(spotting, 2);
    App().CurrentFilter->SetOrderBy(CFilter::OrderOfEntry);
    App().SortDirection = "DESC";

    CItemList list;
    QSignalSpy progress(&list, &CItemList::ProgressText);
    QVERIFY(list.OrganiseItems(true));
    QCOMPARE(list.PageToOpen(), QStringLiteral("P000001000003"));
    ItemPageContent page;
    // Loading the page must issue exactly one statement whose text mentions ItemLibrary, and must
    // emit exactly one progress text.
    const int pageQueries =
        CountStatements([&] { page = list.OpenPage(list.PageToOpen()); }, "ItemLibrary");
    QCOMPARE(pageQueries, 1);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().first().toString(), QStringLiteral("Fetching Items"));
    QCOMPARE(page.SubTitleField, QStringLiteral("Category"));
    // List order (newest first), not key order.
    QCOMPARE(page.Entries.size(), 3);
    QCOMPARE(page.Entries[2].ID, first);
    QCOMPARE(page.Entries[2].Caption, QStringLiteral("03/03/2005"));
    QCOMPARE(page.Entries[2].SubCaption, QStringLiteral("Highlands"));
    QCOMPARE(page.Entries[2].PicturePath, QStringLiteral("/pictures/glen.jpg"));
    QCOMPARE(page.Entries[1].ID, second);
    QCOMPARE(page.Entries[1].PicturePath, QString());
    QCOMPARE(page.Entries[1].SubCaption, QString());

    // An inventory shows the title; an item deleted since is left out.
    App().CurrentCollectionType = 5;
    // The update and delete happen after the list was built, so it still holds second. In DESC
    // order, positions 2 and 3 are second and first, and only first is returned, now captioned by
    // its title because the type is 5. A range of 0 to 0 returns nothing and logs no error.
    Db().Execute("UPDATE Items SET Title = 'Glen Falloch' WHERE ID = ?", {first});
    Db().Execute("DELETE FROM Items WHERE ID = ?", {second});
    page = list.FetchChattels(2, 3);
    QCOMPARE(page.Entries.size(), 1);
    QCOMPARE(page.Entries[0].Caption, QStringLiteral("Glen Falloch"));
    QVERIFY(list.FetchChattels(0, 0).Entries.isEmpty());
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// NoItems 0 makes OrganiseItems fail with "Division by zero" and leaves the list and its pages
// empty. Raising NoItems in System lets the next call succeed, because the size is read again on
// each build. With one item, FetchChattels(1, 2) asks past the end, so it logs "Subscript out of
// range" and returns no entries. Errors are kept in the order they occurred.
void TestItemList::failuresAreReportedAndLeaveTheListEmpty() {
    TestHome home;
    const qint32 c = AddCollection(5, 0);
    AddItem(c, "Alpha");
    UseCollection(c, 5);
    CItemList list;
    QVERIFY(!list.OrganiseItems(true));
    QVERIFY(list.IsEmpty());
    QVERIFY(list.Pages().isEmpty());

    Db().Execute("UPDATE System SET NoItems = 25 WHERE CollectionID = ?", {c});
    QVERIFY(list.OrganiseItems(true));
    QVERIFY(list.FetchChattels(1, 2).Entries.isEmpty());

    // Without this connection, OrganiseItems fails and clears the list it had built successfully
    // before, rather than keeping the old one.
    App().ChattelsConnection.reset();
    QVERIFY(!list.OrganiseItems(true));
    QVERIFY(list.IsEmpty());

    const auto errors = MessageService::Instance().Errors();
    QCOMPARE(errors.size(), 3);
    QCOMPARE(errors[0].title, QStringLiteral("modGeneral"));
    QCOMPARE(errors[0].text, QStringLiteral("OrganiseItems: Division by zero"));
    QCOMPARE(errors[1].text, QStringLiteral("FetchChattels: Subscript out of range"));
    QVERIFY(errors[2].text.startsWith(QStringLiteral("OrganiseItems: ")));
}

// Runs the tests under a QCoreApplication, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestItemList)
#include "test_item_list.moc"
