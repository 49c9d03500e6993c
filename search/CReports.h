#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "search/CReport.h"

// The report set a print command creates, asks for one report by name, and
// releases when the viewer closes. Its reports come in a fixed order, which is
// the order the catalogue lists them in.
class CReports {
public:
    CReports();

    QString MainAppPath;
    int FunctionType = 0;

    // The report of that name, or null.
    CReport* Item(const QString& name) const;
    const std::vector<std::unique_ptr<CReport>>& Reports() const { return reports_; }
    void UnloadCustomInventoryForm() {}

private:
    std::vector<std::unique_ptr<CReport>> reports_;
};
