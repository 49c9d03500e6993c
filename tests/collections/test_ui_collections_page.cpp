/*
 * Drives the collections page end to end: each test starts from a fresh home, seeds rows straight
 * into the database, builds a page, and then reads the page's list frame through injected scripts
 * or works the collection window the page opens. A Page object lays out the resources, shows the
 * view and waits for its first Populated signal. Answers to message prompts are queued on the
 * message service before the step that asks, and spies are made before the step that emits. Counts
 * of top-level tables in the list frame stand for the header plus one block per listed collection.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "PageScript.h"
#include "TestHome.h"
#include "collections/CCaptionSet.h"
#include "collections/CCollection.h"
#include "collections/CCollections.h"
#include "collections/frmCollection.h"
#include "collections/modCollections.h"
#include "collections/uscCollections.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "widgets/HtmlView.h"

namespace {
// Inserts a collection dated 20240302 with description "About <name>". A zero id leaves the ID
// NULL so the database assigns it. The key returned comes from LastInsertId.
qint32 AddCollection(const QString& name, int type, qint32 id = 0) {
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Collections (ID, CollectionName, CollectionType, DateAdded, "
        "Description) VALUES (?, ?, ?, '20240302', ?)",
        {id == 0 ? QVariant() : QVariant(id), name, type, "About " + name});
    const qint32 key = static_cast<qint32>(db.LastInsertId());
    // Copies the captions stored under CollectionID equal to the type number into rows for the new
    // key. A type with no such rows leaves the new collection with no captions.
    db.Execute(
        "INSERT INTO Captions (FieldName, Caption, CollectionID) SELECT FieldName, "
        "Caption, ? FROM Captions WHERE CollectionID = ?",
        {key, type});
    return key;
}

// Runs a script in the page and waits for its answer.
void ClickLink(HtmlView* view, const QString& href) {
    // The script returns whether the link was found, but the result is thrown away here. A missing
    // link shows up only in the checks that follow.
    Eval(view,
         QString("(function(){var a=window.frames[2].document.querySelector(\"a[href='%1']\");"
                 "if(a){a.click();}return !!a;})()")
             .arg(href));
}

// Builds and shows the page for one section. ScreenWidthClass and the laid-out resources must be
// set before ShowSection, because the first population happens inside that call.
struct Page {
    explicit Page(int section = 0) {
        App().ScreenWidthClass = 1024;
        HomeFolder::LayResources(App().HomeFolder);
        view.resize(1000, 760);
        view.show();
        QSignalSpy populated(&view, &uscCollections::Populated);
        view.ShowSection(section);
        // Only warns on timeout, so each test goes on and fails at its own first check instead.
        if (!populated.wait(30000)) {
            qWarning() << "the page was not populated";
        }
    }
    // Counts the direct table children of #mainbody in the third frame. An empty list gives 1, the
    // header block, and each listed collection adds one.
    int Blocks() {
        return Eval(view.Browser(),
                    "window.frames[2].document.querySelectorAll('#mainbody > table').length")
            .toInt();
    }
    uscCollections view;
};
}  // namespace

class TestCollectionsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyDatabaseOffersTheFirstCollection();
    void blocksAndLinks();
    void nameLinkOpensTheCollection();
    void createdOnInTheUsersLocale_data();
    void createdOnInTheUsersLocale();
    void screenshot();
};

void TestCollectionsPage::emptyDatabaseOffersTheFirstCollection() {
    TestHome home;
    // Queued before Page is built because the welcome prompt is raised during the first
    // population. "OK" leads the page to open the add window.
    MessageService::Instance().QueueAnswer("OK");
    Page page;
    QVERIFY(WaitUntil([&] { return page.view.CollectionWindow() != nullptr; }, 20000));
    const auto& first = MessageService::Instance().History().first();
    QCOMPARE(first.title, QString("Welcome to Gaugemark"));
    QCOMPARE(first.text, QString("To start using Gaugemark you need to add an inventory.\r\n\r\n"
                                 "Do you want to add an inventory now?"));
    QVERIFY(page.view.PageHtml().contains("You have 0 inventories"));
    // Only the header block, since no collection exists yet.
    QCOMPARE(page.Blocks(), 1);

    // Adding through the window that was offered lists the new collection.
    frmCollection* window = page.view.CollectionWindow();
    QCOMPARE(window->windowTitle(), QString("Add Inventory"));
    window->findChild<QLineEdit*>("txtCollectionName")->setText("Heritage Stock");
    window->findChild<QComboBox*>("cmbInventoryType")->setCurrentText("general inventory");
    // Both spies exist before the click, so a signal emitted during the click is still counted.
    QSignalSpy populated(&page.view, &uscCollections::Populated);
    QSignalSpy changed(&AppEvents::Instance(), &AppEvents::CollectionsChanged);
    window->findChild<QPushButton*>("cmdApply")->click();
    QVERIFY(populated.wait(20000));
    QCOMPARE(changed.count(), 1);
    // The trailing "<" makes the match stop right after the word, so the check needs the singular
    // "inventory".
    QVERIFY(page.view.PageHtml().contains("You have 1 inventory<"));
    QCOMPARE(page.Blocks(), 2);
    QCOMPARE(Eval(page.view.Browser(),
                  "window.frames[2].document.querySelector(\"#mainbody a[href^='C']\").textContent")
                 .toString(),
             QString("Heritage Stock"));
}

void TestCollectionsPage::blocksAndLinks() {
    TestHome home;
    // ID 7 is given so the links are known ahead of time: the number is padded to six digits, as
    // in C000007, #edt000007 and #rem000007.
    AddCollection("Bob's <Wagons>", 4, 7);
    AddCollection("Engines", 3);
    Page page;
    QCOMPARE(page.Blocks(), 3);
    QVERIFY(MessageService::Instance().History().isEmpty());  // no welcome prompt
    // Stored text reaches the page as text.
    QCOMPARE(Eval(page.view.Browser(),
                  "window.frames[2].document.querySelector(\"a[href='C000007']\").textContent")
                 .toString(),
             QString("Bob's <Wagons>"));

    ClickLink(page.view.Browser(), "#edt000007");
    QVERIFY(WaitUntil([&] { return page.view.CollectionWindow() != nullptr; }, 20000));
    frmCollection* window = page.view.CollectionWindow();
    QCOMPARE(window->windowTitle(), QString("Edit Inventory"));
    QCOMPARE(window->findChild<QLineEdit*>("txtCollectionName")->text(), QString("Bob's <Wagons>"));
    QCOMPARE(window->findChild<QComboBox*>("cmbInventoryType")->currentText(),
             QString("model inventory"));
    // The options group is expected to be hidden while this collection is being edited.
    QVERIFY(!window->findChild<QGroupBox*>("fraOptions")->isVisible());
    window->findChild<QPlainTextEdit*>("txtDescription")->setPlainText("Now with <i>tags</i>");
    QSignalSpy populated(&page.view, &uscCollections::Populated);
    window->findChild<QPushButton*>("cmdApply")->click();
    QVERIFY(populated.wait(20000));
    // The description is shown with its markup escaped, not rendered as tags.
    QVERIFY(page.view.PageHtml().contains("Now with &lt;i&gt;tags&lt;/i&gt;"));

    // The removal confirmation is answered "Yes" before the link is clicked.
    MessageService::Instance().QueueAnswer("Yes");
    populated.clear();
    ClickLink(page.view.Browser(), "#rem000007");
    // The page may be filled again while the click is still answering.
    QVERIFY(!populated.isEmpty() || populated.wait(20000));
    QCOMPARE(page.Blocks(), 2);
    // The row is gone from the database as well as from the page.
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Collections WHERE ID = 7").toInt(), 0);
}

void TestCollectionsPage::nameLinkOpensTheCollection() {
    TestHome home;
    AddCollection("Untyped", 0);
    const qint32 models = AddCollection("Models", 4);
    AddCollection("Ephemera", 5);
    Page page;
    QCOMPARE(page.Blocks(), 4);
    QSignalSpy opened(&page.view, &uscCollections::CollectionOpened);
    QSignalSpy chosen(&AppEvents::Instance(), &AppEvents::CollectionChosen);
    // The link is "C" plus the key padded to six digits with zeros, for example key 2 gives
    // C000002.
    ClickLink(page.view.Browser(), QString("C%1").arg(models, 6, 10, QChar('0')));
    // The signal may already have fired while the click script was still being answered, so the
    // count is checked before waiting.
    QVERIFY(opened.count() == 1 || opened.wait(20000));
    QCOMPARE(opened.first().first().toInt(), models);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(page.view.CollectionID(), models);
    QCOMPARE(App().CurrentCollectionID, models);
    QCOMPARE(App().CurrentCollectionType, 4);
    QVERIFY(!App().NoCollectionChosen);
    QVERIFY(!App().IsLoading);
    // After opening, the caption set is the one copied by AddCollection from the rows stored under
    // CollectionID 4.
    QCOMPARE(App().CaptionSet->Caption("Artist"), QString("Manufacturer"));

    // Listing again after opening a model inventory leaves out the untyped one.
    QSignalSpy populated(&page.view, &uscCollections::Populated);
    // GetCollections runs before PopulateCollections is given the current type.
    GetCollections();
    page.view.PopulateCollections(App().CurrentCollectionType);
    QVERIFY(populated.wait(20000));
    // Header, Models and Ephemera: the collection of type 0 is left out once a type-4 collection
    // is open.
    QCOMPARE(page.Blocks(), 3);
    QVERIFY(!page.view.PageHtml().contains("Untyped"));
}

// "Created On" under each locale, for a stored collection and for one added
// through the collection window: the weekday, the day and the year in full.
void TestCollectionsPage::createdOnInTheUsersLocale_data() {
    // Each row sets the default locale and gives the expected text for the stored date 20240302.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en_GB") << "en_GB"
                           << "Saturday, 02 March 2024";
    QTest::newRow("en_US") << "en_US"
                           << "Saturday, 02 March 2024";
    // The pattern is fixed as weekday, two-digit day, month, year. Only the weekday and month
    // names follow the locale, so every English row shows the same text.
    QTest::newRow("de_DE") << "de_DE"
                           << "Samstag, 02 März 2024";
    QTest::newRow("en_AU") << "en_AU"
                           << "Saturday, 02 March 2024";
}

void TestCollectionsPage::createdOnInTheUsersLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    TestHome home;
    // Set before the page is built so that its dates are formatted with this locale.
    QLocale::setDefault(QLocale(locale));
    AddCollection("Old Stock", 5);
    Page page;
    // For every collection block after the header, takes the text of its last .bodytext cell and
    // joins them with "|".
    const QString createdOn =
        "(function(){return Array.from(window.frames[2].document.querySelectorAll("
        "'#mainbody > table')).slice(1).map(function(t){var d=t.querySelectorAll('.bodytext');"
        "return d[d.length-1].textContent;}).join('|');})()";
    QCOMPARE(Eval(page.view.Browser(), createdOn).toString(), shown);

    ClickLink(page.view.Browser(), "#add");
    // Uses WaitUntil's default timeout.
    QVERIFY(WaitUntil([&] { return page.view.CollectionWindow() != nullptr; }));
    frmCollection* window = page.view.CollectionWindow();
    QTest::keyClicks(window->findChild<QLineEdit*>("txtCollectionName"), "New Stock");
    window->findChild<QComboBox*>("cmbInventoryType")->setCurrentText("general inventory");
    QSignalSpy populated(&page.view, &uscCollections::Populated);
    QTest::mouseClick(window->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
    QVERIFY(populated.wait(20000));
    const QDate today = QDate::currentDate();
    QCOMPARE(Eval(page.view.Browser(), createdOn).toString(),
             QLocale().toString(today, "dddd, dd MMMM yyyy") + "|" + shown);
    QVERIFY(
        Eval(page.view.Browser(), createdOn).toString().contains(QString::number(today.year())));
}

// Not a check: leaves a picture of the page for people to look at when
// GM_SCREENSHOT names a file.
void TestCollectionsPage::screenshot() {
    // The picture is only made when the variable names a target file, otherwise the test is
    // skipped.
    const QString target = qEnvironmentVariable("GM_SCREENSHOT");
    if (target.isEmpty()) {
        QSKIP("GM_SCREENSHOT not set");
    }
    TestHome home;
    // A small painted image is saved in the test home and used as the first collection's
    // thumbnail.
    const QString picture = QDir(home.Path()).filePath("loco.png");
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor("#6b8fb3"));
    QPainter painter(&image);
    painter.fillRect(0, 130, 320, 70, QColor("#5f7d4a"));
    painter.fillRect(60, 80, 170, 50, QColor("#7a1f1f"));
    painter.fillRect(200, 60, 50, 70, QColor("#5a1414"));
    painter.setBrush(Qt::black);
    for (int x : {90, 140, 190, 230}) {
        painter.drawEllipse(QPoint(x, 135), 14, 14);
    }
    painter.end();
    image.save(picture);
    const qint32 a = AddCollection("Big Four Locomotives", 3);
    App().Db().Execute(
        "UPDATE Collections SET ThumbPath = ?, Description = 'Every engine I have "
        "seen of the big four companies, with shed codes and sightings.' WHERE "
        "ID = ?",
        {picture, a});
    const qint32 b = AddCollection("OO Gauge Models", 4);
    App().Db().Execute(
        "UPDATE Collections SET Description = 'Ready-to-run models and kits for "
        "the loft layout.' WHERE ID = ?",
        {b});
    // Twelve item rows give the second collection a nonzero item count on the page.
    for (int i = 0; i < 12; ++i) {
        App().Db().Execute("INSERT INTO Items (CollectionID, Title) VALUES (?, 'x')", {b});
    }
    AddCollection("Railwayana & Signs", 5);
    Page page;
    // Pump gives the page time to draw the thumbnail before the widget is grabbed.
    Pump(1500);
    page.view.grab().save(target);
}

QTEST_MAIN(TestCollectionsPage)
#include "test_ui_collections_page.moc"
