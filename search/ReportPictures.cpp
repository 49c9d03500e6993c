/*
 * Turns a picture file or stored picture bytes into a JPEG fitted to the print box at print
 * resolution, and remembers each result for the object's lifetime. Picture checks the in-memory
 * table done_ first, then, for files, a cached copy named by CachedCopy. Otherwise it decodes,
 * scales, flattens transparency and encodes at quality 85. The JPEG is written to the cache when
 * that works, or else to a numbered file in the temporary folder dir_. The file's URL and its
 * printed size in millimetres go into the result.
 */
#include "search/ReportPictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QUrl>

#include "core/HtmlText.h"

namespace {
// Millimetres to pixels at dpi, never below 1. For example, 70 mm at 200 dpi is 70 / 25.4 * 200 =
// 551.2, rounded to 551, and 55 mm gives 433.
int Pixels(double mm, int dpi) {
    return qMax(1, qRound(mm / 25.4 * dpi));
}
}  // namespace

// QTemporaryDir makes the folder at once, filling in the XXXXXX with unique characters. Picture
// checks dir_.isValid() before it writes anything there.
ReportPictures::ReportPictures(QString cacheFolder)
    : cache_(std::move(cacheFolder)),
      dir_(QDir::tempPath() + QStringLiteral("/gaugemark-report-XXXXXX")) {}

// An empty home folder gives an empty cache path, which turns caching off in CachedCopy.
QString ReportPictures::DefaultCache(const QString& homeFolder) {
    return homeFolder.isEmpty()
               ? QString()
               : QDir(homeFolder).filePath(QStringLiteral("cache/report-pictures"));
}

// Stored bytes never reach this function, and a path that is not a regular file gets no cache
// name, so it is always decoded afresh.
QString ReportPictures::CachedCopy(const QString& path) const {
    const QFileInfo info(path);
    if (cache_.isEmpty() || !info.isFile()) {
        return {};
    }
    // The name covers path, size, modification time, resolution and box. A change to any of them,
    // including the constants, gives a new name, and the old copy is simply not found.
    const QString identity = info.absoluteFilePath() + u'\n' + QString::number(info.size()) +
                             u'\n' + QString::number(info.lastModified().toMSecsSinceEpoch()) +
                             u'\n' + QString::number(kDotsPerInch) + u'\n' +
                             QString::number(kBoxWidthMm) + u'x' + QString::number(kBoxHeightMm);
    return QDir(cache_).filePath(
        QString::fromLatin1(
            QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex()) +
        QStringLiteral(".jpg"));
}

ReportPicture ReportPictures::Picture(const QString& path, const QByteArray& data) {
    // Files are keyed on their path and stored bytes on a hash of the bytes, so the same picture
    // asked for twice is decoded once. The prefixes keep the two kinds of key apart.
    const QString key =
        data.isEmpty() ? QStringLiteral("f:") + path
                       : QStringLiteral("d:") +
                             QString::fromLatin1(
                                 QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
    auto found = done_.constFind(key);
    if (found != done_.constEnd()) {
        return found.value();
    }
    ReportPicture picture;
    // A failed result is recorded first, so a picture that cannot be made is not tried again. Only
    // the success paths overwrite this entry.
    done_.insert(key, picture);
    // Only file pictures use the cache; cached is both the copy to read and, further down, the
    // path a new copy is saved to.
    const QString cached = data.isEmpty() ? CachedCopy(path) : QString();
    if (!cached.isEmpty()) {
        QFile copy(cached);
        if (copy.open(QIODevice::ReadOnly)) {
            picture.jpeg = copy.readAll();
            QBuffer bytes(&picture.jpeg);
            bytes.open(QIODevice::ReadOnly);
            // Only the header is read to learn the size; the cached bytes go into the result
            // unchanged, with no decode or re-encode.
            const QSize size = QImageReader(&bytes, "jpeg").size();
            if (size.isValid() && !size.isEmpty()) {
                picture.ok = true;
                picture.fileUrl = FileUrl(cached);
                picture.pixels = size;
                // Printed size follows from pixels at print resolution: 551 px gives 551 * 25.4 /
                // 200 = 69.98 mm.
                picture.widthMm = size.width() * 25.4 / kDotsPerInch;
                picture.heightMm = size.height() * 25.4 / kDotsPerInch;
                done_.insert(key, picture);
                return picture;
            }
            // A cache file that is not a readable JPEG is dropped and the picture made afresh, and
            // the new copy then replaces it.
            picture.jpeg.clear();
        }
    }
    if (!dir_.isValid()) {
        return picture;
    }
    // The buffer is declared before the reader so it outlives every read the reader makes from it.
    QBuffer buffer;
    QImageReader reader;
    if (data.isEmpty()) {
        reader.setFileName(path);
    } else {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    }
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid()) {
        return picture;
    }
    const QSize box(Pixels(kBoxWidthMm, kDotsPerInch), Pixels(kBoxHeightMm, kDotsPerInch));
    // Decoding straight to the smaller size keeps a large photograph from
    // ever being held at full size.
    if (size.width() > box.width() || size.height() > box.height()) {
        // The picture is fitted inside the box while keeping its shape, so a 3000 by 2000
        // photograph becomes about 551 by 367. Pictures already inside the box keep their size and
        // are never enlarged.
        size = size.scaled(box, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return picture;
    }
    if (image.hasAlphaChannel()) {
        // JPEG has no transparency: see-through parts print as paper.
        QImage flat(image.size(), QImage::Format_RGB32);
        // The white fill goes in before the picture is drawn over it, so transparent areas come
        // out white.
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    QBuffer jpeg(&picture.jpeg);
    jpeg.open(QIODevice::WriteOnly);
    if (!image.save(&jpeg, "JPEG", 85)) {
        return picture;
    }
    // The numbered file is used when there is no cache or the cache copy fails; next_ keeps these
    // names unique within the temporary folder.
    QString file = QDir(dir_.path()).filePath(QStringLiteral("picture%1.jpg").arg(++next_));
    if (!cached.isEmpty()) {
        if (!cacheReady_) {
            // mkpath is tried again on later pictures until it succeeds once.
            cacheReady_ = QDir().mkpath(cache_);
        }
        // QSaveFile writes to a temporary file and renames it on commit, so an interrupted write
        // never leaves a partial JPEG under the cache name.
        QSaveFile copy(cached);
        if (cacheReady_ && copy.open(QIODevice::WriteOnly) &&
            copy.write(picture.jpeg) == picture.jpeg.size() && copy.commit()) {
            file = cached;
        }
    }
    QFile out(file);
    // A committed cache copy is already on disk, so only the numbered fallback file is written
    // here.
    if (file != cached) {
        if (!out.open(QIODevice::WriteOnly) || out.write(picture.jpeg) != picture.jpeg.size()) {
            return picture;
        }
        out.close();
    }
    picture.ok = true;
    picture.fileUrl = FileUrl(file);
    picture.pixels = image.size();
    // Shown at the print resolution, so never larger than the box.
    picture.widthMm = image.width() * 25.4 / kDotsPerInch;
    picture.heightMm = image.height() * 25.4 / kDotsPerInch;
    done_.insert(key, picture);
    return picture;
}
