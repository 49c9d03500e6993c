#pragma once

#include <QString>

class CPhotograph;

// The changes the media window makes to the photographs of one item, with the
// rule that an item which has photographs has exactly one default among them.
class PhotoAlbum {
public:
    // Adds a photograph; the item's first photograph becomes its default.
    // Empty notes and description are stored as "(none)". Returns the new key.
    static qint32 Add(qint32 chattelId, const QString& title, const QString& notes,
                      const QString& description, const QString& path);

    // Makes one photograph the item's only default.
    static void MakeDefault(qint32 chattelId, qint32 photoId);

    // Deletes a photograph (its row, never its file). When it was the default
    // the flag passes to the first remaining photograph in title order, whose
    // key is returned (0 when the flag did not move).
    static qint32 Remove(CPhotograph& photo);
};
