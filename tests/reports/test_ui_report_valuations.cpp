/*
 * Tests the valuation history, current valuation and cost schedule reports in three locales, both
 * as the catalogue prints them for a collection and as the print buttons of two item windows print
 * them. Fixture builds the data; Cur and Day turn English-written amounts and dates into the
 * expected text for the locale. RenderAll prepares a report through ReportCatalogue and returns
 * the text of all its pages joined together; PrintedBy clicks a window's print button and reads
 * the viewer's PDF. cleanup restores British English after each test.
 */
#include <QtTest>

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "ControlInput.h"
#include "ReportFiles.h"
#include "ReportFixture.h"
#include "TestHome.h"
#include "Wait.h"
#include "core/DateText.h"
#include "core/MessageService.h"
#include "search/CReports.h"
#include "search/ReportCatalogue.h"
#include "search/ReportRenderer.h"
#include "search/frmReportDisplay.h"
#include "valuations/frmChattelCostSchedule.h"
#include "valuations/frmValuationHistory.h"

using namespace report_fixture;

namespace {
// An amount written the English way ("1,000.10") as the locale's currency.
QString Cur(const QString& locale, QString amount) {
    if (locale == QLatin1String("de_DE")) {
        // The '#' placeholder swaps the separators: "1,000.10" becomes "1#000.10", then
        // "1#000,10", then "1.000,10", followed by " €".
        amount.replace(',', '#').replace('.', ',').replace('#', '.');
        return amount + QStringLiteral(" €");
    }
    // en_US gets a dollar prefix; any other locale, British English here, gets a pound prefix.
    return (locale == QLatin1String("en_US") ? QStringLiteral("$") : QStringLiteral("£")) + amount;
}

QString Day(int y, int m, int d) {
    return FormatDate(QDate(y, m, d));
}

// Three items of one collection and one of another: the first valued twice
// (its present valuation a range) with two costs, the second valued once
// with three small costs that add up exactly, the third with neither.
struct Fixture {
    qint32 collection = 0;
    qint32 valued = 0;
    qint32 small = 0;
    qint32 bare = 0;

    Fixture() {
        collection = AddCollection("Locomotives", 0);
        // The inventory number caption is renamed so the checks can see the reports use the
        // collection's captions ("Stock No:HL-001").
        Db().Execute(
            "UPDATE Captions SET Caption = 'Stock No' WHERE CollectionID = ? "
            "AND FieldName = 'InventoryNumber'",
            {collection});
        valued = AddItem(collection, "<Mallard> & \"Co\"", {{"InventoryNumber", "HL-001"}});
        small = AddItem(collection, "Evening Star", {{"InventoryNumber", "HL-002"}});
        bare = AddItem(collection, "Tornado");
        // The other collection's item gets large figures that must neither appear nor enter any
        // total.
        const qint32 elsewhere = AddItem(AddCollection("Other", 0), "Elsewhere");
        App().CurrentCollectionID = collection;
        Db().Execute("INSERT INTO ValuationTypes (Name) VALUES ('Insurance')");
        // The new valuation type's id is read back to tag the present valuation below.
        const auto insurance = static_cast<qint32>(Db().LastInsertId());
        AddValuation(valued, 800, "20190301", false);
        // The present valuation is a range from 1,000.10 to 1,500.00; the 800 valuation of 2019 is
        // a past one.
        AddValuation(valued, 1000.10, "20230415", true, 1500);
        // The update hits every present valuation existing at this point, which is only the one
        // just added, because the other items' valuations are added afterwards.
        Db().Execute(
            "UPDATE ValuationHistory SET ValuationType = ?, ValuationNotes = 'Broker''s figure' "
            "WHERE ValuationPresent = 1",
            {insurance});
        // The present total is the lower end 1,000.10 plus 0.20, giving 1,000.30.
        AddValuation(small, 0.20, "20220102", true);
        AddValuation(elsewhere, 77777, "20220102", true);
        AddCost(valued, "Repaint", 100, 30, "20240110");
        // With the repaint, this item's costs come to a budget of 150, spent 30 and a balance of
        // 120.
        AddCost(valued, "Lamp", 50, 0, "");
        for (int i = 0; i < 3; ++i) {
            // Three costs of 0.10 must total exactly 0.30, and the all-items budget 150.30.
            AddCost(small, "Oil", 0.10, 0, "");
        }
        AddCost(elsewhere, "Elsewhere's cost", 99999, 0, "");
    }

