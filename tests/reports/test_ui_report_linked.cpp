/*
 * Checks that summaries of collection types with links list the linked items. SummaryPages builds
 * a catalogue choice for the summary of a given type, prepares it through ReportCatalogue, renders
 * it to a temporary PDF and returns the page texts, or an empty list when preparing or rendering
 * fails. InOrder tests that words appear on a page in the given order. One test covers a layout
 * and its models; the other covers spotting occasions and fleet items with their sightings. init
 * sets British English so dates read as "18/05/2024".
 */
#include <QtTest>

#include <QTemporaryDir>

#include "ReportFiles.h"
#include "ReportFixture.h"
#include "TestHome.h"
#include "search/CReports.h"
#include "search/ReportCatalogue.h"
#include "search/ReportRenderer.h"

using namespace report_fixture;

namespace {
// The catalogue's summary for the collection, one item per page, rendered
// and read back.
QStringList SummaryPages(qint32 collection, int type, bool hideLinks = false) {
    CReports set;
    ReportCatalogue::Choice choice;
    // SummaryFor maps the collection type to the name of its summary report.
    choice.selected = ReportSql::SummaryFor(type);
    choice.title = "Gaugemark - Summary";
    // The catalogue's valuation flag is what leaves the linked list out here, as the hidden run
    // below shows.
    choice.hideValuations = hideLinks;
    CReport* report = ReportCatalogue::Prepare(set, choice, collection, type);
    if (!report) {
        // An empty list makes the callers' page count checks fail.
        return {};
    }
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath("summary.pdf");
    QString error;
    if (!ReportRenderer::RenderToFile(*report, path, &error)) {
        qWarning() << error;
        return {};
    }
    return PdfPages(path);
}

// The words in this order on the page.
bool InOrder(const QString& page, const QStringList& words) {
    // Each search starts where the previous word was found, and words are compared in Flat form.
    qsizetype from = 0;
    for (const QString& w : words) {
        from = page.indexOf(Flat(w), from);
        if (from < 0) {
            return false;
        }
    }
    return true;
}
}  // namespace

// The summaries of layouts, spotting groups and spotting inventories list the
// items linked to each item.
class TestReportLinked : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void layoutSummaryListsTheModels();
    void spottingSummariesListTheSightings();
};

void TestReportLinked::layoutSummaryListsTheModels() {
    TestHome home;
    const qint32 coaches = AddCollection("Coaches", 4);
    const qint32 engines = AddCollection("Engines", 4);
    const qint32 brake = AddItem(coaches, "Brake third", {{"InventoryNumber", "C-101"}});
    const qint32 tank = AddItem(engines, "<b>Pannier</b> tank", {{"InventoryNumber", "E-7"}});
    // The layouts collection is addressed by a fixed id rather than created with AddCollection.
    const qint32 layouts = 14;
    const qint32 junction = AddItem(layouts, "Summerfield Junction");
    AddItem(layouts, "Bare baseboard");
    Db().Execute("INSERT INTO LayoutItems (LayoutID, ItemID) VALUES (?, ?), (?, ?)",
                 {junction, tank, junction, brake});

    // Two pages, one per layout; the baseboard with no links shows "(none)" under its Items head.
    const QStringList pages = SummaryPages(layouts, 1);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(InOrder(pages[0], {"Bare baseboard", "Items", "(none)"}), qPrintable(pages[0]));
    // Each linked model lists its title, inventory number and the name of its collection; the tank
    // comes before the brake third, as '<' sorts before capital letters.
    QVERIFY2(InOrder(pages[1],
                     {"Summerfield Junction", "Items", "Title", "Inventory Number", "Inventory",
                      "<b>Pannier</b> tank", "E-7", "Engines", "Brake third", "C-101", "Coaches"}),
             qPrintable(pages[1]));
    // "Hide Item List" leaves the list out.
    const QStringList hidden = SummaryPages(layouts, 1, true);
    QCOMPARE(hidden.size(), 2);
    QVERIFY(!hidden[1].contains("Brakethird"));
}

void TestReportLinked::spottingSummariesListTheSightings() {
    TestHome home;
    const qint32 fleet = AddCollection("Fleet list", 3);
    const qint32 trips = AddCollection("Trips", 2);
    const qint32 galas = AddCollection("Galas", 2);
    const qint32 york = AddLookup("Location", trips, "York station");
    const qint32 deltic = AddItem(fleet, "Class 55 55022", {{"InventoryNumber", "55022"}});
    const qint32 peak = AddItem(fleet, "Class 45 45133", {{"InventoryNumber", "45133"}});
    // The trip's title is a single space, so the occasion is known by its date and location.
    const qint32 may = AddItem(trips, " ", {{"OriginalDate", "20240518"}, {"Location", york}});
    const qint32 gala = AddItem(galas, "Diesel gala", {{"OriginalDate", "20230302"}});
    // Four sightings: three on the May trip at 17:40, 09:15 and the partial '11:  ', and one at
    // the gala with no time.
    Db().Execute(
        "INSERT INTO SpottingItems (SpottingID, ItemID, SpotTime, Notes) VALUES "
        "(?, ?, '17:40', 'down Pullman'), (?, ?, '09:15', ''), (?, ?, '11:  ', ''), "
        "(?, ?, '', 'on shed')",
        {may, deltic, may, deltic, may, peak, gala, deltic});

    // An occasion by its date: what was seen, the morning first.
    const QStringList trip = SummaryPages(trips, 2);
    QCOMPARE(trip.size(), 1);
    // Sightings are listed by time, morning first; the partial time reads "11:" once flattened.
    QVERIFY2(
        InOrder(trip[0], {"18/05/2024", "Spotted Items", "Time", "Title", "09:15", "Class 55 55022",
                          "11:", "Class 45 45133", "17:40", "Class 55 55022", "down Pullman"}),
        qPrintable(trip[0]));

    // An engine with every sighting in every group, by date, with the place.
    const QStringList seen = SummaryPages(fleet, 3);
    QCOMPARE(seen.size(), 2);
    // The gala sighting has no location, so "on shed" follows its date directly; the two May
    // sightings follow, ordered by time.
    QVERIFY2(InOrder(seen[1], {"Class 55 55022", "Spotted List", "Date", "Location", "Time",
                               "Notes", "02/03/2023", "on shed", "18/05/2024", "York station",
                               "09:15", "18/05/2024", "York station", "17:40", "down Pullman"}),
             qPrintable(seen[1]));
    QVERIFY2(InOrder(seen[0], {"Class 45 45133", "18/05/2024", "York station", "11:"}),
             qPrintable(seen[0]));
}

QTEST_MAIN(TestReportLinked)
#include "test_ui_report_linked.moc"
