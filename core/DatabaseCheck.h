#pragma once

#include <QString>

// Looks at a database file before the program trusts it, without changing a
// byte of the file or of its folder: the file must be ours, of a version this
// program reads, sound page by page, and hold the tables and template rows
// every window relies on.
class DatabaseCheck {
public:
    enum class Verdict { Good, NotOurs, WrongVersion, Damaged, InUse, Unreadable };
    // Quick reads every page; Thorough also matches every index to its table
    // (for backups, where time matters less than certainty).
    enum class Depth { Quick, Thorough };

    struct Result {
        Verdict verdict = Verdict::Good;
        // What is wrong, naming the file; empty when good.
        QString text;
        bool Ok() const { return verdict == Verdict::Good; }
    };

    static Result Inspect(const QString& path, Depth depth = Depth::Quick);
    // The text for a file that another program holds locked.
    static QString InUseText(const QString& path);
};
