/*
 * Turns a CReport into a ReportDocument of blocks, one per row of the report's own query, shaped
 * by the report kind and by which members its layout shows. Run adds a title block and, for
 * table-style kinds, a repeating column-head block. For each row it then calls the kind's block
 * method and AddDetail, which sets page breaks, and asks the keepGoing callback whether to
 * continue. Amounts are kept in ten-thousandths in total_, budgetTotal_ and actualTotal_, and the
 * group footer prints those sums after the last row. Sub-tables such as valuation history and cost
 * entries are queried per item on the report's connection.
 */
#include "search/ReportBuilder.h"

#include <QDate>
#include <QLocale>
#include <cmath>

#include "core/AppError.h"
#include "core/Connection.h"
#include "core/DateText.h"
#include "core/Money.h"
#include "core/Recordset.h"
#include "core/TextRoutines.h"
#include "search/CReport.h"
#include "search/ReportLinkedItems.h"

namespace {
using Kind = ReportElement::Kind;

// Every text cell passes through here, so leading and trailing spaces in stored text never reach
// the report.
QString Text(const Recordset& rs, const char* column) {
    return rs.Field(QString::fromLatin1(column)).toString().trimmed();
}

// Dimensions left at zero were never given: they print as nothing.
QString Number(const Recordset& rs, const char* column) {
    const double value = rs.Field(QString::fromLatin1(column)).toDouble();
    // Not-a-number and infinite values also print blank. Other values use the default locale, so
    // 12.5 may print as 12,5.
    return value == 0 || !std::isfinite(value) ? QString() : QLocale().toString(value);
}

QString Units(const QString& code) {
    // Codes are trimmed and upper-cased, so " m " gives millimetres; any other code, empty
    // included, falls back to centimetres.
    const QString c = code.trimmed().toUpper();
    if (c == QLatin1String("E"))
        return QStringLiteral("metres");
    if (c == QLatin1String("I"))
        return QStringLiteral("inches");
    if (c == QLatin1String("M"))
        return QStringLiteral("millimetres");
    return QStringLiteral("centimetres");
}

// Amounts are exact ten-thousandths, so a long list adds up to the penny, and
// are shown in the user's currency format.
qint64 TenThousandths(const QVariant& value) {
    return Money::FromStored(value).Units();
}

QString MoneyText(qint64 tenThousandths) {
    return Money::FromUnits(tenThousandths).Format();
}

// "(none)" for an item without a present valuation; a range shows both ends.
QString Valuation(const QVariant& amount, const QVariant& upper, qint64* sum) {
    // Null and text values take this branch. Text that parses as a number, e.g. "1500", is retried
    // as a double so it is formatted and summed like a stored amount. Other text, e.g. "On
    // request", prints as it stands, and null or empty text prints "(none)".
    if (amount.isNull() || amount.typeId() == QMetaType::QString) {
        const QString text = amount.toString();
        bool numeric = false;
        const double value = text.toDouble(&numeric);
        if (!numeric) {
            return text.isEmpty() ? QStringLiteral("(none)") : text;
        }
        // The retry carries a double, not a string, so it takes the numeric path and the recursion
        // stops after one level.
        return Valuation(QVariant(value), upper, sum);
    }
    const qint64 low = TenThousandths(amount);
    const qint64 high = TenThousandths(upper);
    // Only the lower end counts towards a total, so a range of 1000 to 1500 adds 1000.
    if (sum) {
        *sum += low;
    }
    // Both ends print, joined by " - ", only when the upper end is greater; an equal or smaller
    // upper end leaves just the lower amount.
    return high > low ? MoneyText(low) + QStringLiteral(" - ") + MoneyText(high) : MoneyText(low);
}

// One pass over one report: doc_ and the three totals grow as Run walks the rows, so each Build
// makes a new Builder and Run is meant to be called once on it.
class Builder {
public:
    Builder(const CReport& report, const std::function<bool(int)>& keepGoing)
        : report_(report), layout_(report.Report()), keepGoing_(keepGoing) {}

