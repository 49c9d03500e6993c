#pragma once

#include <QList>
#include <QString>

// The user's list of valuation kinds, shared by every collection.
class ValuationTypes {
public:
    struct Type {
        qint32 id = 0;
        QString name;
    };

    // In the order they were added.
    static QList<Type> All();
    // The name shown for a valuation's type: "(none)" for 0 or a type that no
    // longer exists.
    static QString NameOf(qint32 typeId);
    // Whether a type of this name exists; blanks around it and the case of its
    // letters do not make a name different.
    static bool Exists(const QString& name);
    // Adds a type and returns its key.
    static qint32 Add(const QString& name);
    // Removes a type; valuations of that type become type 0.
    static void Remove(qint32 typeId);
};
