/*
 * Decides which report of a set a user's choice shows, and fills it before it is built. ReportFor
 * turns the choice into a report name. Prepare looks that name up in the set; it sets the
 * connection, date format, collection, title, page breaks and hidden valuation parts, then binds
 * SQL chosen by the report's kind. Captions come from the collection's Captions table: LabelsFor
 * picks the fields a report labels, CaptionsFor reads their captions, and ApplyCaptions writes
 * them into the layout. OfferedFor, IsSummary and TitleFor hold the fixed names that the window
 * and the command line share.
 */
#include "search/ReportCatalogue.h"

#include <QHash>

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"
#include "search/CReports.h"

namespace {
using Labels = QList<QPair<QString, QString>>;  // field, label

// Field to label pairs for the summaries and for any name ending in " without pictures" except the
// library's. Each label must be a layout member, because ApplyCaptions writes through operator[],
// which throws AppError for unknown members.
const Labels kSummaryLabels = {
    {"Category", "lblCategory"},
    {"SubCategory", "lblSubCategory"},
    {"Location", "lblLocation"},
    {"AlarmCode", "lblAlarmCode"},
    {"DimensionsHeight", "lblDimensionsHeight"},
    {"DimensionsWidth", "lblDimensionsWidth"},
    {"DimensionsDepth", "lblDimensionsDepth"},
    {"DimensionsUnits", "lblDimensions"},
    {"GeneralNotes", "lblNotes"},
    {"InventoryNumber", "lblInventoryNumber"},
    {"HistoryNotes", "lblHistory"},
    {"SaleDetails", "lblSaleDetails"},
    {"DimensionsDetails", "lblDimensionDetails"},
    {"Signed", "lblSigned"},
    {"Artist", "lblArtist"},
    {"Medium", "lblMedium"},
};
const Labels kDetailLabels = {
    {"Category", "lblCategory"},
    {"SubCategory", "lblSubCategory"},
    {"Location", "lblLocation"},
    {"AlarmCode", "lblAlarmCode"},
    {"DimensionsHeight", "lblDimensionsHeight"},
    {"DimensionsWidth", "lblDimensionsWidth"},
    {"DimensionsDepth", "lblDimensionsDepth"},
    {"DimensionsUnits", "lblDimensions"},
    {"GeneralNotes", "lblNotes"},
    {"InventoryNumber", "lblInventoryNumber"},
    {"OriginalDate", "lblOriginalDate"},
    {"Artist", "lblArtist"},
};
const Labels kListLabels = {{"Title", "lblTitle"}, {"Location", "lblLocation"}};
const Labels kValuationLabels = {{"GeneralNotes", "lblNotes"},
                                 {"InventoryNumber", "lblInventoryNumber"}};

// Picks the field list by report name; an empty list makes CaptionsFor return without a query.
// "Library without pictures" ends in the suffix but starts with "Library", so it gets none, and
// "Costs" falls through to none.
const Labels& LabelsFor(const QString& name) {
    static const Labels none;
    if (ReportCatalogue::IsSummary(name) || name.endsWith(QLatin1String(" without pictures"))) {
        return name.startsWith(QLatin1String("Library")) ? none : kSummaryLabels;
    }
    if (name == QLatin1String("Detail")) {
        return kDetailLabels;
    }
    if (name == QLatin1String("List")) {
        return kListLabels;
    }
    if (name == QLatin1String("Valuation History") || name == QLatin1String("Current Valuation")) {
        return kValuationLabels;
    }
    return none;
}

// Labels without a stored caption keep the text already in the layout.
void ApplyCaptions(CReport& report, qint32 collectionId) {
    for (const auto& [label, caption] : ReportCatalogue::CaptionsFor(report.Name(), collectionId)) {
        report.Report()[label].Text = caption;
    }
}
}  // namespace

// All four summary names share one title ending in "Summary"; other names follow the prefix
// unchanged.
QString ReportCatalogue::TitleFor(const QString& name) {
    const QString prefix = QStringLiteral("Gaugemark - ");
    if (IsSummary(name)) {
        return prefix + QStringLiteral("Summary");
    }
    if (name == QLatin1String("Costs")) {
        return prefix + QStringLiteral("Cost Schedule");
    }
    return prefix + name;
}

QList<QPair<QString, QString>> ReportCatalogue::CaptionsFor(const QString& name,
                                                            qint32 collectionId) {
    const Labels& labels = LabelsFor(name);
    if (labels.isEmpty()) {
        return {};
    }
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT FieldName, Caption FROM Captions WHERE CollectionID = ?"),
        {collectionId});
    // Field names are case folded on both sides, so a row for "location" matches "Location". When
    // two rows fold to the same name, the row read later replaces the earlier one.
    QHash<QString, QString> captions;
    for (; !rs.AtEnd(); rs.MoveNext()) {
        captions.insert(rs.Field(0).toString().toCaseFolded(), rs.Field(1).toString());
    }
    QList<QPair<QString, QString>> result;
    for (const auto& [field, label] : labels) {
        const auto found = captions.constFind(field.toCaseFolded());
        if (found != captions.constEnd()) {
            // Example: a caption row "Shelf" for Location yields the pair (lblLocation, "Shelf:").
            result.append({label, found.value() + QLatin1Char(':')});
        }
    }
    return result;
}

