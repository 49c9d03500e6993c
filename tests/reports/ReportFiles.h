#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Pictures for reports, and reports read back as a reader reads them.
namespace report_fixture {

inline QString MakePicture(const QString& folder, const QString& name, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 60));
    QPainter painter(&image);
    // Noise-like detail so the file has the weight of a real photograph.
    for (int y = 0; y < size.height(); y += 7) {
        painter.setPen(QColor((y * 37) % 255, (y * 91) % 255, (y * 13) % 255));
        painter.drawLine(0, y, size.width(), (y * 3) % size.height());
    }
    painter.end();
    const QString path = QDir(folder).filePath(name);
    image.save(path, nullptr, 95);
    return path;
}

// Text without its white space. The PDF reader library guesses line breaks
// (on a page dense with table columns it breaks after every letter), so
// reports are compared with their spacing taken out on both sides.
inline QString Flat(QString text) {
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}]")));
    return text;
}

// The text of each page of a PDF file, as a reader extracts it, flattened.
inline QStringList PdfPages(const QString& path) {
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None) {
        return {};
    }
    QStringList pages;
    for (int i = 0; i < pdf.pageCount(); ++i) {
        pages << Flat(pdf.getAllText(i).text());
    }
    return pages;
}

}  // namespace report_fixture
