/*
 * Checks the CArtist record and the CArtists list against the Artists table, without any window. A
 * record accepts changes only between BeginEdit and ApplyEdit or CancelEdit; it is then written,
 * read back with Load, and listed by collection. ErrorNumber turns the AppError a call throws into
 * its number, or 0 when nothing is thrown, so tests can compare the exact refusal. AddArtist is
 * the shortest sequence that creates a row and returns its new ID.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "records/CArtists.h"

namespace {
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& e) {
        return e.Number();
    }
    return 0;
}

qint32 AddArtist(qint32 collection, const QString& name) {
    CArtist a;
    a.BeginEdit();
    a.SetCollectionID(collection);
    a.SetName(name);
    a.ApplyEdit();
    return a.ID();
}
}  // namespace

class TestArtists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripKeepsEveryColumn();
    void nameWidthLimit();
    void pictureFromFile();
    void listHoldsOneCollectionInNameOrder();
    void removingLeavesItemsWithDanglingKey();
};

void TestArtists::roundTripKeepsEveryColumn() {
    TestHome home;
    CArtist a;
    a.BeginEdit();
    a.SetCollectionID(7);
    a.SetName("Ashby Carriage Works");
    a.SetDOB("19010301");
    a.SetDOD("19391231");
    // Leading and trailing blanks, including the trailing newline, are dropped on write.
    a.SetDescription("  Coach builders \n");
    a.SetOtherWorks("Brake vans");
    a.SetRelatedWebSite(" http://example.org/ashby ");
    a.ApplyEdit();
    QVERIFY(a.ID() > 0);
    QVERIFY(!a.IsNew());

    // The padding and the blanks around notes never reach the file.
    Recordset row = App().Db().OpenRecordset(
        "SELECT Name, Description, RelatedWebSite, Image FROM Artists WHERE ID = ?", {a.ID()});
    QCOMPARE(row.Field("Name").toString(), QString("Ashby Carriage Works"));
    QCOMPARE(row.Field("Description").toString(), QString("Coach builders"));
    QCOMPARE(row.Field("RelatedWebSite").toString(), QString("http://example.org/ashby"));
    // No picture was set, so Image stays NULL rather than holding an empty value.
    QVERIFY(row.Field("Image").isNull());
    row.Close();

    CArtist b;
    b.Load(a.ID());
    QCOMPARE(b.Name(), QString("Ashby Carriage Works"));
    QCOMPARE(b.CollectionID(), 7);
    QCOMPARE(b.DOB(), QString("19010301"));
    QCOMPARE(b.DOD(), QString("19391231"));
    QCOMPARE(b.Description(), QString("Coach builders"));
    QCOMPARE(b.OtherWorks(), QString("Brake vans"));
    QCOMPARE(b.RelatedWebSite(), QString("http://example.org/ashby"));
    QVERIFY(!b.HasPicture());
    // A second Load on an object that is already loaded is refused.
    QCOMPARE(ErrorNumber([&] { b.Load(a.ID()); }), AppError::kObjectDoesNotSupportAction);
}

void TestArtists::nameWidthLimit() {
    TestHome home;
    CArtist a;
    a.BeginEdit();
    // 75 characters is accepted. 76 is refused with kStringTooLong and leaves both the name and
    // the dirty flag unchanged.
    a.SetName(QString(75, 'x'));
    a.ApplyEdit();
    a.BeginEdit();
    QCOMPARE(ErrorNumber([&] { a.SetName(QString(76, 'y')); }), AppError::kStringTooLong);
    QCOMPARE(a.Name(), QString(75, 'x'));
    QVERIFY(!a.IsDirty());
    try {
        a.SetName(QString(76, 'y'));
    } catch (const AppError& e) {
        // The error's Source holds the text describing the refusal.
        QCOMPARE(e.Source(), QString("String Value too long"));
    }
    // After CancelEdit the object is outside an edit, where a setter is refused.
    a.CancelEdit();
    QCOMPARE(ErrorNumber([&] { a.SetName("Outside an edit"); }),
             AppError::kObjectDoesNotSupportAction);
}

void TestArtists::pictureFromFile() {
    TestHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath("portrait.gif");
    // The length argument keeps every listed byte in the array, and the stored picture must come
    // back equal to them.
    const QByteArray bytes("GIF89a\x01\x00\x01\x00\x00\x00\x00;\0binary\xff", 22);
    {
        // The block ends f's lifetime, which closes the file before it is read.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CArtist a;
    // SetPicturePath is allowed outside an edit, but SavePicture, which takes the file's bytes
    // into the record, is not.
    a.SetPicturePath(path);
    // Reading the picture is a property write.
    QCOMPARE(ErrorNumber([&] { a.SavePicture(); }), AppError::kObjectDoesNotSupportAction);
    a.BeginEdit();
    a.SavePicture();
    QVERIFY(a.IsDirty());
    a.ApplyEdit();

    CArtist b;
    b.Load(a.ID());
    QCOMPARE(b.GetPicture(), bytes);
    // Only the bytes are stored; a loaded record has no path.
    QVERIFY(b.PicturePath().isEmpty());

    // A file that cannot be read leaves the stored picture alone.
    b.BeginEdit();
    b.SetPicturePath(dir.filePath("missing.jpg"));
    // Any error number counts here. The stored bytes and the clean state must both survive the
    // failed read.
    QVERIFY(ErrorNumber([&] { b.SavePicture(); }) != 0);
    QCOMPARE(b.GetPicture(), bytes);
    QVERIFY(!b.IsDirty());
}

void TestArtists::listHoldsOneCollectionInNameOrder() {
    TestHome home;
    const qint32 zeta = AddArtist(1, "Zetland Models");
    AddArtist(2, "Foreign Foundry");
    const qint32 alpha = AddArtist(1, "alderley Brass");
    const qint32 mid = AddArtist(1, "Moorside");

    CArtists list;
    list.Load(1);
    QCOMPARE(list.Count(), 3);
    // Item indexes start at 1.
    QCOMPARE(list.Item(1)->ID(), alpha);  // ordering ignores case
    QCOMPARE(list.Item(2)->ID(), mid);
    QCOMPARE(list.Item(3)->ID(), zeta);
    // Item also accepts the key that KeyFor returns for an ID.
    QCOMPARE(list.Item(CArtists::KeyFor(mid))->Name(), QString("Moorside"));
    for (const CArtist* a : list) {
        QCOMPARE(a->CollectionID(), 1);
        QVERIFY(!a->IsNew());
    }
    // Reloading replaces the earlier contents; a collection with no artists gives a count of 0.
    list.Load(3);
    QCOMPARE(list.Count(), 0);
}

void TestArtists::removingLeavesItemsWithDanglingKey() {
    TestHome home;
    const qint32 id = AddArtist(1, "Shortlived Works");
    App().Db().Execute(
        "INSERT INTO Items (CollectionID, Title, Artist) VALUES (1, 'Tank engine', ?)", {id});
    CArtist a;
    a.Load(id);
    a.BeginEdit();
    a.Delete();
    a.ApplyEdit();
    // Once the delete is applied, the object counts as new again.
    QVERIFY(a.IsNew());
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Artists WHERE ID = ?", {id}).toInt(), 0);
    // The item still holds the removed ID: deleting an artist neither clears nor deletes the items
    // that refer to it.
    QCOMPARE(App().Db().Scalar("SELECT Artist FROM Items WHERE Title = 'Tank engine'").toInt(), id);
}

QTEST_GUILESS_MAIN(TestArtists)
#include "test_artists.moc"
