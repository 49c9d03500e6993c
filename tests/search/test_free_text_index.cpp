#include <QtTest>

#include <random>

#include "DatabaseFixtures.h"
#include "TestHome.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/SearchIndex.h"
#include "core/TextMatch.h"
#include "core/Transaction.h"
#include "search/FreeTextSearch.h"

namespace {

// Letters whose case pairs are not ASCII, some of them outside the basic
// plane, some folding to another letter than their lower case.
const QStringList kPieces = {"Ölzug",   "ÖLZUG", "émile", "ÉMILE",  "O'Brien", "o'BRIEN", "100%",
                             "5_0",     "a%b",   "x_y",   "Straße", "STRASSE", "ẞ",       "ΣΊΣΥΦΟΣ",
                             "σίσυφος", "ς",     "K",     "k",      "İ",       "ı",       "ǅ",
                             "ǆ",       "Ǆ",     "𐐀",     "𐐨",      "Ꭰ",       "ꭰ",     "\"q\"",
                             "rail",    "TRAIL", " ",     "-",      "Ä ä",     "ﬀ",       "ǰ"};

class Generator {
public:
    Generator() : random_(1789u) {}
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QString Text(int pieces) {
        QString text;
        for (int i = 0; i < pieces; ++i) {
            text += kPieces.at(Below(static_cast<int>(kPieces.size())));
            if (Below(3) == 0) {
                text += QLatin1Char(' ');
            }
        }
        return text;
    }
    QVariant MaybeText(int pieces) { return Below(5) == 0 ? QVariant() : QVariant(Text(pieces)); }

    // A run of a stored text in another letter case, or a text of its own.
    QString Term(const QStringList& stored) {
        const QString& from = stored.at(Below(static_cast<int>(stored.size())));
        const int length = 1 + Below(6);
        QString term = from.size() <= length ? from : from.mid(Below(from.size() - length), length);
        switch (Below(4)) {
            case 0:
                return term.toUpper();
            case 1:
                return term.toLower();
            case 2:
                return Text(1).left(length);
            default:
                return term;
        }
    }

private:
    std::mt19937 random_;
};

qint32 AddCollection(const QString& name) {
    App().Db().Execute("INSERT INTO Collections (CollectionName, CollectionType) VALUES (?, 4)",
                       {name});
    return static_cast<qint32>(App().Db().LastInsertId());
}

QList<qint32> AddLookups(Generator& g, qint32 collection, const QString& table,
                         const QString& column, QStringList& stored) {
    QList<qint32> keys;
    for (int i = 0; i < 6; ++i) {
        const QString name = g.Text(2);
        stored << name;
        App().Db().Execute(
            QStringLiteral("INSERT INTO %1 (CollectionID, %2) VALUES (?, ?)").arg(table, column),
            {collection, name});
        keys << static_cast<qint32>(App().Db().LastInsertId());
    }
    return keys;
}

// Two collections whose items and lookup names mix every kind of letter,
// with an apostrophe, "%", "_" and quotes among them; the second one's
// names must never make an item of the first a match.
QStringList FillCollections(Generator& g, qint32 mine, qint32 other) {
    QStringList stored;
    const QStringList tables = {"Category", "SubCategory", "Artists", "Medium", "Location"};
    const QStringList columns = {"Category", "SubCategory", "Name", "Medium", "Location"};
    QList<QList<qint32>> keys;
    for (int t = 0; t < tables.size(); ++t) {
        keys << AddLookups(g, mine, tables[t], columns[t], stored);
        keys.last() << AddLookups(g, other, tables[t], columns[t], stored);
    }
    for (int i = 0; i < 400; ++i) {
        QVariantList values = {i % 5 == 0 ? other : mine};
        QStringList texts;
        for (int f = 0; f < 7; ++f) {
            values << g.MaybeText(1 + g.Below(3));
            texts << values.last().toString();
        }
        for (const auto& k : keys) {
            values << (g.Below(6) == 0 ? 0 : k.at(g.Below(static_cast<int>(k.size()))));
        }
        stored << texts;
        App().Db().Execute(
            "INSERT INTO Items (CollectionID, Title, InventoryNumber, GeneralNotes, HistoryNotes, "
            "AlarmCode, DimensionsDetails, SaleDetails, Category, SubCategory, Artist, Medium, "
            "Location) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
    }
    stored.removeAll(QString());
    return stored;
}

QString Describe(const QList<FreeTextSearch::Row>& rows) {
    QStringList ids;
    for (const auto& r : rows) {
        ids << QString::number(r.ID);
    }
    return ids.join(',');
}

void CompareFindWithScan(Generator& g, qint32 collection, const QStringList& stored,
                         int* termsWithHits) {
    for (int i = 0; i < 300; ++i) {
        const QString term = g.Term(stored);
        if (term.trimmed().isEmpty()) {
            continue;
        }
        const auto found = FreeTextSearch::Find(collection, term);
        const auto scanned = FreeTextSearch::Scan(collection, term);
        QVERIFY2(found.size() == scanned.size(),
                 qPrintable(term + ": " + Describe(found) + " / " + Describe(scanned)));
        for (int r = 0; r < found.size(); ++r) {
            QVERIFY2(found[r].ID == scanned[r].ID && found[r].Values == scanned[r].Values,
                     qPrintable(term));
        }
        *termsWithHits += found.isEmpty() ? 0 : 1;
    }
}

QStringList Plan(const QString& sql, const QVariantList& params) {
    QStringList steps;
    for (Recordset rs = App().Db().OpenRecordset("EXPLAIN QUERY PLAN " + sql, params); !rs.AtEnd();
         rs.MoveNext()) {
        steps << rs.Field(3).toString();
    }
    return steps;
}

}  // namespace

class TestFreeTextIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void foldingAgreesWithContainsText();
    void indexFindsWhatTheScanFinds();
    void queryStartsFromTheIndex();
    void olderFileGetsItsIndex();
};

