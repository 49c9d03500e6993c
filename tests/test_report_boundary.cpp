/*
 * Checks that ReportRequest::Run looks up a report by name, fills its title and labels, SQL,
 * parameters and connection, and hands it to a ReportViewer. RecordingViewer copies what it is
 * given instead of displaying anything. An unknown report name makes Run return false without
 * calling the viewer. A known report with an unknown label raises AppError before any viewer call.
 */
#include <QtTest>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "search/CReport.h"
#include "search/ReportRequest.h"
#include "search/ReportViewer.h"

namespace {
class RecordingViewer : public ReportViewer {
public:
    // Copies the values during the call, since the report is only lent to the viewer for that
    // call.
    void ShowReport(CReport& report) override {
        shown = report.Name();
        title = report.Report()["lblReportTitle"].Text;
        notes = report.Report()["lblReminder"].Text;
        sql = report.SQL();
        params = report.SQLParameters();
        date = report.CustomDate;
        // True when the report uses the application's ChattelsConnection.
        connected = report.SQLConnectionObject == App().ChattelsConnection.get();
    }
    QString shown, title, notes, sql, date;
    QVariantList params;
    bool connected = false;
};
}  // namespace

class TestReportBoundary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printCommandFillsAndHandsOver();
    void unknownReportOrMemberIsRefused();
};

void TestReportBoundary::printCommandFillsAndHandsOver() {
    TestHome home;
    RecordingViewer viewer;
    // The fields are, in order, the report name, the title, the label texts, the SQL and its bound
    // parameters.
    ReportRequest request{"Diary",
                          "Diary 01/01/2024 - 31/01/2024",
                          {{"lblReminder", "Entry"}},
                          "SELECT * FROM Reminders WHERE ReminderDate BETWEEN ? AND ?",
                          {"20240101", "20240131"}};
    QVERIFY(request.Run(viewer));
    QCOMPARE(viewer.shown, QString("Diary"));
    QCOMPARE(viewer.title, request.Title);
    QCOMPARE(viewer.notes, QString("Entry"));
    QCOMPARE(viewer.sql, request.SQL);
    QCOMPARE(viewer.params, request.Parameters);
    // CustomDate comes out as Short Date although the request does not set it.
    QCOMPARE(viewer.date, QString("Short Date"));
    QVERIFY(viewer.connected);
}

void TestReportBoundary::unknownReportOrMemberIsRefused() {
    TestHome home;
    RecordingViewer viewer;
    const ReportRequest unknown{"No Such Report", "t", {}, "SELECT 1", {}};
    QVERIFY(!unknown.Run(viewer));
    QVERIFY(viewer.shown.isEmpty());
    // Library is a known report, so Run gets as far as the label lookup, which throws for the
    // missing label.
    const ReportRequest badLabel{"Library", "t", {{"lblNoSuchLabel", "x"}}, "SELECT 1", {}};
    QVERIFY_THROWS_EXCEPTION(AppError, badLabel.Run(viewer));
    QVERIFY(viewer.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestReportBoundary)
#include "test_report_boundary.moc"