    ReportDocument Run() {
        // Checked before anything is added or queried, so a report without a connection yields an
        // error and no partial document.
        if (!report_.SQLConnectionObject) {
            throw AppError(3704, QStringLiteral("Reports"),
                           QStringLiteral("The report has no database connection."));
        }
        // The layout's title label wins over the report's name; when the chosen text is empty, no
        // header block is added.
        doc_.title = layout_.Find(QStringLiteral("lblReportTitle"))
                         ? layout_.TextOf(QStringLiteral("lblReportTitle"))
                         : report_.Name();
        doc_.dateText = FormatDate(QDate::currentDate());
        if (!doc_.title.isEmpty()) {
            ReportBlock header;
            header.elements.append(
                {Kind::Title, QStringLiteral("lblReportTitle"), {}, doc_.title, {}, {}, {}});
            doc_.blocks.append(header);
        }
        Recordset rs =
            report_.SQLConnectionObject->OpenRecordset(report_.SQL(), report_.SQLParameters());
        // Only the table-style kinds get a column-head block, placed after the title and before
        // every row.
        if (report_.ReportKind() == CReport::Kind::List ||
            report_.ReportKind() == CReport::Kind::CustomInventory ||
            report_.ReportKind() == CReport::Kind::Diary) {
            AddColumnHeads(rs);
        }
        for (; !rs.AtEnd(); rs.MoveNext()) {
            ReportBlock block;
            // NotAvailable throws from inside the loop, so it raises its error only when the query
            // returns at least one row.
            switch (report_.ReportKind()) {
                case CReport::Kind::Summary:
                    block = Summary(rs);
                    break;
                case CReport::Kind::LayoutSummary:
                case CReport::Kind::SpottingSummary:
                case CReport::Kind::SpottedSummary:
                    block = LinkedSummary(rs);
                    break;
                case CReport::Kind::Detail:
                    block = Detail(rs);
                    break;
                case CReport::Kind::List:
                    block = ListLine(rs);
                    break;
                case CReport::Kind::Library:
                    block = Maker(rs);
                    break;
                case CReport::Kind::CustomInventory:
                    block = InventoryLine(rs);
                    break;
                case CReport::Kind::Costs:
                    block = CostsOf(rs);
                    break;
                case CReport::Kind::ValuationHistory:
                    block = HistoryOf(rs);
                    break;
                case CReport::Kind::CurrentValuation:
                    block = PresentValuationOf(rs);
                    break;
                case CReport::Kind::Diary:
                    block = ReminderLine(rs);
                    break;
                case CReport::Kind::Contacts:
                    block = ContactOf(rs);
                    break;
                case CReport::Kind::NotAvailable:
                    throw AppError(3251, QStringLiteral("Reports"),
                                   QStringLiteral("The report \"%1\" is not available yet.")
                                       .arg(report_.Name()));
            }
            // rowCount is raised after AddDetail, so AddDetail sees the number of rows already
            // placed, which is 0 for the first.
            AddDetail(block);
            ++doc_.rowCount;
            // The callback gets the count of rows done so far, 1 after the first. Returning false
            // stops at once, so a cancelled document has no group footer, and its last block keeps
            // whatever page break AddDetail gave it.
            if (keepGoing_ && !keepGoing_(doc_.rowCount)) {
                doc_.cancelled = true;
                return doc_;
            }
        }
        if (!doc_.blocks.isEmpty()) {
            // The last item never carries a break after it, even when the layout asks for one, so
            // the footer follows it directly.
            doc_.blocks.last().newPageAfter = false;
        }
        AddGroupFooter();
        return doc_;
    }

private:
    // A member the layout hides adds nothing; a shown one carries the layout's label text and the
    // value.
    void Field(ReportBlock& block, const char* member, const QString& value) {
        const QString name = QString::fromLatin1(member);
        if (layout_.Shows(name)) {
            block.elements.append({Kind::Field, name, layout_.TextOf(name), value, {}, {}, {}});
        }
    }

    static void Heading(ReportBlock& block, const QString& text) {
        block.elements.append({Kind::Heading, QStringLiteral("Title"), {}, text, {}, {}, {}});
    }

    // A picture needs three things: pictures turned on for the report, the member shown in the
    // layout, and either a file path or image bytes.
    void Picture(ReportBlock& block, const char* member, const QString& path,
                 const QByteArray& data, const QString& caption) {
        if (report_.ShowsPictures() && layout_.Shows(QString::fromLatin1(member)) &&
            (!path.isEmpty() || !data.isEmpty())) {
            block.elements.append(
                {Kind::Picture, QString::fromLatin1(member), {}, caption, {}, path, data});
        }
    }

