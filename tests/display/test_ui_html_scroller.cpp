/*
 * Tests the item page that uscHTMLScroller renders for a collection. The Scroller fixture sets the
 * screen width class and a new filter, lays resources into the home folder, adds a collection with
 * a number of items and shows the view. Show then lists the items through ItemList and waits for
 * PageShown. Tests act inside the page through JavaScript run by Eval, finding an item's block by
 * the id 'T' followed by Id6 of the item id. The block's computed border colour tells whether the
 * item is selected: red when it is, black otherwise. Page work is asynchronous, so the checks poll
 * with WaitUntil.
 */
#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QSignalSpy>

#include "DisplayFixture.h"
#include "DisplayPictures.h"
#include "PageScript.h"
#include "TestHome.h"
#include "core/AppState.h"
#include "core/HomeFolder.h"
#include "display/uscHTMLScroller.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "widgets/HtmlView.h"

using namespace display_fixture;

namespace {
// Uses the page's own id format, so selectors built here match the blocks the page writes.
QString Id6(qint32 id) {
    return HtmlItemPage::Id6(id);
}

// A collection of items, listed and shown on the page.
struct Scroller {
    // view is a member, so it is already built when the body runs. ScreenWidthClass, the filter
    // and the resources are set up before Initialise and before the first page.
    explicit Scroller(int count = 3) {
        App().ScreenWidthClass = 1024;
        App().CurrentFilter = std::make_unique<CFilter>();
        HomeFolder::LayResources(App().HomeFolder);
        collection = AddCollection("Engines", 3);
        for (int i = 0; i < count; ++i) {
            items << AddItem(collection, QString("Engine %1").arg(i + 1));
        }
        view.resize(700, 700);
        view.show();
        view.Initialise();
    }
    // Lists the collection and shows its first page.
    void Show(bool chooseFirst = false) {
        // OrganiseItems rebuilds the list, and FetchChattels(1, Count()) takes every item from the
        // first position. The spy is made before ShowPage so it catches a PageShown emitted during
        // the call. A timeout only warns, and the checks that follow then fail on their own.
        ItemList().OrganiseItems(false);
        QSignalSpy shown(&view, &uscHTMLScroller::PageShown);
        view.ShowPage(ItemList().FetchChattels(1, ItemList().Count()), chooseFirst);
        if (!shown.wait(30000)) {
            qWarning() << "the page was not shown";
        }
    }
    QVariant Js(const QString& script) { return Eval(view.Browser(), script); }
    // Returns the computed border of the item's block as an "rgb(r, g, b)" string, which is
    // compared with kRed and kBlack.
    QString Border(qint32 id) {
        return Js(QString("getComputedStyle(document.getElementById('T%1')).borderTopColor")
                      .arg(Id6(id)))
            .toString();
    }
    // Clicks the first element matching selector inside an item's block.
    void Click(qint32 id, const QString& selector) {
        // The script reports whether the selector matched anything. QVERIFY fails the test when
        // nothing was found to click.
        QVERIFY(Js(QString("(function(){var e=document.querySelector('#T%1 %2');"
                           "if(e){e.click();}return !!e;})()")
                       .arg(Id6(id), selector))
                    .toBool());
    }
    // property is spliced after "e.", so it can be a property or a call such as
    // getAttribute('width'). '<missing>' keeps "no element" apart from an empty value.
    QString Html(qint32 id, const QString& selector, const QString& property = "innerHTML") {
        return Js(QString("(function(){var e=document.querySelector('#T%1 %2');"
                          "return e?e.%3:'<missing>';})()")
                      .arg(Id6(id), selector, property))
            .toString();
    }

    qint32 collection = 0;
    QList<qint32> items;
    uscHTMLScroller view;
};

// These are the strings getComputedStyle returns for pure red and black.
const QString kRed = "rgb(255, 0, 0)";
const QString kBlack = "rgb(0, 0, 0)";
}  // namespace

class TestHtmlScroller : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selectByTitleThumbnailOrChoose();
    void cancelKeepsSelection();
    void firstItemChosenOnFinish();
    void titleHtmlShowsAsText();
    void thumbnails();
    void headerAndWindowTitle();
};

