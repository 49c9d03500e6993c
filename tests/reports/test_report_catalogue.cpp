/*
 * Checks how ReportCatalogue turns a user's choice into a report name and a prepared CReport. It
 * covers the name chosen for each mix of selection, hidden pictures and collection type. It also
 * covers which layout members hide when valuations are hidden, and how captions, the title and the
 * collection filter reach the prepared report. The database tests build a TestHome and a current
 * collection through the fixture first.
 */
#include <QtTest>

#include "ReportFixture.h"
#include "TestHome.h"
#include "search/CReports.h"
#include "search/ReportCatalogue.h"

using namespace report_fixture;

class TestReportCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenNameGivesTheReport_data();
    void chosenNameGivesTheReport();
    void valuationPartsHideOnlyWhereTheyBelong();
    void captionsNameTheLabels();
};

// With nothing selected, the type picks the summary kind, and every such row leaves pictures out.
// With a name selected, these rows ignore the type, and hidePictures adds " without pictures"
// except for List.
void TestReportCatalogue::chosenNameGivesTheReport_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("hidePictures");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("report");
    QTest::addRow("nothing, inventory") << "" << false << 0 << "Summary without pictures";
    QTest::addRow("nothing, layouts") << "" << false << 1 << "Layout Summary without pictures";
    QTest::addRow("nothing, spotting") << "" << false << 2 << "Spotting Summary without pictures";
    QTest::addRow("nothing, spotted") << "" << true << 3 << "Spotted Summary without pictures";
    QTest::addRow("summary, pictures") << "Summary" << false << 4 << "Summary";
    QTest::addRow("summary, hidden") << "Summary" << true << 5 << "Summary without pictures";
    QTest::addRow("library, pictures") << "Library" << false << 0 << "Library";
    QTest::addRow("library, hidden") << "Library" << true << 0 << "Library without pictures";
    QTest::addRow("list") << "List" << true << 0 << "List";
}

void TestReportCatalogue::chosenNameGivesTheReport() {
    QFETCH(QString, selected);
    QFETCH(bool, hidePictures);
    QFETCH(int, type);
    QFETCH(QString, report);
    ReportCatalogue::Choice choice;
    choice.selected = selected;
    choice.hidePictures = hidePictures;
    QCOMPARE(ReportCatalogue::ReportFor(choice, type), report);
    CReports set;
    // Every name returned must exist in the report set.
    QVERIFY(set.Item(report));
}

// Hiding valuations leaves Costs, Current Valuation, Valuation History and Library fully visible.
// In Detail, List and Summary, it hides only the listed members.
void TestReportCatalogue::valuationPartsHideOnlyWhereTheyBelong() {
    TestHome home;
    const qint32 c = AddCollection("Coaches", 0);
    ReportCatalogue::Choice choice;
    choice.hideValuations = true;
    for (const QString& name : {"Costs", "Current Valuation", "Valuation History", "Library"}) {
        CReports set;
        choice.selected = name;
        CReport* report = ReportCatalogue::Prepare(set, choice, c, 0);
        QVERIFY(report);
        for (const QString& member : report->Report().MemberNames()) {
            QVERIFY2(report->Report().Find(member)->Visible, qPrintable(name + " " + member));
        }
    }
    const QList<std::pair<QString, QStringList>> hidden = {
        {"Detail", {"lblValuation", "txtValue", "GroupFooter1"}},
        {"List", {"lblValuation", "txtValue", "GroupFooter1"}},
        {"Summary",
         {"Subreport1", "lblVHDate", "lblVHType", "lblVHAmount", "lblVHCurrent", "lineVH",
          "lblValuationHistory"}},
    };
    for (const auto& [name, members] : hidden) {
        CReports set;
        choice.selected = name;
        CReport* report = ReportCatalogue::Prepare(set, choice, c, 0);
        for (const QString& member : report->Report().MemberNames()) {
            // Every member not listed must stay visible.
            QCOMPARE(report->Report().Find(member)->Visible, !members.contains(member));
        }
    }
}

// A changed caption becomes the label text followed by a colon. A deleted caption leaves the label
// as designed. The chosen title and the collection filter reach the report.
void TestReportCatalogue::captionsNameTheLabels() {
    TestHome home;
    const qint32 c = AddCollection("Coaches", 0);
    Db().Execute(
        "UPDATE Captions SET Caption = 'Builder' WHERE CollectionID = ? AND "
        "FieldName = 'Artist'",
        {c});
    Db().Execute("DELETE FROM Captions WHERE CollectionID = ? AND FieldName = 'Medium'", {c});
    CReports set;
    ReportCatalogue::Choice choice;
    choice.selected = "Summary";
    choice.title = "My coaches";
    CReport* report = ReportCatalogue::Prepare(set, choice, c, 0);
    const ReportLayout& layout = report->Report();
    QCOMPARE(layout.TextOf("lblArtist"), QString("Builder:"));
    QCOMPARE(layout.TextOf("lblMedium"), QString("Medium:"));  // as designed
    QCOMPARE(layout.TextOf("lblReportTitle"), QString("My coaches"));
    QCOMPARE(layout.Find("Detail")->NewPage, 2);
    // The collection id is the query's only bound parameter.
    QCOMPARE(report->SQLParameters(), QVariantList{c});
    QVERIFY(report->SQL().endsWith(" WHERE Items.CollectionID = ? ORDER BY Items.Title ASC"));
}

QTEST_GUILESS_MAIN(TestReportCatalogue)
#include "test_report_catalogue.moc"
