#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A filled report, ready to be written as a page or as a text document:
// blocks that are kept together on one page, each a run of elements.
struct ReportElement {
    enum class Kind { Title, Heading, Field, Paragraph, Picture, ColumnHeads, Row, Rule };
    Kind kind = Kind::Paragraph;
    QString member;          // the layout member shown, so a page can name it
    QString label;           // a field's caption
    QString text;            // title, heading, field value, paragraph, picture caption
    QStringList cells;       // column heads and rows
    QString picturePath;     // a picture from a file
    QByteArray pictureData;  // or from stored bytes
};

struct ReportBlock {
    QList<ReportElement> elements;
    bool newPageAfter = false;
    // Column heads that start every page again.
    bool repeatOnEachPage = false;
    // A line of the report's one table (lines share its column widths).
    bool tableLine = false;
};

struct ReportDocument {
    QString title;
    QString dateText;
    // Relative widths of the report's one table, when it has one.
    QList<int> columnWeights;
    QList<ReportBlock> blocks;
    int rowCount = 0;
    bool cancelled = false;
};
