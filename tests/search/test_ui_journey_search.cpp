/*
 * Runs whole user journeys through the main window: narrowing and clearing the list with the
 * filter dialog, finding items with the criteria search and the free-text search, and opening a
 * match from each grid. It then saves a renamed item and finds it by the new title through free
 * text. The second journey starts the program through StartupSequence on a file with its index
 * removed and its version set back, so the index must be built during startup while progress is
 * shown. Helpers double-click grid rows, look items up by title, check that form and list agree on
 * one item, and queue the free-text prompt's answer before the tool is triggered.
 */
#include <QtTest>

#include <QComboBox>
#include <QTableView>

#include "ControlInput.h"
#include "DatabaseFixtures.h"
#include "MainWindowSteps.h"
#include "TestHome.h"
#include "collections/ItemNavigator.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "search/FreeTextModel.h"
#include "search/frmFilter.h"
#include "search/frmFreeText.h"
#include "search/frmSearch.h"
#include "ui/StartupSequence.h"
#include "widgets/HtmlView.h"

namespace {

// A single click selects the row first, then a double-click lands on the same cell centre in
// column 1.
void DoubleClickRow(QTableView* view, int row) {
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// Scalar gives a null value when no item has that title and toInt turns it into 0, so a misspelt
// title gives id 0 rather than an error.
qint32 ItemId(const QString& title) {
    return App().Db().Scalar("SELECT ID FROM Items WHERE Title = ?", {title}).toInt();
}

// True only when the item form shows that item and the scroller has it selected; the null check
// comes first so ID is not called while the form holds no item.
bool Chosen(frmMain& main, qint32 id) {
    return main.ItemForm()->GetCurrentChattel() &&
           main.ItemForm()->GetCurrentChattel()->ID() == id &&
           main.Scroller()->SelectedItem() == id;
}

// The free-text search asked for through the main window's tool; its grid,
// once shown.
frmFreeText* FreeText(frmMain& main, const QString& text) {
    // The answer has to be queued before the trigger, since the tool prompts while it runs. Shown
    // gives null when no grid appears, as happens when nothing matches.
    MessageService::Instance().QueueAnswer(text);
    main.findChild<QAction*>("btnTextualSearch")->trigger();
    return Shown<frmFreeText>("frmFreeText");
}

}  // namespace

// A collector with two pages of engines narrows the list by maker, clears
// it, finds an engine on the second page by its title and by a word of its
// notes, opens it each time, renames it on its form and finds it by the
// new name. One with a file from before the search index starts the
// program, sees the index built, and finds an item through it.
class TestSearchJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterSearchAndOpen();
    void olderFileIndexedAtStart();
};

