#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "ControlInput.h"
#include "LinkedFixture.h"
#include "MainWindowSteps.h"
#include "TestHome.h"
#include "core/HomeFolder.h"
#include "layouts/frmLayoutItems.h"
#include "layouts/frmSpottedItems.h"
#include "layouts/frmSpottingItems.h"

namespace {
constexpr qint32 kLayouts = 14;
constexpr qint32 kCoaches = 20;
constexpr qint32 kFleet = 30;
constexpr qint32 kTrips = 40;

// The form's linked-items link, clicked as the user clicks it; the window it
// opened once it shows.
// Right after a collection switch the page may not listen to its links yet,
// so the click is repeated, as a user would, until the window shows.
template <class W>
W* FollowItemsLink(frmMain& main, uscItemForm* form) {
    W* window = nullptr;
    for (int attempt = 0; attempt < 5 && !window; ++attempt) {
        Eval(form->ItemWB(), QString("window.frames[%1].document.querySelector(\"a[href='#val']\")"
                                     ".click()")
                                 .arg(uscItemForm::kTopFrame));
        WaitUntil(
            [&] {
                window = main.findChild<W*>();
                return window && window->isVisible();
            },
            4000);
        if (window && !window->isVisible())
            window = nullptr;
    }
    return window;
}

QString Spots(uscItemForm* form) {
    return Eval(form->ItemWB(), QString("window.frames[%1].document.getElementById("
                                        "'i_valuations').textContent")
                                    .arg(uscItemForm::kDetailFrame))
        .toString();
}

// Until the form shows an item of that collection and is idle: right after a
// switch it may still show the item of the collection left.
bool ShowsItemOf(uscItemForm* form, qint32 collection) {
    return WaitUntil([&] {
        const CItem* item = form->GetCurrentChattel();
        return item && item->CollectionID() == collection && form->IsIdle();
    });
}

bool CloseWindow(QDialog* window) {
    QPointer<QDialog> guard = window;
    Click(window, "cmdClose");
    return WaitUntil([&] { return guard.isNull(); });
}
}  // namespace

// A modeller puts a coach on a layout; a spotter logs an engine seen on a
// trip from the engine's side and finds it again from the trip's.
class TestJourneyLayouts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutAndSightings();
};

void TestJourneyLayouts::layoutAndSightings() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    MakeInventory(kCoaches, "Coaches", {{"Brake third", "C1"}, {"Composite", "C2"}}, 4);
    MakeInventory(kFleet, "Fleet list", {{"Class 55 55022", "55022"}}, 3);
    MakeInventory(kTrips, "Trips", {}, 2);
    AddItem(kLayouts, "Summerfield Junction");
    AddItem(kTrips, " ", "20240518");
    frmMain main;
    ShowMain(main);

    // The layout opens with its section; its link lists the models.
    ClickSection(main, frmMain::Layouts);
    uscItemForm* form = main.ItemForm();
    QVERIFY(WaitUntil([&] { return form->GetCurrentChattel() && form->IsIdle(); }));
    QCOMPARE(form->GetCurrentChattel()->Title(), QString("Summerfield Junction"));
    QCOMPARE(Spots(form), QString("0"));
    auto* layout = FollowItemsLink<frmLayoutItems>(main, form);
    QVERIFY(layout);
    QVERIFY(ClickRow(Control<QTableView>(layout, "lstNotAdded"), "Composite"));
    Click(layout, "cmdAdd");
    QCOMPARE(Column(layout->Members()), QStringList({"Composite"}));
    QVERIFY(CloseWindow(layout));
    QVERIFY(WaitUntil([&] { return Spots(form) == "1"; }));

    // The engine's Spotted Dates: the trip is chosen and the time typed.
    QVERIFY(OpenWithItem(main, frmMain::Inventory, kFleet));
    QVERIFY(ShowsItemOf(form, kFleet));
    QCOMPARE(App().CurrentCollectionType, 3);
    auto* dates = FollowItemsLink<frmSpottedItems>(main, form);
    QVERIFY(dates);
    QCOMPARE(Control<QComboBox>(dates, "cmbCollections")->currentText(), QString("Trips"));
    QVERIFY(ClickRow(Control<QTableView>(dates, "lstNotAdded"), "18/05/2024"));
    Click(dates, "cmdAdd");
    frmSpot* spot = dates->SpotDialog();
    QVERIFY(spot && spot->isVisible());
    auto* time = Control<QLineEdit>(spot, "txtSpotTime");
    time->setFocus();
    time->setCursorPosition(0);
    QTest::keyClicks(time, "0915");
    Click(spot, "cmdApply");
    QCOMPARE(Column(dates->Members()), QStringList({"18/05/2024 - 09:15"}));
    QVERIFY(CloseWindow(dates));
    QVERIFY(WaitUntil([&] { return Spots(form) == "1"; }));

    // The trip's Spotting Items show the same sighting.
    QVERIFY(OpenWithItem(main, frmMain::Spotting, kTrips));
    QVERIFY(ShowsItemOf(form, kTrips));
    auto* seen = FollowItemsLink<frmSpottingItems>(main, form);
    QVERIFY(seen);
    QCOMPARE(Column(seen->Members()), QStringList({"09:15 - Class 55 55022"}));
    QVERIFY(CloseWindow(seen));
    QCOMPARE(Spots(form), QString("1"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestJourneyLayouts)
#include "test_ui_journey_layouts.moc"
