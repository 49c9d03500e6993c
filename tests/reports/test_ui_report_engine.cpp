/*
 * Drives the report engine directly, with no windows. Prepare fills a named report of a CReports
 * set the way the catalogue does: date format, database connection, title label, the Detail
 * section's page break, and SQL built from ReportSql's select and from parts plus a caller's
 * condition and bound values. Render writes the report to PDF through ReportRenderer and returns
 * the path, or an empty string on failure. The tests read page texts back and compare Flat forms.
 * They cover pages per item, paging and heads of long lists, locale paper, dates and money,
 * picture scaling and caching, RTF output and failing SQL. init resets the default locale to
 * British English before each test.
 */
#include <QtTest>

#include <QPdfDocument>
#include <QTemporaryDir>

#include "ReportFiles.h"
#include "ReportFixture.h"
#include "TestHome.h"
#include "core/DateText.h"
#include "search/CReports.h"
#include "search/ReportBuilder.h"
#include "search/ReportPictures.h"
#include "search/ReportRenderer.h"
#include "search/ReportRtf.h"
#include "search/ReportSql.h"

using namespace report_fixture;

namespace {
// A report of the set filled the way the catalogue fills it.
CReport* Prepare(CReports& set, const QString& name, const QString& title, int newPage,
                 const QString& where, const QVariantList& params) {
    // The report is dereferenced without a check, so name must be one the set holds.
    CReport* report = set.Item(name);
    report->CustomDate = QStringLiteral("Short Date");
    report->SQLConnectionObject = &App().Db();
    report->Report()["lblReportTitle"].Text = title;
    // The summary tests pass 2 and expect one item per page; the list test passes 0 and expects
    // its rows to run on across pages.
    report->Report()["Detail"].NewPage = newPage;
    report->SetSQL(ReportSql::ItemSelect() + ReportSql::ItemFrom() + where, params);
    return report;
}

bool Has(const QString& flatPage, const QString& text) {
    return flatPage.contains(Flat(text));
}

QString Render(const CReport& report, const QTemporaryDir& out, const QString& name,
               const ReportPaper& paper = ReportPaper::ForLocale()) {
    const QString path = QDir(out.path()).filePath(name);
    QString error;
    if (!ReportRenderer::RenderToFile(report, path, &error, paper)) {
        qWarning() << "render failed:" << error;
        // The empty path makes the caller's page checks fail instead of reading some other file.
        return {};
    }
    return path;
}
}  // namespace

class TestReportEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Running before every test function, this undoes the locale that
    // paperDateAndMoneyFollowTheLocale sets for its rows.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void summaryShowsExactlyTheSelectedRowsOnePerPage();
    void longListIsDealtIntoPagesWithHeadsOnEach();
    void paperDateAndMoneyFollowTheLocale_data();
    void paperDateAndMoneyFollowTheLocale();
    void picturesAreScaledBeforeTheyEnterThePage();
    void rtfCarriesTheSameDocument();
    void brokenSqlFailsWithoutAFile();
};

