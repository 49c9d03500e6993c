/*
 * Checks the main window's details area, meaning the page tree, the HTML scroller and the item
 * form, against an inventory collection written straight into the database. MakeInventory copies
 * the display settings of the System row for collection 0 and the captions of collection 4, so
 * collection 20 shows like a stock inventory, then adds items and photographs and returns their
 * IDs in insert order. Each test sets the shared App() state before it builds the window and opens
 * collection 20. The form and scroller are then checked through WaitUntil with a 20-second limit,
 * because they follow only after events are processed.
 */
#include <QtTest>

#include <QAction>
#include <QImage>

#include "TestHome.h"
#include "Wait.h"
#include "collections/modCollections.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "collections/ItemNavigator.h"
#include "ui/frmMain.h"

namespace {
// A model inventory of `count` locomotives, every third with a photograph.
QList<qint32> MakeInventory(const TestHome& home, int count) {
    Connection& db = App().Db();
    // Collection type 4 matches the CurrentCollectionType the tests set.
    db.Execute(
        "INSERT INTO Collections (ID, CollectionName, CollectionType, DateAdded) "
        "VALUES (20, 'Heritage Locomotives', 4, '20240302')");
    db.Execute(
        "INSERT INTO System (CollectionID, HTMLScroller, NoItems, ShowThumbnails, "
        "ThumbnailX, ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, S_TextColor, "
        "S_BorderColor) SELECT 20, HTMLScroller, NoItems, ShowThumbnails, ThumbnailX, "
        "ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor "
        "FROM System WHERE CollectionID = 0");
    db.Execute(
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT 20, FieldName, Caption FROM Captions WHERE CollectionID = 4");
    // The scroller is to show these two fields, in this order.
    db.Execute(
        "INSERT INTO HTMLFields (CollectionID, FieldName, OrderBy) VALUES "
        "(20, 'InventoryNumber', 1), (20, 'GeneralNotes', 2)");
    QImage picture(300, 200, QImage::Format_RGB32);
    QList<qint32> ids;
    for (int i = 1; i <= count; ++i) {
        db.Execute(
            "INSERT INTO Items (CollectionID, Title, InventoryNumber, GeneralNotes) "
            "VALUES (20, ?, ?, 'Preserved')",
            {QString("Class %1 No. %2").arg(i % 7).arg(4400 + i),
             QString("HL-%1").arg(i, 3, 10, QChar('0'))});
        // Read straight after each insert so ids follows the order of insertion.
        ids << static_cast<qint32>(db.LastInsertId());
        // Every third item gets a default photograph, 10 of 30, each with its own hue: i = 3 gives
        // 111 degrees.
        if (i % 3 == 0) {
            picture.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
            const QString path = home.Path() + QString("/photo%1.png").arg(i);
            picture.save(path);
            db.Execute(
                "INSERT INTO Photographs (ChattelID, Title, Path, DefaultPhoto) "
                "VALUES (?, 'Side', ?, 1)",
                {ids.last(), path});
        }
    }
    return ids;
}

qint32 FormItem(frmMain& main) {
    const CItem* item = main.ItemForm()->GetCurrentChattel();
    // 0 stands for a form with no item.
    return item ? item->ID() : 0;
}
}  // namespace

class TestDetailsArea : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openCollectionShowsPageAndForm();
    void screenshotOfALargeCollection();
};

void TestDetailsArea::openCollectionShowsPageAndForm() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    App().ScreenWidthClass = 1280;
    App().UseHTMLDisplay = true;
    App().CurrentCollectionType = 4;
    MakeInventory(home, 30);
    frmMain main;
    main.resize(1400, 900);
    main.show();
    main.activateWindow();
    OpenCollection(20);

    // The first page is shown and its first item is in the form.
    QCOMPARE(main.CurrentView(), frmMain::DetailsView);
    // Thirty items make two page keys.
    QCOMPARE(main.Navigator()->Keys(), QStringList({"P000001000025", "P000026000030"}));
    // The list's items are looked up with 1 for the first one, so 26 is the first item of the
    // second page.
    const qint32 first = ItemList().Item(1).ItemID;
    QVERIFY(WaitUntil([&] { return FormItem(main) == first; }, 20000));
    QVERIFY(WaitUntil([&] { return main.Scroller()->SelectedItem() == first; }, 20000));

    // Another page through the tree: its first item follows into the form.
    main.Navigator()->setCurrentIndex(main.Navigator()->PageIndex(1));
    const qint32 twentySixth = ItemList().Item(26).ItemID;
    QVERIFY(WaitUntil([&] { return FormItem(main) == twentySixth; }, 20000));

    // Choosing a block loads that item.
    const qint32 last = ItemList().Item(30).ItemID;
    main.Scroller()->ForceChooseItem(last, true);
    QVERIFY(WaitUntil([&] { return FormItem(main) == last; }, 20000));

    if (qEnvironmentVariableIsSet("GM_SCREENSHOT_DIR")) {
        // Pump gives the window time to finish painting before the picture is taken.
        Pump(1500);
        main.grab().save(qEnvironmentVariable("GM_SCREENSHOT_DIR") + "/details.png");
    }

    // Deleting the current item rebuilds the list without it.
    MessageService::Instance().QueueAnswer("Yes");
    MessageService::Instance().QueueAnswer("OK");
    main.Dispatch("mnuFileDeleteItem");
    QCOMPARE(ItemList().Count(), 29);
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Items WHERE ID = ?", {last}).toInt(), 0);
    // With the deleted item gone, the form goes back to the first item of the list.
    QVERIFY(WaitUntil([&] { return FormItem(main) == first; }, 20000));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// Only for looking at: writes the main window with a 300-item collection.
void TestDetailsArea::screenshotOfALargeCollection() {
    if (!qEnvironmentVariableIsSet("GM_SCREENSHOT_DIR")) {
        QSKIP("set GM_SCREENSHOT_DIR to write the picture");
    }
    TestHome home;
    HomeFolder::LayResources(home.Path());
    App().ScreenWidthClass = 1280;
    App().UseHTMLDisplay = true;
    App().CurrentCollectionType = 4;
    MakeInventory(home, 300);
    frmMain main;
    main.resize(1400, 900);
    main.show();
    main.activateWindow();
    OpenCollection(20);
    Pump(2500);
    main.grab().save(qEnvironmentVariable("GM_SCREENSHOT_DIR") + "/large.png");
}

QTEST_MAIN(TestDetailsArea)
#include "test_ui_details_area.moc"
