#pragma once

#include <QHash>
#include <QTemporaryDir>

#include "search/ReportPictureSource.h"

// Pictures scaled to print resolution before they enter a report: a
// photograph of 3000 by 2000 pixels prints in a box a few centimetres wide,
// so it goes into the page at the pixels that box needs and no more. The
// scaled copies of picture files are kept in a cache folder when one is
// given (named after the file's path, size and time, so a changed picture
// makes a new copy), and a report printed again does not decode them again.
// Copies of stored pictures live in a folder that goes with this object.
class ReportPictures : public ReportPictureSource {
public:
    // The box a picture is fitted into, and the print resolution.
    static constexpr double kBoxWidthMm = 70.0;
    static constexpr double kBoxHeightMm = 55.0;
    static constexpr int kDotsPerInch = 200;

    explicit ReportPictures(QString cacheFolder = QString());
    ReportPicture Picture(const QString& path, const QByteArray& data) override;
    QString Folder() const { return dir_.path(); }
    // "cache/report-pictures" under the home folder.
    static QString DefaultCache(const QString& homeFolder);

private:
    // The scaled copy of a file as the cache names it; empty without a cache.
    QString CachedCopy(const QString& path) const;

    QString cache_;
    bool cacheReady_ = false;
    QTemporaryDir dir_;
    QHash<QString, ReportPicture> done_;
    int next_ = 0;
};
