#pragma once

#include <functional>

#include "search/ReportDocument.h"

class CReport;

// Turns a filled report into its document: the rows its SQL selects, read
// through its connection with its bound values, laid out as its kind says
// and as its members are set. Throws AppError on a failing statement.
class ReportBuilder {
public:
    // keepGoing is asked after each row with the rows done so far; false
    // stops the build and marks the document cancelled.
    static ReportDocument Build(const CReport& report,
                                const std::function<bool(int)>& keepGoing = {});
};
