#pragma once

#include <QString>

// What the database file looked like when the program last closed it
// cleanly, kept beside it. A file that still looks exactly so was fully
// checked before and changed only by this program since, so a start needs
// only the quick check; any other file (the first start, a copy, a restore, a
// crash, another tool's change) gets the full check, which also matches every
// index to its table.
class CloseMark {
public:
    static QString MarkPath(const QString& database);
    // Called once the connection is closed, so the file is as it will stay.
    static void Record(const QString& database);
    static bool Matches(const QString& database);
    // Called once the file is open: from now on it changes.
    static void Clear(const QString& database);
};
