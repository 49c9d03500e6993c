#pragma once

#include <QString>
#include <QStringList>

#include "search/ReportSql.h"

class CReport;
class CReports;

// What the catalogue decides about a report: which one of the set, and how it
// is filled (title, page per item, captions, valuation parts, rows and order).
// The catalogue window and the command line both go through here.
class ReportCatalogue {
public:
    // The user's choices, as the catalogue's options hold them.
    struct Choice {
        QString selected;  // empty: nothing chosen in the list
        QString title;
        bool newPage = true;
        bool hidePictures = true;
        bool hideValuations = false;
        bool ordered = true;  // the order list is enabled
        int sortCode = 14;
        QString direction = QStringLiteral("ASC");
        ReportSql::Scope scope;
    };

    // The reports offered for a collection type, in the set's order.
    static QStringList OfferedFor(int collectionType);
    static bool IsSummary(const QString& name);
    // The report of the set that the choice shows: the type's summary
    // without pictures when nothing is chosen or pictures are hidden.
    static QString ReportFor(const Choice& choice, int collectionType);
    // The title a report starts with, e.g. "Gaugemark - Cost Schedule".
    static QString TitleFor(const QString& name);
    // The collection's captions of the fields a report labels, as (label,
    // caption + ":"); a field without a caption row is left out, so its label
    // keeps its designed text. Throws AppError on database errors.
    static QList<QPair<QString, QString>> CaptionsFor(const QString& name, qint32 collectionId);
    // Fills that report of the set; null when the set has no such report.
    // Reads the collection's captions. Throws AppError on database errors.
    static CReport* Prepare(CReports& set, const Choice& choice, qint32 collectionId,
                            int collectionType);
};