void TestReportEngine::summaryShowsExactlyTheSelectedRowsOnePerPage() {
    TestHome home;
    const qint32 c = AddCollection("Locomotives", 0);
    const qint32 other = AddCollection("Other", 0);
    const qint32 gauge = AddLookup("Category", c, "OO gauge");
    AddItem(c, "Mallard", {{"InventoryNumber", "  HL-001 "}, {"Category", gauge}});
    // Stored markup prints as the text it is and cannot end the page's markup.
    AddItem(c, "<b>Flying</b> & \"Scotsman\" </div><script>x()</script>",
            {{"GeneralNotes", "line one\nline two"}});
    AddItem(c, "Evening Star");
    AddItem(other, "Not in this collection");

    CReports set;
    QVariantList params;
    // RowCondition appends its bound values to params and returns the matching condition; the same
    // params go to SetSQL, so condition and values stay paired.
    const QString where =
        ReportSql::RowCondition(c, {}, params) + ReportSql::OrderClause(14, "ASC");
    const CReport* report =
        Prepare(set, "Summary without pictures", "Gaugemark - Summary", 2, where, params);
    QTemporaryDir out;
    const QStringList pages = PdfPages(Render(*report, out, "summary.pdf"));
    // Three pages for the three items of c; the item of the other collection is left out by the
    // row condition.
    QCOMPARE(pages.size(), 3);
    // The expected page order follows these titles, in which '<' sorts before capital letters.
    const QStringList titles = {"<b>Flying</b> & \"Scotsman\" </div><script>x()</script>",
                                "Evening Star", "Mallard"};
    // Every page carries today's date in FormatDate's form and its own "Page n of 3".
    const QString today = FormatDate(QDate::currentDate());
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(Has(pages[i], titles[i]), qPrintable(pages[i]));
        QVERIFY(Has(pages[i], QString("Page %1 of 3").arg(i + 1)));
        QVERIFY(Has(pages[i], today));
        QVERIFY(!Has(pages[i], "Not in this collection"));
    }
    // The report title is printed on the first page only.
    QVERIFY(Has(pages[0], "Gaugemark - Summary"));
    QVERIFY(!Has(pages[1], "Gaugemark - Summary"));
    QVERIFY(Has(pages[2], "HL-001"));
    QVERIFY(Has(pages[2], "OO gauge"));
    // The notes' line break survives: both lines appear on the page of the item that owns them.
    QVERIFY(Has(pages[0], "line one"));
    QVERIFY(Has(pages[0], "line two"));
    // No valuation gives "(none)" in the history part.
    QVERIFY(Has(pages[1], "Valuation History"));
    QVERIFY(Has(pages[1], "(none)"));
}

void TestReportEngine::longListIsDealtIntoPagesWithHeadsOnEach() {
    TestHome home;
    const qint32 c = AddCollection("Wagons", 0);
    QStringList expected;
    for (int i = 1; i <= 150; ++i) {
        // Zero-padding to three digits ("Wagon 007") makes the titles' string order match their
        // numbers.
        const QString title = QString("Wagon %1").arg(i, 3, 10, QChar('0'));
        const qint32 item = AddItem(c, title, {{"InventoryNumber", QString("W%1").arg(i)}});
        AddValuation(item, 0.1, "20240101", true);
        expected << title;
    }
    CReports set;
    QVariantList params;
    const QString where =
        ReportSql::RowCondition(c, {}, params) + ReportSql::OrderClause(14, "ASC");
    CReport* report = Prepare(set, "List", "Gaugemark - List", 0, where, params);
    // Setting the label to "Name:" gives a head that can be looked for on every page.
    report->Report()["lblTitle"].Text = "Name:";
    QTemporaryDir out;
    const QStringList pages = PdfPages(Render(*report, out, "list.pdf"));
    // The exact page count depends on the paper, so only a lower bound is asserted; each page must
    // still show the head and its "Page i of n".
    QVERIFY(pages.size() >= 3);
    QString all;
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(Has(pages[i], "Name:"), qPrintable(pages[i].left(300)));
        QVERIFY(Has(pages[i], QString("Page %1 of %2").arg(i + 1).arg(pages.size())));
        all += pages[i];
    }
    // Each search starts at the previous title's position, so the titles must appear in order, and
    // the count of one rejects a row printed twice, for example across a page break.
    int at = 0;
    for (const QString& title : expected) {
        const int found = all.indexOf(Flat(title), at);
        QVERIFY2(found >= 0, qPrintable(title));
        QCOMPARE(all.count(Flat(title)), 1);
        at = found;
    }
    // 150 times 0.10 adds up to exactly 15.00.
    QVERIFY(Has(pages.last(), "Total Valuation:"));
    // The total is formatted as currency in the default locale, British English from init.
    QVERIFY(Has(pages.last(), QLocale().toCurrencyString(15.0)));
}

void TestReportEngine::paperDateAndMoneyFollowTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("points");
    // A4 is about 595.3 by 841.9 points and US Letter is 612 by 792; Germany uses A4 like the
    // United Kingdom.
    QTest::addRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                           << QSizeF(595.3, 841.9);
    QTest::addRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QSizeF(612, 792);
    QTest::addRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QSizeF(595.3, 841.9);
}

