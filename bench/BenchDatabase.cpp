/*
 * Builds a benchmark database that comes out the same for the same sizes. One Generator, driven by
 * a fixed-seed Mersenne Twister, makes every random draw in a fixed order. It inserts two
 * collections, a set of lookup rows per table for each, items whose lookup keys are drawn from
 * those sets, and up to three photographs for some items. GenerateBenchDatabase wraps all the
 * inserts in one transaction and counts the photographs made.
 */
#include "BenchDatabase.h"

#include <QString>
#include <QStringList>
#include <random>

#include "core/Connection.h"
#include "core/Transaction.h"

namespace {

// These text pieces are combined by LookupName and Title. Their lengths are taken with std::size,
// so entries can be added without touching the drawing code.
const char* const kRegions[] = {"Northern", "Southern", "Western", "Eastern", "Central",
                                "Highland", "Coastal",  "Midland", "Valley",  "Border"};
const char* const kTrades[] = {"Rail",     "Railways",         "Trains",        "Freight",
                               "Traction", "Locomotive Works", "Rolling Stock", "Heritage Rail"};
const char* const kNames[] = {
    "Tornado",       "Sir Nigel",          "Evening Star", "Mallard",
    "City of Truro", "Duke of Gloucester", "Green Arrow",  "Union of South Africa",
    "Clan Line",     "Blue Peter",         "Flying Fox",   "Royal Scot"};
const char* const kDepots[] = {"KD", "TI", "CD", "HT", "IS", "OC", "BS", "TO", "SF", "EH"};

class Generator {
public:
    // The seed is fixed, so each run draws the same sequence and builds identical rows.
    explicit Generator(Connection& db) : db_(db), random_(19650622u) {}

    // Returns a value from 0 to n-1 inclusive, so n must be at least 1. For example, Below(3)
    // gives 0, 1 or 2.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // True when a draw from 0 to 99 is below percent. Chance(15) is therefore true for 15 of the
    // 100 possible values.
    bool Chance(int percent) { return Below(100) < percent; }