    static void AddCost(qint32 item, const QString& details, double budget, double actual,
                        const QString& followUp) {
        Db().Execute(
            "INSERT INTO CostSchedule (ChattelID, Details, Budget, Actual, CreatedDate, "
            "FollowUpDate, FollowUpDetails) VALUES (?, ?, ?, ?, '20231201', ?, ?)",
            {item, details, budget, actual, followUp,
             followUp.isEmpty() ? QString() : QStringLiteral("Check paint")});
    }
};

QString RenderAll(const QString& name, const Fixture& f, const QTemporaryDir& out) {
    CReports set;
    ReportCatalogue::Choice choice;
    choice.selected = name;
    choice.title = ReportCatalogue::TitleFor(name);
    choice.newPage = false;
    choice.hideValuations = true;  // no valuation part of these reports may hide
    // Type 0 is passed, the type the fixture's collection was created with.
    CReport* report = ReportCatalogue::Prepare(set, choice, f.collection, 0);
    const QString path = QDir(out.path()).filePath(name + ".pdf");
    QString error;
    if (!report || !ReportRenderer::RenderToFile(*report, path, &error)) {
        qWarning() << "render failed:" << error;
        return {};
    }
    // Joining the pages lets checks match text that runs across a page break.
    return PdfPages(path).join(QString());
}

bool Has(const QString& flat, const QString& text) {
    return flat.contains(Flat(text));
}

// The viewer a window's print button opened, once its pages are ready.
QString PrintedBy(QWidget* window) {
    Click(window, "cmdPrint");
    QPointer<frmReportDisplay> viewer = window->findChild<frmReportDisplay*>();
    if (!viewer || !viewer->isVisible() || !WaitUntil([&] { return viewer->IsReady(); })) {
        // An empty string makes every caller's Has check fail when no ready viewer appeared.
        return {};
    }
    const QString text = PdfPages(viewer->PdfFile()).join(QString());
    viewer->close();
    // The wait ensures the viewer is gone before the next window is opened.
    WaitUntil([&] { return viewer.isNull(); });
    return text;
}
}  // namespace

class TestReportValuations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void reportsShowTheirRowsAndTotals_data();
    void reportsShowTheirRowsAndTotals();
    void printButtonsShowTheItem_data();
    void printButtonsShowTheItem();
};

void TestReportValuations::reportsShowTheirRowsAndTotals_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

