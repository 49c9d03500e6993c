/*
 * Writes a report document as one HTML page. Each block becomes a div whose classes mark repeated
 * heads and page breaks. Fields gather into a two-column table, column heads and rows into a
 * table, and pictures are resolved through the picture source. The body, title and date then go
 * into the page template, with a style sheet whose sheet and page sizes come from the paper that
 * ReportPaper::ForLocale picks.
 */
#include "search/ReportHtml.h"

#include <QFile>

#include "core/HtmlText.h"
#include "search/ReportPictureSource.h"

namespace {
using Kind = ReportElement::Kind;

QString Resource(const QString& path) {
    QFile file(path);
    // A template that cannot be opened yields an empty string rather than an error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Mm(double value) {
    // Always two decimals: 296.4 becomes "296.40mm".
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

// Line breaks of a stored text survive in the page.
QString Escaped(const QString& text) {
    return HtmlEscaped(text);
}

QString Cells(const QStringList& cells, const char* tag) {
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells) {
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), Escaped(cell));
    }
    return html + QStringLiteral("</tr>");
}

// Turns weights into percentages of their sum, so {1, 3} gives 25.00% and 75.00%; when every
// weight is zero each column gets 0.00%.
QString ColumnGroup(const QList<int>& weights) {
    int total = 0;
    for (int w : weights)
        total += w;
    QString html = QStringLiteral("<colgroup>");
    for (int w : weights) {
        html += QStringLiteral("<col style=\"width:%1%\">")
                    .arg(QString::number(total ? 100.0 * w / total : 0, 'f', 2));
    }
    return html + QStringLiteral("</colgroup>");
}
}  // namespace

ReportPaper ReportPaper::ForLocale(const QLocale& locale) {
    // Any of the three territories gets Letter even when its locale measures metrically.
    if (locale.measurementSystem() == QLocale::ImperialUSSystem ||
        locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada ||
        locale.territory() == QLocale::Mexico) {
        return ReportPaper{true, 215.9, 279.4};
    }
    return ReportPaper{};
}

QString ReportHtml::Write(const ReportDocument& doc, const ReportPaper& paper,
                          ReportPictureSource& pictures) {
    QString body;
    for (const ReportBlock& block : doc.blocks) {
        QString cls = QStringLiteral("blk");
        if (block.repeatOnEachPage)
            cls += QStringLiteral(" heads");
        if (block.newPageAfter)
            cls += QStringLiteral(" brk");
        body += QStringLiteral("<div class=\"%1\">").arg(cls);
        bool inTable = false;
        bool inFields = false;
        // Closes whichever table is open; the checks below keep at most one of the two flags set
        // at a time.
        const auto closeOpen = [&] {
            if (inTable)
                body += QStringLiteral("</table>");
            if (inFields)
                body += QStringLiteral("</table>");
            inTable = inFields = false;
        };
        for (const ReportElement& e : block.elements) {
            const bool tabular = e.kind == Kind::ColumnHeads || e.kind == Kind::Row;
            // Any element other than a row or column heads ends an open table, and any element
            // other than a field ends a run of fields, so consecutive fields share one fields
            // table.
            if ((!tabular && inTable) || (e.kind != Kind::Field && inFields)) {
                closeOpen();
            }
            const QString member = HtmlEscaped(e.member);
            switch (e.kind) {
                case Kind::Title:
                    body += QStringLiteral("<h1 id=\"%1\">%2</h1>").arg(member, Escaped(e.text));
                    break;
                case Kind::Heading:
                    body += QStringLiteral("<h2 data-member=\"%1\">%2</h2>")
                                .arg(member, Escaped(e.text));
                    break;
                case Kind::Paragraph:
                    body +=
                        QStringLiteral("<p data-member=\"%1\">%2</p>").arg(member, Escaped(e.text));
                    break;
                case Kind::Rule:
                    body += QStringLiteral("<hr data-member=\"%1\">").arg(member);
                    break;
                case Kind::Field:
                    if (!inFields) {
                        body += QStringLiteral("<table class=\"fields\">");
                        inFields = true;
                    }
                    body += QStringLiteral("<tr><th data-member=\"%1\">%2</th><td>%3</td></tr>")
                                .arg(member, Escaped(e.label), Escaped(e.text));
                    break;
                case Kind::Picture: {
                    const ReportPicture picture = pictures.Picture(e.picturePath, e.pictureData);
                    if (!picture.ok) {
                        // A picture the source cannot supply is left out along with its caption.
                        break;
                    }
                    body += QStringLiteral(
                                "<figure data-member=\"%1\"><img src=\"%2\" "
                                "style=\"width:%3;height:%4\" alt=\"\">")
                                .arg(member, HtmlEscaped(picture.fileUrl), Mm(picture.widthMm),
                                     Mm(picture.heightMm));
                    if (!e.text.isEmpty()) {
                        body += QStringLiteral("<figcaption>%1</figcaption>").arg(Escaped(e.text));
                    }
                    body += QStringLiteral("</figure>");
                    break;
                }
                case Kind::ColumnHeads:
                case Kind::Row:
                    if (!inTable) {
                        // Lines of the report's one table share the document's column widths; any
                        // other table is tagged with the member of the element that opened it.
                        body += block.tableLine
                                    ? QStringLiteral("<table class=\"grid\">") +
                                          ColumnGroup(doc.columnWeights)
                                    : QStringLiteral("<table class=\"sub\" data-member=\"%1\">")
                                          .arg(member);
                        inTable = true;
                    }
                    body += Cells(e.cells, e.kind == Kind::ColumnHeads ? "th" : "td");
                    break;
            }
        }
        closeOpen();
        body += QStringLiteral("</div>\n");
    }

    // The template's placeholders take, from the lowest number up, the style, title, date and
    // body.
    QString page = Resource(QStringLiteral(":/reports/report.html"));
    QString style = Resource(QStringLiteral(":/reports/report.css"));
    style.replace(QStringLiteral("{{sheetWidth}}"), Mm(paper.widthMm))
        .replace(QStringLiteral("{{sheetHeight}}"), Mm(paper.heightMm))
        // A page a little shorter than its sheet never spills onto the next.
        .replace(QStringLiteral("{{pageHeight}}"), Mm(paper.heightMm - 0.6))
        .replace(QStringLiteral("{{pageWidth}}"), Mm(paper.widthMm - 0.6));
    // One pass, so no stored text can stand in for a placeholder.
    return page.arg(style, HtmlEscaped(doc.title), HtmlEscaped(doc.dateText), body);
}
