#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// A picture made ready for a report: scaled to print resolution, as a file
// the page can show and as JPEG bytes a text document can embed.
struct ReportPicture {
    bool ok = false;
    QString fileUrl;
    QByteArray jpeg;
    QSize pixels;
    double widthMm = 0;
    double heightMm = 0;
};

// Where the writers get their pictures; the scaling needs an image library,
// which lives above the core.
class ReportPictureSource {
public:
    virtual ~ReportPictureSource() = default;
    // From a file, or from stored bytes when data is not empty.
    virtual ReportPicture Picture(const QString& path, const QByteArray& data) = 0;
};
