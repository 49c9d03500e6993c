#include "core/SearchIndex.h"

#include "core/Connection.h"
#include "core/TextMatch.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kBatch = 2000;

}  // namespace

void SearchIndex::Fill(Connection& connection, const Progress& progress) {
    const int total = connection.Scalar(QStringLiteral("SELECT count(*) FROM Items")).toInt();
    int done = 0;
    qint64 after = -1;
    if (progress) {
        progress(0, total);
    }
    while (done < total) {
        // The batch ends at the key kBatch rows on, or runs to the end; keys
        // need not be dense.
        const QVariant last = connection.Scalar(
            QStringLiteral("SELECT ID FROM Items WHERE ID > ? ORDER BY ID LIMIT 1 OFFSET ?"),
            {after, kBatch - 1});
        const qint64 upTo = last.isNull() ? std::numeric_limits<qint64>::max() : last.toLongLong();
        done += connection.Execute(
            QStringLiteral(
                "INSERT INTO ItemText (rowid, Title, InventoryNumber, GeneralNotes, HistoryNotes, "
                "AlarmCode, DimensionsDetails, SaleDetails) "
                "SELECT ID, FoldedText(Title), FoldedText(InventoryNumber), "
                "FoldedText(GeneralNotes), FoldedText(HistoryNotes), FoldedText(AlarmCode), "
                "FoldedText(DimensionsDetails), FoldedText(SaleDetails) "
                "FROM Items WHERE ID > ? AND ID <= ?"),
            {after, upTo});
        after = upTo;
        if (progress) {
            progress(std::min(done, total), total);
        }
        if (last.isNull()) {
            break;
        }
    }
    // One segment per term answers a query fastest; a bulk fill leaves many.
    connection.Execute(QStringLiteral("INSERT INTO ItemText (ItemText) VALUES ('optimize')"));
}

bool SearchIndex::Serves(QStringView text) {
    // The tokenizer counts characters, not UTF-16 units.
    qsizetype characters = 0;
    for (const QChar c : text) {
        if (!c.isLowSurrogate()) {
            ++characters;
        }
    }
    return characters >= 3;
}

QString SearchIndex::PhraseQuery(QStringView text) {
    QString phrase = FoldedText(text);
    phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + phrase + QLatin1Char('"');
}