void TestHtmlScroller::selectByTitleThumbnailOrChoose() {
    TestHome home;
    Scroller page;
    page.Show();
    int asked = 0;
    // The save question is answered No each time, so every click goes on to change the selection.
    page.view.SetSaveQuestion([&] {
        ++asked;
        return QString("No");
    });
    QSignalSpy clicked(&page.view, &uscHTMLScroller::ItemClicked);
    const struct {
        int item;
        const char* selector;
    } clicks[] = {{1, "a.title"}, {2, "img.thumb"}, {0, "a.choose"}, {0, "a.title"}};
    int previous = -1;
    int count = 0;
    for (const auto& click : clicks) {
        page.Click(page.items[click.item], click.selector);
        ++count;
        // count grows with each click, so each wait needs exactly one new ItemClicked emission.
        QVERIFY(WaitUntil([&] { return clicked.size() == count; }, 20000));
        QCOMPARE(clicked.last().at(0).toInt(), page.items[click.item]);
        QCOMPARE(page.view.SelectedItem(), page.items[click.item]);
        QVERIFY(WaitUntil([&] { return page.Border(page.items[click.item]) == kRed; }, 20000));
        // The block that was selected before turns back to black.
        if (previous >= 0 && previous != click.item) {
            QCOMPARE(page.Border(page.items[previous]), kBlack);
        }
        previous = click.item;
    }
    QCOMPARE(asked, 4);  // clicking the selected block again reloads it
}

void TestHtmlScroller::cancelKeepsSelection() {
    TestHome home;
    Scroller page;
    page.Show();
    // answer is captured by reference, so changing it later changes what the question returns.
    QString answer = "Yes";
    int asked = 0;
    page.view.SetSaveQuestion([&] {
        ++asked;
        return answer;
    });
    QSignalSpy clicked(&page.view, &uscHTMLScroller::ItemClicked);
    page.Click(page.items[0], "a.choose");
    QVERIFY(WaitUntil([&] { return clicked.size() == 1; }, 20000));
    QVERIFY(WaitUntil([&] { return page.Border(page.items[0]) == kRed; }, 20000));

    // With Cancel, both the title click and ForceChooseItem ask the question, raising asked from 1
    // to 3. Neither one emits ItemClicked or moves the red border.
    answer = "Cancel";
    page.Click(page.items[1], "a.title");
    page.view.ForceChooseItem(page.items[2], false);
    // Both went through the question and stopped there.
    QVERIFY(WaitUntil([&] { return asked == 3; }, 20000));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(page.view.SelectedItem(), page.items[0]);
    QCOMPARE(page.Border(page.items[0]), kRed);
    QCOMPARE(page.Border(page.items[1]), kBlack);
    QCOMPARE(page.Border(page.items[2]), kBlack);
}

void TestHtmlScroller::firstItemChosenOnFinish() {
    TestHome home;
    Scroller page;
    QSignalSpy clicked(&page.view, &uscHTMLScroller::ItemClicked);
    page.Show(true);
    // With chooseFirst set, ItemClicked for the first item has already been emitted by the time
    // Show has seen PageShown.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), page.items[0]);
    QVERIFY(WaitUntil([&] { return page.Border(page.items[0]) == kRed; }, 20000));
    QVERIFY(!App().IsForcingSelection);  // a forced selection leaves the flag as it found it
}

void TestHtmlScroller::titleHtmlShowsAsText() {
    TestHome home;
    Scroller page(0);
    // The title carries tags, an image with a handler and an ampersand. The notes carry a script
    // tag.
    const QString title = "<b>Big</b> <img src=x onerror=\"document.title='hacked'\"> & Co";
    const qint32 id = AddItem(page.collection, title);
    App().Db().Execute("UPDATE Items SET GeneralNotes = '<script>x</script>' WHERE ID = ?", {id});
    App().Db().Execute(
        "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES ('GeneralNotes', ?, 0)",
        {page.collection});
    page.Show();
    // textContent equals the raw title, so the markup was written as text.
    QCOMPARE(page.Html(id, "a.title", "textContent"), title);
    QCOMPARE(page.Html(id, "td.value", "textContent"), QString("<script>x</script>"));
    // None of the tags from the data became elements in the page body.
    QCOMPARE(page.Js("document.querySelectorAll('#mainbody b, #mainbody script, "
                     "#mainbody img[src=x]').length")
                 .toInt(),
             0);
    QVERIFY(page.Js("document.title").toString() != "hacked");

    // Even markup that slipped through could run no handler of its own.
    page.Js(
        "document.getElementById('mainbody').insertAdjacentHTML('beforeend',"
        "'<img id=probe src=\"nothing.gif\" onerror=\"document.title=\\'ran\\'\">')");
    // The check waits until the probe image has finished failing, so its handler has had its
    // chance to run before the title is read.
    QVERIFY(WaitUntil([&] { return page.Js("document.getElementById('probe').complete").toBool(); },
                      20000));
    QVERIFY(page.Js("document.title").toString() != "ran");
}

