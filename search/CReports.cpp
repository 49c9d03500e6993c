#include "search/CReports.h"

CReports::CReports() {
    const std::pair<const char*, const char*> catalogue[] = {
        {"Library", "The makers of the current collection"},
        {"Valuation History", "The valuation history of an item"},
        {"Costs", "The cost schedules of an item"},
        {"Contacts", "The address book"},
        {"Diary", "Reminders over a range of dates"},
        {"Custom Inventory", "An inventory of chosen items and fields"},
    };
    for (const auto& [name, description] : catalogue) {
        reports_.push_back(
            std::make_unique<CReport>(QString::fromLatin1(name), QString::fromLatin1(description)));
    }
}

CReport* CReports::Item(const QString& name) const {
    for (const auto& report : reports_) {
        if (report->Name().compare(name, Qt::CaseInsensitive) == 0) {
            return report.get();
        }
    }
    return nullptr;
}
