#pragma once

#include <QString>

class CReport;
class CReports;

// The printed address book: every contact, or those of one group, by name.
class ContactsReport {
public:
    // Fills the set's contacts report for a group (0 for all; groupName is
    // then ignored). Null when the set has no such report.
    static CReport* Prepare(CReports& set, qint32 groupId, const QString& groupName);
};
