/*
 * Checks that the item in the form is the one the main window has chosen, on an inventory
 * collection built fresh for each test. Fixture lays the home folder, makes collection 21 with the
 * given number of items and shows the main window. Open must run before Ready, Title or typing,
 * since those use the form it sets. init runs before each test, resetting the filter and turning
 * the HTML display on. Answers to save and delete questions are queued before the action that asks
 * them.
 */
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "MainWindowSteps.h"
#include "TestHome.h"
#include "collections/frmGettingStarted.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "collections/ItemNavigator.h"

// The item the user works on is the one shown: after adding, after a
// refused page change, and when the collection becomes empty again.
namespace {
// Titles are padded to three digits ("Loco 001" to "Loco 030" for 30), so they sort in text order
// as they do by number; each has an empty second value.
QList<std::pair<QString, QString>> Locos(int count) {
    QList<std::pair<QString, QString>> items;
    for (int i = 1; i <= count; ++i) {
        items.append({QString("Loco %1").arg(i, 3, 10, QChar('0')), QString()});
    }
    return items;
}

struct Fixture {
    explicit Fixture(int items) {
        HomeFolder::LayResources(home.Path());
        MakeInventory(21, "Regions", Locos(items));
        ShowMain(main);
    }
    bool Open() {
        form = OpenWithItem(main, frmMain::Inventory, 21);
        return form != nullptr;
    }
    bool Ready() {
        // True once a current item exists and the form is idle; false if WaitUntil gives up first.
        return WaitUntil([&] { return form->GetCurrentChattel() && form->IsIdle(); });
    }
    QString Title() const { return form->GetCurrentChattel()->Title(); }
    QAction* Tool(const char* name) { return main.findChild<QAction*>(name); }
    // Items › New Item, the title typed, OK.
    void AddItem(const QString& title) {
        Tool("mnuFileNewItem")->trigger();
        auto* window = Shown("frmNewItem");
        QVERIFY(window);
        QTest::keyClicks(window->findChild<QLineEdit*>("txtTitle"), title);
        QTest::mouseClick(window->findChild<QPushButton*>("cmbOK"), Qt::LeftButton);
    }

    TestHome home;
    frmMain main;
    uscItemForm* form = nullptr;
};
}  // namespace

class TestItemChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        App().CurrentFilter = std::make_unique<CFilter>();
        App().UseHTMLDisplay = true;
    }
    void addedItemIsChosen_data();
    void addedItemIsChosen();
    void refusedPageKeepsTheOpenOne();
    void guideReturnsWithTheLastItemGone();
};

void TestItemChoice::addedItemIsChosen_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");
    // "Loco 010a" sorts between Loco 010 and Loco 011 on the first page; "Loco 099" sorts after
    // every existing title, so it lands on the second page, whose key here differs from the
    // 30-item key used in refusedPageKeepsTheOpenOne.
    QTest::newRow("middle of the first page") << "Loco 010a"
                                              << "P000001000025";
    QTest::newRow("second page") << "Loco 099"
                                 << "P000026000031";
}

