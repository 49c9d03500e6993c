#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Connection;

// The save step shared by record classes: one INSERT or UPDATE of the named
// columns, values bound in the same order.
class RowWriter {
public:
    // Returns the new row's key after an insert, or id after an update. An
    // update of a row that no longer exists is an error, not a silent no-op.
    static qint32 Write(Connection& db, const QString& table, qint32 id, bool isNew,
                        const QStringList& columns, const QVariantList& values);
    static void DeleteById(Connection& db, const QString& table, qint32 id);
};
