/*
 * Tests how the scrolling item page is built. The static parts, from header and thumbnail box to
 * image markup and single item block, are checked on their HTML output, including the escaping of
 * stored text and colours. A full page is built with Clear, one AddItem per item and Finish with a
 * thumbnail function, against collections planted through display_fixture. Field choices and
 * display settings are saved and loaded back from the database.
 */
#include <QtTest>

#include "DisplayFixture.h"
#include "TestHome.h"
#include "display/HtmlItemPage.h"
#include "display/ScrollerFieldList.h"
#include "display/ScrollerSettings.h"

using namespace display_fixture;

namespace {
// Returns an empty thumbnail for every path, so Finish draws no pictures.
PageThumbnail NoThumbnails(const QString&, const QSize&) {
    return {};
}
}  // namespace

class TestItemPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void header_data();
    void header();
    void thumbnailBox_data();
    void thumbnailBox();
    void imageMarkup();
    void storedTextIsEscaped();
    void fieldsAndSubTitle();
    void withoutFieldsNoValueQuery();
    void fieldChoices();
    void settingsRoundTrip();
};

void TestItemPage::header_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << false << "Engines (1 item)";
    QTest::newRow("none") << 0 << false << "Engines (0 items)";
    QTest::newRow("filtered") << 3 << true << "Engines (3 items - filtered)";
}

void TestItemPage::header() {
    QFETCH(int, count);
    QFETCH(bool, filtered);
    QFETCH(QString, text);
    ScrollerSettings s;
    s.TextColor = "aa0000";
    const QString html = HtmlItemPage::Header(s, "Engines", count, filtered);
    QVERIFY2(html.contains(">" + text + "</div>"), qPrintable(html));
    // The stored colour is written in upper case, with a #.
    QVERIFY(html.contains("color:#AA0000"));
}

void TestItemPage::thumbnailBox_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("box");
    // Stored sizes are used only when both are nonzero; otherwise the screen width picks 50, 75 or
    // 100, and an unknown width keeps the size passed in. The "1024" row sets y alone and still
    // falls back.
    QTest::newRow("stored") << 120 << 90 << 1024 << QSize(120, 90);
    QTest::newRow("800") << 0 << 0 << 800 << QSize(50, 50);
    QTest::newRow("1024") << 0 << 40 << 1024 << QSize(75, 75);
    QTest::newRow("1280") << 0 << 0 << 1280 << QSize(100, 100);
    QTest::newRow("unknown keeps the previous") << 0 << 0 << 0 << QSize(33, 44);
}

void TestItemPage::thumbnailBox() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, screen);
    QFETCH(QSize, box);
    QCOMPARE(ScrollerSettings::ThumbnailBox(x, y, screen, QSize(33, 44)), box);
}

void TestItemPage::imageMarkup() {
    const QSize box(75, 75);
    // An item without a picture gets the placeholder at the full box size, and a link whose ID is
    // padded to six digits.
    const QString none = HtmlItemPage::ImageMarkup(7, false, {}, box);
    QVERIFY(none.contains("src=\"noimage.gif\""));
    QVERIFY(none.contains("width=\"75\" height=\"75\""));
    QVERIFY(none.contains("href=\"choose000007\""));
    // A picture that could not be read leaves the cell empty.
    QCOMPARE(HtmlItemPage::ImageMarkup(7, true, {}, box), QString());
    // 1234567 % 1000000 is 234567, six digits. The picture's own 75 by 50 size is used, and the
    // quotes in its URL are escaped.
    const QString shown = HtmlItemPage::ImageMarkup(1234567 % 1000000, true,
                                                    {"file:///p/a\"b'c.png", QSize(75, 50)}, box);
    QVERIFY(shown.contains("width=\"75\" height=\"50\""));
    QVERIFY(shown.contains("src=\"file:///p/a&quot;b&#39;c.png\""));
    QVERIFY(shown.contains("choose234567"));
}

