/*
 * Fills a named report from a request and shows it. The report set is made for the current home
 * folder and collection type, the title, captions and hidden members are applied to its layout,
 * and the query is set on the collections connection before the viewer gets the report.
 */
#include "search/ReportRequest.h"

#include "core/AppState.h"
#include "search/CReports.h"
#include "search/ReportViewer.h"

bool ReportRequest::Run(ReportViewer& viewer) const {
    auto reports = std::make_unique<CReports>();
    reports->MainAppPath = App().HomeFolder;
    reports->FunctionType = App().CurrentCollectionType;
    CReport* report = reports->Item(ReportName);
    if (!report) {
        return false;
    }
    report->CustomDate = QStringLiteral("Short Date");
    // A report found under a different name counts as not found.
    if (report->Name() != ReportName) {
        return false;
    }
    report->Report()[QStringLiteral("lblReportTitle")].Text = Title;
    for (const auto& [member, caption] : Captions) {
        // Unknown member names are an error in the layout, so a misspelt caption is not silently
        // lost.
        report->Report()[member].Text = caption;
    }
    for (const QString& member : Hidden) {
        report->Report()[member].Visible = false;
    }
    report->SQLConnectionObject = App().ChattelsConnection.get();
    report->SetSQL(SQL, Parameters);
    viewer.ShowReport(*report);
    return true;
}
