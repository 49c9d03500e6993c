#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "PageScript.h"
#include "TestHome.h"
#include "collections/frmCollection.h"
#include "collections/frmCollections.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "widgets/HtmlView.h"

namespace {
// Clicks a link of the page's list frame; false when the page has no such link.
bool ClickLink(HtmlView* view, const QString& href) {
    return Eval(view, QString("(function(){var a=window.frames[2].document.querySelector("
                              "\"a[href='%1']\");if(a){a.click();}return !!a;})()")
                          .arg(href))
        .toBool();
}

bool Populate(frmCollections& window) {
    QSignalSpy populated(window.Page(), &uscCollections::Populated);
    window.PopulateCollections(App().CurrentCollectionType);
    return populated.wait(30000);
}

bool HasMessage(const QString& title) {
    for (const auto& entry : MessageService::Instance().History()) {
        if (entry.title == title) {
            return true;
        }
    }
    return false;
}
}  // namespace

class TestCollectionsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void welcomeChooseCloseAndEnd();
};

// From an empty database: the window's own welcome question, its page wording
// and links, choosing a collection by name, "close" with a collection open,
// and "close" once the open collection was removed, which leaves the program.
void TestCollectionsWindow::welcomeChooseCloseAndEnd() {
    TestHome home;
    App().ScreenWidthClass = 1024;
    HomeFolder::LayResources(App().HomeFolder);
    QWidget main;
    main.show();
    frmCollections window(&main);
    window.SetShowCloseOption(true);
    window.show();
    window.activateWindow();
    MessageService::Instance().QueueAnswer("OK");
    QVERIFY(Populate(window));
    uscCollections* page = window.Page();
    HtmlView* view = page->Browser();
    QVERIFY(WaitUntil([&] { return page->CollectionWindow() != nullptr; }));
    const auto& welcome = MessageService::Instance().History().first();
    QCOMPARE(welcome.title, QString("Welcome to Gaugemark"));
    QCOMPARE(welcome.text, QString("To start using Gaugemark you need to add a collection.\r\n\r\n"
                                   "Do you want to add a collection now?"));
    QVERIFY(page->PageHtml().contains(
        "<div class=bodytextbold>You have 0 collections</div></td></tr><tr>"
        "<td width=10%><a href='close' class=heading>close</a></td>"
        "<td width=80%><a href='#add' class=heading>add new collection</a></td>"
        "<td width=10%><a href='help' class=heading>help</a></td></tr></table>"));

    frmCollection* adding = page->CollectionWindow();
    QTest::keyClicks(adding->findChild<QLineEdit*>("txtCollectionName"), "Bob's <Wagons>");
    adding->findChild<QComboBox*>("cmbInventoryType")->setCurrentText("model inventory");
    QSignalSpy populated(page, &uscCollections::Populated);
    QTest::mouseClick(adding->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
    QVERIFY(populated.wait(20000));
    window.activateWindow();
    QVERIFY(WaitUntil([] { return HasMessage("Information"); }));
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("Now you have added a collection, click on the collection name to start "
                     "adding items to your collection."));
    const qint32 id = App().Db().Scalar("SELECT MAX(ID) FROM Collections").toInt();
    const QString link = QString("C%1").arg(id, 6, 10, QChar('0'));
    // One collection, whatever the section; the count line has no type label.
    QVERIFY(page->PageHtml().contains("You have 1 collection</div>"));
    QVERIFY(page->PageHtml().contains("<tr><td width=70%><div class=bodytext>0 items</div>"));
    QVERIFY(!page->PageHtml().contains("model inventory"));
    QCOMPARE(Eval(view, QString("window.frames[2].document.querySelector(\"a[href='%1']\")"
                                ".textContent")
                            .arg(link))
                 .toString(),
             QString("Bob's <Wagons>"));

    // Choosing by name closes the window with the collection's ID.
    QVERIFY(ClickLink(view, link));
    QVERIFY(WaitUntil([&] { return !window.isVisible(); }));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.CollectionID(), id);
    QCOMPARE(App().CurrentCollectionID, id);
    QVERIFY(!window.Cancelled());

    // With a collection open, "close" only closes the window.
    window.show();
    QVERIFY(Populate(window));
    QVERIFY(ClickLink(view, "close"));
    QVERIFY(WaitUntil([&] { return !window.isVisible(); }));
    QVERIFY(window.Cancelled());
    QVERIFY(main.isVisible());

    // Once the open collection is removed there is nothing to go back to.
    window.show();
    QVERIFY(Populate(window));
    MessageService::Instance().QueueAnswer("Yes");
    populated.clear();
    QVERIFY(ClickLink(view, "#rem" + link.mid(1)));
    QVERIFY(!populated.isEmpty() || populated.wait(20000));
    QVERIFY(App().NoCollectionChosen);
    QVERIFY(ClickLink(view, "close"));
    QVERIFY(WaitUntil([&] { return !main.isVisible(); }));
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestCollectionsWindow)
#include "test_ui_collections_window.moc"