void TestItemPage::storedTextIsEscaped() {
    ScrollerSettings s;
    // Not a valid colour, so no border colour is written at all.
    s.BorderColor = "red;background:url(x)";  // not a colour: never written
    s.ItemBackColor = "fbf8ef";
    const QString title = "<img src=x onerror=alert(1)> & 'Flyer'";
    // Markup in the title, sub-title, caption and value must all come out as text.
    const QString html = HtmlItemPage::Block(s, 12, title, "<i>sub</i>", QString(),
                                             {{"<b>Cap</b>", "GeneralNotes"}}, {"a\"b<c>"});
    QVERIFY(!html.contains("<img"));
    QVERIFY(!html.contains("<i>") && !html.contains("<b>"));
    QVERIFY(html.contains("&lt;img src=x onerror=alert(1)&gt; &amp; &#39;Flyer&#39;"));
    QVERIFY(html.contains("a&quot;b&lt;c&gt;"));
    QVERIFY(!html.contains("url(x)"));
    QVERIFY(html.contains("background-color:#FBF8EF"));
    // ID 12 is padded to 000012 in the anchors.
    QVERIFY(html.contains("id=\"T000012\"") && html.contains("name=\"R000012\""));
    QCOMPARE(html.count("href=\"choose000012\""), 2);  // title and "choose"

    const QString header = HtmlItemPage::Header(s, "<script>x</script>", 2, false);
    QVERIFY(!header.contains("<script>"));
}

void TestItemPage::fieldsAndSubTitle() {
    TestHome home;
    const qint32 c = AddCollection("Engines", 3);
    Connection& db = App().Db();
    db.Execute("INSERT INTO Category (Category, CollectionID) VALUES ('Steam', ?)", {c});
    const qint32 steam = static_cast<qint32>(db.LastInsertId());
    // more gives OriginalDate first and then GeneralNotes.
    const qint32 a = AddItem(c, "Flyer", {"20240302", "  Green livery  "});
    const qint32 b = AddItem(c, "Rocket", {"about 1829", QVariant()});
    db.Execute("UPDATE Items SET Category = ? WHERE ID = ?", {steam, a});
    // The lower-case 'category' and the name carrying SQL text are both stored as field names, and
    // the fetch orders the fields by OrderBy.
    db.Execute(
        "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES "
        "('GeneralNotes', ?, 1), ('category', ?, 0), ('OriginalDate', ?, 2), "
        "('Bogus]; DROP TABLE Items; --', ?, 3)",
        {c, c, c, c});

    const QList<DisplayField> fields = HtmlItemPage::FetchHTMLLinks(c);
    QCOMPARE(fields.size(), 3);  // a field without a caption is never shown
    // The lower-case name comes back with the case of its caption field.
    QCOMPARE(fields[0].FieldName, QString("Category"));
    QCOMPARE(fields[1].FieldName, QString("GeneralNotes"));

    HtmlItemPage page;
    ScrollerSettings s = ScrollerSettings::Load();
    s.SubTitleField = "Category";
    // Two items in the header, not filtered, for a 1024-wide screen.
    page.Clear(s, fields, "Engines", 2, false, 1024);
    page.AddItem(a, "Flyer", QString());
    page.AddItem(b, "Rocket", QString());
    const QString html = page.Finish(NoThumbnails);
    QVERIFY(html.contains("<strong>Class:</strong>"));
    QVERIFY(html.contains(">Steam</div>"));                       // the name, not the key
    QVERIFY(html.contains("class=\"bodytext subtitle\">Steam"));  // sub-title of Flyer
    QVERIFY(html.contains(">Green livery</div>"));                // trimmed
    QVERIFY(html.contains(">02/03/2024</div>"));                  // a stored date, in local form
    QVERIFY(html.contains(">about 1829</div>"));                  // not a date: as stored
    QVERIFY(html.indexOf("T" + HtmlItemPage::Id6(a)) < html.indexOf("T" + HtmlItemPage::Id6(b)));
    // The stored SQL text was never run, so both items remain.
    QCOMPARE(db.Scalar("SELECT count(*) FROM Items").toInt(), 2);
}

