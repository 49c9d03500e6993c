/*
 * Drives the filter dialog and the main window's filter command through their widgets against a
 * fresh test home. It checks what the dialog shows from the current CFilter, that only OK writes
 * changes back to it, and how the item list, page header and window title follow. Helpers add
 * makers to the Artists table and reset the current collection with an empty filter. Child finds
 * widgets by object name, so every check depends on the dialog's control names. Each slot starts
 * its own TestHome, and the filter is set before each dialog is built, since the checks read what
 * the dialog shows from it.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ControlInput.h"
#include "MainWindowSteps.h"
#include "TestHome.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "display/uscHTMLScroller.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "search/frmFilter.h"

namespace {

// Inserts a maker for the given collection and returns its key from LastInsertId, read straight
// after the insert on the same connection.
qint32 AddMaker(qint32 collection, const QString& name) {
    App().Db().Execute("INSERT INTO Artists (CollectionID, Name) VALUES (?, ?)",
                       {collection, name});
    return static_cast<qint32>(App().Db().LastInsertId());
}

// Makes a collection and type current and replaces whatever filter an earlier step left with a
// new, empty CFilter.
void UseCollection(qint32 id, int type) {
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = type;
    App().CurrentFilter = std::make_unique<CFilter>();
}

// Searches all descendants for the object name; a wrong name or type gives null, so a renamed
// control fails at the next dereference.
template <class T>
T* Child(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

class TestUiFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogShowsAndChangesOnlyOnOk();
    void spottingGroupsShortenTheDialog();
    void filterCommandMarksAndClears();
};

// Opens the dialog twice on one filter. The first time it must show the stored title, the
// not-assigned maker, the caption renamed for the Artist field and the order; then Clear All
// resets only the controls and Close leaves the filter as it was. The second time OK must write
// the typed title and chosen maker back.
void TestUiFilter::dialogShowsAndChangesOnlyOnOk() {
    TestHome home;
    MakeInventory(20, "Big Four");
    // The Artist caption of collection 20 is renamed so the maker label can be seen to come from
    // Captions, shown with a colon added.
    App().Db().Execute(
        "UPDATE Captions SET Caption = 'Builder' WHERE CollectionID = 20 AND FieldName = 'Artist'");
    // Makers are added out of name order and one belongs to collection 21, so the list check below
    // shows sorting and that only this collection's makers are offered.
    AddMaker(20, "Zeta Works");
    const qint32 hornby = AddMaker(20, "Hornby");
    AddMaker(21, "Elsewhere");
    UseCollection(20, 4);
    CFilter& filter = *App().CurrentFilter;
    filter.SetTitle("O'Brien");
    filter.SetArtist(CFilter::kNotAssigned);
    filter.SetOrderBy(CFilter::InventoryNumber);
    filter.SetMostRecentFirst(true);

    {
        frmFilter dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Filter"));
        QCOMPARE(Child<QLineEdit>(&dialog, "txtTitle")->text(), QString("O'Brien"));
        auto* makers = Child<QComboBox>(&dialog, "cmbArtist");
        QCOMPARE(makers->currentText(), QString("(not assigned)"));
        QStringList names;
        for (int i = 0; i < makers->count(); ++i) {
            names << makers->itemText(i);
        }
        QCOMPARE(names, (QStringList{"(all)", "(not assigned)", "Hornby", "Zeta Works"}));
        QCOMPARE(Child<QLabel>(&dialog, "lblArtist")->text(), QString("Builder:"));
        // MostRecentFirst set to true shows as optEntry checked.
        QVERIFY(Child<QRadioButton>(&dialog, "optEntry")->isChecked());
        QCOMPARE(Child<QComboBox>(&dialog, "cmbOrderBy")->currentData().toInt(),
                 int(CFilter::InventoryNumber));
        // Clear All changes the dialog only; Close keeps the filter.
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdClearAll"), Qt::LeftButton);
        QCOMPARE(Child<QLineEdit>(&dialog, "txtTitle")->text(), QString());
        QCOMPARE(makers->currentText(), QString("(all)"));
        QCOMPARE(Child<QComboBox>(&dialog, "cmbOrderBy")->currentData().toInt(),
                 int(CFilter::Title));
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdClose"), Qt::LeftButton);
        QVERIFY(dialog.Cancelled());
        QCOMPARE(filter.TitleText(), QString("O'Brien"));
        QCOMPARE(filter.ArtistID(), CFilter::kNotAssigned);
    }
    {
        frmFilter dialog;
        dialog.show();
        // The title is kept exactly as typed, % and _ included.
        Type(&dialog, "txtTitle", "100%_");
        auto* makers = Child<QComboBox>(&dialog, "cmbArtist");
        makers->setCurrentIndex(makers->findText("Hornby"));
        // optAlpha turns MostRecentFirst off on OK; the order combo is left alone in this dialog,
        // so the filter keeps its InventoryNumber order.
        Child<QRadioButton>(&dialog, "optAlpha")->click();
        QTest::mouseClick(Child<QPushButton>(&dialog, "cmdOK"), Qt::LeftButton);
        QVERIFY(!dialog.Cancelled());
        QCOMPARE(filter.TitleText(), QString("100%_"));
        QCOMPARE(filter.ArtistID(), hornby);
        QVERIFY(!filter.MostRecentFirst());
        QCOMPARE(filter.OrderBy(), int(CFilter::InventoryNumber));
    }
    // Any error reported through MessageService during either dialog fails the test even if every
    // check above passed.
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// Spotting occasions have no location, alarm or dimensions: the dialog hides
// the location and shortens the order list, and positions follow.
void TestUiFilter::spottingGroupsShortenTheDialog() {
    TestHome home;
    MakeInventory(30, "Sheds", {}, 2);
    UseCollection(30, 2);
    frmFilter dialog;
    dialog.show();
    QVERIFY(!Child<QComboBox>(&dialog, "cmbLocation")->isVisible());
    QVERIFY(!Child<QLabel>(&dialog, "lblLocation")->isVisible());
    auto* order = Child<QComboBox>(&dialog, "cmbOrderBy");
    // This kind of collection offers ten orders, with the filter's default Title order at index 9.
    QCOMPARE(order->count(), 10);
    QCOMPARE(order->currentIndex(), 9);
    QCOMPARE(order->currentData().toInt(), int(CFilter::Title));
    // Clear All is checked by position: from index 2 it goes to index 6, not back to the index 9
    // the dialog opened on.
    order->setCurrentIndex(2);
    QTest::mouseClick(Child<QPushButton>(&dialog, "cmdClearAll"), Qt::LeftButton);
    QCOMPARE(order->currentIndex(), 6);
}

// The filter command of the main window: a maker narrows the list, the header
// and the title say so, and clearing brings every item back in the order
// chosen.
void TestUiFilter::filterCommandMarksAndClears() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    MakeInventory(21, "Regions",
                  {{"Mallard", "N1"}, {"ÖLZUG Express", "N2"}, {"Flying Scotsman", "N3"}});
    const qint32 hornby = AddMaker(21, "Hornby");
    // Only two of the three items get the maker, and only one of those has the umlaut title, so
    // the filter below needs both conditions to leave one item.
    App().Db().Execute("UPDATE Items SET Artist = ? WHERE Title <> 'Mallard'", {hornby});
    App().CurrentFilter = std::make_unique<CFilter>();
    frmMain main;
    main.resize(1280, 900);
    main.show();
    main.activateWindow();
    // The list must hold all three items before any filter is applied.
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    QCOMPARE(ItemList().Count(), 3);

    main.findChild<QAction*>("btnFilter")->trigger();
    auto* dialog = Shown<frmFilter>("frmFilter");
    QVERIFY(dialog);
    auto* makers = Child<QComboBox>(dialog, "cmbArtist");
    makers->setCurrentIndex(makers->findText("Hornby"));
    // Lower-case ö is typed against the stored upper-case Ö, so the title must match across case.
    Type(dialog, "txtTitle", "ölzug");
    auto* order = Child<QComboBox>(dialog, "cmbOrderBy");
    order->setCurrentIndex(order->findData(int(CFilter::InventoryNumber)));
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    // The count is polled with WaitUntil rather than read right after the click, so a list that
    // updates later still passes.
    QVERIFY(WaitUntil([&] { return ItemList().Count() == 1; }));
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Inventories [Regions - Filtered]"));
    QVERIFY(main.Scroller()->PageHtml().contains("(1 item - filtered)"));
    // The main window's own order combo must follow the order chosen in the dialog.
    QCOMPARE(main.findChild<QComboBox*>("cmbOrderBy")->currentData().toInt(),
             int(CFilter::InventoryNumber));

    // Reopening through the menu must show the title kept in the current filter.
    main.findChild<QAction*>("mnuConfigureFilter")->trigger();
    dialog = Shown<frmFilter>("frmFilter");
    QVERIFY(dialog);
    QCOMPARE(Child<QLineEdit>(dialog, "txtTitle")->text(), QString("ölzug"));
    Child<QLineEdit>(dialog, "txtTitle")->clear();
    makers = Child<QComboBox>(dialog, "cmbArtist");
    // Index 0 is the (all) entry, as the maker list check in the first test shows.
    makers->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    QVERIFY(WaitUntil([&] { return ItemList().Count() == 3; }));
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Inventories [Regions]"));
    QVERIFY(main.Scroller()->PageHtml().contains("(3 items)"));
    // Clearing title and maker must leave the chosen order in place.
    QCOMPARE(App().CurrentFilter->OrderBy(), int(CFilter::InventoryNumber));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestUiFilter)
#include "test_ui_filter.moc"