void TestHtmlScroller::thumbnails() {
    TestHome home;
    Scroller page;
    const QString big = MakePicture(home.Path(), "big.jpg", QSize(600, 400), Qt::darkGreen);
    AddPhoto(page.items[0], big);
    AddPhoto(page.items[1], QDir(home.Path()).filePath("gone.jpg"));  // file not on disk
    // With ThumbnailX at 0, a 1024 screen uses a 75 x 75 box. A 600 x 400 picture scales to 75
    // wide and 400 * 75 / 600 = 50 high.
    App().Db().Execute("UPDATE System SET ThumbnailX = 0 WHERE CollectionID = ?",
                       {page.collection});
    page.Show();

    // A 600 x 400 picture in the 75 x 75 box of a 1024 screen.
    QCOMPARE(page.Html(page.items[0], "img.thumb", "getAttribute('width')"), QString("75"));
    QCOMPARE(page.Html(page.items[0], "img.thumb", "getAttribute('height')"), QString("50"));
    const QString src = page.Html(page.items[0], "img.thumb", "getAttribute('src')");
    QVERIFY2(src.contains("/cache/thumbnails/"), qPrintable(src));
    // A naturalWidth of 75 shows the page loaded the small cached copy, not the 600-pixel
    // original.
    QVERIFY(WaitUntil(
        [&] { return page.Html(page.items[0], "img.thumb", "naturalWidth") == QString("75"); },
        20000));
    // The cached copy is the small one.
    QDir cache(QDir(home.Path()).filePath("cache/thumbnails"));
    // Only one file is cached: the missing picture and the item without a photograph add none.
    QCOMPARE(cache.entryList(QDir::Files).size(), 1);

    QCOMPARE(page.Html(page.items[1], "td.picture"), QString());              // missing file: empty
    QVERIFY(page.Html(page.items[2], "td.picture").contains("noimage.gif"));  // no photograph

    // With ShowThumbnails off, the picture cell of an item that has a photograph is empty.
    App().Db().Execute("UPDATE System SET ShowThumbnails = 0 WHERE CollectionID = ?",
                       {page.collection});
    page.Show();
    QCOMPARE(page.Html(page.items[0], "td.picture"), QString());
}

void TestHtmlScroller::headerAndWindowTitle() {
    TestHome home;
    Scroller page(1);
    QSignalSpy titles(&page.view, &uscHTMLScroller::TitleChanged);
    QSignalSpy menus(&page.view, &uscHTMLScroller::ItemMenusEnabled);
    page.Show();
    // One item is counted in the singular as "1 item".
    QCOMPARE(page.Js("document.querySelector('.heading').textContent").toString(),
             QString("Engines (1 item)"));
    QCOMPARE(titles.last().at(0).toString(), QString("Gaugemark - Inventories [Engines]"));
    QCOMPARE(menus.last().at(0).toBool(), true);
    QVERIFY(!App().NoItemsListed);

    // After the filter's title is set, the page lists no items. The heading and window title mark
    // it as filtered, the item menus are disabled and NoItemsListed is set.
    App().CurrentFilter->SetTitle("none");
    page.Show();
    QCOMPARE(page.Js("document.querySelector('.heading').textContent").toString(),
             QString("Engines (0 items - filtered)"));
    QCOMPARE(titles.last().at(0).toString(),
             QString("Gaugemark - Inventories [Engines - Filtered]"));
    QCOMPARE(menus.last().at(0).toBool(), false);
    QVERIFY(App().NoItemsListed);
}

QTEST_MAIN(TestHtmlScroller)
#include "test_ui_html_scroller.moc"