    // Produces names such as "Coastal Freight Depot 7". The trailing row number keeps names of one
    // kind distinct even when region and trade repeat.
    QString LookupName(const QString& kind, int i) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QLatin1String(kRegions[Below(std::size(kRegions))]),
                 QLatin1String(kTrades[Below(std::size(kTrades))]), kind)
            .arg(i);
    }

    // Lookup keys of one collection, by table.
    struct Lookups {
        QList<qint32> artists, categories, subCategories, media, locations;
    };

    // Adds the Collections row and its System settings row, then returns the new collection's ID.
    qint32 AddCollection(const QString& name, int type) {
        db_.Execute(
            QStringLiteral("INSERT INTO Collections (CollectionName, Description, "
                           "DateAdded, CollectionType) VALUES (?, ?, ?, ?)"),
            {name, QStringLiteral("Generated for timing"), QStringLiteral("20240101"), type});
        // The ID has to be read straight after the Collections insert, before the System insert
        // changes the last insert ID.
        const qint32 id = static_cast<qint32>(db_.LastInsertId());
        // Settings as a new collection gets them: a copy of the template row.
        db_.Execute(QStringLiteral(
                        "INSERT INTO System (CollectionID, HTMLScroller, SubTitleField, "
                        "DefaultWidth, NoItems, ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle) "
                        "SELECT ?, HTMLScroller, 'Category', DefaultWidth, NoItems, "
                        "ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle "
                        "FROM System WHERE CollectionID = 0"),
                    {id});
        return id;
    }

    // For each i, one row goes into each of the five lookup tables. Each key list therefore ends
    // with rows entries, in insert order.
    Lookups AddLookups(qint32 collection, int rows) {
        Lookups l;
        for (int i = 1; i <= rows; ++i) {
            db_.Execute(QStringLiteral("INSERT INTO Artists (CollectionID, Name, Description) "
                                       "VALUES (?, ?, ?)"),
                        {collection, LookupName(QStringLiteral("Operator"), i),
                         QStringLiteral("Operator of the fleet")});
            l.artists << static_cast<qint32>(db_.LastInsertId());
            // Category names such as "Class 47" repeat across rows because only 99 values exist,
            // but each row still gets its own key.
            l.categories << AddSimple(QStringLiteral("INSERT INTO Category (CollectionID, "
                                                     "Category) VALUES (?, ?)"),
                                      collection, QStringLiteral("Class %1").arg(Below(99) + 1));
            l.subCategories << AddSimple(
                QStringLiteral("INSERT INTO SubCategory (CollectionID, SubCategory) VALUES (?, ?)"),
                collection, LookupName(QStringLiteral("Sector"), i));
            l.media << AddSimple(
                QStringLiteral("INSERT INTO Medium (CollectionID, Medium) VALUES (?, ?)"),
                collection, LookupName(QStringLiteral("Livery"), i));
            l.locations << AddSimple(
                QStringLiteral("INSERT INTO Location (CollectionID, Location) VALUES (?, ?)"),
                collection, LookupName(QStringLiteral("Depot"), i));
        }
        return l;
    }

    // Mostly a key of the collection; sometimes none, sometimes a key that
    // was removed since.
    qint32 Pick(const QList<qint32>& keys) {
        // Out of 100 draws, 0 to 4 (5%) give 0, draw 5 alone (1%) gives the fixed large key, and 6
        // to 99 give a real key from the list.
        const int roll = Below(100);
        if (roll < 5) {
            return 0;
        }
        if (roll < 6) {
            return 99999999;
        }
        // The list must not be empty, since Below(0) has no valid range.
        return keys.at(Below(keys.size()));
    }

    QString Title() {
        // The draw from 0 to 9 picks a style: 0 to 5 (60%) gives a two-part number, 6 or 7 (20%) a
        // D number, and 8 or 9 (20%) a number with a name.
        const int style = Below(10);
        if (style < 6) {
            // Diesel and electric numbers, "47 401" style, some with a name.
            QString t = QStringLiteral("%1 %2")
                            .arg(Below(99) + 1, 2, 10, QLatin1Char('0'))
                            .arg(Below(999) + 1, 3, 10, QLatin1Char('0'));
            if (Chance(15)) {
                t += QLatin1Char(' ') + QLatin1String(kNames[Below(std::size(kNames))]);
            }
            return t;
        }
        if (style < 8) {
            return QStringLiteral("D%1").arg(Below(9999) + 1);
        }
        return QStringLiteral("%1 %2")
            .arg(Below(90000) + 1000)
            .arg(QLatin1String(kNames[Below(std::size(kNames))]));
    }

    QString DateKey() {
        // Yields yyyyMMdd text for years 1950 to 2019. Days stop at 28 so every month gives a real
        // date; for example, 1967, 3 and 9 give "19670309".
        return QStringLiteral("%1%2%3")
            .arg(1950 + Below(70))
            .arg(Below(12) + 1, 2, 10, QLatin1Char('0'))
            .arg(Below(28) + 1, 2, 10, QLatin1Char('0'));
    }

    qint32 AddItem(qint32 collection, const Lookups& l, int serial) {
        // Values follow the column order. AlarmCode is NULL 30% of the time and the notes 70% of
        // the time. OriginalDate is a single space one time in five. Serial 1234 gives
        // "SP-001234". Dimensions are thousandths, so a height draw of 2345 gives 2.345.
        db_.Execute(
            QStringLiteral(
                "INSERT INTO Items (CollectionID, Title, InventoryNumber, AlarmCode, Artist, "
                "Category, SubCategory, Medium, Location, GeneralNotes, OriginalDate, "
                "OriginalDateAnnual, DimensionsHeight, DimensionsWidth, DimensionsDepth, "
                "DimensionsUnits, Archived) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {collection, Title(), QStringLiteral("SP-%1").arg(serial, 6, 10, QLatin1Char('0')),
             Chance(70) ? QVariant(QLatin1String(kDepots[Below(std::size(kDepots))])) : QVariant(),
             Pick(l.artists), Pick(l.categories), Pick(l.subCategories), Pick(l.media),
             Pick(l.locations),
             Chance(30) ? QVariant(QStringLiteral("Seen working a freight past the signal box."))
                        : QVariant(),
             Chance(80) ? DateKey() : QStringLiteral(" "), Chance(20) ? 1 : 0, Below(5000) / 1000.0,
             Below(3000) / 1000.0, 10 + Below(25000) / 1000.0, QStringLiteral("E"),
             Chance(10) ? 1 : 0});
        return static_cast<qint32>(db_.LastInsertId());
    }

    // Only 40 items in 100 get photographs: between 1 and 3, with exactly one, at a drawn index,
    // marked as the default. Returns the count, or 0 for none.
    int AddPhotographs(qint32 item) {
        if (!Chance(40)) {
            return 0;
        }
        const int count = 1 + Below(3);
        const int chosen = Below(count);
        for (int i = 0; i < count; ++i) {
            db_.Execute(QStringLiteral("INSERT INTO Photographs (ChattelID, Title, Notes, "
                                       "PhotoDescription, Path, DefaultPhoto) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        {item, QStringLiteral("View %1").arg(i + 1), QString(),
                         QStringLiteral("Taken from the platform end"),
                         QStringLiteral("/home/spotter/pictures/%1-%2.jpg").arg(item).arg(i + 1),
                         i == chosen ? 1 : 0});
        }
        return count;
    }

private:
    // Shared by the four lookup tables that take only a collection and a name.
    qint32 AddSimple(const QString& sql, qint32 collection, const QString& name) {
        db_.Execute(sql, {collection, name});
        return static_cast<qint32>(db_.LastInsertId());
    }

    // Held by reference, so the Connection must outlive the Generator.
    Connection& db_;
    std::mt19937 random_;
};

}  // namespace

BenchDatabase GenerateBenchDatabase(Connection& db, const BenchSizes& sizes) {
    BenchDatabase result;
    Generator g(db);
    // Every insert below falls within this transaction's scope, and Commit at the end saves them
    // together.
    Transaction transaction(db);
    // Spotting inventories (type 3) are the ones that grow this large.
    result.collectionId = g.AddCollection(QStringLiteral("Locomotives seen"), 3);
    result.otherCollectionId = g.AddCollection(QStringLiteral("Models"), 4);
    // Both lookup sets are built before any item, because items draw their keys from them.
    const auto lookups = g.AddLookups(result.collectionId, sizes.lookupRows);
    const auto otherLookups = g.AddLookups(result.otherCollectionId, sizes.otherLookupRows);
    for (int i = 1; i <= sizes.items; ++i) {
        // A few items carry another collection's lookup keys, which the list
        // must treat as none.
        const qint32 item = g.AddItem(result.collectionId, g.Chance(1) ? otherLookups : lookups, i);
        result.photographs += g.AddPhotographs(item);
    }
    for (int i = 1; i <= sizes.otherItems; ++i) {
        // Serials continue after the big collection's, so inventory numbers stay unique across
        // both collections. With 100000 items, the first one here is SP-100001.
        const qint32 item = g.AddItem(result.otherCollectionId, otherLookups, sizes.items + i);
        result.photographs += g.AddPhotographs(item);
    }
    transaction.Commit();
    return result;
}
