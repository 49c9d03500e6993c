#pragma once

class CReport;

// Where a prepared report goes to be previewed, printed or exported. The
// window that does it belongs to the user interface.
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    // Shows the report modally and returns when the user closes it.
    virtual void ShowReport(CReport& report) = 0;
};