    // The detail section's page breaks: 1 before each item, 2 after, 3 both.
    void AddDetail(ReportBlock& block) {
        const ReportLayout::Member* detail = layout_.Find(QStringLiteral("Detail"));
        const int newPage = detail ? detail->NewPage : 0;
        // With NewPage 3, the break before the item is set on the block placed before it, and the
        // item's own flag gives the break after. Requiring rowCount above 0 keeps the first item
        // from breaking away from the title and column heads.
        if ((newPage & 1) && doc_.rowCount > 0 && !doc_.blocks.isEmpty()) {
            doc_.blocks.last().newPageAfter = true;
        }
        block.newPageAfter = (newPage & 2) != 0;
        doc_.blocks.append(block);
    }

    void ItemFields(ReportBlock& block, const Recordset& rs) {
        Field(block, "lblInventoryNumber", Text(rs, "InventoryNumber"));
        Field(block, "lblArtist", Text(rs, "Name"));
        Field(block, "lblCategory", Text(rs, "Category"));
        Field(block, "lblSubCategory", Text(rs, "SubCategory"));
        Field(block, "lblMedium", Text(rs, "Medium"));
        Field(block, "lblLocation", Text(rs, "Location"));
        Field(block, "lblAlarmCode", Text(rs, "AlarmCode"));
        Field(block, "lblOriginalDate", Text(rs, "OriginalDate"));
        // Signed prints "Yes", followed by the signage text when there is some, e.g. "Yes, lower
        // right", or "No" when the flag is 0.
        Field(block, "lblSigned",
              rs.Field(QStringLiteral("Signed")).toInt() != 0
                  ? QStringLiteral("Yes") + (Text(rs, "Signage").isEmpty()
                                                 ? QString()
                                                 : QStringLiteral(", ") + Text(rs, "Signage"))
                  : QStringLiteral("No"));
        Field(block, "lblDimensionsHeight", Number(rs, "DimensionsHeight"));
        Field(block, "lblDimensionsWidth", Number(rs, "DimensionsWidth"));
        Field(block, "lblDimensionsDepth", Number(rs, "DimensionsDepth"));
        // The units field shows the spelled-out unit name from Units, not the stored code.
        Field(block, "lblDimensions", Units(Text(rs, "DimensionsUnits")));
        Field(block, "lblDimensionDetails", Text(rs, "DimensionsDetails"));
        Field(block, "lblNotes", Text(rs, "GeneralNotes"));
        Field(block, "lblHistory", Text(rs, "HistoryNotes"));
        Field(block, "lblSaleDetails", Text(rs, "SaleDetails"));
    }

    ReportBlock Summary(const Recordset& rs) {
        ReportBlock block;
        Heading(block, Text(rs, "Title"));
        Picture(block, "imgPhoto", Text(rs, "Path"), {}, Text(rs, "PhotographTitle"));
        ItemFields(block, rs);
        // The valuation history goes into the item's own block rather than a block of its own.
        if (layout_.Shows(QStringLiteral("Subreport1"))) {
            ValuationHistory(block, rs.Field(QStringLiteral("ID")).toInt());
        }
        return block;
    }

    // A layout, occasion or spotted item: the summary's fields, then the
    // items linked to it in place of the valuation history. An occasion is
    // known by its date.
    ReportBlock LinkedSummary(const Recordset& rs) {
        ReportBlock block;
        QString heading = Text(rs, "Title");
        // An occasion's heading puts the date first: "date - title", or the date alone when the
        // title is empty.
        if (report_.ReportKind() == CReport::Kind::SpottingSummary) {
            const QString date = FormatStoredDate(Text(rs, "OriginalDate"));
            heading = heading.isEmpty() ? date : date + QStringLiteral(" - ") + heading;
        }
        Heading(block, heading);
        Picture(block, "imgPhoto", Text(rs, "Path"), {}, Text(rs, "PhotographTitle"));
        ItemFields(block, rs);
        if (layout_.Shows(QStringLiteral("Subreport1"))) {
            // The linked items are added by ReportLinkedItems on the same connection, which is
            // told the report kind and the row's ID.
            ReportLinkedItems::Append(block, layout_, *report_.SQLConnectionObject,
                                      report_.ReportKind(), rs.Field(QStringLiteral("ID")).toInt());
        }
        return block;
    }

