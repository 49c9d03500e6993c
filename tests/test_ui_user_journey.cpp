#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "MainWindowSteps.h"
#include "PageScript.h"
#include "TestHome.h"
#include "Wait.h"
#include "collections/frmCollection.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "ui/StartupSequence.h"
#include "ui/frmMain.h"
#include "widgets/HtmlView.h"

namespace {
template <class T>
T* Window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible()) {
            return qobject_cast<T*>(w);
        }
    }
    return nullptr;
}
}  // namespace

// A new user's first minutes, through the real windows: start, add an
// inventory, open it, add the first item and see it listed and in the form;
// give it a gauge from a list made through the menus, add and delete a second
// item, and find everything again in the next run.
class TestUserJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstInventoryAndFirstItem();
};

void TestUserJourney::firstInventoryAndFirstItem() {
    TestHome home(false);
    qint32 item = 0;
    qint32 gauge = 0;
    {
        StartupSequence startup;
        startup.SetScreenWidth(1280);
        QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
        frmMain* main = startup.MainWindow();
        main->resize(1300, 860);

        // Inventory, with nothing yet: the welcome offer opens the collection window.
        MessageService::Instance().QueueAnswer("OK");
        QSignalSpy populated(main->CollectionsPage(), &uscCollections::Populated);
        QTest::mouseClick(main->findChild<QPushButton*>("cmdButton0"), Qt::LeftButton);
        QVERIFY(populated.wait(30000));
        QCOMPARE(main->CurrentView(), frmMain::CollectionsView);
        QVERIFY(WaitUntil([&] { return main->CollectionsPage()->CollectionWindow() != nullptr; },
                          20000));
        frmCollection* add = main->CollectionsPage()->CollectionWindow();
        add->findChild<QLineEdit*>("txtCollectionName")->setText("Big Four Engines");
        add->findChild<QComboBox*>("cmbInventoryType")->setCurrentText("model inventory");
        add->findChild<QPushButton*>("cmdApply")->click();
        QVERIFY(populated.wait(20000));
        const qint32 id =
            App()
                .Db()
                .Scalar("SELECT ID FROM Collections WHERE CollectionName = ?", {"Big Four Engines"})
                .toInt();
        QVERIFY(id >= 15);

        // Its name opens it: the details area, the title, and the guide for an
        // empty collection.
        Eval(main->CollectionsPage()->Browser(),
             QString("window.frames[2].document.querySelector(\"a[href='C%1']\").click()")
                 .arg(id, 6, 10, QChar('0')));
        QVERIFY(WaitUntil([&] { return main->CurrentView() == frmMain::DetailsView; }, 20000));
        QCOMPARE(main->windowTitle(), QString("Gaugemark - Inventories [Big Four Engines]"));
        QVERIFY(WaitUntil([&] { return Window<QDialog>("frmGettingStarted") != nullptr; }, 20000));
        Window<QDialog>("frmGettingStarted")->close();

        // The first item, through the toolbar.
        main->findChild<QAction*>("btnAdd")->trigger();
        QVERIFY(WaitUntil([&] { return Window<QDialog>("frmNewItem") != nullptr; }, 20000));
        QDialog* newItem = Window<QDialog>("frmNewItem");
        newItem->findChild<QLineEdit*>("txtTitle")->setText("LNER A4 4468 Mallard");
        newItem->findChild<QPushButton*>("cmbOK")->click();
        QVERIFY(WaitUntil([&] { return ItemList().Count() == 1; }, 20000));
        item = ItemList().Item(1).ItemID;
        QVERIFY(WaitUntil(
            [&] {
                return main->ItemForm()->GetCurrentChattel() &&
                       main->ItemForm()->GetCurrentChattel()->ID() == item;
            },
            20000));
        QCOMPARE(main->ItemForm()->GetCurrentChattel()->Title(), QString("LNER A4 4468 Mallard"));
        QVERIFY(!App().NoItems);
        QVERIFY(main->findChild<QAction*>("mnuFileDeleteItem")->isEnabled());
        QVERIFY(MessageService::Instance().Errors().isEmpty());

        // A gauge through Configure, chosen in the form from the keyboard and
        // saved with the toolbar.
        uscItemForm* form = main->ItemForm();
        QVERIFY(WaitUntil([&] { return form->IsIdle(); }));
        AddThroughListEditor("OO gauge");
        main->findChild<QAction*>("mnuConfigureCategories")->trigger();
        gauge = App().Db().Scalar("SELECT ID FROM Category WHERE Category = 'OO gauge'").toInt();
        QVERIFY(gauge > 0);
        QVERIFY(WaitUntil([&] { return form->IsIdle(); }));
        QVERIFY(Eval(form->ItemWB(),
                     "(function(e){e.focus();return e.ownerDocument.activeElement===e;})"
                     "(window.frames[1].document.getElementById('f_ownership'))")
                    .toBool());
        QWidget* keys =
            form->ItemWB()->focusProxy() ? form->ItemWB()->focusProxy() : form->ItemWB();
        QTest::keyClick(keys, Qt::Key_Down);
        QAction* apply = main->findChild<QAction*>("btnApply");
        QVERIFY(WaitUntil([&] { return apply->isEnabled(); }));
        apply->trigger();
        QVERIFY(!apply->isEnabled());

        // A second item through the Items menu is the one chosen; deleting it
        // leaves the first, and the guide stays away while items remain.
        main->findChild<QAction*>("mnuFileNewItem")->trigger();
        newItem = Window<QDialog>("frmNewItem");
        QVERIFY(newItem);
        QTest::keyClicks(newItem->findChild<QLineEdit*>("txtTitle"), "GWR Castle 4073");
        QTest::mouseClick(newItem->findChild<QPushButton*>("cmbOK"), Qt::LeftButton);
        QVERIFY(WaitUntil([&] {
            return form->GetCurrentChattel() &&
                   form->GetCurrentChattel()->Title() == "GWR Castle 4073" && form->IsIdle();
        }));
        MessageService::Instance().QueueAnswer("Yes");
        MessageService::Instance().QueueAnswer("OK");
        main->findChild<QAction*>("mnuFileDeleteItem")->trigger();
        QVERIFY(WaitUntil(
            [&] { return form->GetCurrentChattel() && form->GetCurrentChattel()->ID() == item; }));
        QVERIFY(Window<QDialog>("frmGettingStarted") == nullptr);

        // Away from the collection its tools are off.
        QTest::mouseClick(main->findChild<QPushButton*>("cmdButton3"), Qt::LeftButton);
        QVERIFY(!main->findChild<QAction*>("btnAdd")->isEnabled());
        QVERIFY(!main->findChild<QAction*>("mnuFileNewItem")->isEnabled());
        QVERIFY(MessageService::Instance().Errors().isEmpty());
        QTest::mouseClick(main->findChild<QPushButton*>("cmdButton7"), Qt::LeftButton);
        QVERIFY(!App().HasDb());
    }

    // The next run finds the item with its gauge.
    StartupSequence again;
    QCOMPARE(again.Main({}), StartupSequence::Result::Started);
    QCOMPARE(App().Db().Scalar("SELECT Category FROM Items WHERE ID = ?", {item}).toInt(), gauge);
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Items").toInt(), 1);
}

QTEST_MAIN(TestUserJourney)
#include "test_ui_user_journey.moc"
