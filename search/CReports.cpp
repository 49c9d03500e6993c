/*
 * Builds the fixed catalogue of reports. Each entry pairs a name and description with a kind, a
 * picture flag and a design, a list of layout element names with their caption texts. A version
 * without pictures shares the design of its picture version and differs only in the flag. The
 * three linked-item summaries are made by WithItems from the summary design plus a heading and
 * column heads. The constructor turns each entry into an owned CReport in catalogue order, and
 * Item looks one up by its whole name, ignoring letter case.
 */
#include "search/CReports.h"

namespace {
using Kind = CReport::Kind;
using Design = ReportLayout::Design;

// The item fields of the summary, in the order they are printed.
const Design kSummaryDesign = {
    {"lblReportTitle", ""},
    {"Detail", ""},
    {"imgPhoto", ""},
    {"lblInventoryNumber", "Inventory Number:"},
    {"lblArtist", "Maker:"},
    {"lblCategory", "Category:"},
    {"lblSubCategory", "Sub Category:"},
    {"lblMedium", "Medium:"},
    {"lblLocation", "Location:"},
    {"lblAlarmCode", "Alarm Code:"},
    {"lblSigned", "Signed:"},
    {"lblDimensionsHeight", "Height:"},
    {"lblDimensionsWidth", "Width:"},
    {"lblDimensionsDepth", "Depth:"},
    {"lblDimensions", "Units:"},
    {"lblDimensionDetails", "Dimension Details:"},
    {"lblNotes", "Notes:"},
    {"lblHistory", "History:"},
    {"lblSaleDetails", "Sale Details:"},
    {"lblValuationHistory", "Valuation History"},
    {"lineVH", ""},
    {"lblVHDate", "Date"},
    {"lblVHType", "Type"},
    {"lblVHAmount", "Amount"},
    {"lblVHCurrent", "Current"},
    {"Subreport1", ""},
};

// The summary with the list of linked items after the valuation history:
// its heading and column heads.
Design WithItems(Design design, const char* heading, const Design& heads) {
    // The design arrives by value, so the shared constant it was copied from stays unchanged. The
    // heading goes after Subreport1, then the heads: the summary's 26 entries plus lblItems and
    // the three layout heads make 30.
    design.append({QStringLiteral("lblItems"), QString::fromLatin1(heading)});
    design.append(heads);
    return design;
}

// The column heads of a layout's list of items.
const Design kLayoutItemHeads = {{"lblItemTitle", "Title"},
                                 {"lblItemNumber", "Inventory Number"},
                                 {"lblItemInventory", "Inventory"}};
// The column heads of one spotting occasion's sightings; lblItemTitle and lblItemNumber are the
// same element names the layout list uses.
const Design kSpottingItemHeads = {{"lblSpotTime", "Time"},
                                   {"lblItemTitle", "Title"},
                                   {"lblItemNumber", "Inventory Number"},
                                   {"lblSpotNotes", "Notes"}};
// The column heads of a spotted item's sightings; lblSpotTime and lblSpotNotes are shared with the
// spotting list.
const Design kSpottedItemHeads = {{"lblSpotDate", "Date"},
                                  {"lblSpotLocation", "Location"},
                                  {"lblSpotTime", "Time"},
                                  {"lblSpotNotes", "Notes"}};

// Compared with the summary it drops the photo, medium, signed, dimension details, history, sale
// details and valuation history, and adds the original date and the present valuation, with a
// group footer captioned "Total Valuation:".
const Design kDetailDesign = {
    {"lblReportTitle", ""},
    {"Detail", ""},
    {"lblInventoryNumber", "Inventory Number:"},
    {"lblArtist", "Maker:"},
    {"lblCategory", "Category:"},
    {"lblSubCategory", "Sub Category:"},
    {"lblLocation", "Location:"},
    {"lblAlarmCode", "Alarm Code:"},
    {"lblOriginalDate", "Date:"},
    {"lblDimensionsHeight", "Height:"},
    {"lblDimensionsWidth", "Width:"},
    {"lblDimensionsDepth", "Depth:"},
    {"lblDimensions", "Units:"},
    {"lblNotes", "Notes:"},
    {"lblValuation", "Valuation:"},
    {"txtValue", ""},
    {"GroupFooter1", "Total Valuation:"},
};

// One line per item, so the captions are column heads without colons; the footer again carries the
// total valuation.
const Design kListDesign = {
    {"lblReportTitle", ""},
    {"Detail", ""},
    {"lblInventoryNumber", "Inventory Number"},
    {"lblTitle", "Title"},
    {"lblLocation", "Location"},
    {"lblValuation", "Valuation"},
    {"txtValue", ""},
    {"GroupFooter1", "Total Valuation:"},
};

// One entry per maker, with a picture element and the maker's dates, description, other works and
// web site.
const Design kLibraryDesign = {
    {"lblReportTitle", ""},
    {"Detail", ""},
    {"imgPicture", ""},
    {"lblDates", "Dates:"},
    {"lblDescription", "Description:"},
    {"lblOtherWorks", "Other Works:"},
    {"lblWebSite", "Web Site:"},
};

// Each item with its cost entries and their totals; the footer adds up every
// item of the report.
const Design kCostsDesign = {
    {"lblReportTitle", ""},
    {"Detail", ""},
    {"lblInventoryNumber", "Inventory Number:"},
    {"lblValuation", "Present Valuation:"},
    {"txtValue", ""},
    {"lblCosts", "Costs"},
    {"lblCSCreated", "Created"},
    {"lblCSDetails", "Details"},
    {"lblCSBudget", "Budget"},
    {"lblCSActual", "Actual"},
    {"lblCSFollowUp", "Follow Up"},
    {"lblCSFollowUpDetails", "Follow Up Details"},
    {"Subreport1", ""},
    {"lblTotBudget", "Total Budget:"},
    {"lblTotActual", "Total Spent:"},
    {"lblBalance", "Balance:"},
    {"GroupFooter1", "All Items"},
};

// Each item with its picture, present valuation and every valuation.
const Design kValuationHistoryDesign = {
    {"lblReportTitle", ""},
    {"Detail", ""},
    {"imgPhoto", ""},
    {"lblInventoryNumber", "Inventory Number:"},
    {"lblNotes", "Notes:"},
    {"lblValuation", "Present Valuation:"},
    {"txtValue", ""},
    {"lblValuationHistory", "Valuation History"},
    {"lineVH", ""},
    {"lblVHDate", "Date"},
    {"lblVHType", "Type"},
    {"lblVHAmount", "Amount"},
    {"lblVHCurrent", "Current"},
    {"Subreport1", ""},
    {"GroupFooter1", "Total Valuation:"},
};

// Each item's present valuation: when, what kind, how much and why.
const Design kCurrentValuationDesign = {
    {"lblReportTitle", ""},
    {"Detail", ""},
    {"lblInventoryNumber", "Inventory Number:"},
    {"lblNotes", "Notes:"},
    {"lblValuation", "Present Valuation:"},
    {"txtValue", ""},
    {"lblValuationDate", "Valuation Date:"},
    {"lblValuationType", "Valuation Type:"},
    {"lblValuationNotes", "Valuation Notes:"},
    {"GroupFooter1", "Total Valuation:"},
};

// One line per reminder, in date order.
const Design kDiaryDesign = {
    {"lblReportTitle", "Gaugemark - Diary"},
    {"Detail", ""},
    {"lblReminderDate", "Date"},
    {"lblReminder", "Reminder"},
    {"lblActioned", "Actioned"},
};

// Each contact under its name, with every detail the address book holds.
const Design kContactsDesign = {
    {"lblReportTitle", ""},         {"Detail", ""},
    {"lblGroup", "Group:"},         {"lblAddress", "Address:"},
    {"lblTelephone", "Telephone:"}, {"lblMobile", "Mobile:"},
    {"lblEmail", "E-mail:"},        {"lblWebSite", "Website:"},
    {"lblNotes", "Notes:"},
};

// Only the title and detail entries: the columns are not in the design, as CReport's
// InventoryFields and InventoryCaptions list them.
const Design kCustomDesign = {{"lblReportTitle", "Gaugemark - Custom Inventory"}, {"Detail", ""}};

// One catalogue row. Its texts are converted with fromLatin1, so they must be Latin-1. The design
// is held by value so that WithItems results can be kept in the row.
struct Entry {
    const char* name;
    const char* description;
    Kind kind;
    bool pictures;
    Design design;
};
}  // namespace

