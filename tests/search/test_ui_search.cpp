/*
 * Checks the criteria search and free-text search windows against a small inventory built by
 * Fixture. It covers which items each set of criteria lists, how dates are read in the user's
 * locale, how valuations turn into rows, and when a double-clicked match may open. It also checks
 * that free text looks in every field with only the found cell marked, and how the text prompt's
 * answers are handled. Each test builds its own Fixture, which leaves collection 20 current with
 * an empty filter. Message boxes and prompts go through MessageService, so answers are queued
 * before the step that asks; cleanup restores the default locale after each test.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ControlInput.h"
#include "MainWindowSteps.h"
#include "TestHome.h"
#include "core/MessageService.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "search/FreeTextModel.h"
#include "search/FreeTextSearch.h"
#include "search/SearchResultModel.h"
#include "search/frmFreeText.h"
#include "search/frmSearch.h"

namespace {

// Table and column are put into the SQL text by arg while the collection and name are bound as
// parameters; returns the new row's key.
qint32 AddLookup(const QString& table, const QString& column, qint32 collection,
                 const QString& name) {
    App().Db().Execute(
        QStringLiteral("INSERT INTO %1 (CollectionID, %2) VALUES (?, ?)").arg(table, column),
        {collection, name});
    return static_cast<qint32>(App().Db().LastInsertId());
}

// Each extra field adds one column with a bound placeholder, in the map's key order; an empty map
// inserts only the collection and title.
qint32 AddItem(qint32 collection, const QString& title, const QVariantMap& fields = {}) {
    QStringList columns{"CollectionID", "Title"};
    QVariantList values{collection, title};
    QStringList marks{"?", "?"};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        columns << it.key();
        values << it.value();
        marks << "?";
    }
    App().Db().Execute(QStringLiteral("INSERT INTO Items (%1) VALUES (%2)")
                           .arg(columns.join(", "), marks.join(", ")),
                       values);
    return static_cast<qint32>(App().Db().LastInsertId());
}

// The present flag is stored as 1 or 0; in the valuations test only rows with it set count as
// current values.
void AddValuation(qint32 item, double amount, bool present) {
    App().Db().Execute(
        "INSERT INTO ValuationHistory (ChattelID, Amount, ValuationPresent) VALUES (?, ?, ?)",
        {item, amount, present ? 1 : 0});
}

// Used by Fixture and again mid-test to switch the collection type.
void UseCollection(qint32 id, int type) {
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = type;
    App().CurrentFilter = std::make_unique<CFilter>();
}

// Reads every row of one column as display text, in the model's current order, so sorting shows up
// in the list returned.
QStringList Column(const QAbstractItemModel* model, int column) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, column).data().toString();
    }
    return texts;
}

QTableView* List(QWidget* window, const char* name) {
    return Control<QTableView>(window, name);
}

// Clicks once to select, then double-clicks the same cell centre in column 1.
void DoubleClickRow(QTableView* view, int row) {
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// An inventory with makers, dates, numbers and valuations.
struct Fixture {
    // Makers differ by collection so lists can show that only collection 20's is offered. The
    // items cover an apostrophe, % in a title, _ in a number, an upper-case umlaut and a blank
    // date, and one item lives in collection 21. The first item has two current valuations and one
    // old one, and the umlaut item has one current valuation of 5000.
    Fixture() {
        MakeInventory(20, "Big Four", {}, 4);
        hornby = AddLookup("Artists", "Name", 20, "Hornby");
        AddLookup("Artists", "Name", 21, "Elsewhere");
        obrien =
            AddItem(20, "O'Brien Tank",
                    {{"InventoryNumber", "N-1"}, {"OriginalDate", "20050115"}, {"Artist", hornby}});
        scale =
            AddItem(20, "100% Scale", {{"InventoryNumber", "N_2"}, {"OriginalDate", "20050320"}});
        zug =
            AddItem(20, "ÖLZUG Express",
                    {{"InventoryNumber", "X-3"}, {"OriginalDate", "20060101"}, {"Artist", hornby}});
        blank = AddItem(20, "Mallard", {{"InventoryNumber", "N-4"}, {"OriginalDate", " "}});
        AddItem(21, "Mallard of elsewhere");
        AddValuation(obrien, 150.5, true);
        AddValuation(obrien, 90, true);
        AddValuation(obrien, 120, false);
        AddValuation(zug, 5000, true);
        UseCollection(20, 4);
    }
    // Members are built before the constructor body runs, so the test home exists before the
    // inserts above.
    TestHome home;
    // Keys of the fixture's rows, left at 0 until the constructor fills them.
    qint32 hornby = 0, obrien = 0, scale = 0, zug = 0, blank = 0;
};

}  // namespace

class TestUiSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test so a locale set by a data row does not leak into the next one.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void criteriaNarrowTheList_data();
    void criteriaNarrowTheList();
    void dateRangeInTheUsersOrder_data();
    void dateRangeInTheUsersOrder();
    void valuationsListEachCurrentValue();
    void openingAMatchOnlyWhenListed();
    void freeTextLooksInEveryField();
    void freeTextMarksWhatItFound();
    void freeTextPromptAnswers();
};

// Each row gives the title, number, maker and from date to type and the titles expected, in result
// order; an empty text leaves its box blank and (all) leaves the maker open.
void TestUiSearch::criteriaNarrowTheList_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("listed");
    const QStringList all = {"100% Scale", "Mallard", "O'Brien Tank", "ÖLZUG Express"};
    QTest::newRow("nothing: all by title") << ""
                                           << ""
                                           << "(all)"
                                           << "" << all;
    // A from date alone must not narrow the list: all four items stay, the blank-dated one
    // included.
    QTest::newRow("only a from date") << ""
                                      << ""
                                      << "(all)"
                                      << "01/01/2006" << all;
    QTest::newRow("apostrophe") << "o'BRIEN"
                                << ""
                                << "(all)"
                                << "" << QStringList{"O'Brien Tank"};
    // % and _ are matched as the characters typed, not as wildcards, so each finds only the one
    // item that holds it.
    QTest::newRow("percent as typed") << "%"
                                      << ""
                                      << "(all)"
                                      << "" << QStringList{"100% Scale"};
    QTest::newRow("underscore as typed") << ""
                                         << "_"
                                         << "(all)"
                                         << "" << QStringList{"100% Scale"};
    QTest::newRow("umlaut any case") << "ölzug"
                                     << ""
                                     << "(all)"
                                     << "" << QStringList{"ÖLZUG Express"};
    QTest::newRow("maker") << ""
                           << ""
                           << "Hornby"
                           << "" << QStringList{"O'Brien Tank", "ÖLZUG Express"};
    // n- matches the numbers N-1 and N-4, but only the first of those items also has the maker.
    QTest::newRow("maker and number") << ""
                                      << "n-"
                                      << "Hornby"
                                      << "" << QStringList{"O'Brien Tank"};
}

// All three boxes are typed in every row, even when empty, and then the maker is chosen; the title
// column and the count label must both agree with the expected list.
void TestUiSearch::criteriaNarrowTheList() {
    QFETCH(QString, title);
    QFETCH(QString, number);
    QFETCH(QString, maker);
    QFETCH(QString, from);
    QFETCH(QStringList, listed);
    Fixture f;
    frmSearch window;
    window.show();
    QCOMPARE(window.windowTitle(), QString("Search and Reporting"));
    Type(&window, "txtTitle", title);
    Type(&window, "txtInventNo", number);
    Type(&window, "txtDateFrom", from);
    auto* makers = Control<QComboBox>(&window, "cmbArtist");
    QCOMPARE(makers->itemText(1), QString("Hornby"));  // no "(not assigned)", no other collection
    QCOMPARE(makers->count(), 2);
    makers->setCurrentIndex(makers->findText(maker));
    Click(&window, "cmdSearch");
    QCOMPARE(Column(window.Results(), SearchResultModel::Title), listed);
    QCOMPARE(Control<QLabel>(&window, "lblCount")->text(),
             QString("Number of items found - %1").arg(listed.size()));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiSearch::dateRangeInTheUsersOrder_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en_GB") << "en_GB"
                           << "01/02/2005"
                           << "31/12/2005"
                           << "20/03/2005";
    QTest::newRow("en_US") << "en_US"
                           << "2/1/2005"
                           << "12/31/2005"
                           << "3/20/2005";
    QTest::newRow("de_DE") << "de_DE"
                           << "01.02.2005"
                           << "31.12.2005"
                           << "20.03.2005";
}

// Both ends give a range of stored dates, blank dates left out; a box that
// holds no date stops the search and says which.
void TestUiSearch::dateRangeInTheUsersOrder() {
    QFETCH(QString, locale);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shown);
    Fixture f;
    // Set before the window is built so its date boxes read and show dates in that locale.
    QLocale::setDefault(QLocale(locale));
    frmSearch window;
    window.show();
    Type(&window, "txtDateFrom", from);
    Type(&window, "txtDateTo", to);
    Click(&window, "cmdSearch");
    // Only the item dated 20050320 lies in the range; the 2006 item and the blank date are left
    // out.
    QCOMPARE(Column(window.Results(), SearchResultModel::Title), QStringList{"100% Scale"});
    QCOMPARE(Column(window.Results(), SearchResultModel::OriginalDate), QStringList{shown});
    // The ID column shows the key zero-padded to six digits.
    QCOMPARE(Column(window.Results(), SearchResultModel::ItemID),
             QStringList{QString("%1").arg(f.scale, 6, 10, QChar('0'))});

    // An impossible date in the to box must stop the search with a message naming that box, and
    // the earlier results stay.
    Type(&window, "txtDateTo", "31.31.31");
    MessageService::Instance().QueueAnswer("OK");
    Click(&window, "cmdSearch");
    const auto& last = MessageService::Instance().History().last();
    QCOMPARE(last.title, QString("Input Error"));
    QCOMPARE(last.text, QString("Original Date to - Invalid date format."));
    QCOMPARE(window.Results()->rowCount(), 1);
    // Letters cannot be typed into a date box at all.
    Type(&window, "txtDateFrom", "May 2005");
    QCOMPARE(Control<QLineEdit>(&window, "txtDateFrom")->text(), QString("2005"));
}

void TestUiSearch::valuationsListEachCurrentValue() {
    Fixture f;
    frmSearch window;
    window.show();
    auto* include = Control<QCheckBox>(&window, "chkIncludeValuation");
    QVERIFY(include->isEnabled());
    // The amount boxes stay disabled until valuations are included.
    QVERIFY(!Control<QLineEdit>(&window, "txtAmountLower")->isEnabled());
    Click(&window, "cmdSearch");
    // Without valuations each item is one row whose value column reads (not included).
    QCOMPARE(Column(window.Results(), SearchResultModel::Value).first(), QString("(not included)"));

    include->click();
    // The lower bound is inclusive: the current 90 and 150.50 both appear, as two rows for one
    // item.
    Type(&window, "txtAmountLower", "90");
    Type(&window, "txtAmountUpper", "200");
    Click(&window, "cmdSearch");
    // One row per current valuation in range; the old valuation of 120 and
    // the 5000 are out.
    QCOMPARE(Column(window.Results(), SearchResultModel::Title),
             (QStringList{"O'Brien Tank", "O'Brien Tank"}));
    const QStringList values = Column(window.Results(), SearchResultModel::Value);
    QVERIFY(values.contains(Money::FromWhole(90).Format()));
    // This must format the same as the 150.5 valuation; comparing formatted text keeps the check
    // independent of how money is shown.
    QVERIFY(values.contains(Money::FromUnits(1505000).Format()));
    // A blank upper bound is 0.00: nothing lies between 90 and 0.
    Type(&window, "txtAmountUpper", "");
    Click(&window, "cmdSearch");
    QCOMPARE(window.Results()->rowCount(), 0);

    // Sorting by a heading is done on the list's model.
    include->click();
    Click(&window, "cmdSearch");
    QTableView* list = List(&window, "lstItems");
    list->selectRow(0);  // "100% Scale"
    // Items were inserted in fixture order, so descending keys put the blank-dated item first; the
    // selection follows its item rather than its row.
    list->horizontalHeader()->setSortIndicator(SearchResultModel::ItemID, Qt::DescendingOrder);
    QCOMPARE(Column(window.Results(), SearchResultModel::Title),
             (QStringList{"Mallard", "ÖLZUG Express", "100% Scale", "O'Brien Tank"}));
    QCOMPARE(window.SelectedItems(), QList<qint32>{f.scale});

    // Collections whose items are not valued offer no valuations.
    UseCollection(20, 3);
    frmSearch spotted;
    QVERIFY(!Control<QCheckBox>(&spotted, "chkIncludeValuation")->isEnabled());
}

// A double-click opens a match the main list holds; one the filter hides
// does nothing and the window stays.
void TestUiSearch::openingAMatchOnlyWhenListed() {
    Fixture f;
    App().CurrentFilter->SetArtist(f.hornby);
    // OrganiseItems rebuilds the main list under the maker filter, leaving the two items that have
    // the maker.
    QVERIFY(ItemList().OrganiseItems(false));
    QList<qint32> shown;
    // The callback receives each item the window opens.
    frmSearch* window = frmSearch::Open(nullptr, [&](qint32 id) { shown << id; });
    QVERIFY(window);
    Click(window, "cmdSearch");
    QTableView* list = List(window, "lstItems");
    const QStringList titles = Column(window->Results(), SearchResultModel::Title);
    // The blank-dated item has no maker, so the main list lacks it and the double-click must open
    // nothing.
    DoubleClickRow(list, static_cast<int>(titles.indexOf("Mallard")));
    QVERIFY(shown.isEmpty());
    QVERIFY(window->isVisible());
    DoubleClickRow(list, static_cast<int>(titles.indexOf("ÖLZUG Express")));
    QCOMPARE(shown, QList<qint32>{f.zug});
    QVERIFY(!window->isVisible());
    // Neither the filter nor the list changed.
    QCOMPARE(App().CurrentFilter->ArtistID(), f.hornby);
    QCOMPARE(ItemList().Count(), 2);
    window->close();
}

// Each of the twelve fields is searched, lookup names included, and the
// mark falls on that field's cell alone.
void TestUiSearch::freeTextLooksInEveryField() {
    Fixture f;
    const QStringList& fields = FreeTextSearch::Fields();
    QCOMPARE(fields.size(), 12);
    const QMap<QString, std::pair<QString, QString>> lookups = {
        {"Category", {"Category", "Category"}},
        {"SubCategory", {"SubCategory", "SubCategory"}},
        {"Artist", {"Artists", "Name"}},
        {"Medium", {"Medium", "Medium"}},
        {"Location", {"Location", "Location"}}};
    for (int i = 0; i < fields.size(); ++i) {
        // Each field gets its own text carrying its index, so each search can match exactly one
        // item.
        const QString value = QString("Über<%1>").arg(i);
        QVariant stored = value;
        if (lookups.contains(fields[i])) {
            // For lookup fields the item stores the new lookup key, not the text, so the search
            // must reach the name through the lookup table.
            stored = AddLookup(lookups[fields[i]].first, lookups[fields[i]].second, 20, value);
            // The same name in another collection must not be found.
            AddLookup(lookups[fields[i]].first, lookups[fields[i]].second, 21, value + "x");
        }
        // The Title field's text becomes the title itself; every other item gets a title that no
        // search term matches.
        if (fields[i] == "Title") {
            AddItem(20, value);
        } else {
            AddItem(20, "Item " + QString::number(i), {{fields[i], stored}});
        }
    }
    for (int i = 0; i < fields.size(); ++i) {
        const QList<FreeTextSearch::Row> rows =
            FreeTextSearch::Find(20, QString("über<%1>").arg(i).toUpper());
        QVERIFY2(rows.size() == 1, qPrintable(fields[i]));
        FreeTextModel model;
        model.SetRows(rows, QString("ÜBER<%1>").arg(i));
        int row = 0;
        // Column 0 holds the item ID, so field i shows in column i + 1.
        while (row < model.rowCount() && !model.IsMarked(row, i + 1)) {
            ++row;
        }
        QVERIFY2(row < model.rowCount(), qPrintable(fields[i]));
        // Only the matched field's cell may be marked on that row, across all twelve field
        // columns.
        for (int column = 1; column <= 12; ++column) {
            QVERIFY2(model.IsMarked(row, column) == (column == i + 1), qPrintable(fields[i]));
        }
    }
}

void TestUiSearch::freeTextMarksWhatItFound() {
    Fixture f;
    // The term sits inside other words and in other case: in Railway, in TRAIL and in Lamp's
    // history notes; Sign holds none.
    AddItem(20, "Railway Clock", {{"GeneralNotes", "from the TRAIL shed"}});
    AddItem(20, "Lamp", {{"HistoryNotes", "Ölzug rail depot"}});
    AddItem(20, "Sign");
    // Spaces round the answer are dropped, and the title shows the term upper-cased.
    MessageService::Instance().QueueAnswer("  rail ");
    QList<qint32> shown;
    frmFreeText* window = frmFreeText::Run(nullptr, [&](qint32 id) { shown << id; });
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Textual Search - (RAIL)"));
    FreeTextModel* model = window->Model();
    QCOMPARE(Column(model, 1), (QStringList{"Lamp", "Railway Clock"}));
    // Railway Clock's title and notes are marked red while its unmatched column 2 stays white;
    // column 9 is Lamp's history notes.
    QCOMPARE(model->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(model->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(model->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(model->index(0, 9).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));

    // Select is on once a row is chosen; the filter decides what can open.
    auto* select = Control<QPushButton>(window, "cmdSelect");
    QVERIFY(!select->isEnabled());
    // Once the filter lists only Lamp, Select on Railway Clock must open nothing, while a
    // double-click on Lamp opens it and hides the grid.
    App().CurrentFilter->SetTitle("Lamp");
    QVERIFY(ItemList().OrganiseItems(false));
    QTableView* grid = List(window, "Grid1");
    grid->selectRow(1);
    QVERIFY(select->isEnabled());
    Click(window, "cmdSelect");
    QVERIFY(shown.isEmpty());
    DoubleClickRow(grid, 0);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(App().Db().Scalar("SELECT Title FROM Items WHERE ID = ?", {shown[0]}).toString(),
             QString("Lamp"));
    QVERIFY(!window->isVisible());
}

void TestUiSearch::freeTextPromptAnswers() {
    Fixture f;
    MessageService& messages = MessageService::Instance();
    const auto lastMessage = [&] { return messages.History().last(); };
    // A cancelled prompt returns no window and leaves the prompt as the last message.
    messages.QueueAnswer(MessageService::kCancelled);
    QVERIFY(frmFreeText::Run(nullptr, {}) == nullptr);
    QCOMPARE(lastMessage().kind, MessageService::Kind::Prompt);
    QCOMPARE(lastMessage().title, QString("Textual Search"));
    QCOMPARE(lastMessage().text, QString("Enter a text expression to search for"));

    // Blank text counts as none: a warning is shown, answered with OK, and no window opens.
    messages.QueueAnswer("   ");
    messages.QueueAnswer("OK");
    QVERIFY(frmFreeText::Run(nullptr, {}) == nullptr);
    QCOMPARE(lastMessage().title, QString("Warning"));
    QCOMPARE(lastMessage().text, QString("There was no text expression supplied."));

    // A term that matches nothing opens no window and ends on a no-match message.
    messages.QueueAnswer("nowhere");
    messages.QueueAnswer("OK");
    QVERIFY(frmFreeText::Run(nullptr, {}) == nullptr);
    QCOMPARE(lastMessage().title, QString("Textual Search"));
    QCOMPARE(lastMessage().text, QString("No matching items were found."));

    // A new search with no match keeps the grid and its title.
    messages.QueueAnswer("mallard");
    frmFreeText* window = frmFreeText::Run(nullptr, {});
    QVERIFY(window);
    // A failed new search answers its message and keeps the earlier results and title; the next
    // good search replaces both.
    messages.QueueAnswer("nowhere");
    messages.QueueAnswer("OK");
    Click(window, "cmdNewSearch");
    QCOMPARE(window->windowTitle(), QString("Textual Search - (MALLARD)"));
    QCOMPARE(window->Model()->rowCount(), 1);
    messages.QueueAnswer("o'brien");
    Click(window, "cmdNewSearch");
    QCOMPARE(window->windowTitle(), QString("Textual Search - (O'BRIEN)"));
    QCOMPARE(Column(window->Model(), 1), QStringList{"O'Brien Tank"});
    window->close();
    QVERIFY(messages.Errors().isEmpty());
}

QTEST_MAIN(TestUiSearch)
#include "test_ui_search.moc"