void TestReportEngine::paperDateAndMoneyFollowTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, points);
    TestHome home;
    // Set after init, this locale is what ReportPaper::ForLocale, Render's default paper, picks
    // up.
    QLocale::setDefault(locale);
    const qint32 c = AddCollection("Coaches", 0);
    const qint32 item = AddItem(c, "Pullman car");
    AddValuation(item, 1234.5, "20240101", true);
    CReports set;
    QVariantList params;
    const QString where = ReportSql::RowCondition(c, {}, params);
    const CReport* report = Prepare(set, "Detail", "Gaugemark - Detail", 0, where, params);
    QTemporaryDir out;
    const QString path = Render(*report, out, "detail.pdf");
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    const QSizeF size = pdf.pagePointSize(0);
    // A tolerance of 2 points allows for rounding of the page size.
    QVERIFY2(qAbs(size.width() - points.width()) < 2 && qAbs(size.height() - points.height()) < 2,
             qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
    const QString text = Flat(pdf.getAllText(0).text());
    QVERIFY(Has(text, FormatDate(QDate::currentDate())));
    // The printed date must carry the four-digit year.
    QVERIFY(
        FormatDate(QDate::currentDate()).contains(QString::number(QDate::currentDate().year())));
    // For en_US the expected text is "$1,234.50" and for de_DE "1.234,50 €", both compared in Flat
    // form.
    QVERIFY2(Has(text, locale.toCurrencyString(1234.5)), qPrintable(text));
}

void TestReportEngine::picturesAreScaledBeforeTheyEnterThePage() {
    TestHome home;
    QTemporaryDir photos;
    const QString big = MakePicture(photos.path(), "big.jpg", QSize(3000, 2000));
    QVERIFY(QFileInfo(big).size() > 300 * 1024);
    const qint32 c = AddCollection("Photographed", 0);
    for (int i = 0; i < 3; ++i) {
        AddDefaultPhoto(AddItem(c, QString("Engine %1").arg(i)), big, "Side view");
    }
    ReportPictures pictures;
    const ReportPicture scaled = pictures.Picture(big, {});
    QVERIFY(scaled.ok);
    // The scaled copy fits 552 by 434 pixels and keeps the 3:2 shape exactly under integer
    // arithmetic: a width of 552, for example, must come with a height of 368.
    QVERIFY(scaled.pixels.width() <= 552 && scaled.pixels.height() <= 434);
    QCOMPARE(scaled.pixels.width() * 2000 / 3000, scaled.pixels.height());
    // The printed width may exceed the box by at most 0.1 mm of rounding.
    QVERIFY(scaled.widthMm <= ReportPictures::kBoxWidthMm + 0.1);
    // A file that is no picture is left out, not a failure.
    QVERIFY(!pictures.Picture(QDir(photos.path()).filePath("missing.jpg"), {}).ok);
    // Printed again, the scaled copy comes from the cache; a changed picture
    // makes a copy of its own.
    QTemporaryDir cache;
    // Two separate ReportPictures objects share one cache folder; the second must return the
    // first's file and bytes, and the folder holds a single file.
    const ReportPicture first = ReportPictures(cache.path()).Picture(big, {});
    const ReportPicture again = ReportPictures(cache.path()).Picture(big, {});
    QVERIFY(again.ok && again.fileUrl == first.fileUrl && again.jpeg == first.jpeg);
    QVERIFY(again.fileUrl.contains(QUrl::fromLocalFile(cache.path()).toString()));
    QCOMPARE(QDir(cache.path()).entryList(QDir::Files).size(), 1);
    // Overwriting the source with a 300 by 200 picture yields a second cache file at the picture's
    // own size, so a picture smaller than the box is not enlarged.
    MakePicture(photos.path(), "big.jpg", QSize(300, 200));
    const ReportPicture changed = ReportPictures(cache.path()).Picture(big, {});
    QCOMPARE(changed.pixels, QSize(300, 200));
    QCOMPARE(QDir(cache.path()).entryList(QDir::Files).size(), 2);
    // The large picture is restored before the report is rendered with it.
    MakePicture(photos.path(), "big.jpg", QSize(3000, 2000));

    CReports set;
    QVariantList params;
    const QString where = ReportSql::RowCondition(c, {}, params);
    const CReport* report = Prepare(set, "Summary", "Gaugemark - Summary", 2, where, params);
    QTemporaryDir out;
    const QString path = Render(*report, out, "pictures.pdf");
    QCOMPARE(PdfPages(path).size(), 3);
    QVERIFY(Has(PdfPages(path)[0], "Side view"));
    QVERIFY2(QFileInfo(path).size() < 3 * 300 * 1024,
             qPrintable(QString::number(QFileInfo(path).size())));
}