CReports::CReports() {
    // This order is the order Reports() returns. Item returns the first whole-name match ignoring
    // case, so names must differ by more than letter case: "summary" finds "Summary", never
    // "Summary without pictures". There are 18 entries, and none of them uses Kind::NotAvailable.
    const Entry catalogue[] = {
        {"Summary", "Every field of each item, with its picture and valuations", Kind::Summary,
         true, kSummaryDesign},
        {"Summary without pictures", "Every field of each item and its valuations", Kind::Summary,
         false, kSummaryDesign},
        {"Layout Summary", "Each layout with its items", Kind::LayoutSummary, true,
         WithItems(kSummaryDesign, "Items", kLayoutItemHeads)},
        {"Layout Summary without pictures", "Each layout with its items", Kind::LayoutSummary,
         false, WithItems(kSummaryDesign, "Items", kLayoutItemHeads)},
        {"Spotting Summary", "Each spotting occasion with what was seen", Kind::SpottingSummary,
         true, WithItems(kSummaryDesign, "Spotted Items", kSpottingItemHeads)},
        {"Spotting Summary without pictures", "Each spotting occasion with what was seen",
         Kind::SpottingSummary, false,
         WithItems(kSummaryDesign, "Spotted Items", kSpottingItemHeads)},
        {"Spotted Summary", "Each item with where and when it was seen", Kind::SpottedSummary, true,
         WithItems(kSummaryDesign, "Spotted List", kSpottedItemHeads)},
        {"Spotted Summary without pictures", "Each item with where and when it was seen",
         Kind::SpottedSummary, false, WithItems(kSummaryDesign, "Spotted List", kSpottedItemHeads)},
        {"Custom Inventory", "An inventory of chosen items and fields", Kind::CustomInventory,
         false, kCustomDesign},
        {"Detail", "The main fields of each item with its present valuation", Kind::Detail, false,
         kDetailDesign},
        {"List", "One line per item with its present valuation", Kind::List, false, kListDesign},
        {"Costs", "The cost schedules of each item", Kind::Costs, false, kCostsDesign},
        {"Library", "The makers of the collection", Kind::Library, true, kLibraryDesign},
        {"Library without pictures", "The makers of the collection", Kind::Library, false,
         kLibraryDesign},
        {"Valuation History", "Every valuation of each item", Kind::ValuationHistory, true,
         kValuationHistoryDesign},
        {"Current Valuation", "The present valuation of each item", Kind::CurrentValuation, false,
         kCurrentValuationDesign},
        {"Contacts", "The address book", Kind::Contacts, false, kContactsDesign},
        {"Diary", "Reminders over a range of dates", Kind::Diary, false, kDiaryDesign},
    };
    // Each report is owned through a unique_ptr in reports_, so a pointer from Item stays valid
    // for as long as this CReports exists, even as the vector grows.
    for (const Entry& entry : catalogue) {
        reports_.push_back(std::make_unique<CReport>(QString::fromLatin1(entry.name),
                                                     QString::fromLatin1(entry.description),
                                                     entry.kind, entry.pictures, entry.design));
    }
}

// A linear scan in catalogue order over the 18 reports.
CReport* CReports::Item(const QString& name) const {
    for (const auto& report : reports_) {
        if (report->Name().compare(name, Qt::CaseInsensitive) == 0) {
            return report.get();
        }
    }
    // An unknown name gives null, which callers must check before use.
    return nullptr;
}
