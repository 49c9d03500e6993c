#pragma once

#include <QByteArray>

#include "search/ReportDocument.h"
#include "search/ReportHtml.h"

class ReportPictureSource;

// A report document as a rich-text file: headings, field tables, the
// report's table with its column heads, pictures embedded as JPEG, and a
// footer with the date and page numbers for the word processor to fill in.
class ReportRtf {
public:
    static QByteArray Write(const ReportDocument& doc, const ReportPaper& paper,
                            ReportPictureSource& pictures);
    // Text in the file's escaped form: control characters of the format
    // escaped, anything past ASCII as a Unicode escape.
    static QByteArray Escaped(const QString& text);
};
