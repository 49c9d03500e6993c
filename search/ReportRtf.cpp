/*
 * Writes a report document as RTF bytes. A header sets one font, two colours, the title, paper
 * size and margins, and a footer carries the date and "Page PAGE of NUMPAGES" fields. Each element
 * of each block follows in order: titles, headings, paragraphs and rules become paragraphs, fields
 * become two-cell rows, pictures become embedded JPEG hex at print size, and column heads and rows
 * become table rows with cell edges from column weights. All text passes through Escaped, so the
 * output holds only 7-bit characters.
 */
#include "search/ReportRtf.h"

#include <cmath>

#include "search/ReportPictureSource.h"

namespace {
using Kind = ReportElement::Kind;

// Millimetres to twips, at 1440 per inch: 16 mm is 16 * 1440 / 25.4 = 907.09, rounded to 907.
int Twips(double mm) {
    return static_cast<int>(std::lround(mm * 1440.0 / 25.4));
}

QByteArray Number(int value) {
    return QByteArray::number(value);
}

// A table row whose cells end at the given right edges (in twips).
QByteArray Row(const QStringList& cells, const QList<int>& edges, bool heads) {
    // Every row restates its own cell layout. A heads row is marked \trhdr, so it repeats at the
    // top of each page, and gets a bottom border under each cell.
    QByteArray out = "\\trowd\\trgaph80\\trleft0";
    if (heads)
        out += "\\trhdr";
    for (int edge : edges) {
        if (heads)
            out += "\\clbrdrb\\brdrs\\brdrw15";
        out += "\\cellx" + Number(edge);
    }
    out += "\n";
    // Cells missing from the list are written empty, so the row always has one cell per edge.
    for (int i = 0; i < edges.size(); ++i) {
        out += "\\pard\\intbl\\ql ";
        if (heads)
            out += "\\b ";
        out += ReportRtf::Escaped(i < cells.size() ? cells[i] : QString());
        if (heads)
            out += "\\b0 ";
        out += "\\cell\n";
    }
    return out + "\\row\n";
}

// Missing weights count as 1 and extra weights are dropped. For example, weights {2,1,1} across
// 9000 twips give edges 4500, 6750 and 9000. If every weight is 0, each column gets width / count.
// The last edge is forced to width, so for {1,1,1} across 10000 the edges are 3333, 6666 and
// 10000.
QList<int> Edges(const QList<int>& weights, int count, int width) {
    QList<int> w = weights;
    while (w.size() < count)
        w.append(1);
    w = w.mid(0, count);
    int total = 0;
    for (int x : w)
        total += x;
    QList<int> edges;
    int at = 0;
    for (int x : w) {
        at += total ? width * x / total : width / qMax(1, count);
        edges.append(at);
    }
    if (!edges.isEmpty())
        edges.last() = width;
    return edges;
}
}  // namespace

QByteArray ReportRtf::Escaped(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\r') {
            continue;
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // Signed 16-bit, as the format wants; '?' for readers without Unicode.
            out += "\\u" + Number(static_cast<short>(u)) + "?";
        }
    }
    return out;
}

QByteArray ReportRtf::Write(const ReportDocument& doc, const ReportPaper& paper,
                            ReportPictureSource& pictures) {
    // On A4 paper, 210 mm is 11906 twips; minus two margins of 907 this leaves 10092 twips for
    // text.
    const int margin = Twips(16);
    const int textWidth = Twips(paper.widthMm) - 2 * margin;
    QByteArray out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n"
        "{\\colortbl;\\red31\\green59\\blue45;\\red90\\green90\\blue90;}\n"
        "{\\info{\\title " +
        Escaped(doc.title) + "}}\n";
    out += "\\paperw" + Number(Twips(paper.widthMm)) + "\\paperh" + Number(Twips(paper.heightMm)) +
           "\\margl" + Number(margin) + "\\margr" + Number(margin) + "\\margt" + Number(Twips(14)) +
           "\\margb" + Number(Twips(14)) + "\\fs19\n";
    // A right tab stop at the text width puts the page numbers at the right margin; fldrslt 1 is
    // what shows until a reader updates the fields.
    out += "{\\footer\\pard\\tqr\\tx" + Number(textWidth) + "\\fs16\\cf2 " + Escaped(doc.dateText) +
           "\\tab Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of "
           "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}\n";

    for (const ReportBlock& block : doc.blocks) {
        for (const ReportElement& e : block.elements) {
            switch (e.kind) {
                case Kind::Title:
                    out +=
                        "\\pard\\sa240\\b\\fs34\\cf1 " + Escaped(e.text) + "\\b0\\fs19\\cf0\\par\n";
                    break;
                case Kind::Heading:
                    out += "\\pard\\sb160\\sa80\\keepn\\b\\fs24\\cf1 " + Escaped(e.text) +
                           "\\b0\\fs19\\cf0\\par\n";
                    break;
                case Kind::Paragraph:
                    out += "\\pard\\sa60 " + Escaped(e.text) + "\\par\n";
                    break;
                case Kind::Rule:
                    out += "\\pard\\brdrb\\brdrs\\brdrw10\\brsp20\\sa60\\par\n";
                    break;
                // A field is a two-cell row: the bold label fills the first 45 mm (2551 twips) and
                // the value runs to the text width.
                case Kind::Field:
                    out += "\\trowd\\trgaph80\\trleft0\\cellx" + Number(Twips(45)) + "\\cellx" +
                           Number(textWidth) + "\n\\pard\\intbl\\b " + Escaped(e.label) +
                           "\\b0\\cell\n\\pard\\intbl " + Escaped(e.text) + "\\cell\n\\row\n";
                    break;
                case Kind::Picture: {
                    const ReportPicture picture = pictures.Picture(e.picturePath, e.pictureData);
                    // A picture that failed, or was skipped after a cancel, is left out with no
                    // placeholder.
                    if (!picture.ok || picture.jpeg.isEmpty()) {
                        break;
                    }
                    out += "\\pard\\sa60{\\pict\\jpegblip\\picw" + Number(picture.pixels.width()) +
                           "\\pich" + Number(picture.pixels.height()) + "\\picwgoal" +
                           Number(Twips(picture.widthMm)) + "\\pichgoal" +
                           Number(Twips(picture.heightMm)) + "\n";
                    const QByteArray hex = picture.jpeg.toHex();
                    // The hex is split into lines of 128 characters, which is 64 bytes of JPEG
                    // each.
                    for (qsizetype i = 0; i < hex.size(); i += 128) {
                        out += hex.mid(i, 128) + "\n";
                    }
                    out += "}";
                    if (!e.text.isEmpty()) {
                        out += "\\line{\\fs16 " + Escaped(e.text) + "}";
                    }
                    out += "\\par\n";
                    break;
                }
                case Kind::ColumnHeads:
                case Kind::Row: {
                    // Only blocks marked tableLine use the document's column weights; other tables
                    // split the width evenly.
                    const QList<int> weights = block.tableLine ? doc.columnWeights : QList<int>();
                    out += Row(e.cells, Edges(weights, e.cells.size(), textWidth),
                               e.kind == Kind::ColumnHeads);
                    break;
                }
            }
        }
        // Table-line blocks get no spacing paragraph after them, so consecutive rows of one table
        // stay joined.
        if (!block.tableLine) {
            out += "\\pard\\sa120\\par\n";
        }
        if (block.newPageAfter) {
            out += "\\page\n";
        }
    }
    // A final empty paragraph ends the body, so the document never closes on a table row, and the
    // brace closes the RTF group.
    out += "\\pard\\par}\n";
    return out;
}