// The index holds folded text and looks for the folded term as it stands,
// so it agrees with ContainsText only if folding keeps every character's
// place and folds exactly as ContainsText compares.
void TestFreeTextIndex::foldingAgreesWithContainsText() {
    TestHome home;
    for (const QString& value : kPieces) {
        const QString folded = FoldedText(value);
        QCOMPARE(App().Db().Scalar("SELECT FoldedText(?)", {value}).toString(), folded);
        for (const QString& part : kPieces) {
            QVERIFY2(ContainsText(value, part) == folded.contains(FoldedText(part)),
                     qPrintable(value + " / " + part));
        }
    }
    QVERIFY(App().Db().Scalar("SELECT FoldedText(NULL)").isNull());
    QVERIFY(SearchIndex::Serves(u"abc"));
    QVERIFY(!SearchIndex::Serves(u"ab"));
    QVERIFY(!SearchIndex::Serves(u"𐐀𐐀"));  // two characters in four UTF-16 units
    QCOMPARE(SearchIndex::PhraseQuery(u"Say \"HI\" OR x*"), QString("\"say \"\"hi\"\" or x*\""));
}

// Every term, short or long, in any case, gives through the index exactly
// the rows and order the scan gives, after inserts, edits, removals and a
// rolled-back change.
void TestFreeTextIndex::indexFindsWhatTheScanFinds() {
    TestHome home;
    Generator g;
    const qint32 mine = AddCollection("Mine");
    const qint32 other = AddCollection("Other");
    QStringList stored = FillCollections(g, mine, other);
    int termsWithHits = 0;
    CompareFindWithScan(g, mine, stored, &termsWithHits);

    Connection& db = App().Db();
    db.Execute(
        "UPDATE Items SET Title = 'Émile ' || Title, GeneralNotes = NULL "
        "WHERE ID % 3 = 0");
    db.Execute("UPDATE Items SET SaleDetails = 'SOLD to O''Brien' WHERE ID % 7 = 0");
    db.Execute("DELETE FROM Items WHERE ID % 11 = 0");
    {
        Transaction abandoned(db);
        db.Execute("UPDATE Items SET Title = 'Zwischenzug' WHERE ID % 2 = 0");
        db.Execute("DELETE FROM Items WHERE ID % 5 = 0");
    }
    stored << "Émile"
           << "sold to o'b"
           << "zwischen";
    CompareFindWithScan(g, mine, stored, &termsWithHits);
    QVERIFY(FreeTextSearch::Find(mine, "zwischen").isEmpty());
    QVERIFY(termsWithHits > 100);
    QCOMPARE(db.Scalar("SELECT count(*) FROM ItemText").toInt(),
             db.Scalar("SELECT count(*) FROM Items").toInt());
}