void TestReportValuations::reportsShowTheirRowsAndTotals() {
    QFETCH(QString, locale);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    const Fixture f;
    QTemporaryDir out;

    const QString history = RenderAll("Valuation History", f, out);
    QVERIFY(Has(history, "Gaugemark - Valuation History"));
    // Stored markup prints as the text it is.
    QVERIFY(Has(history, "<Mallard> & \"Co\""));
    QVERIFY(Has(history, "Stock No:HL-001"));
    // The 2019 valuation has no type, printed "(none)", and is not present, printed "No".
    QVERIFY(Has(history, Day(2019, 3, 1) + "(none)" + Cur(locale, "800.00") + "No"));
    QVERIFY(Has(history, Day(2023, 4, 15) + "Insurance" + Cur(locale, "1,000.10") + " - " +
                             Cur(locale, "1,500.00") + "Yes"));
    QVERIFY(Has(history, "Tornado"));
    // The footer adds the lower ends of the present valuations exactly.
    QVERIFY(Has(history, "Total Valuation:" + Cur(locale, "1,000.30")));
    QVERIFY(!Has(history, "Elsewhere"));

    const QString present = RenderAll("Current Valuation", f, out);
    QVERIFY(Has(present, "Gaugemark - Current Valuation"));
    QVERIFY(Has(present, "Present Valuation:" + Cur(locale, "1,000.10") + " - " +
                             Cur(locale, "1,500.00") + "Valuation Date:" + Day(2023, 4, 15) +
                             "Valuation Type:Insurance" + "Valuation Notes:Broker's figure"));
    QVERIFY(Has(present, "Evening Star"));
    QVERIFY(Has(present, "Tornado"));
    // Tornado has no valuation, so "(none)" follows its title; the needle is already in Flat form.
    QVERIFY(present.indexOf("PresentValuation:(none)") > present.indexOf("Tornado"));
    // Only present valuations appear, so the past 800 is absent.
    QVERIFY(!Has(present, Cur(locale, "800.00")));
    QVERIFY(Has(present, "Total Valuation:" + Cur(locale, "1,000.30")));
    QVERIFY(!Has(present, "Elsewhere"));

    const QString costs = RenderAll("Costs", f, out);
    QVERIFY(Has(costs, "Gaugemark - Cost Schedule"));
    // The created date comes from the fixture's fixed '20231201', followed by the follow-up date
    // and its details.
    QVERIFY(Has(costs, Day(2023, 12, 1) + "Repaint" + Cur(locale, "100.00") + Cur(locale, "30.00") +
                           Day(2024, 1, 10) + "Check paint"));
    QVERIFY(Has(costs, "Total Budget:" + Cur(locale, "150.00") + "Total Spent:" +
                           Cur(locale, "30.00") + "Balance:" + Cur(locale, "120.00")));
    QVERIFY(Has(costs, "Total Budget:" + Cur(locale, "0.30") + "Total Spent:" +
                           Cur(locale, "0.00") + "Balance:" + Cur(locale, "0.30")));
    QVERIFY(Has(costs, "Tornado"));
    // The all-items footer sums both items' costs: 150.30 budget, 30.00 spent, 120.30 balance.
    QVERIFY(Has(costs, "All Items" + QString("Total Budget:") + Cur(locale, "150.30") +
                           "Total Spent:" + Cur(locale, "30.00") +
                           "Balance:" + Cur(locale, "120.30")));
    QVERIFY(!Has(costs, "Elsewhere"));
}

void TestReportValuations::printButtonsShowTheItem_data() {
    // The print tests reuse the same three locale rows.
    reportsShowTheirRowsAndTotals_data();
}

// Each window prints its own item only, with the collection's captions; the
// costs print leaves out the all-items footer, which would repeat the item.
void TestReportValuations::printButtonsShowTheItem() {
    QFETCH(QString, locale);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    const Fixture f;
    {
        frmValuationHistory window;
        // This window shows the valued item only, so its history includes the past 800 and its
        // total is its own present lower end of 1,000.10.
        window.SetChattel(f.valued);
        window.show();
        window.activateWindow();
        const QString text = PrintedBy(&window);
        QVERIFY(Has(text, "Gaugemark - Valuation History"));
        QVERIFY(Has(text, "<Mallard> & \"Co\""));
        QVERIFY(Has(text, "Stock No:HL-001"));
        QVERIFY(Has(text, Cur(locale, "800.00")));
        QVERIFY(Has(text, "Total Valuation:" + Cur(locale, "1,000.10")));
        QVERIFY(!Has(text, "Evening Star"));
        // Closing the viewer leaves the window that opened it open.
        QVERIFY(window.isVisible());
    }
    {
        frmChattelCostSchedule window;
        // The title is set separately from the id, and the cost schedule prints the title it was
        // given.
        window.SetChattelTitle("Evening Star");
        window.SetChattelID(f.small);
        window.show();
        window.activateWindow();
        const QString text = PrintedBy(&window);
        QVERIFY(Has(text, "Gaugemark - Cost Schedule"));
        QVERIFY(Has(text, "Evening Star"));
        QVERIFY(Has(text, "Oil" + Cur(locale, "0.10") + Cur(locale, "0.00")));
        QVERIFY(Has(text, "Total Budget:" + Cur(locale, "0.30")));
        QVERIFY(!Has(text, "Repaint"));
        QVERIFY(!Has(text, "All Items"));
    }
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestReportValuations)
#include "test_ui_report_valuations.moc"
