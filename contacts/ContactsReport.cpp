/*
 * Prepares the printed contacts report. It finds the report in the set, points it at the
 * application database, and sets its title and query.
 */
#include "contacts/ContactsReport.h"

#include "contacts/CContactDetail.h"
#include "core/AppState.h"
#include "search/CReports.h"

CReport* ContactsReport::Prepare(CReports& set, qint32 groupId, const QString& groupName) {
    CReport* report = set.Item(QStringLiteral("Contacts"));
    if (!report) {
        return nullptr;
    }
    report->SQLConnectionObject = &App().Db();
    report->CustomDate = QStringLiteral("Short Date");
    // The title ends in "(all)" for group 0, and otherwise in the group's name in brackets, such
    // as "(Work)".
    report->Report()[QStringLiteral("lblReportTitle")].Text =
        QStringLiteral("Gaugemark - Contacts (") +
        (groupId == 0 ? QStringLiteral("all") : groupName) + QLatin1Char(')');
    // The group's name is joined in so each contact can show it.
    const QString& select = CContactDetail::SelectSql();
    const QString order = QStringLiteral(" ORDER BY ContactDetails.Name, ContactDetails.ID");
    if (groupId == 0) {
        report->SetSQL(select + order);
    } else {
        // The key is bound only when filtering, to match the single placeholder.
        report->SetSQL(select + QStringLiteral("WHERE ContactDetails.GroupID = ?") + order,
                       {groupId});
    }
    return report;
}