void TestItemPage::withoutFieldsNoValueQuery() {
    TestHome home;
    const qint32 c = AddCollection("Engines", 3);
    const qint32 a = AddItem(c, "Flyer");
    // Without fields or a sub-title the page never reads the values view.
    App().Db().Execute("DROP VIEW ItemsMain");
    HtmlItemPage page;
    ScrollerSettings s;
    page.Clear(s, {}, "Engines", 1, false, 800);
    // The picture file does not exist, so no image tag is made.
    page.AddItem(a, "Flyer", "/no/such/file.jpg");
    const QString html = page.Finish(NoThumbnails);
    QVERIFY(html.contains(">Flyer</a>"));
    QVERIFY(html.contains(">choose</a>"));
    QVERIFY(!html.contains("class=\"fields\""));
    QVERIFY(!html.contains("<img"));  // a missing picture: an empty thumbnail
}

void TestItemPage::fieldChoices() {
    TestHome home;
    const qint32 c = AddCollection("Sightings", 2);
    App().Db().Execute(
        "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES ('Medium', ?, 0), "
        "('Artist', ?, 1)",
        {c, c});
    // Chosen fields come first, in OrderBy order and marked shown; the rest follow unmarked, and
    // some fields are never offered for type 2.
    const QList<FieldChoice> rows = ScrollerFieldList::Load(c, 2);
    QStringList names;
    for (const FieldChoice& row : rows) {
        names << row.FieldName;
        QCOMPARE(row.Shown, names.size() <= 2);
    }
    QCOMPARE(names.mid(0, 2), (QStringList{"Medium", "Artist"}));
    for (const char* never : {"OriginalDate", "OriginalDateApprox", "DimensionsUnits", "Title",
                              "AlarmCode", "Location", "DimensionsWidth"}) {
        QVERIFY2(!names.contains(never), never);
    }
    QVERIFY(names.contains("GeneralNotes"));
    // Title is offered for type 3.
    QVERIFY(ScrollerFieldList::Offered("Title", 3));

    // Saving replaces the chosen list and numbers OrderBy by position: GeneralNotes 0, Medium 1.
    ScrollerFieldList::Save(c, {"GeneralNotes", "Medium"});
    const QList<DisplayField> shown = HtmlItemPage::FetchHTMLLinks(c);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].FieldName, QString("GeneralNotes"));
    QCOMPARE(App()
                 .Db()
                 .Scalar("SELECT OrderBy FROM HTMLFields WHERE CollectionID = ? AND "
                         "FieldName = 'Medium'",
                         {c})
                 .toInt(),
             1);
}

void TestItemPage::settingsRoundTrip() {
    TestHome home;
    AddCollection("Engines", 3);
    ScrollerSettings s = ScrollerSettings::Load();
    // A new collection starts with the template row's colour.
    QCOMPARE(s.BackColor, QString("EFE8D6"));
    s.BackColor = "112233";
    s.NoItems = 40;
    s.ShowThumbnails = false;
    s.BoldTitle = false;
    s.SubTitleField = "Medium";
    s.Save();
    const ScrollerSettings back = ScrollerSettings::Load();
    QCOMPARE(back.BackColor, QString("112233"));
    QCOMPARE(back.NoItems, 40);
    QCOMPARE(back.ShowThumbnails, false);
    QCOMPARE(back.BoldTitle, false);
    QCOMPARE(back.SubTitleField, QString("Medium"));
    // The template row, and with it every new collection, is untouched.
    QCOMPARE(App().Db().Scalar("SELECT S_BackColor FROM System WHERE CollectionID = 0").toString(),
             QString("EFE8D6"));
    // The colour is kept, while the item count, thumbnails, bold title and sub-title go back to
    // their defaults.
    const ScrollerSettings defaults = back.WithDefaults();
    QCOMPARE(defaults.BackColor, QString("112233"));
    QCOMPARE(defaults.NoItems, 25);
    QVERIFY(defaults.ShowThumbnails && defaults.BoldTitle && defaults.SubTitleField.isEmpty());
}

QTEST_GUILESS_MAIN(TestItemPage)
#include "test_item_page.moc"
