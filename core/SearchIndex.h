#pragma once

#include <QString>
#include <QStringView>
#include <functional>

class Connection;

// The free-text index ItemText: the searched text fields of every item,
// folded as ContainsText compares, in an engine full-text table whose
// trigram tokenizer serves any substring of three characters or more.
class SearchIndex {
public:
    // Called with the items done so far and the items there are.
    using Progress = std::function<void(int done, int total)>;

    // Indexes every item a file already holds, in batches so that a window
    // can show how far it has got. Runs inside the caller's transaction.
    static void Fill(Connection& connection, const Progress& progress = {});

    // A trigram cannot serve fewer than three characters; shorter text is
    // looked for by testing every row.
    static bool Serves(QStringView text);
    // The full-text query that finds the text as a substring of one field:
    // the folded text as a single phrase, quotes doubled, never an operator.
    static QString PhraseQuery(QStringView text);
};
