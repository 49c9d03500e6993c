#pragma once

#include <QString>
#include <QStringView>

struct sqlite3;

// Whether typed text occurs in a stored value, ignoring letter case in every
// script: "ölzug" is in "ÖLZUG", "é" in "Émile". The engine's own LIKE folds
// ASCII letters only. Nothing in the typed text is a wildcard, so "%" and "_"
// stand for themselves. Empty typed text occurs in everything.
bool ContainsText(QStringView value, QStringView part);

// The text with every letter in the one case ContainsText compares in, one
// character for each character, so that ContainsText(value, part) holds
// exactly when FoldedText(value) holds FoldedText(part) as it stands. The
// free-text index keeps this form of the items' text.
QString FoldedText(QStringView text);

// Makes ContainsText(value, part) callable from SQL on the connection: 1 when
// part occurs in value, 0 otherwise, 0 for a null value. Every filter, search
// criterion and free-text condition uses it, so that a window marking its
// matches agrees with the query that found them.
// FoldedText(value) is registered alongside it (null stays null); the
// index's triggers call it on every write.
void RegisterTextMatch(sqlite3* db);
