#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ReportViewer;

// What a print command asks for: a report by name, its title and captions,
// and the SQL (with bound values) that selects exactly its rows.
struct ReportRequest {
    QString ReportName;
    QString Title;
    QList<QPair<QString, QString>> Captions;  // layout member, caption
    QString SQL;
    QVariantList Parameters;
    QStringList Hidden = {};  // layout members left out

    // Creates the report set, fills the report and hands it to the viewer, in
    // that order; false when the set has no report of that name.
    bool Run(ReportViewer& viewer) const;
};
