#include "search/ReportLayout.h"

#include "core/AppError.h"

ReportLayout::ReportLayout() {
    for (const char* name :
         {"lblReportTitle", "lblNotes", "lblInventoryNumber", "lblTitle", "lblCategory",
          "lblSubCategory", "lblLocation", "lblAlarmCode", "lblDimensionsHeight",
          "lblDimensionsWidth", "lblValuation", "txtValue", "GroupFooter1"}) {
        members_.insert(QString::fromLatin1(name), Member{});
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
