#include "search/ReportPictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

#include "core/HtmlText.h"

namespace {
int Pixels(double mm, int dpi) {
    return qMax(1, qRound(mm / 25.4 * dpi));
}
}  // namespace

ReportPictures::ReportPictures(const QString& folder)
    : dir_(folder.isEmpty() ? QDir::tempPath() + QStringLiteral("/gaugemark-report-XXXXXX")
                            : folder + QStringLiteral("/gaugemark-report-XXXXXX")) {}

ReportPicture ReportPictures::Picture(const QString& path, const QByteArray& data) {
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
    done_.insert(key, picture);
    if (!dir_.isValid()) {
        return picture;
    }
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
    const QString file = QDir(dir_.path()).filePath(QStringLiteral("picture%1.jpg").arg(++next_));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(picture.jpeg) != picture.jpeg.size()) {
        return picture;
    }
    out.close();
    picture.ok = true;
    picture.fileUrl = FileUrl(file);
    picture.pixels = image.size();
    // Shown at the print resolution, so never larger than the box.
    picture.widthMm = image.width() * 25.4 / kDotsPerInch;
    picture.heightMm = image.height() * 25.4 / kDotsPerInch;
    done_.insert(key, picture);
    return picture;
}