// A plain join written the other way round reads every item and asks the
// index about each one; the hits must come first, found by the phrase
// query (the table's "M" plan), never by reading the whole index.
void TestFreeTextIndex::queryStartsFromTheIndex() {
    TestHome home;
    const QVariantList params = {15, "rail", SearchIndex::PhraseQuery(u"rail")};
    const QStringList indexPlan = Plan(FreeTextSearch::IndexStatement(), params);
    QVERIFY2(indexPlan.value(0).startsWith("SCAN ItemText VIRTUAL TABLE INDEX 0:M"),
             qPrintable(indexPlan.join(" | ")));
    QVERIFY2(indexPlan.value(1).contains("SEARCH Items USING INTEGER PRIMARY KEY"),
             qPrintable(indexPlan.join(" | ")));
    // With lookups the items are read once, in stored order, against the
    // hits and the lookup keys, each made once beforehand.
    const QStringList lookupPlan = Plan(FreeTextSearch::IndexAndLookupStatement(), params);
    QVERIFY2(lookupPlan.value(0) == "SCAN Items", qPrintable(lookupPlan.join(" | ")));
    QCOMPARE(lookupPlan.filter("LIST SUBQUERY").size(), 6);
    QCOMPARE(lookupPlan.filter("ItemText").size(), 1);
    QVERIFY2(lookupPlan.filter("ItemText").first().contains("VIRTUAL TABLE INDEX 0:M"),
             qPrintable(lookupPlan.join(" | ")));
}

// A file from before the index is brought up to date when opened: every
// item is indexed, in batches that report their progress, and the search
// finds through the index what it finds by scanning.
void TestFreeTextIndex::olderFileGetsItsIndex() {
    TestHome home(false);
    const QString path = home.DatabasePath();
    MakeDatabase(path, 4500);
    Tamper(path,
           "DROP TRIGGER ItemText_Insert; DROP TRIGGER ItemText_Update; "
           "DROP TRIGGER ItemText_Delete; DROP TABLE ItemText; "
           "UPDATE Items SET Title = 'Ölzug ' || ID WHERE ID % 1000 = 0; PRAGMA user_version = 1;");
    QList<std::pair<int, int>> reported;
    App().ChattelsConnection = OpenDatabaseFile(path, [&](int done, int total) {
        reported.append({done, total});
    });
    QVERIFY(reported.size() >= 3);
    QCOMPARE(reported.first(), std::make_pair(0, 4500));
    QCOMPARE(reported.last(), std::make_pair(4500, 4500));
    for (int i = 1; i < reported.size(); ++i) {
        QVERIFY(reported[i].first >= reported[i - 1].first);
    }
    Connection& db = App().Db();
    QCOMPARE(db.Scalar("PRAGMA user_version").toInt(), 2);
    QCOMPARE(db.Scalar("SELECT count(*) FROM ItemText").toInt(), 4500);
    const auto found = FreeTextSearch::Find(14, "ÖLZUG");
    QCOMPARE(found.size(), 4);
    QCOMPARE(Describe(found), Describe(FreeTextSearch::Scan(14, "ÖLZUG")));
    // Opening it again finds nothing left to do.
    App().ChattelsConnection.reset();
    reported.clear();
    App().ChattelsConnection = OpenDatabaseFile(path, [&](int done, int total) {
        reported.append({done, total});
    });
    QVERIFY(reported.isEmpty());
}

QTEST_MAIN(TestFreeTextIndex)
#include "test_free_text_index.moc"
