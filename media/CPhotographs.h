#pragma once

#include <QString>

#include "media/CPhotograph.h"
#include "records/RecordList.h"

// The photographs of one item in title order, keyed "P" + title (titles are
// unique within an item).
class CPhotographs : public RecordList<CPhotograph> {
public:
    static QString KeyFor(const QString& title) { return QStringLiteral("P") + title.trimmed(); }

    // Appends the item's photographs to what the list holds.
    void Load(qint32 chattelId);
    // The photograph marked as the item's default, or null.
    CPhotograph* DefaultPhotograph() const;

    // Rows in the database for the item, whatever the list holds.
    static qint32 Count2(qint32 chattelId) {
        return CountRows(QStringLiteral("Photographs"), chattelId);
    }
    // Whether the item already has a photograph of this title (blanks around
    // the title and the case of its letters do not make it a different one).
    static bool TitleExists(qint32 chattelId, const QString& title);
};
