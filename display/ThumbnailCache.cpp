/*
 * Keeps fitted copies of pictures as PNG files in a folder, with an in-memory map in front of
 * them. For() builds an identity from the absolute path, file size, modification time and box. It
 * looks that identity up in the map, then in a file named by the SHA-1 hex of the identity.
 * Otherwise it decodes the picture and writes the copy, or returns it inline as a data URL when
 * the write fails. Each result is remembered for the life of the object.
 */
#include "display/ThumbnailCache.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QUrl>

#include "widgets/ThumbnailLoader.h"

ThumbnailCache::ThumbnailCache(QString folder) : folder_(std::move(folder)) {}

QString ThumbnailCache::DefaultFolder(const QString& homeFolder) {
    return QDir(homeFolder).filePath(QStringLiteral("cache/thumbnails"));
}

PageThumbnail ThumbnailCache::For(const QString& path, const QSize& box) {
    const QFileInfo info(path);
    // Empty paths, non-regular files, zero-byte files and empty boxes give an empty result that is
    // not remembered, so they are checked again on the next call.
    if (path.trimmed().isEmpty() || !info.isFile() || info.size() == 0 || box.isEmpty()) {
        return {};
    }
    const QString identity = info.absoluteFilePath() + u'\n' + QString::number(info.size()) +
                             u'\n' + QString::number(info.lastModified().toMSecsSinceEpoch()) +
                             u'\n' + QString::number(box.width()) + u'x' +
                             QString::number(box.height());
    const auto knownIt = known_.constFind(identity);
    if (knownIt != known_.constEnd()) {
        return *knownIt;
    }
    const QString name =
        QString::fromLatin1(
            QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex()) +
        QStringLiteral(".png");
    const QString copy = QDir(folder_).filePath(name);

    PageThumbnail thumb;
    QImageReader cached(copy);
    // Only the header is read to get the size. A missing or unreadable copy gives an invalid size,
    // which leads to decoding the source.
    const QSize cachedSize = QFileInfo::exists(copy) ? cached.size() : QSize();
    if (cachedSize.isValid() && !cachedSize.isEmpty()) {
        thumb = {QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded), cachedSize};
    } else {
        const QImage image = ThumbnailLoader::Load(path, box);
        // A failed decode is not remembered either, so the next call tries again.
        if (image.isNull()) {
            return {};
        }
        // Once the folder exists it is not created again; until then, each new copy retries
        // mkpath.
        if (!folderReady_) {
            folderReady_ = QDir().mkpath(folder_);
        }
        // QSaveFile writes to a temporary file and renames it on commit, so a half-written copy
        // never appears under the final name.
        QSaveFile file(copy);
        if (folderReady_ && file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") &&
            file.commit()) {
            thumb = {QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded), image.size()};
        } else {
            // If the copy cannot be saved, the whole PNG travels base64-encoded inside the URL.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            thumb = {
                QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64()),
                image.size()};
        }
    }
    // Inline results are remembered too, so the same identity does not retry the write during this
    // object's life.
    known_.insert(identity, thumb);
    return thumb;
}