// Types 1, 2 and 3 each offer their own summary; any other value, 0 included, gets the full list
// with Detail, List and both valuation reports.
QStringList ReportCatalogue::OfferedFor(int collectionType) {
    switch (collectionType) {
        case 1:
            return {"Layout Summary", "Custom Inventory", "Costs", "Library"};
        case 2:
            return {"Spotting Summary", "Custom Inventory", "Costs", "Library"};
        case 3:
            return {"Spotted Summary", "Custom Inventory", "Detail", "List", "Costs", "Library"};
        default:
            return {"Summary", "Custom Inventory",  "Detail",           "List", "Costs",
                    "Library", "Valuation History", "Current Valuation"};
    }
}

bool ReportCatalogue::IsSummary(const QString& name) {
    return name == QLatin1String("Summary") || name == QLatin1String("Layout Summary") ||
           name == QLatin1String("Spotting Summary") || name == QLatin1String("Spotted Summary");
}

// An empty selection falls back to the type's summary without pictures even when pictures are
// shown. Hiding pictures changes only summaries and the library, so "Detail" is returned as
// chosen.
QString ReportCatalogue::ReportFor(const Choice& choice, int collectionType) {
    if (choice.selected.isEmpty() || (IsSummary(choice.selected) && choice.hidePictures)) {
        return ReportSql::SummaryWithoutPictures(collectionType);
    }
    if (choice.selected == QLatin1String("Library") && choice.hidePictures) {
        return QStringLiteral("Library without pictures");
    }
    return choice.selected;
}

CReport* ReportCatalogue::Prepare(CReports& set, const Choice& choice, qint32 collectionId,
                                  int collectionType) {
    const QString name = ReportFor(choice, collectionType);
    CReport* report = set.Item(name);
    if (!report) {
        return nullptr;
    }
    report->SQLConnectionObject = &App().Db();
    report->CustomDate = QStringLiteral("Short Date");
    report->CollectionID = collectionId;
    QVariantList params;
    // RowCondition appends its bound values to params as it builds the condition, so the queries
    // below bind them in the order their placeholders appear.
    QString where = ReportSql::RowCondition(collectionId, choice.scope, params);
    if (choice.ordered) {
        where += ReportSql::OrderClause(choice.sortCode, choice.direction);
    }
    ReportLayout& layout = report->Report();
    layout[QStringLiteral("lblReportTitle")].Text = choice.title;
    // A page per item sets NewPage on the Detail section to 2, otherwise 0.
    layout[QStringLiteral("Detail")].NewPage = choice.newPage ? 2 : 0;
    // Acts only when valuations are hidden; each name must be a layout member or operator[] throws
    // AppError.
    const auto hide = [&](const QStringList& members) {
        if (choice.hideValuations) {
            for (const QString& member : members) {
                layout[member].Visible = false;
            }
        }
    };
    const QString itemSql = ReportSql::ItemSelect() + ReportSql::ItemFrom() + where;
    switch (report->ReportKind()) {
        case CReport::Kind::Summary:
        case CReport::Kind::LayoutSummary:
        case CReport::Kind::SpottingSummary:
        case CReport::Kind::SpottedSummary: {
            ApplyCaptions(*report, collectionId);
            QStringList parts = {"Subreport1",   "lblVHDate", "lblVHType",          "lblVHAmount",
                                 "lblVHCurrent", "lineVH",    "lblValuationHistory"};
            // Collection types 1 to 3 also lose lblItems.
            if (collectionType >= 1 && collectionType <= 3) {
                parts << QStringLiteral("lblItems");
            }
            hide(parts);
            report->SetSQL(itemSql, params);
            break;
        }
        case CReport::Kind::Detail:
            ApplyCaptions(*report, collectionId);
            hide({"lblValuation", "txtValue", "GroupFooter1"});
            report->SetSQL(itemSql, params);
            break;
        case CReport::Kind::List:
            ApplyCaptions(*report, collectionId);
            hide({"lblValuation", "txtValue", "GroupFooter1"});
            report->SetSQL(itemSql, params);
            break;
        // The library query binds only the collection ID, so the scope and order built above do
        // not reach its rows.
        case CReport::Kind::Library:
            report->SetSQL(ReportSql::LibrarySql(), {collectionId});
            break;
        case CReport::Kind::ValuationHistory:
            ApplyCaptions(*report, collectionId);
            report->SetSQL(itemSql, params);
            break;
        case CReport::Kind::CurrentValuation:
            ApplyCaptions(*report, collectionId);
            report->SetSQL(
                ReportSql::ValuationDetailSelect() + ReportSql::ValuationDetailFrom() + where,
                params);
            break;
        case CReport::Kind::Contacts:
            // Not a collection's report: the contacts view fills it.
            break;
        case CReport::Kind::Costs:
        case CReport::Kind::NotAvailable:
            report->SetSQL(itemSql, params);
            break;
        case CReport::Kind::Diary:
            // The diary window asks for its own range; from here it is all
            // of it.
            report->SetSQL(QStringLiteral("SELECT * FROM Reminders ORDER BY ReminderDate, ID"));
            break;
        // Custom inventory uses its own column list but keeps the item FROM clause and the same
        // condition.
        case CReport::Kind::CustomInventory:
            report->SetSQL(ReportSql::CustomInventorySelect() + ReportSql::ItemFrom() + where,
                           params);
            break;
    }
    return report;
}
