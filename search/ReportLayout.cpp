/*
 * Holds a report's named layout members, each with a text and a visibility, starting visible with
 * the design's text. Writing goes through operator[], which throws AppError for a name the design
 * lacks. Reading goes through Find, TextOf and Shows, which treat an unknown name as absent.
 */
#include "search/ReportLayout.h"

#include "core/AppError.h"

// The members a layout has when no design is given; those with an empty text start with no text.
ReportLayout::ReportLayout()
    : ReportLayout(Design{{"lblReportTitle", ""},
                          {"Detail", ""},
                          {"lblNotes", "Notes:"},
                          {"lblInventoryNumber", "Inventory Number:"},
                          {"lblTitle", "Title:"},
                          {"lblCategory", "Category:"},
                          {"lblSubCategory", "Sub Category:"},
                          {"lblLocation", "Location:"},
                          {"lblAlarmCode", "Alarm Code:"},
                          {"lblDimensionsHeight", "Height:"},
                          {"lblDimensionsWidth", "Width:"},
                          {"lblValuation", "Valuation:"},
                          {"txtValue", ""},
                          {"GroupFooter1", ""}}) {}

ReportLayout::ReportLayout(const Design& design) {
    for (const auto& [name, text] : design) {
        members_.insert(name, Member{text, true, 0});
    }
}

ReportLayout::Member& ReportLayout::operator[](const QString& name) {
    auto it = members_.find(name);
    if (it == members_.end()) {
        throw AppError(3265, QStringLiteral("Reports"),
                       QStringLiteral("The report has no member named '%1'.").arg(name));
    }
    return it.value();
}

const ReportLayout::Member* ReportLayout::Find(const QString& name) const {
    auto it = members_.constFind(name);
    return it == members_.constEnd() ? nullptr : &it.value();
}

QString ReportLayout::TextOf(const QString& name) const {
    const Member* member = Find(name);
    // A hidden member reads as empty text, the same as an unknown name.
    return member && member->Visible ? member->Text : QString();
}

bool ReportLayout::Shows(const QString& name) const {
    const Member* member = Find(name);
    return member && member->Visible;
}
