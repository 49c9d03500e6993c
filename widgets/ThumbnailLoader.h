#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures of items read from their files on disk. A file that is missing,
// empty or not a readable picture gives a null image, never an error: an
// item's picture may live on a disk that is not there today.
class ThumbnailLoader {
public:
    // Fits a picture into a box without enlarging it: a picture taller than
    // the box is scaled to its height, then one still wider than the box to
    // its width; sides are whole pixels, rounded after each step.
    static QSize FitInBox(const QSize& picture, const QSize& box);

    // The picture's size from the file's header, without decoding it;
    // invalid when the file cannot be read as a picture.
    static QSize PictureSize(const QString& path);

    // The picture decoded no larger than the box (large pictures are scaled
    // while they are read, not after).
    static QImage Load(const QString& path, const QSize& box);

    // The whole picture at its own size.
    static QImage LoadCustomPicture(const QString& path);
};