void TestSearchJourney::filterSearchAndOpen() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    QList<std::pair<QString, QString>> items;
    // Twenty-nine numbered engines plus one more make thirty items; the zero-padded numbers keep
    // the titles in number order.
    for (int i = 1; i <= 29; ++i) {
        items.append({QString("Loco %1").arg(i, 3, 10, QChar('0')), QString("N%1").arg(i)});
    }
    items.append(std::pair<QString, QString>{"Zephyr Scotsman", "Z1"});
    MakeInventory(21, "Regions", items);
    App().Db().Execute("INSERT INTO Artists (CollectionID, Name) VALUES (21, 'Hornby')");
    const qint32 hornby = static_cast<qint32>(App().Db().LastInsertId());
    // Three items get the maker, so the filter below must leave exactly three.
    App().Db().Execute(
        "UPDATE Items SET Artist = ? WHERE Title IN ('Loco 003', 'Loco 007', 'Zephyr Scotsman')",
        {hornby});
    // Only Loco 004's notes hold the word, so the free-text search must find it in the notes
    // column and nowhere else.
    App().Db().Execute(
        "UPDATE Items SET GeneralNotes = 'Bought from an ÖLZUG dealer' WHERE Title = 'Loco 004'");
    App().CurrentFilter = std::make_unique<CFilter>();
    frmMain main;
    main.resize(1280, 900);
    main.show();
    main.activateWindow();
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    QCOMPARE(ItemList().Count(), 30);

    // Filter by maker: the list, the page header and the title say so.
    main.findChild<QAction*>("btnFilter")->trigger();
    auto* filter = Shown<frmFilter>("frmFilter");
    QVERIFY(filter);
    auto* makers = Control<QComboBox>(filter, "cmbArtist");
    makers->setCurrentIndex(makers->findText("Hornby"));
    Click(filter, "cmdOK");
    QVERIFY(WaitUntil([&] { return ItemList().Count() == 3; }));
    // The header is polled on its own, since the list count passing says nothing about the page
    // text having been rewritten yet.
    QVERIFY(
        WaitUntil([&] { return main.Scroller()->PageHtml().contains("(3 items - filtered)"); }));
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Inventories [Regions - Filtered]"));

    // Clear it.
    main.findChild<QAction*>("btnFilter")->trigger();
    filter = Shown<frmFilter>("frmFilter");
    QVERIFY(filter);
    // Clear All followed by OK must remove the filter from the list, the title and the header
    // alike.
    Click(filter, "cmdClearAll");
    Click(filter, "cmdOK");
    QVERIFY(WaitUntil([&] { return ItemList().Count() == 30; }));
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Inventories [Regions]"));
    QVERIFY(!main.Scroller()->PageHtml().contains("filtered"));

    // Search by criteria and open the match on the second page.
    main.findChild<QAction*>("btnSearch")->trigger();
    auto* search = Shown<frmSearch>("frmSearch");
    QVERIFY(search);
    // Upper case is typed against a mixed-case title, so the criteria search must match across
    // case and find only the last engine.
    Type(search, "txtTitle", "SCOTSMAN");
    Click(search, "cmdSearch");
    QTableView* list = Control<QTableView>(search, "lstItems");
    QCOMPARE(list->model()->rowCount(), 1);
    const qint32 zephyr = ItemId("Zephyr Scotsman");
    DoubleClickRow(list, 0);
    // Opening a match hides the search window; the main window must then select that item and show
    // the page holding it, with the list still at thirty.
    QVERIFY(!search->isVisible());
    QVERIFY(WaitUntil([&] { return Chosen(main, zephyr); }));
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000026000030"));
    QCOMPARE(ItemList().Count(), 30);

    // Free-text search, and open from the grid.
    MessageService::Instance().QueueAnswer("ölzug");
    main.findChild<QAction*>("btnTextualSearch")->trigger();
    auto* text = Shown<frmFreeText>("frmFreeText");
    QVERIFY(text);
    QCOMPARE(text->windowTitle(), QString("Textual Search - (ÖLZUG)"));
    QCOMPARE(text->Model()->rowCount(), 1);
    QVERIFY(text->Model()->IsMarked(0, 3));  // the notes
    const qint32 loco4 = ItemId("Loco 004");
    DoubleClickRow(Control<QTableView>(text, "Grid1"), 0);
    QVERIFY(WaitUntil([&] { return Chosen(main, loco4); }));
    // After the double-click the main window selects Loco 004 on the first page and no free-text
    // grid is left shown.
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000001000025"));
    QVERIFY(!Shown<frmFreeText>("frmFreeText"));

    // Renamed on its form and saved, it is found by its new name alone.
    main.activateWindow();
    uscItemForm* form = main.ItemForm();
    QVERIFY(WaitUntil([&] { return form->IsIdle(); }));
    QVERIFY(TypeInto(form->ItemWB(), uscItemForm::kDetailFrame, "f_title", "Ölzug Pullman"));
    QAction* apply = main.findChild<QAction*>("btnApply");
    QVERIFY(WaitUntil([&] { return apply->isEnabled() && form->IsIdle(); }));
    apply->trigger();
    // Apply turning disabled again is taken as the sign that the edit was saved.
    QVERIFY(WaitUntil([&] { return !apply->isEnabled(); }));
    // Another word of the new title, in lower case, must find the item through its title column
    // alone.
    text = FreeText(main, "pullman");
    QVERIFY(text);
    QCOMPARE(text->Model()->rowCount(), 1);
    QVERIFY(text->Model()->IsMarked(0, 1));  // the title
    QCOMPARE(text->Model()->data(text->Model()->index(0, 0)).toInt(), loco4);
    text->close();
    // The old title must no longer be found: no grid is shown and the last message reports no
    // match.
    QVERIFY(!FreeText(main, "loco 004"));
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("No matching items were found."));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestSearchJourney::olderFileIndexedAtStart() {
    TestHome home(false);
    MakeDatabase(home.DatabasePath(), 3000);
    // Moves all items to collection 21 with captions copied from collection 4 and gives one item
    // history notes with an apostrophe and an ampersand. It also drops the index table and its
    // three triggers and sets the version back to 1, so startup has to rebuild them.
    Tamper(
        home.DatabasePath(),
        "INSERT INTO Collections (ID, CollectionName, CollectionType) VALUES (21, 'Regions', 4); "
        "INSERT INTO System (CollectionID, NoItems, SubTitleField) VALUES (21, 25, ''); "
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT 21, FieldName, Caption FROM Captions WHERE CollectionID = 4; "
        "UPDATE Items SET CollectionID = 21; "
        "UPDATE Items SET HistoryNotes = 'Rebuilt by O''Brien & Söhne' WHERE ID = 2024; "
        "DROP TRIGGER ItemText_Insert; DROP TRIGGER ItemText_Update; "
        "DROP TRIGGER ItemText_Delete; DROP TABLE ItemText; PRAGMA user_version = 1;");
    StartupSequence startup;
    startup.SetScreenWidth(1280);
    // Startup with no arguments must run to the end, building the index on the way; progress must
    // be shown more than once, end at 100, and its window must be gone.
    QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
    QVERIFY(startup.UpgradeProgressShown().size() > 1);
    QCOMPARE(startup.UpgradeProgressShown().last(), 100);
    QVERIFY(!Shown<QWidget>("frmUpgrading"));
    frmMain& main = *startup.MainWindow();
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    // The term mixes case and holds an apostrophe and an ampersand, yet must match only item 2024
    // through the rebuilt index.
    frmFreeText* text = FreeText(main, "o'brien & SÖHNE");
    QVERIFY(text);
    QCOMPARE(text->Model()->rowCount(), 1);
    QCOMPARE(text->Model()->data(text->Model()->index(0, 0)).toInt(), 2024);
    QVERIFY(text->Model()->IsMarked(0, 9));  // the history notes
    text->close();
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestSearchJourney)
#include "test_ui_journey_search.moc"
