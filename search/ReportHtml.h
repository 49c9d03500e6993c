#pragma once

#include <QLocale>
#include <QString>

#include "search/ReportDocument.h"

class ReportPictureSource;

// The paper a report is laid out for.
struct ReportPaper {
    bool letter = false;
    double widthMm = 210.0;
    double heightMm = 297.0;
    // Letter where the locale measures in inches (the United States and its
    // neighbours), A4 everywhere else.
    static ReportPaper ForLocale(const QLocale& locale = QLocale());
};

// A report document as one page of our print layout: the report's blocks in
// a flow that the page script deals out into sheets of the paper's size, the
// print style sheet inline. Every stored value is escaped.
class ReportHtml {
public:
    static QString Write(const ReportDocument& doc, const ReportPaper& paper,
                         ReportPictureSource& pictures);
};
