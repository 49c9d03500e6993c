#pragma once

#include <QHash>
#include <QTemporaryDir>

#include "search/ReportPictureSource.h"

// Pictures scaled to print resolution before they enter a report: a
// photograph of 3000 by 2000 pixels prints in a box a few centimetres wide,
// so it goes into the page at the pixels that box needs and no more. The
// scaled copies live in a folder of their own that goes with this object.
class ReportPictures : public ReportPictureSource {
public:
    // The box a picture is fitted into, and the print resolution.
    static constexpr double kBoxWidthMm = 70.0;
    static constexpr double kBoxHeightMm = 55.0;
    static constexpr int kDotsPerInch = 200;

    explicit ReportPictures(const QString& folder = QString());
    ReportPicture Picture(const QString& path, const QByteArray& data) override;
    QString Folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QHash<QString, ReportPicture> done_;
    int next_ = 0;
};
