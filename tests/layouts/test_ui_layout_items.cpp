/*
 * Drives the Layout Items window (frmLayoutItems) through its own controls and checks its two
 * lists: candidates are the chosen inventory's items not yet on the layout, and members are the
 * layout's items. Each test starts with a TestHome, builds inventories and items with
 * MakeInventory and AddItem, and calls SetOwner with a layout item before reading the lists.
 * Candidates and Members return the visible text of the two models in display order, so every
 * comparison also checks sorting. Confirmations are answered ahead of time through
 * MessageService::QueueAnswer. cleanup deletes leftover windows and restores the C locale, so one
 * test or data row cannot affect the next.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ControlInput.h"
#include "LinkedFixture.h"
#include "MainWindowSteps.h"
#include "TestHome.h"
#include "Wait.h"
#include "Windows.h"
#include "collections/frmCollection.h"
#include "collections/frmNewItem.h"
#include "core/MessageService.h"
#include "layouts/frmLayoutItems.h"

namespace {
// The inventory whose items act as layouts: AddItem(kLayouts, ...) returns the ID that SetOwner
// takes.
constexpr qint32 kLayouts = 14;
constexpr qint32 kCoaches = 40;  // model inventories, listed by name
constexpr qint32 kEngines = 41;

QPushButton* Button(QWidget* w, const char* name) {
    return Control<QPushButton>(w, name);
}

// Text of the candidate rows in the order shown, so a list comparison checks both content and sort
// order.
QStringList Candidates(frmLayoutItems& w) {
    return Column(w.Candidates());
}
QStringList Members(frmLayoutItems& w) {
    return Column(w.Members());
}
}  // namespace

// The Layout Items window driven through its controls.
class TestUiLayoutItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and after each data row. Deleting windows left open, such as
    // frmNewItem or frmCollection, and resetting the locale keeps one row's windows and date
    // format out of the next.
    void cleanup() {
        DeleteTopLevelWindows();
        QLocale::setDefault(QLocale::c());
    }
    void membersMoveBetweenLists();
    void columnsFollowTheChosenInventory_data();
    void columnsFollowTheChosenInventory();
    void withoutModelInventories();
    void newItemAndNewInventory();
};

void TestUiLayoutItems::membersMoveBetweenLists() {
    TestHome home;
    MakeInventory(kEngines, "Engines");
    MakeInventory(kCoaches, "Coaches");
    // Two layouts, so the test can show that membership is per layout; only `layout` is opened in
    // the window.
    const qint32 layout = AddItem(kLayouts, "Summerfield Junction");
    const qint32 other = AddItem(kLayouts, "Other layout");
    AddItem(kCoaches, "Composite");
    AddItem(kCoaches, "Brake third");
    AddItem(kCoaches, "Auto-trailer");
    const qint32 tank = AddItem(kEngines, "Pannier tank");
    // On another layout too: that does not keep it off this one.
    App().Db().Execute("INSERT INTO LayoutItems (LayoutID, ItemID) VALUES (?, ?)", {other, tank});

    frmLayoutItems w;
    w.SetOwner(layout);
    w.show();
    auto* combo = Control<QComboBox>(&w, "cmbCollections");
    QCOMPARE(w.windowTitle(), QString("Layout Items"));
    // Engines was created first, yet Coaches is current: the inventories are listed by name and
    // the first one is chosen.
    QCOMPARE(combo->currentText(), QString("Coaches"));
    // Sorted by title, not by insertion order: Composite, Brake third and Auto-trailer were added
    // in that order.
    QCOMPARE(Candidates(w), QStringList({"Auto-trailer", "Brake third", "Composite"}));
    QVERIFY(Members(w).isEmpty());
    // Nothing chosen: add and remove stay off.
    QVERIFY(!Button(&w, "cmdAdd")->isEnabled());
    // Add all needs candidates but no selection, so it is the only enabled button at this point.
    QVERIFY(Button(&w, "cmdAddAll")->isEnabled());
    QVERIFY(!Button(&w, "cmdRemove")->isEnabled());
    QVERIFY(!Button(&w, "cmdRemoveAll")->isEnabled());

    auto* notAdded = Control<QTableView>(&w, "lstNotAdded");
    auto* added = Control<QTableView>(&w, "lstAdded");
    QVERIFY(ClickRow(notAdded, "Brake third"));
    Click(&w, "cmdAdd");
    QCOMPARE(Candidates(w), QStringList({"Auto-trailer", "Composite"}));
    QCOMPARE(Members(w), QStringList({"Brake third"}));
    // The member key text is "C" followed by the numeric key; for example, key 12 shows as "C12".
    QCOMPARE(w.Members()->KeyText(0), QString("C%1").arg(w.Members()->Key(0)));

    // Letters do not move the drop-down; the arrow keys do, and only the
    // candidates change.
    combo->setFocus();
    // E could match Engines by its first letter, and End or PageDown could jump to the last entry.
    // The test pins all three keys to leaving Coaches chosen.
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_End, Qt::Key_PageDown}) {
        QTest::keyClick(combo, key);
        QCOMPARE(combo->currentText(), QString("Coaches"));
    }
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QString("Engines"));
    QCOMPARE(Candidates(w), QStringList({"Pannier tank"}));
    // Brake third is still a member after the switch, because the member list covers the whole
    // layout and not only the chosen inventory.
    QCOMPARE(Members(w), QStringList({"Brake third"}));

    // Add all moves only the chosen inventory's candidates, here just Pannier tank. That empties
    // the candidate list and turns off both add buttons.
    Click(&w, "cmdAddAll");
    QVERIFY(Candidates(w).isEmpty());
    QVERIFY(!Button(&w, "cmdAdd")->isEnabled());
    QVERIFY(!Button(&w, "cmdAddAll")->isEnabled());
    // Members from both inventories are listed together, sorted by title.
    QCOMPARE(Members(w), QStringList({"Brake third", "Pannier tank"}));

    // Switching back to Coaches means the removed Brake third reappears among its own inventory's
    // candidates.
    QTest::keyClick(combo, Qt::Key_Up);
    QVERIFY(ClickRow(added, "Brake third"));
    Click(&w, "cmdRemove");
    // The removed item is back in its sorted place between Auto-trailer and Composite.
    QCOMPARE(Candidates(w), QStringList({"Auto-trailer", "Brake third", "Composite"}));
    QCOMPARE(Members(w), QStringList({"Pannier tank"}));

    // Remove all asks first; "No" keeps everything.
    MessageService::Instance().QueueAnswer("No");
    Click(&w, "cmdRemoveAll");
    // The question was asked under the title "Confirmation", and the queued "No" answered it.
    QCOMPARE(MessageService::Instance().History().last().title, QString("Confirmation"));
    QCOMPARE(Members(w), QStringList({"Pannier tank"}));
    // "Yes" clears the members of the inventory not chosen as well, and
    // leaves the other layout alone.
    MessageService::Instance().QueueAnswer("Yes");
    Click(&w, "cmdRemoveAll");
    QVERIFY(Members(w).isEmpty());
    QCOMPARE(
        App().Db().Scalar("SELECT COUNT(*) FROM LayoutItems WHERE LayoutID = ?", {layout}).toInt(),
        0);
    // One row is left in the whole table: the Pannier tank link to the other layout, inserted at
    // the start.
    QCOMPARE(Count("SELECT COUNT(*) FROM LayoutItems"), 1);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// One stored date, "19590401", and the text the date column must show for it in each locale.
void TestUiLayoutItems::columnsFollowTheChosenInventory_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::newRow("en_GB") << "en_GB"
                           << "01/04/1959";
    QTest::newRow("en_US") << "en_US"
                           << "4/1/1959";
    QTest::newRow("de_DE") << "de_DE"
                           << "01.04.1959";
}

void TestUiLayoutItems::columnsFollowTheChosenInventory() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    TestHome home;
    // Set before the window is built, so the date column is formatted in this locale.
    QLocale::setDefault(QLocale(locale));
    MakeInventory(kCoaches, "Coaches");
    MakeInventory(kEngines, "Engines");
    Connection& db = App().Db();
    // Renames the InventoryNumber caption for Coaches only; heading 2 must pick it up, so the
    // headings come from the chosen inventory's captions.
    db.Execute(
        "UPDATE Captions SET Caption = 'Running number' WHERE CollectionID = ? AND "
        "FieldName = 'InventoryNumber'",
        {kCoaches});
    // Category 6 is given to the coach through AddItem's last argument, so column 4 must show the
    // category name "Corridor".
    db.Execute("INSERT INTO Category (ID, CollectionID, Category) VALUES (6, ?, 'Corridor')",
               {kCoaches});
    const qint32 layout = AddItem(kLayouts, "Summerfield Junction");
    // The padded title must appear trimmed, as "Composite".
    const qint32 coach = AddItem(kCoaches, "  Composite  ", "19590401", 6);
    db.Execute("UPDATE Items SET InventoryNumber = 'W7001W' WHERE ID = ?", {coach});

    frmLayoutItems w;
    w.SetOwner(layout);
    const QStringList headings = Headings(w.Candidates());
    QCOMPARE(headings.size(), 13);
    QCOMPARE(headings.at(2), QString("Running number"));
    // Columns 0, 2, 3 and 4 hold the title, running number, date and category; column 1 is not
    // checked.
    const QStringList row{Column(w.Candidates(), 0).value(0), Column(w.Candidates(), 2).value(0),
                          Column(w.Candidates(), 3).value(0), Column(w.Candidates(), 4).value(0)};
    QCOMPARE(row, QStringList({"Composite", "W7001W", date, "Corridor"}));
}

void TestUiLayoutItems::withoutModelInventories() {
    TestHome home;
    // This inventory is not offered by the drop-down, so the window opens with nothing chosen.
    MakeInventory(50, "Spotting log", {}, 3);
    const qint32 layout = AddItem(kLayouts, "Summerfield Junction");
    frmLayoutItems w;
    w.SetOwner(layout);
    QCOMPARE(Control<QComboBox>(&w, "cmbCollections")->count(), 0);
    // With no inventory chosen there is nothing to add and no inventory to create an item in; only
    // New Inventory stays enabled.
    for (const char* name : {"cmdAddItem", "cmdAdd", "cmdAddAll"}) {
        QVERIFY2(!Button(&w, name)->isEnabled(), name);
    }
    QVERIFY(Button(&w, "cmdNewInventory")->isEnabled());
}

void TestUiLayoutItems::newItemAndNewInventory() {
    TestHome home;
    MakeInventory(kCoaches, "Coaches");
    const qint32 layout = AddItem(kLayouts, "Summerfield Junction");
    frmLayoutItems w;
    w.SetOwner(layout);
    w.show();

    // The new-item form is created as a child of w, which is why findChild can find it.
    Click(&w, "cmdAddItem");
    auto* newItem = w.findChild<frmNewItem*>();
    QVERIFY(newItem && newItem->isVisible());
    Type(newItem, "txtTitle", "Sleeping car");
    Click(newItem, "cmbOK");
    // The new item is stored in the inventory chosen in the drop-down, Coaches, and then shows up
    // as its only candidate.
    QVERIFY(WaitUntil([&] { return Candidates(w) == QStringList({"Sleeping car"}); }));
    QCOMPARE(
        App().Db().Scalar("SELECT CollectionID FROM Items WHERE Title = 'Sleeping car'").toInt(),
        kCoaches);

    Click(&w, "cmdNewInventory");
    auto* collection = w.findChild<frmCollection*>();
    QVERIFY(collection && collection->isVisible());
    // The title shows the collection form opened to add an inventory, not to edit one.
    QCOMPARE(collection->windowTitle(), QString("Add Model Inventory"));
    Type(collection, "txtCollectionName", "Wagons");
    Click(collection, "cmdApply");
    auto* combo = Control<QComboBox>(&w, "cmbCollections");
    // The drop-down grows to two entries, with Wagons after Coaches in name order.
    QVERIFY(WaitUntil([&] { return combo->count() == 2; }));
    QCOMPARE(combo->itemText(1), QString("Wagons"));
    // The inventory chosen before stays chosen.
    QCOMPARE(combo->currentText(), QString("Coaches"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestUiLayoutItems)
#include "test_ui_layout_items.moc"