void TestReportEngine::rtfCarriesTheSameDocument() {
    TestHome home;
    QTemporaryDir photos;
    const qint32 c = AddCollection("Makers", 0);
    // The artist's image is stored as PNG, yet exactly one JPEG picture is expected in the RTF, so
    // it is written as JPEG.
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Db().Execute(
        "INSERT INTO Artists (CollectionID, Name, DOB, DOD, Description, Image) "
        "VALUES (?, ?, '19010301', '19391231', ?, ?)",
        {c, QString::fromUtf8("Märklin {Brothers} \\ Co"), "First line\nSecond", png});
    // An artist with only a name shows that empty fields do not break the rows; it is expected to
    // sort before Märklin.
    Db().Execute("INSERT INTO Artists (CollectionID, Name) VALUES (?, 'Bassett')", {c});
    CReports set;
    CReport* report = set.Item("Library");
    report->SQLConnectionObject = &App().Db();
    report->Report()["lblReportTitle"].Text = "Gaugemark - Library";
    report->SetSQL(ReportSql::LibrarySql(), {c});
    const ReportDocument doc = ReportBuilder::Build(*report);
    QCOMPARE(doc.rowCount, 2);
    ReportPictures pictures;
    const QByteArray rtf = ReportRtf::Write(doc, ReportPaper{}, pictures);
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // Braces must balance; the escaped ones in the name count once on each side and keep the
    // balance.
    QCOMPARE(rtf.count('{'), rtf.count('}') + 0);
    QVERIFY(rtf.contains("Gaugemark - Library"));
    QVERIFY(rtf.contains("M\\u228?rklin \\{Brothers\\} \\\\ Co"));
    QVERIFY(rtf.contains("First line\\line Second"));
    // The date of birth, stored as 19010301, is printed in FormatDate's form and escaped as the
    // RTF writer escapes text.
    QVERIFY(rtf.contains(ReportRtf::Escaped(FormatDate(QDate(1901, 3, 1)))));
    QCOMPARE(rtf.count("\\pict\\jpegblip"), 1);
    // Page numbers are RTF fields, filled in by the program that opens the file.
    QVERIFY(rtf.contains("\\fldinst PAGE") && rtf.contains("\\fldinst NUMPAGES"));
    QVERIFY(rtf.indexOf("Bassett") < rtf.indexOf("M\\u228?rklin"));

    // Without pictures, no picture at all.
    CReport* plain = set.Item("Library without pictures");
    plain->SQLConnectionObject = &App().Db();
    plain->SetSQL(ReportSql::LibrarySql(), {c});
    QCOMPARE(
        ReportRtf::Write(ReportBuilder::Build(*plain), ReportPaper{}, pictures).count("\\pict"), 0);
}

void TestReportEngine::brokenSqlFailsWithoutAFile() {
    TestHome home;
    CReports set;
    CReport* report = set.Item("List");
    report->SQLConnectionObject = &App().Db();
    // The query names a table that does not exist, so rendering must fail with the table named in
    // the error.
    report->SetSQL("SELECT * FROM NoSuchTable");
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath("x.pdf");
    QString error;
    QVERIFY(!ReportRenderer::RenderToFile(*report, path, &error));
    QVERIFY2(error.contains("NoSuchTable"), qPrintable(error));
    QVERIFY(!QFile::exists(path));
    // A report whose data has no window yet is refused the same way.
    for (const char* name : {"Contacts", "Diary"}) {
        CReport* waiting = set.Item(name);
        // The check runs only for a named report that the set holds and that reports itself
        // unavailable; otherwise the loop asserts nothing.
        if (waiting && !waiting->Available()) {
            waiting->SQLConnectionObject = &App().Db();
            waiting->SetSQL("SELECT 1");
            QVERIFY(!ReportRenderer::RenderToFile(*waiting, path, &error));
            QVERIFY(error.contains("not available yet"));
            QVERIFY(!QFile::exists(path));
        }
    }
}

QTEST_MAIN(TestReportEngine)
#include "test_ui_report_engine.moc"