    // The item's valuations, oldest first; variance entries belong to the
    // valuation they adjust and are not listed on their own.
    void ValuationHistory(ReportBlock& block, qint32 itemId) {
        // Sorting by date and then ID keeps entries of the same date in the order they were
        // stored. The left join keeps entries whose type has no row in ValuationTypes, and their
        // null type name prints as "(none)".
        Recordset vh = report_.SQLConnectionObject->OpenRecordset(
            QStringLiteral("SELECT v.ValuationDate, t.Name, v.Amount, v.AmountUpper, "
                           "v.ValuationPresent FROM ValuationHistory AS v "
                           "LEFT JOIN ValuationTypes AS t ON t.ID = v.ValuationType "
                           "WHERE v.ChattelID = ? AND v.ValuationType <> 9999 "
                           "ORDER BY v.ValuationDate, v.ID"),
            {itemId});
        if (layout_.Shows(QStringLiteral("lblValuationHistory"))) {
            block.elements.append({Kind::Heading,
                                   QStringLiteral("lblValuationHistory"),
                                   {},
                                   layout_.TextOf(QStringLiteral("lblValuationHistory")),
                                   {},
                                   {},
                                   {}});
        }
        if (layout_.Shows(QStringLiteral("lineVH"))) {
            block.elements.append({Kind::Rule, QStringLiteral("lineVH"), {}, {}, {}, {}, {}});
        }
        // With no entries, the table is replaced by a single "(none)" paragraph and no column
        // heads.
        if (vh.AtEnd()) {
            block.elements.append({Kind::Paragraph,
                                   QStringLiteral("Subreport1"),
                                   {},
                                   QStringLiteral("(none)"),
                                   {},
                                   {},
                                   {}});
            return;
        }
        // Four heads for the four cells that each row below gives: date, type, amount, and whether
        // it is the present valuation.
        block.elements.append({Kind::ColumnHeads,
                               QStringLiteral("Subreport1"),
                               {},
                               {},
                               {layout_.TextOf(QStringLiteral("lblVHDate")),
                                layout_.TextOf(QStringLiteral("lblVHType")),
                                layout_.TextOf(QStringLiteral("lblVHAmount")),
                                layout_.TextOf(QStringLiteral("lblVHCurrent"))},
                               {},
                               {}});
        for (; !vh.AtEnd(); vh.MoveNext()) {
            // History amounts are formatted with a null sum, so they never add to the report's
            // totals.
            block.elements.append(
                {Kind::Row,
                 QStringLiteral("Subreport1"),
                 {},
                 {},
                 {FormatStoredDate(vh.Field(0).toString().trimmed()),
                  vh.Field(1).isNull() ? QStringLiteral("(none)") : vh.Field(1).toString(),
                  Valuation(vh.Field(2), vh.Field(3), nullptr),
                  vh.Field(4).toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No")},
                 {},
                 {}});
        }
    }

    ReportBlock Detail(const Recordset& rs) {
        ReportBlock block;
        Heading(block, Text(rs, "Title"));
        ItemFields(block, rs);
        // Detail rows add their present valuation to total_, which the group footer prints.
        PresentValue(block, rs, &total_);
        return block;
    }

    // The item's present valuation, added to sum when one is given.
    void PresentValue(ReportBlock& block, const Recordset& rs, qint64* sum) {
        // Both the label and the value box must be shown; when either is hidden, the value is
        // neither printed nor added to sum.
        if (layout_.Shows(QStringLiteral("lblValuation")) &&
            layout_.Shows(QStringLiteral("txtValue"))) {
            Field(block, "lblValuation",
                  Valuation(rs.Field(QStringLiteral("TrueAmount")),
                            rs.Field(QStringLiteral("AmountUpper")), sum));
        }
    }

    ReportBlock HistoryOf(const Recordset& rs) {
        ReportBlock block;
        Heading(block, Text(rs, "Title"));
        Picture(block, "imgPhoto", Text(rs, "Path"), {}, Text(rs, "PhotographTitle"));
        Field(block, "lblInventoryNumber", Text(rs, "InventoryNumber"));
        Field(block, "lblNotes", Text(rs, "GeneralNotes"));
        PresentValue(block, rs, &total_);
        if (layout_.Shows(QStringLiteral("Subreport1"))) {
            ValuationHistory(block, rs.Field(QStringLiteral("ID")).toInt());
        }
        return block;
    }

    ReportBlock PresentValuationOf(const Recordset& rs) {
        ReportBlock block;
        Heading(block, Text(rs, "Title"));
        Field(block, "lblInventoryNumber", Text(rs, "InventoryNumber"));
        Field(block, "lblNotes", Text(rs, "GeneralNotes"));
        PresentValue(block, rs, &total_);
        Field(block, "lblValuationDate", FormatStoredDate(Text(rs, "ValuationDate")));
        Field(block, "lblValuationType", Text(rs, "ValuationType"));
        Field(block, "lblValuationNotes", Text(rs, "ValuationNotes"));
        return block;
    }

    // The item's cost entries in the order they were made, with the item's
    // totals; the sums also go to the report's footer.
    ReportBlock CostsOf(const Recordset& rs) {
        ReportBlock block;
        Heading(block, Text(rs, "Title"));
        Field(block, "lblInventoryNumber", Text(rs, "InventoryNumber"));
        // The cost report prints the present value but keeps it out of total_, since its footer
        // shows cost totals instead.
        PresentValue(block, rs, nullptr);
        // Without Subreport1, the block ends here and this item adds nothing to the budget and
        // actual totals.
        if (!layout_.Shows(QStringLiteral("Subreport1"))) {
            return block;
        }
        if (layout_.Shows(QStringLiteral("lblCosts"))) {
            block.elements.append({Kind::Heading,
                                   QStringLiteral("lblCosts"),
                                   {},
                                   layout_.TextOf(QStringLiteral("lblCosts")),
                                   {},
                                   {},
                                   {}});
        }
        Recordset cs = report_.SQLConnectionObject->OpenRecordset(
            QStringLiteral("SELECT CreatedDate, Details, Budget, Actual, FollowUpDate, "
                           "FollowUpDetails FROM CostSchedule WHERE ChattelID = ? ORDER BY ID"),
            {rs.Field(QStringLiteral("ID")).toInt()});
        // Sums for this item only, reset for each row of the main query.
        qint64 budget = 0;
        qint64 actual = 0;
        if (cs.AtEnd()) {
            block.elements.append({Kind::Paragraph,
                                   QStringLiteral("Subreport1"),
                                   {},
                                   QStringLiteral("(none)"),
                                   {},
                                   {},
                                   {}});
        } else {
            QStringList heads;
            for (const char* member : {"lblCSCreated", "lblCSDetails", "lblCSBudget", "lblCSActual",
                                       "lblCSFollowUp", "lblCSFollowUpDetails"}) {
                heads.append(layout_.TextOf(QString::fromLatin1(member)));
            }
            block.elements.append(
                {Kind::ColumnHeads, QStringLiteral("Subreport1"), {}, {}, heads, {}, {}});
        }
        for (; !cs.AtEnd(); cs.MoveNext()) {
            const qint64 entryBudget = TenThousandths(cs.Field(2));
            const qint64 entryActual = TenThousandths(cs.Field(3));
            budget += entryBudget;
            actual += entryActual;
            // A blank follow-up date stays blank rather than being passed to FormatStoredDate.
            const QString followUp = cs.Field(4).toString().trimmed();
            block.elements.append(
                {Kind::Row,
                 QStringLiteral("Subreport1"),
                 {},
                 {},
                 {FormatStoredDate(cs.Field(0).toString().trimmed()),
                  cs.Field(1).toString().trimmed(), MoneyText(entryBudget), MoneyText(entryActual),
                  followUp.isEmpty() ? QString() : FormatStoredDate(followUp),
                  cs.Field(5).toString().trimmed()},
                 {},
                 {}});
        }
        Field(block, "lblTotBudget", MoneyText(budget));
        Field(block, "lblTotActual", MoneyText(actual));
        // Balance is budget minus actual, so it turns negative when more was spent than planned: a
        // budget of 500 and actual spending of 650 gives -150.
        Field(block, "lblBalance", MoneyText(budget - actual));
        // The item's sums also build the report-wide totals that AddGroupFooter prints.
        budgetTotal_ += budget;
        actualTotal_ += actual;
        return block;
    }

    // The head block is flagged to repeat on each page and drawn as a table line. columnWeights
    // give the columns' relative widths: the diary's 2, 8, 2 gives the reminder text two thirds of
    // the width.
    void AddColumnHeads(const Recordset&) {
        ReportBlock heads;
        heads.repeatOnEachPage = true;
        heads.tableLine = true;
        QStringList cells;
        if (report_.ReportKind() == CReport::Kind::Diary) {
            cells = {layout_.TextOf(QStringLiteral("lblReminderDate")),
                     layout_.TextOf(QStringLiteral("lblReminder")),
                     layout_.TextOf(QStringLiteral("lblActioned"))};
            doc_.columnWeights = {2, 8, 2};
        } else if (report_.ReportKind() == CReport::Kind::List) {
            cells = {layout_.TextOf(QStringLiteral("lblInventoryNumber")),
                     layout_.TextOf(QStringLiteral("lblTitle")),
                     layout_.TextOf(QStringLiteral("lblLocation"))};
            doc_.columnWeights = {2, 5, 3};
            // The value column is added under the same test ListLine uses, so heads and cells stay
            // the same length.
            if (ListShowsValue()) {
                cells.append(layout_.TextOf(QStringLiteral("lblValuation")));
                doc_.columnWeights.append(3);
            }
        } else {
            // A custom inventory heads each chosen field with its caption, or with the field name
            // when the caption list is shorter. Title and fields ending in Notes get weight 3 and
            // others 2, so Title, Location, GeneralNotes weigh 3, 2, 3.
            for (int i = 0; i < report_.InventoryFields.size(); ++i) {
                cells.append(i < report_.InventoryCaptions.size() ? report_.InventoryCaptions[i]
                                                                  : report_.InventoryFields[i]);
                doc_.columnWeights.append(
                    report_.InventoryFields[i].compare(QStringLiteral("Title"),
                                                       Qt::CaseInsensitive) == 0 ||
                            report_.InventoryFields[i].endsWith(QStringLiteral("Notes"))
                        ? 3
                        : 2);
            }
        }
        heads.elements.append({Kind::ColumnHeads, QStringLiteral("Detail"), {}, {}, cells, {}, {}});
        doc_.blocks.append(heads);
    }

    bool ListShowsValue() const {
        return layout_.Shows(QStringLiteral("lblValuation")) &&
               layout_.Shows(QStringLiteral("txtValue"));
    }

    ReportBlock ListLine(const Recordset& rs) {
        ReportBlock block;
        block.tableLine = true;
        QStringList cells = {Text(rs, "InventoryNumber"), Text(rs, "Title"), Text(rs, "Location")};
        if (ListShowsValue()) {
            // List values add to total_ for the footer.
            cells.append(Valuation(rs.Field(QStringLiteral("TrueAmount")),
                                   rs.Field(QStringLiteral("AmountUpper")), &total_));
        }
        block.elements.append({Kind::Row, QStringLiteral("Detail"), {}, {}, cells, {}, {}});
        return block;
    }

    ReportBlock ReminderLine(const Recordset& rs) {
        ReportBlock block;
        block.tableLine = true;
        block.elements.append(
            {Kind::Row,
             QStringLiteral("Detail"),
             {},
             {},
             {FormatStoredDate(Text(rs, "ReminderDate")), Text(rs, "Reminder"),
              rs.Field(QStringLiteral("Actioned")).toInt() != 0 ? QStringLiteral("Yes")
                                                                : QStringLiteral("No")},
             {},
             {}});
        return block;
    }

    ReportBlock InventoryLine(const Recordset& rs) {
        ReportBlock block;
        block.tableLine = true;
        QStringList cells;
        // One cell per chosen field, in the report's order; the field decides how the value is
        // formatted.
        for (const QString& field : report_.InventoryFields) {
            const QVariant value = rs.Field(field);
            if (field == QLatin1String("TrueAmount")) {
                // The present valuation prints as a range when AmountUpper is higher, but a custom
                // inventory never adds it to a total.
                cells.append(Valuation(value, rs.Field(QStringLiteral("AmountUpper")), nullptr));
            } else if (field == QLatin1String("Signed") || field == QLatin1String("Archived") ||
                       field == QLatin1String("OriginalDateAnnual")) {
                // Flag fields print Yes or No.
                cells.append(value.toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
            } else if (field.startsWith(QLatin1String("Dimensions")) &&
                       field != QLatin1String("DimensionsUnits") &&
                       field != QLatin1String("DimensionsDetails")) {
                // Numeric dimensions go through Number and print blank at zero; units and details
                // stay plain text in the last branch.
                cells.append(Number(rs, field.toLatin1().constData()));
            } else {
                cells.append(value.toString().trimmed());
            }
        }
        block.elements.append({Kind::Row, QStringLiteral("Detail"), {}, {}, cells, {}, {}});
        return block;
    }

    ReportBlock Maker(const Recordset& rs) {
        ReportBlock block;
        Heading(block, Text(rs, "Name"));
        // The maker's picture comes from stored image bytes rather than a file path.
        Picture(block, "imgPicture", {}, rs.Field(QStringLiteral("Image")).toByteArray(), {});
        // Birth and death dates are joined by " - " in one field.
        Field(block, "lblDates",
              FormatStoredDate(Text(rs, "DOB")) + QStringLiteral(" - ") +
                  FormatStoredDate(Text(rs, "DOD")));
        Field(block, "lblDescription", Text(rs, "Description"));
        Field(block, "lblOtherWorks", Text(rs, "OtherWorks"));
        Field(block, "lblWebSite", Text(rs, "RelatedWebSite"));
        return block;
    }

    ReportBlock ContactOf(const Recordset& rs) {
        ReportBlock block;
        Heading(block, Text(rs, "Name"));
        Field(block, "lblGroup", Text(rs, "GroupName"));
        Field(block, "lblAddress", Text(rs, "Address"));
        Field(block, "lblTelephone", Text(rs, "TelHome"));
        Field(block, "lblMobile", Text(rs, "Mobile"));
        Field(block, "lblEmail", Text(rs, "Email"));
        Field(block, "lblWebSite", Text(rs, "WebSite"));
        Field(block, "lblNotes", Text(rs, "Notes"));
        return block;
    }

    void AddGroupFooter() {
        // A hidden footer section means no footer block at all.
        if (!layout_.Shows(QStringLiteral("GroupFooter1"))) {
            return;
        }
        ReportBlock footer;
        // Each footer line is a field of GroupFooter1 with the given label and the amount
        // formatted as money.
        const auto field = [&](const QString& label, qint64 amount) {
            footer.elements.append({Kind::Field,
                                    QStringLiteral("GroupFooter1"),
                                    label,
                                    MoneyText(amount),
                                    {},
                                    {},
                                    {}});
        };
        switch (report_.ReportKind()) {
            // The value kinds print one total, and only when the value box is shown, since values
            // are summed only while it is.
            case CReport::Kind::Detail:
            case CReport::Kind::List:
            case CReport::Kind::ValuationHistory:
            case CReport::Kind::CurrentValuation:
                if (!layout_.Shows(QStringLiteral("txtValue"))) {
                    return;
                }
                field(layout_.TextOf(QStringLiteral("GroupFooter1")), total_);
                break;
            // The cost report prints a heading and three totals across all items: budget, actual
            // and their difference.
            case CReport::Kind::Costs:
                footer.elements.append({Kind::Heading,
                                        QStringLiteral("GroupFooter1"),
                                        {},
                                        layout_.TextOf(QStringLiteral("GroupFooter1")),
                                        {},
                                        {},
                                        {}});
                field(layout_.TextOf(QStringLiteral("lblTotBudget")), budgetTotal_);
                field(layout_.TextOf(QStringLiteral("lblTotActual")), actualTotal_);
                field(layout_.TextOf(QStringLiteral("lblBalance")), budgetTotal_ - actualTotal_);
                break;
            // Other kinds have no footer totals, so nothing is appended.
            default:
                return;
        }
        doc_.blocks.append(footer);
    }

    // The report and the callback are held by reference, so they must outlive the Builder; Build
    // ensures this by using the Builder within the one call.
    const CReport& report_;
    const ReportLayout& layout_;
    const std::function<bool(int)>& keepGoing_;
    ReportDocument doc_;
    // Totals in ten-thousandths: total_ sums present valuations, and the other two sum cost
    // entries across items.
    qint64 total_ = 0;
    qint64 budgetTotal_ = 0;
    qint64 actualTotal_ = 0;
};
}  // namespace

// A fresh Builder per call keeps the totals and blocks of one report out of the next.
ReportDocument ReportBuilder::Build(const CReport& report,
                                    const std::function<bool(int)>& keepGoing) {
    return Builder(report, keepGoing).Run();
}
