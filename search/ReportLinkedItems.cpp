/*
 * Appends to a report block the linked list for one item. For picks, by report kind, a query bound
 * to the item's ID and the layout members whose texts head its columns. Append then writes the
 * optional heading, followed by either a single "(none)" paragraph or column heads and one row per
 * record. Cells come from the first heads.size() columns of each record, trimmed, and the column
 * at dateColumn goes through FormatStoredDate. Kinds without a query add nothing.
 */
#include "search/ReportLinkedItems.h"

#include "core/Connection.h"
#include "core/Recordset.h"
#include "core/TextRoutines.h"
#include "search/ReportLayout.h"

namespace {
using Kind = ReportElement::Kind;

// The query for one kind of linked list; an empty sql marks a kind with no list. heads holds
// layout member names, not captions, and its length also sets how many result columns are read.
struct Linked {
    QString sql;  // one bound value, the item; the columns in print order
    QStringList heads;
    // With -1 no column index matches, so every value is printed as it is read.
    int dateColumn = -1;  // a date key, printed as a date
};

// Only the three summary kinds have a list, and each query selects exactly as many columns as it
// names heads, in the same order: three for layouts, four for the other two.
Linked For(CReport::Kind kind) {
    switch (kind) {
        case CReport::Kind::LayoutSummary:
            return {QStringLiteral("SELECT Items.Title, Items.InventoryNumber, "
                                   "Collections.CollectionName FROM LayoutItems "
                                   "INNER JOIN Items ON Items.ID = LayoutItems.ItemID "
                                   "LEFT JOIN Collections ON Collections.ID = Items.CollectionID "
                                   "WHERE LayoutItems.LayoutID = ? ORDER BY Items.Title"),
                    {"lblItemTitle", "lblItemNumber", "lblItemInventory"}};
        case CReport::Kind::SpottingSummary:
            return {QStringLiteral("SELECT SpottingItems.SpotTime, Items.Title, "
                                   "Items.InventoryNumber, SpottingItems.Notes FROM SpottingItems "
                                   "INNER JOIN Items ON Items.ID = SpottingItems.ItemID "
                                   "WHERE SpottingItems.SpottingID = ? "
                                   "ORDER BY SpottingItems.SpotTime, Items.Title"),
                    {"lblSpotTime", "lblItemTitle", "lblItemNumber", "lblSpotNotes"}};
        // Only this kind sets dateColumn, to 0, so its first column, Items.OriginalDate, is
        // formatted as a date.
        case CReport::Kind::SpottedSummary:
            return {
                QStringLiteral("SELECT Items.OriginalDate, Location.Location, "
                               "SpottingItems.SpotTime, SpottingItems.Notes FROM SpottingItems "
                               "INNER JOIN Items ON Items.ID = SpottingItems.SpottingID "
                               "LEFT JOIN Location ON Items.CollectionID = Location.CollectionID "
                               "AND Items.Location = Location.ID "
                               "WHERE SpottingItems.ItemID = ? "
                               "ORDER BY Items.OriginalDate, SpottingItems.SpotTime"),
                {"lblSpotDate", "lblSpotLocation", "lblSpotTime", "lblSpotNotes"},
                0};
        default:
            return {};
    }
}
}  // namespace

namespace ReportLinkedItems {

void Append(ReportBlock& block, const ReportLayout& layout, Connection& db, CReport::Kind kind,
            qint32 itemId) {
    const Linked linked = For(kind);
    // Any other kind leaves the block untouched, without even the heading.
    if (linked.sql.isEmpty()) {
        return;
    }
    // The heading comes first and only when the layout shows lblItems; its text is whatever the
    // layout holds, so a caption set by the print command appears here.
    if (layout.Shows(QStringLiteral("lblItems"))) {
        block.elements.append({Kind::Heading,
                               QStringLiteral("lblItems"),
                               {},
                               layout.TextOf(QStringLiteral("lblItems")),
                               {},
                               {},
                               {}});
    }
    // The item's ID is the only bound value, matching the single ? in each query.
    Recordset rs = db.OpenRecordset(linked.sql, {itemId});
    // An item with no links still gets one line, so the list reads as empty rather than missing;
    // no column heads are written in this case.
    if (rs.AtEnd()) {
        block.elements.append({Kind::Paragraph,
                               QStringLiteral("Subreport1"),
                               {},
                               QStringLiteral("(none)"),
                               {},
                               {},
                               {}});
        return;
    }
    // Heads use the layout's current texts, and a hidden member gives an empty head while its
    // column keeps its place.
    QStringList heads;
    for (const QString& member : linked.heads) {
        heads.append(layout.TextOf(member));
    }
    block.elements.append({Kind::ColumnHeads, QStringLiteral("Subreport1"), {}, {}, heads, {}, {}});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        QStringList cells;
        // Counting by heads rather than by the record's fields keeps every row as wide as the
        // heads row.
        for (int c = 0; c < linked.heads.size(); ++c) {
            const QString value = rs.Field(c).toString().trimmed();
            // Only the date column is reformatted; with dateColumn 0 in the spotted list, cell 0
            // goes through FormatStoredDate and cells 1 to 3 stay as read.
            cells.append(c == linked.dateColumn ? FormatStoredDate(value) : value);
        }
        block.elements.append({Kind::Row, QStringLiteral("Subreport1"), {}, {}, cells, {}, {}});
    }
}

}  // namespace ReportLinkedItems
