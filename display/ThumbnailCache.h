#pragma once

#include <QHash>
#include <QSize>
#include <QString>

#include "display/HtmlItemPage.h"

// Small copies of item pictures kept on disk, so that a page of large
// photographs is decoded once and then shown from files of a few kilobytes.
// A copy is named after the picture's path, size, modification time and the
// box, so a changed picture or a new box simply makes a new copy.
class ThumbnailCache {
public:
    // folder: where the copies live; created when first needed.
    explicit ThumbnailCache(QString folder);

    // The picture fitted into the box; an empty Url when the file is missing
    // or not a picture. When the folder cannot be written the picture comes
    // inline instead.
    PageThumbnail For(const QString& path, const QSize& box);

    const QString& Folder() const { return folder_; }
    // The usual place: "cache/thumbnails" under the home folder.
    static QString DefaultFolder(const QString& homeFolder);

private:
    QString folder_;
    bool folderReady_ = false;
    QHash<QString, PageThumbnail> known_;
};
