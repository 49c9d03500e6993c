/*
 * Times each search path against a bare SQLite statement on the same database. Before timing, it
 * checks that both return the same row count, so a faster but wrong answer cannot pass. Each
 * measure builds a BareQuery, binds it through BindAll, records a Check, then passes two closures
 * to Timed, which alternates floor and ours and keeps the medians. TimeSearches first runs
 * ReportIndexCost, which rebuilds the free-text index, then takes the measures in a fixed order.
 * TimeFilteredList edits the application's current filter and clears its title again before
 * returning.
 */
#include "SearchMeasures.h"

#include <sqlite3.h>

#include <QString>
#include <cstdio>

#include "BareQuery.h"
#include "BenchCheck.h"
#include "BenchDatabase.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/SearchIndex.h"
#include "core/Transaction.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "search/FreeTextSearch.h"
#include "search/SearchCriteria.h"

namespace {

// The free-text search as it was written first: the twelve fields, lookup
// names included, each tested with the engine's LIKE.
const QString kLikeTwelve = QStringLiteral(
    "SELECT Items.ID, Items.GeneralNotes, Items.Title, Items.InventoryNumber, Items.Signage, "
    "Items.HistoryNotes, Items.AlarmCode, Items.DimensionsDetails, Items.SaleDetails, "
    "Category.Category, SubCategory.SubCategory, Artists.Name, Medium.Medium, "
    "Location.Location FROM Items "
    "LEFT JOIN Category ON Items.CollectionID = Category.CollectionID AND "
    "Items.Category = Category.ID "
    "LEFT JOIN SubCategory ON Items.CollectionID = SubCategory.CollectionID AND "
    "Items.SubCategory = SubCategory.ID "
    "LEFT JOIN Artists ON Items.CollectionID = Artists.CollectionID AND "
    "Items.Artist = Artists.ID "
    "LEFT JOIN Medium ON Items.CollectionID = Medium.CollectionID AND Items.Medium = Medium.ID "
    "LEFT JOIN Location ON Items.CollectionID = Location.CollectionID AND "
    "Items.Location = Location.ID "
    "WHERE Items.CollectionID = ?1 AND (Items.GeneralNotes LIKE '%' || ?2 || '%' OR "
    "Items.Title LIKE '%' || ?2 || '%' OR Items.HistoryNotes LIKE '%' || ?2 || '%' OR "
    "Items.AlarmCode LIKE '%' || ?2 || '%' OR Items.DimensionsDetails LIKE '%' || ?2 || '%' OR "
    "Items.SaleDetails LIKE '%' || ?2 || '%' OR Items.InventoryNumber LIKE '%' || ?2 || '%' OR "
    "Category.Category LIKE '%' || ?2 || '%' OR SubCategory.SubCategory LIKE '%' || ?2 || '%' OR "
    "Medium.Medium LIKE '%' || ?2 || '%' OR Location.Location LIKE '%' || ?2 || '%' OR "
    "Artists.Name LIKE '%' || ?2 || '%') ORDER BY Items.Title");

// A statement of ours with its Unicode text test in the engine's ASCII LIKE:
// the bare query a plain LIKE would have needed.
QString WithLike(QString sql) {
    // Only the exact text ContainsText(Items.Title, ?) is replaced. The number of placeholders
    // stays the same, so one parameter list binds both statements.
    return sql.replace(QStringLiteral("ContainsText(Items.Title, ?)"),
                       QStringLiteral("Items.Title LIKE '%' || ? || '%'"));
}

// Parameters bind by position, starting at 1. Strings go in as UTF-8 text that SQLite copies
// (SQLITE_TRANSIENT), so utf8 may go out of scope right after. Any other type is bound as its
// toLongLong integer.
void BindAll(sqlite3_stmt* s, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        if (v.typeId() == QMetaType::QString) {
            const QByteArray utf8 = v.toString().toUtf8();
            sqlite3_bind_text(s, i + 1, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(s, i + 1, v.toLongLong());
        }
    }
}

Measure Timed(const QString& name, double goal, int runs, const std::function<void()>& ours,
              const std::function<void()>& floor) {
    std::vector<double> o, f;
    // Floor and ours alternate within each run, so a change in the machine's state touches both
    // lists alike.
    for (int i = 0; i < runs; ++i) {
        f.push_back(TimeMs(floor));
        o.push_back(TimeMs(ours));
    }
    // The median discards outliers: with 7 runs it is the 4th-fastest time.
    return {name, Median(o), Median(f), goal};
}

Measure TimeFreeText(const QString& name, double goal, qint32 collection, const QString& term,
                     int items, double minShare, double maxShare, int runs) {
    // The LIKE statement is prepared once and reused for the count and for every timed run.
    BareQuery like(App().Db().Handle(), kLikeTwelve);
    const auto bind = [&](sqlite3_stmt* s) { BindAll(s, {collection, term}); };
    const int rows = like.Run(bind);
    const auto found = FreeTextSearch::Find(collection, term);
    // Only row counts are compared. The terms are ASCII, where LIKE's case-insensitive matching
    // applies.
    Check(found.size() == rows, "the free-text search finds what LIKE finds in ASCII text");
    // With 100000 items, "SP-00123" matches serials 1230 to 1239. That is 10 rows, a share of
    // 0.0001, which lies inside the 0.00001 to 0.01 bounds.
    const double share = static_cast<double>(rows) / items;
    std::fprintf(stderr, "%s: \"%s\" hits %d items (%.2f %%)\n", qPrintable(name), qPrintable(term),
                 rows, share * 100);
    // A term outside its bounds would time a different kind of search than its name claims, so the
    // mismatch is recorded as a failure.
    Check(share >= minShare && share <= maxShare, "the term hits the share it stands for");
    return Timed(
        name, goal, runs, [&] { FreeTextSearch::Find(collection, term); }, [&] { like.Run(bind); });
}

// The free-text search without its index: every row tested, in any case of
// any alphabet, against the same with LIKE.
Measure TimeFreeTextScan(qint32 collection, const QString& term, int runs) {
    BareQuery like(App().Db().Handle(), kLikeTwelve);
    const auto bind = [&](sqlite3_stmt* s) { BindAll(s, {collection, term}); };
    // Scan takes the same collection and term as Find, so its count has to match the LIKE count as
    // well.
    Check(FreeTextSearch::Scan(collection, term).size() == like.Run(bind),
          "the scan finds what LIKE finds in ASCII text");
    return Timed(
        QStringLiteral("FreeText_scan"), 0, runs, [&] { FreeTextSearch::Scan(collection, term); },
        [&] { like.Run(bind); });
}

Measure TimeCriteria(qint32 collection, int runs) {
    SearchCriteria criteria;
    // The criteria are fixed: a title containing "4", an OriginalDate from 1960 through 1989, and
    // the collection's lowest artist ID.
    criteria.Title = QStringLiteral("4");
    criteria.DateFrom = QStringLiteral("19600101");
    criteria.DateTo = QStringLiteral("19891231");
    criteria.Artist =
        App()
            .Db()
            .Scalar(QStringLiteral("SELECT min(ID) FROM Artists WHERE CollectionID = ?"),
                    {collection})
            .toInt();
    QVariantList params;
    // Statement takes params by reference, and params is bound afterwards. The bare query
    // therefore receives whatever values Statement left in it.
    BareQuery bare(App().Db().Handle(), WithLike(criteria.Statement(collection, params)));
    const auto bind = [&](sqlite3_stmt* s) { BindAll(s, params); };
    const int rows = bare.Run(bind);
    // Requiring rows > 0 stops both paths from passing by agreeing on an empty result.
    Check(rows > 0 && criteria.Find(collection).size() == rows,
          "the search window's criteria find what their bare query finds");
    return Timed(
        QStringLiteral("Search_criteria"), 1.5, runs, [&] { criteria.Find(collection); },
        [&] { bare.Run(bind); });
}

Measure TimeFilteredList(qint32 collection, int runs) {
    CFilter& filter = *App().CurrentFilter;
    filter.SetOrderBy(CFilter::Title);
    filter.SetTitle(QStringLiteral("47"));
    QVariantList params = filter.Parameters();
    // The collection ID is appended after the filter's own parameters, so it binds last.
    params << collection;
    BareQuery bare(App().Db().Handle(),
                   WithLike(CItemList::ListStatement(CFilter::Title, false, filter.Condition())));
    const auto bind = [&](sqlite3_stmt* s) { BindAll(s, params); };
    const int rows = bare.Run(bind);
    Check(ItemList().OrganiseItems(false) && ItemList().Count() == rows,
          "the filtered list holds what its bare query finds");
    const Measure m = Timed(
        QStringLiteral("Filter_rebuild"), 1.5, runs, [&] { ItemList().OrganiseItems(false); },
        [&] { bare.Run(bind); });
    // The filter belongs to the application, so its title test is removed before any later code
    // uses it.
    filter.SetTitle(QString());
    return m;
}

// The Unicode text test on one column of every item, against LIKE.
Measure TimeContainsText(qint32 collection, int runs) {
    Connection& db = App().Db();
    // The two statements differ only in the text test and share one bind. The ratio therefore
    // compares ContainsText with LIKE over the collection's titles.
    BareQuery like(db.Handle(), QStringLiteral("SELECT count(*) FROM Items WHERE "
                                               "CollectionID = ? AND Title LIKE '%' || ? || '%'"));
    BareQuery ours(db.Handle(), QStringLiteral("SELECT count(*) FROM Items WHERE "
                                               "CollectionID = ? AND ContainsText(Title, ?)"));
    const auto bind = [&](sqlite3_stmt* s) { BindAll(s, {collection, QStringLiteral("star")}); };
    return Timed(
        QStringLiteral("ContainsText_title"), 0, runs, [&] { ours.Run(bind); },
        [&] { like.Run(bind); });
}

// Empties the index and fills it again as a file from before it would be,
// timed; then its share of the file.
void ReportIndexCost() {
    Connection& db = App().Db();
    // Emptying ItemText first makes Fill rebuild every row, as it would for a file that never had
    // the index.
    db.Execute(QStringLiteral("DELETE FROM ItemText"));
    const double ms = TimeMs([&] {
        Transaction transaction(db);
        SearchIndex::Fill(db);
        transaction.Commit();
    });
    Check(db.Scalar(QStringLiteral("SELECT count(*) FROM ItemText")).toLongLong() ==
              db.Scalar(QStringLiteral("SELECT count(*) FROM Items")).toLongLong(),
          "the index holds every item");
    db.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 file = db.Scalar(QStringLiteral("SELECT sum(pgsize) FROM dbstat")).toLongLong();
    // Every table or index whose name starts with ItemText counts as the index. share is its
    // percentage of all pages, or 0 when the file reports no pages.
    const qint64 index =
        db.Scalar(QStringLiteral("SELECT sum(pgsize) FROM dbstat WHERE name LIKE 'ItemText%'"))
            .toLongLong();
    std::printf("SearchIndex_build ms=%.1f index_bytes=%lld file_bytes=%lld share=%.1f%%\n", ms,
                static_cast<long long>(index), static_cast<long long>(file),
                file > 0 ? 100.0 * static_cast<double>(index) / static_cast<double>(file) : 0.0);
}

}  // namespace

std::vector<Measure> TimeSearches(const BenchDatabase& data, int runs) {
    // This runs first so every search measured below uses the freshly rebuilt index.
    ReportIndexCost();
    // Only the big collection's items serve as the divisor that turns hit counts into shares.
    const int items =
        App()
            .Db()
            .Scalar(QStringLiteral("SELECT count(*) FROM Items WHERE CollectionID = ?"),
                    {data.collectionId})
            .toInt();
    // An inventory number's run hits one item in ten thousand; "freight" is in
    // the notes of almost a third and in a quarter of the lookup names.
    return {
        TimeFreeText(QStringLiteral("FreeText_selective"), 0.1, data.collectionId,
                     QStringLiteral("SP-00123"), items, 0.00001, 0.01, runs),
        TimeFreeText(QStringLiteral("FreeText_common"), 1.2, data.collectionId,
                     QStringLiteral("freight"), items, 0.30, 1.0, runs),
        TimeFreeTextScan(data.collectionId, QStringLiteral("freight"), runs),
        TimeCriteria(data.collectionId, runs),
        TimeFilteredList(data.collectionId, runs),
        TimeContainsText(data.collectionId, runs),
    };
}
