/*
 * Reads picture files and treats blank paths, missing or empty files and undecodable data as no
 * picture. Load asks the reader to decode at the size FitInBox gives, then scales again if the
 * decoded image is still too big. PictureSize reads only the header.
 */
#include "widgets/ThumbnailLoader.h"

#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace {
bool HasContent(const QString& path) {
    if (path.trimmed().isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

int Scaled(int side, double factor) {
    return static_cast<int>(std::lround(side * factor));
}
}  // namespace

// For a 400x300 picture in a 200x200 box, the height step gives 267x200 (400*200/300 rounded). The
// width step then gives 200x150 (200*200/267 rounded). A picture already inside the box is
// returned unchanged.
QSize ThumbnailLoader::FitInBox(const QSize& picture, const QSize& box) {
    int width = picture.width();
    int height = picture.height();
    if (height > box.height() && height > 0) {
        const double factor = static_cast<double>(box.height()) / height;
        width = Scaled(width, factor);
        height = box.height();
    }
    if (width > box.width() && width > 0) {
        const double factor = static_cast<double>(box.width()) / width;
        height = Scaled(height, factor);
        width = box.width();
    }
    return {width, height};
}

QSize ThumbnailLoader::PictureSize(const QString& path) {
    if (!HasContent(path)) {
        return {};
    }
    QImageReader reader(path);
    if (!reader.canRead()) {
        return {};
    }
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

QImage ThumbnailLoader::Load(const QString& path, const QSize& box) {
    if (!HasContent(path)) {
        return {};
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    if (box.isValid() && size.isValid()) {
        const QSize fitted = FitInBox(size, box);
        // Scaling on read is requested only when it shrinks the picture to a non-empty size.
        if (fitted != size && !fitted.isEmpty()) {
            reader.setScaledSize(fitted);
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    // A reader that cannot tell the size in advance decodes it whole; the
    // caller still gets a picture that fits.
    if (box.isValid() && (image.width() > box.width() || image.height() > box.height())) {
        image = image.scaled(FitInBox(image.size(), box), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    return image;
}

QImage ThumbnailLoader::LoadCustomPicture(const QString& path) {
    return Load(path, QSize());
}
