#pragma once

class CReport;

// Where a prepared report goes to be previewed, printed or exported. The
// window that does it belongs to the user interface.
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    // Shows the report. Its rows are read before this returns, so the report
    // set may be released then; the window may stay up for the user.
    virtual void ShowReport(CReport& report) = 0;
};
