#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

namespace display_fixture {

// A picture file with a diagonal band so that scaling shows.
inline QString MakePicture(const QString& folder, const QString& name, const QSize& size,
                           const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(colour.darker(160), size.height() / 8));
    painter.drawLine(0, size.height(), size.width(), 0);
    painter.end();
    const QString path = QDir(folder).filePath(name);
    image.save(path);
    return path;
}

}  // namespace display_fixture
