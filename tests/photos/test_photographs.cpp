/*
 * Tests the photograph record, its list and the album helpers that keep one default photograph per
 * item. A CPhotograph accepts setters only inside BeginEdit/ApplyEdit, except for the default
 * flag. Text is padded to the column width when stored and trimmed when loaded. CPhotographs loads
 * an item's rows in title order, keyed by title. PhotoAlbum::Add, MakeDefault and Remove keep
 * exactly one DefaultPhoto row per item, and the Defaults and Stored helpers check this directly
 * against the table.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "media/CPhotographs.h"
#include "media/PhotoAlbum.h"

namespace {
// Number and source of the error an action raises; 0 and empty when none.
std::pair<int, QString> Raised(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& e) {
        // Only the source is returned here, because the width tests compare it by itself.
        return {e.Number(), e.Source()};
    }
    return {0, QString()};
}

// The column argument goes into the SQL as text, so expressions such as length(Title) or
// rtrim(Title) work too.
QVariant Stored(qint32 id, const QString& column) {
    return App().Db().Scalar(QStringLiteral("SELECT %1 FROM Photographs WHERE ID = ?").arg(column),
                             {id});
}

// Ordered by ID so the comparisons are stable; two defaults for one item would show up as two IDs.
QList<qint32> Defaults(qint32 chattelId) {
    QList<qint32> ids;
    for (Recordset rs = App().Db().OpenRecordset(
             "SELECT ID FROM Photographs WHERE ChattelID = ? AND DefaultPhoto = 1 ORDER BY ID",
             {chattelId});
         !rs.AtEnd(); rs.MoveNext()) {
        ids.append(rs.Field(0).toInt());
    }
    return ids;
}

// Titles in the list's iteration order, which is what the title-order test compares.
QStringList Titles(const CPhotographs& photos) {
    QStringList titles;
    for (const CPhotograph* p : photos) {
        titles.append(p->Title());
    }
    return titles;
}
}  // namespace

class TestPhotographs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lengthLimits_data();
    void lengthLimits();
    void textIsStoredPaddedAndReadTrimmed();
    void defaultFlagIsWritableOutsideAnEdit();
    void loadOfMissingKeyLeavesFieldsEmpty();
    void listLoadsInTitleOrderKeyedByTitle();
    void removeAllDeletesOnlyTheItemsRows();
    void titleUniquenessIsPerItem();
    void firstPhotographBecomesDefault();
    void makeDefaultLeavesExactlyOne();
    void removingTheDefaultPassesIt_data();
    void removingTheDefaultPassesIt();
};

// The field number selects the setter and getter in the test. The PhotoDescription row expects a
// source spelled with a lowercase "value", unlike the others.
void TestPhotographs::lengthLimits_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("source");
    QTest::newRow("Title") << 0 << 50 << "String Value too long";
    QTest::newRow("Notes") << 1 << 255 << "String Value too long";
    QTest::newRow("PhotoDescription") << 2 << 255 << "String value too long";
    QTest::newRow("Path") << 3 << 255 << "String Value too long";
}

void TestPhotographs::lengthLimits() {
    QFETCH(int, field);
    QFETCH(int, width);
    QFETCH(QString, source);
    TestHome home;
    CPhotograph p;
    const auto set = [&](const QString& v) {
        switch (field) {
            case 0:
                p.SetTitle(v);
                break;
            case 1:
                p.SetNotes(v);
                break;
            case 2:
                p.SetPhotoDescription(v);
                break;
            default:
                p.SetPath(v);
                break;
        }
    };
    const auto get = [&] {
        switch (field) {
            case 0:
                return p.Title();
            case 1:
                return p.Notes();
            case 2:
                return p.PhotoDescription();
            default:
                return p.Path();
        }
    };
    // Before BeginEdit any setter raises kObjectDoesNotSupportAction.
    QCOMPARE(Raised([&] { set("x"); }).first, AppError::kObjectDoesNotSupportAction);
    p.BeginEdit();
    const QString full(width, QLatin1Char('a'));
    set(full);
    QCOMPARE(get(), full);
    p.ApplyEdit();
    p.BeginEdit();
    // A value one over the width raises kStringTooLong and leaves the stored value as it was. The
    // record also stays clean, since the edit was just applied.
    const auto raised = Raised([&] { set(full + "b"); });
    QCOMPARE(raised.first, AppError::kStringTooLong);
    QCOMPARE(raised.second, source);
    QCOMPARE(get(), full);
    QVERIFY(!p.IsDirty());
}

void TestPhotographs::textIsStoredPaddedAndReadTrimmed() {
    TestHome home;
    CPhotograph p;
    p.BeginEdit();
    p.SetChattelID(7);
    p.SetTitle("Tom's \"Flying\" <engine>");
    p.SetPath("/pics/a b.jpg");
    p.ApplyEdit();
    QVERIFY(p.ID() > 0);
    // Title is stored padded to 50 characters and Notes to 255, even though Notes was never set.
    QCOMPARE(Stored(p.ID(), "length(Title)").toInt(), 50);
    QCOMPARE(Stored(p.ID(), "length(Notes)").toInt(), 255);
    QCOMPARE(Stored(p.ID(), "rtrim(Title)").toString(), QString("Tom's \"Flying\" <engine>"));

    CPhotograph again;
    again.Load(p.ID());
    QCOMPARE(again.Title(), QString("Tom's \"Flying\" <engine>"));
    QCOMPARE(again.Path(), QString("/pics/a b.jpg"));
    // Unset Notes loads as empty here; only PhotoAlbum::Add puts "(none)" into empty fields.
    QCOMPARE(again.Notes(), QString());
    QCOMPARE(again.ChattelID(), 7);
}

void TestPhotographs::defaultFlagIsWritableOutsideAnEdit() {
    TestHome home;
    CPhotograph p;
    p.BeginEdit();
    p.SetChattelID(1);
    p.ApplyEdit();
    QVERIFY(!p.IsDirty());
    // The default flag can be written outside an edit, but that marks the record dirty.
    p.SetDefaultPhoto(true);
    QVERIFY(p.IsDirty());
    QVERIFY(p.DefaultPhoto());
    // The write reaches the table with the next applied edit.
    p.BeginEdit();
    p.ApplyEdit();
    QCOMPARE(Stored(p.ID(), "DefaultPhoto").toInt(), 1);
}

void TestPhotographs::loadOfMissingKeyLeavesFieldsEmpty() {
    TestHome home;
    CPhotograph p;
    // Loading an ID with no row still marks the record as not new and keeps the ID, with every
    // field at its empty value. A second Load on the same object is refused.
    p.Load(4242);
    QVERIFY(!p.IsNew());
    QCOMPARE(p.ID(), 4242);
    QCOMPARE(p.Title(), QString());
    QCOMPARE(p.ChattelID(), 0);
    QVERIFY(!p.DefaultPhoto());
    QCOMPARE(Raised([&] { p.Load(4242); }).first, AppError::kObjectDoesNotSupportAction);
}

void TestPhotographs::listLoadsInTitleOrderKeyedByTitle() {
    TestHome home;
    for (const QString& t : QStringList{"Cab", "axle", "Boiler"}) {
        PhotoAlbum::Add(3, t, {}, {}, "/p/" + t);
    }
    PhotoAlbum::Add(4, "Other item", {}, {}, {});
    CPhotographs photos;
    photos.Load(3);
    // Sorted without regard to case: "axle" comes before "Boiler" and "Cab", where ASCII order
    // would put it last.
    QCOMPARE(Titles(photos), QStringList({"axle", "Boiler", "Cab"}));
    // Keys are "P" followed by the title; a key that was never loaded returns nullptr.
    QCOMPARE(photos.Item("PBoiler")->Path(), QString("/p/Boiler"));
    QVERIFY(photos.Item("PNone") == nullptr);
    QCOMPARE(CPhotographs::Count2(3), 3);
    QCOMPARE(CPhotographs::Count2(99), 0);
    // Loading again appends, and the same row twice is a duplicate key.
    QCOMPARE(Raised([&] { photos.Load(3); }).first, AppError::kDuplicateKey);
}

void TestPhotographs::removeAllDeletesOnlyTheItemsRows() {
    TestHome home;
    QTemporaryDir dir;
    const QString file = dir.filePath("keep.jpg");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    PhotoAlbum::Add(5, "One", {}, {}, file);
    PhotoAlbum::Add(5, "Two", {}, {}, file);
    PhotoAlbum::Add(6, "One", {}, {}, file);
    CPhotographs photos;
    photos.Load(5);
    // Only item 5's rows are deleted; item 6 keeps its "One", and the shared file on disk is left
    // in place.
    photos.RemoveAll();
    QCOMPARE(photos.Count(), 0);
    QCOMPARE(CPhotographs::Count2(5), 0);
    QCOMPARE(CPhotographs::Count2(6), 1);
    QVERIFY(QFile::exists(file));
}

void TestPhotographs::titleUniquenessIsPerItem() {
    TestHome home;
    PhotoAlbum::Add(1, "Driver's side", {}, {}, {});
    struct Case {
        qint32 item;
        QString title;
        bool exists;
    };
    // Case and surrounding spaces are ignored, but a different apostrophe character or a prefix
    // does not match, and item 2 is checked separately.
    const Case cases[] = {
        {1, "Driver's side", true}, {1, "  DRIVER'S SIDE ", true}, {1, "Driver`s side", false},
        {1, "Driver", false},       {2, "Driver's side", false},
    };
    for (const Case& c : cases) {
        QVERIFY2(CPhotographs::TitleExists(c.item, c.title) == c.exists, qPrintable(c.title));
    }
}

void TestPhotographs::firstPhotographBecomesDefault() {
    TestHome home;
    // The first photograph added for an item becomes its default. Item 9 gets its own default even
    // though item 8 already has one.
    const qint32 first = PhotoAlbum::Add(8, "Front", {}, {}, "/a.jpg");
    const qint32 second = PhotoAlbum::Add(8, "Rear", "grimy", "after the rain", "/b.jpg");
    const qint32 elsewhere = PhotoAlbum::Add(9, "Front", {}, {}, "/c.jpg");
    QCOMPARE(Defaults(8), QList<qint32>({first}));
    QCOMPARE(Defaults(9), QList<qint32>({elsewhere}));
    CPhotograph a, b;
    a.Load(first);
    b.Load(second);
    // Notes and description left empty on Add are stored as "(none)"; given text is kept.
    QCOMPARE(a.Notes(), QString("(none)"));
    QCOMPARE(a.PhotoDescription(), QString("(none)"));
    QCOMPARE(b.Notes(), QString("grimy"));
    QCOMPARE(b.PhotoDescription(), QString("after the rain"));
}

void TestPhotographs::makeDefaultLeavesExactlyOne() {
    TestHome home;
    PhotoAlbum::Add(1, "A", {}, {}, {});
    const qint32 b = PhotoAlbum::Add(1, "B", {}, {}, {});
    PhotoAlbum::Add(1, "C", {}, {}, {});
    const qint32 other = PhotoAlbum::Add(2, "A", {}, {}, {});
    // All other defaults of item 1 are cleared, while item 2's default stays.
    PhotoAlbum::MakeDefault(1, b);
    QCOMPARE(Defaults(1), QList<qint32>({b}));
    QCOMPARE(Defaults(2), QList<qint32>({other}));
    // Lists and reports read the default through the stored query.
    QCOMPARE(App().Db().Scalar("SELECT Title FROM DefaultPhotos WHERE ChattelID = 1").toString(),
             QString("B"));
}

// Removing the default passes it to the first remaining photograph in title order; removing a
// non-default changes nothing.
void TestPhotographs::removingTheDefaultPassesIt_data() {
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("defaultBefore");
    QTest::addColumn<QString>("defaultAfter");
    // Titles load as A, B, C.
    QTest::newRow("default in the middle") << "B"
                                           << "B"
                                           << "A";
    QTest::newRow("default first in the list") << "A"
                                               << "A"
                                               << "B";
    QTest::newRow("not the default") << "C"
                                     << "A"
                                     << "A";
}

void TestPhotographs::removingTheDefaultPassesIt() {
    QFETCH(QString, removed);
    QFETCH(QString, defaultBefore);
    QFETCH(QString, defaultAfter);
    TestHome home;
    QHash<QString, qint32> ids;
    // Adding in the order C, A, B gives IDs 1, 2, 3. So when B is removed, the heir A (ID 2) shows
    // the default follows title order rather than the lowest ID, which would be C.
    for (const QString& t : QStringList{"C", "A", "B"}) {
        ids[t] = PhotoAlbum::Add(1, t, {}, {}, {});
    }
    PhotoAlbum::MakeDefault(1, ids[defaultBefore]);
    CPhotograph p;
    p.Load(ids[removed]);
    p.BeginEdit();
    // Remove returns the heir's ID, or 0 when the removed photograph was not the default, and the
    // removed record becomes new again.
    const qint32 heir = PhotoAlbum::Remove(p);
    QCOMPARE(heir, removed == defaultBefore ? ids[defaultAfter] : 0);
    QCOMPARE(Defaults(1), QList<qint32>({ids[defaultAfter]}));
    QCOMPARE(CPhotographs::Count2(1), 2);
    QVERIFY(p.IsNew());

    // The last photograph leaves nothing to inherit.
    CPhotographs rest;
    rest.Load(1);
    // Each remaining photograph is removed in turn, the last with no heir, leaving no rows for
    // item 1.
    for (CPhotograph* left : rest) {
        left->BeginEdit();
        PhotoAlbum::Remove(*left);
    }
    QCOMPARE(CPhotographs::Count2(1), 0);
}

QTEST_GUILESS_MAIN(TestPhotographs)
#include "test_photographs.moc"