// The new item is chosen on its own page and is the one in the form; the
// page is read with its progress shown.
void TestItemChoice::addedItemIsChosen() {
    QFETCH(QString, title);
    QFETCH(QString, page);
    Fixture f(30);
    QVERIFY(f.Open());
    // Made before the add, so every status message set while the page is read is recorded.
    QSignalSpy progress(f.main.statusBar(), &QStatusBar::messageChanged);
    f.AddItem(title);
    QVERIFY(WaitUntil([&] { return f.Title() == title && f.form->IsIdle(); }));
    const qint32 added = f.form->GetCurrentChattel()->ID();
    QCOMPARE(f.main.Navigator()->SelectedKey(), page);
    QCOMPARE(f.main.Scroller()->SelectedItem(), added);
    QVERIFY(f.main.Scroller()->PageHtml().contains(title));
    QVERIFY(progress.size() >= 2);
    // The next-to-last status must be the fetching text, and the bar must end empty, so the last
    // change cleared it.
    QCOMPARE(progress.at(progress.size() - 2).first().toString(), QString("Fetching Items"));
    QCOMPARE(f.main.statusBar()->currentMessage(), QString());
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// Cancel in the save question leaves the page that is open chosen in the
// navigator, and the edit as it was.
void TestItemChoice::refusedPageKeepsTheOpenOne() {
    Fixture f(30);
    QVERIFY(f.Open());
    QVERIFY(TypeInto(f.form->ItemWB(), uscItemForm::kDetailFrame, "f_title", "Loco One"));
    QVERIFY(WaitUntil([&] { return f.Tool("btnApply")->isEnabled(); }));
    ItemNavigator* navigator = f.main.Navigator();
    // The second page is clicked at its centre through the viewport, as a user would click it, so
    // the save question is asked.
    const QModelIndex second = navigator->PageIndex(1);
    MessageService::Instance().QueueAnswer("Cancel");
    QTest::mouseClick(navigator->viewport(), Qt::LeftButton, {},
                      navigator->visualRect(second).center());
    QVERIFY(WaitUntil([&] { return navigator->SelectedKey() == "P000001000025"; }));
    // After Cancel, the first page is the only one selected, the open page still starts with Loco
    // 001, and the edit is still pending.
    QCOMPARE(navigator->selectionModel()->selectedIndexes(),
             QModelIndexList{navigator->PageIndex(0)});
    QCOMPARE(f.main.OpenPageContent().Entries.first().Caption, QString("Loco 001"));
    QVERIFY(f.form->CurrentItemChanged());
    // No: the page changes after all.
    MessageService::Instance().QueueAnswer("No");
    QTest::mouseClick(navigator->viewport(), Qt::LeftButton, {},
                      navigator->visualRect(second).center());
    // With No the edit is dropped and the second page opens; with 30 items its first entry is Loco
    // 026.
    QVERIFY(WaitUntil([&] { return navigator->SelectedKey() == "P000026000030"; }));
    QCOMPARE(f.main.OpenPageContent().Entries.first().Caption, QString("Loco 026"));
}

// Deleting the last item offers the guide again; its words follow the
// collection as items come and go.
void TestItemChoice::guideReturnsWithTheLastItemGone() {
    Fixture f(1);
    QVERIFY(f.Open());
    // With one item the guide is not shown on opening.
    QVERIFY(Shown("frmGettingStarted") == nullptr);
    // Yes answers the delete question and OK the message that follows; the guide then returns,
    // says the collection is empty, and the form holds no item.
    MessageService::Instance().QueueAnswer("Yes");
    MessageService::Instance().QueueAnswer("OK");
    f.Tool("mnuFileDeleteItem")->trigger();
    auto* guide = Shown<frmGettingStarted>("frmGettingStarted");
    QVERIFY(guide);
    QVERIFY(guide->IntroText().contains("empty"));
    QVERIFY(f.form->GetCurrentChattel() == nullptr);

    guide->findChild<QPushButton*>("cmdAddItem")->click();
    auto* window = Shown("frmNewItem");

    QVERIFY(window);
    QTest::keyClicks(window->findChild<QLineEdit*>("txtTitle"), "Loco 002");
    QTest::mouseClick(window->findChild<QPushButton*>("cmbOK"), Qt::LeftButton);
    // After the add, the guide shows again and its text no longer says empty; once it is closed,
    // the new item is in the form.
    QVERIFY(WaitUntil([&] { return guide->isVisible(); }));
    QVERIFY(!guide->IntroText().contains("empty"));
    guide->findChild<QPushButton*>("cmdClose")->click();
    QVERIFY(f.Ready());
    QCOMPARE(f.Title(), QString("Loco 002"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestItemChoice)
#include "test_ui_item_choice.moc"
