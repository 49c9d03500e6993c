/*
 * Exercises the collection records, their listing, saving, copying and removal, the caption sets
 * and the collections page text, against a database in a throw-away home. Each test builds a
 * TestHome first, so App().Db() and the message service are fresh and scripted. Rows are set up
 * with raw SQL through Rows and AddCollection, then the code under test is called and its effects
 * are read back by counting rows. Data-driven tests pair a _data method that adds columns and rows
 * with a method that fetches them by QFETCH. Messages the code shows are checked through the
 * service's History and Errors lists rather than on screen.
 */
#include <QtTest>

#include <QSignalSpy>

#include "TestHome.h"
#include "collections/CCaptionSet.h"
#include "collections/CCollection.h"
#include "collections/CCollections.h"
#include "collections/CaptionFields.h"
#include "collections/CollectionsPage.h"
#include "collections/modCollections.h"
#include "core/AppError.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"

namespace {
// Reads the first column of the first row as an int; used for COUNT(*) and single-value lookups
// throughout.
int Rows(const QString& sql, const QVariantList& params = {}) {
    return App().Db().Scalar(sql, params).toInt();
}

// Inserts with a fixed DateAdded of 20050307, which pageText expects to see shown as Monday, 07
// March 2005. A nonzero id is written as given; zero lets the database pick one, read back through
// LastInsertId.
qint32 AddCollection(const QString& name, int type, qint32 id = 0) {
    Connection& db = App().Db();
    if (id != 0) {
        db.Execute(
            "INSERT INTO Collections (ID, CollectionName, CollectionType, DateAdded) "
            "VALUES (?, ?, ?, '20050307')",
            {id, name, type});
        return id;
    }
    db.Execute(
        "INSERT INTO Collections (CollectionName, CollectionType, DateAdded) "
        "VALUES (?, ?, '20050307')",
        {name, type});
    return static_cast<qint32>(db.LastInsertId());
}

// A new collection as the collection window begins it.
std::unique_ptr<CCollection> Begun(const QString& name) {
    auto c = std::make_unique<CCollection>();
    c->BeginEdit();
    c->SetDateAdded("20240101");
    c->SetCollectionName(name);
    return c;
}

// Keeps the list's own iteration order, so comparing against a QStringList also checks the order
// the listing produced.
QStringList Names(const CCollections& list) {
    QStringList names;
    for (const CCollection* c : list) {
        names << c->CollectionName();
    }
    return names;
}
}  // namespace

class TestCollections : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordRoundTripAndLimits();
    void listingBySection();
    void saveChecksTypeAndName_data();
    void saveChecksTypeAndName();
    void newCollectionStartsWithSettingsAndCaptions();
    void copyWithLookupsGivesNewKeys();
    void removeCollectionInOrderAndStopsAtFirstFailure();
    void openingAndChoosingReloadCaptions();
    void captionSet();
    void renameCaption_data();
    void renameCaption();
    void editorRowsAndOrderByList();
    void pictureRatio_data();
    void pictureRatio();
    void pageText();
};

void TestCollections::recordRoundTripAndLimits() {
    TestHome home;
    // The name holds an apostrophe and angle brackets, to check that they survive the round trip
    // unchanged.
    auto c = Begun("Bob's <Locos>");
    c->SetDescription("");
    c->SetThumbPath("/pics/a.jpg");
    c->SetCollectionType(4);
    // 255 characters is the longest name accepted; the next call shows that 256 throws
    // kStringTooLong.
    c->SetCollectionName(QString(255, 'n'));
    try {
        c->SetCollectionName(QString(256, 'n'));
        QFAIL("256 characters were accepted");
    } catch (const AppError& e) {
        QCOMPARE(e.Number(), AppError::kStringTooLong);
    }
    c->SetCollectionName("Bob's <Locos>");
    c->ApplyEdit();
    QVERIFY(c->ID() >= 15);  // the template identifiers are never taken
    // An empty description is stored as an empty string, not NULL, so the row matches Description
    // = ''.
    QCOMPARE(Rows("SELECT COUNT(*) FROM Collections WHERE Description = '' AND ID = ?", {c->ID()}),
             1);

    // A cleared path is stored, so the thumbnail goes away.
    c->BeginEdit();
    c->SetThumbPath("");
    c->ApplyEdit();
    // Sets the column to NULL directly, so the load below meets a null rather than the empty
    // string stored above.
    App().Db().Execute("UPDATE Collections SET Description = NULL WHERE ID = ?", {c->ID()});
    CCollection loaded;
    loaded.Load(c->ID());
    QCOMPARE(loaded.CollectionName(), QString("Bob's <Locos>"));
    QCOMPARE(loaded.ThumbPath(), QString());
    QCOMPARE(loaded.Description(), QString());  // a null column is skipped
    QCOMPARE(loaded.CollectionType(), qint16(4));
    QVERIFY(!loaded.IsNew());

    // The rows arrive after Load, so a count of 2 shows CountItems reads the Items table at the
    // time it is called.
    App().Db().Execute("INSERT INTO Items (CollectionID) VALUES (?), (?)", {c->ID(), c->ID()});
    QCOMPARE(loaded.CountItems(), 2);

    // Deleting the record takes its row, captions and page fields.
    App().Db().Execute(
        "INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES "
        "('Title', 'T', ?)",
        {c->ID()});
    // Delete is called inside an edit and takes effect on ApplyEdit; the row and the caption added
    // just above are then both gone.
    loaded.BeginEdit();
    loaded.Delete();
    loaded.ApplyEdit();
    QCOMPARE(Rows("SELECT COUNT(*) FROM Collections WHERE ID = ?", {c->ID()}), 0);
    QCOMPARE(Rows("SELECT COUNT(*) FROM Captions WHERE CollectionID = ?", {c->ID()}), 0);
}

void TestCollections::listingBySection() {
    TestHome home;
    AddCollection("Untyped", 0);
    const qint32 model = AddCollection("Models", 4);
    AddCollection("Engines", 3);
    AddCollection("Ephemera", 5);
    AddCollection("Outings", 2);

    // With type 0 the list is sorted by name and leaves out the type 2 collection, so Outings is
    // missing.
    App().CurrentCollectionType = 0;
    GetCollections();
    QCOMPARE(Names(*App().Collections), QStringList({"Engines", "Ephemera", "Models", "Untyped"}));
    // Collections are keyed by their ID followed by C, e.g. 17 gives "17C", and Item looks one up
    // by that key.
    QCOMPARE(App().Collections->Item(CCollections::CollectionKey(model))->ID(), model);
    QCOMPARE(CCollections::CollectionKey(17), QString("17C"));

    // Opening a model inventory and listing again drops the untyped one.
    App().CurrentCollectionType = 4;
    GetCollections();
    QCOMPARE(Names(*App().Collections), QStringList({"Engines", "Ephemera", "Models"}));

    // Type 2 lists only the type 2 collection.
    App().CurrentCollectionType = 2;
    GetCollections();
    QCOMPARE(Names(*App().Collections), QStringList({"Outings"}));
    // Layouts is not added by this test, so it is already in the database TestHome opens.
    App().CurrentCollectionType = 1;
    GetCollections();
    QCOMPARE(Names(*App().Collections), QStringList({"Layouts"}));
}

// Each row: the name the collection was opened with, the name typed, the type text passed to
// SaveCollection, and the message expected, empty when the save goes through.
void TestCollections::saveChecksTypeAndName_data() {
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    QTest::newRow("no type") << "Locos"
                             << "Locos"
                             << "(none specified)"
                             << "Please specify an inventory type.";
    // Typed text is trimmed before comparing, so "  Locos " equals the opened name and is stored
    // as Locos.
    QTest::newRow("same name re-spaced") << "Locos"
                                         << "  Locos "
                                         << "model inventory"
                                         << "";
    // LOCOS differs from the opened name and counts as taken, since it matches the stored Locos
    // regardless of case, even though that row is this collection's own.
    QTest::newRow("case only") << "Locos"
                               << "LOCOS"
                               << "model inventory"
                               << "Collection name already exists. Save cancelled.";
    // wagons matches the other collection, Wagons, regardless of case.
    QTest::newRow("another's name") << "Locos"
                                    << "wagons"
                                    << "model inventory"
                                    << "Collection name already exists. Save cancelled.";
    QTest::newRow("new name") << "Locos"
                              << "Coaches"
                              << "general inventory"
                              << "";
}

void TestCollections::saveChecksTypeAndName() {
    QFETCH(QString, opened);
    QFETCH(QString, typed);
    QFETCH(QString, type);
    QFETCH(QString, message);
    TestHome home;
    // AddCollection writes no captions, so the zero count after a save shows that saving an
    // existing collection adds none.
    const qint32 id = AddCollection(opened, 4);
    AddCollection("Wagons", 4);
    CCollection c;
    c.Load(id);
    c.BeginEdit();
    c.SetCollectionName(typed);
    // A default-made caption source; for an existing collection nothing is written to Captions.
    const bool saved = SaveCollection(c, opened, type, {});
    QCOMPARE(saved, message.isEmpty());
    const QString stored =
        App().Db().Scalar("SELECT CollectionName FROM Collections WHERE ID = ?", {id}).toString();
    if (saved) {
        // A successful save shows no message at all.
        QVERIFY(MessageService::Instance().History().isEmpty());
        QCOMPARE(stored, typed.trimmed());
        QVERIFY(c.IsEditing());  // kept open for the next change
        QCOMPARE(Rows("SELECT COUNT(*) FROM Captions WHERE CollectionID = ?", {id}), 0);
    } else {
        // A refused save shows one Input Error message and leaves the stored name as it was
        // opened.
        QCOMPARE(MessageService::Instance().History().last().text, message);
        QCOMPARE(MessageService::Instance().History().last().title, QString("Input Error"));
        QCOMPARE(stored, opened);
    }
}

void TestCollections::newCollectionStartsWithSettingsAndCaptions() {
    TestHome home;
    Connection& db = App().Db();
    // Changes the template settings row (CollectionID 0), so the copy below can be told apart from
    // defaults.
    db.Execute("UPDATE System SET NoItems = 40, S_TextColor = '112233' WHERE CollectionID = 0");

    auto byType = Begun("Models");
    // The type text "model inventory" is stored as type 4, and the new collection gets a settings
    // row and 19 captions.
    QVERIFY(SaveCollection(*byType, QString(), "model inventory", {}));
    const qint32 id = byType->ID();
    QCOMPARE(Rows("SELECT CollectionType FROM Collections WHERE ID = ?", {id}), 4);
    // Every setting of the template, whatever the column.
    auto a = db.OpenRecordset("SELECT * FROM System WHERE CollectionID = 0");
    auto b = db.OpenRecordset("SELECT * FROM System WHERE CollectionID = ?", {id});
    QVERIFY(!b.AtEnd());
    // Columns from index 2 on are compared; the first two may differ between the template row and
    // the new one.
    for (int i = 2; i < a.FieldCount(); ++i) {
        QCOMPARE(b.Field(i), a.Field(i));
    }
    QCOMPARE(Rows("SELECT COUNT(*) FROM Captions WHERE CollectionID = ?", {id}), 19);
    QCOMPARE(CCaptionSet::FieldNameForCaption(id, "Manufacturer"), QString("Artist"));

    // Copying from a chosen collection takes its captions as they are now.
    db.Execute(
        "UPDATE Captions SET Caption = 'Maker''s Mark' WHERE CollectionID = ? AND "
        "FieldName = 'Artist'",
        {id});
    auto copied = Begun("Copied");
    // {CopyCollection, id, false} copies the captions of collection id as they stand after the
    // update above.
    QVERIFY(SaveCollection(*copied, QString(), "model inventory",
                           {CaptionSource::CopyCollection, id, false}));
    QCOMPARE(CCaptionSet::FieldNameForCaption(copied->ID(), "Maker's Mark"), QString("Artist"));

    // Copy chosen but no collection picked: no captions at all.
    auto none = Begun("Bare");
    // CopyCollection with id 0 writes no captions, yet the settings row is still made.
    QVERIFY(SaveCollection(*none, QString(), "model inventory",
                           {CaptionSource::CopyCollection, 0, true}));
    QCOMPARE(Rows("SELECT COUNT(*) FROM Captions WHERE CollectionID = ?", {none->ID()}), 0);
    QCOMPARE(Rows("SELECT COUNT(*) FROM System WHERE CollectionID = ?", {none->ID()}), 1);
}

void TestCollections::copyWithLookupsGivesNewKeys() {
    TestHome home;
    const qint32 source = AddCollection("Source", 4);
    Connection& db = App().Db();
    db.Execute("INSERT INTO Category (CollectionID, Category) VALUES (?, 'OO'), (?, 'N')",
               {source, source});
    db.Execute("INSERT INTO Artists (CollectionID, Name, Image) VALUES (?, 'Maker', x'0102')",
               {source});
    for (const char* table : {"Location", "Medium", "SubCategory"}) {
        // The table name doubles as its text column, e.g. INSERT INTO Medium (CollectionID,
        // Medium) VALUES (?, 'x').
        db.Execute(QString("INSERT INTO %1 (CollectionID, %1) VALUES (?, 'x')").arg(table),
                   {source});
    }
    auto c = Begun("Target");
    // With the third value true, SaveCollection also copies the lookup rows into the new
    // collection.
    QVERIFY(SaveCollection(*c, QString(), "model inventory",
                           {CaptionSource::CopyCollection, source, true}));
    const qint32 target = c->ID();
    // Both collections are counted: the source still has its two categories, so the rows were
    // copied, not moved.
    QCOMPARE(Rows("SELECT COUNT(*) FROM Category WHERE CollectionID = ?", {target}), 2);
    QCOMPARE(Rows("SELECT COUNT(*) FROM Category WHERE CollectionID = ?", {source}), 2);
    QCOMPARE(Rows("SELECT COUNT(*) FROM Category"), 4);  // new rows, new keys
    // The artist's image bytes come across unchanged.
    QCOMPARE(db.Scalar("SELECT Image FROM Artists WHERE CollectionID = ?", {target}).toByteArray(),
             QByteArray("\x01\x02"));
    for (const char* table : {"Location", "Medium", "SubCategory"}) {
        QCOMPARE(
            Rows(QString("SELECT COUNT(*) FROM %1 WHERE CollectionID = ?").arg(table), {target}),
            1);
    }
}

void TestCollections::removeCollectionInOrderAndStopsAtFirstFailure() {
    TestHome home;
    Connection& db = App().Db();
    const qint32 id = AddCollection("Doomed", 4);
    const qint32 kept = AddCollection("Kept", 4);
    for (qint32 c : {id, kept}) {
        // Every table gets one row for both collections, so the final counts can show that only
        // the doomed one lost rows.
        for (const char* table : {"Artists", "Category", "Location", "Medium", "SubCategory",
                                  "ValuationTypes", "HTMLFields"}) {
            // HTMLFields rows also need a FieldName: for it the statement becomes INSERT INTO
            // HTMLFields (CollectionID, FieldName) VALUES (?, 'Title'); the others get only
            // CollectionID.
            const QString column = QString(table) == "HTMLFields" ? "FieldName" : "CollectionID";
            db.Execute(QString("INSERT INTO %1 (CollectionID%2) VALUES (?%3)")
                           .arg(table, column == "FieldName" ? ", FieldName" : "",
                                column == "FieldName" ? ", 'Title'" : ""),
                       {c});
        }
        db.Execute(
            "INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES ('Title', 'T', ?)",
            {c});
        db.Execute("INSERT INTO Items (CollectionID) VALUES (?)", {c});
    }
    // Adds a settings row for the doomed collection, which the removal is expected to leave in
    // place.
    CreateCollectionSettings(id);
    const qint32 doomedItem =
        db.Scalar("SELECT ID FROM Items WHERE CollectionID = ?", {id}).toInt();
    // Links the doomed item both as SpottingID and as ItemID, so both rows must go for the count
    // of zero at the end.
    db.Execute("INSERT INTO SpottingItems (SpottingID, ItemID) VALUES (?, 1), (1, ?)",
               {doomedItem, doomedItem});
    // Makes the doomed collection the current one, so the change to NoCollectionChosen can be
    // seen.
    App().CurrentCollectionID = id;
    App().NoCollectionChosen = false;

    MessageService& messages = MessageService::Instance();
    // Answering No to the confirmation removes nothing and leaves the current choice as it was.
    messages.QueueAnswer("No");
    QVERIFY(!RemoveCollection(id));
    QCOMPARE(Rows("SELECT COUNT(*) FROM Collections WHERE ID = ?", {id}), 1);
    QVERIFY(!App().NoCollectionChosen);

    // Locations cannot be deleted: everything before them goes, nothing after.
    db.Execute(
        "CREATE TRIGGER block BEFORE DELETE ON Location BEGIN "
        "SELECT RAISE(ABORT, 'locations are locked'); END");
    messages.QueueAnswer("Yes");
    // Expected trace: the Collections row, Artists, HTMLFields and Category are gone; Location
    // fails, so Items and Medium stay. The choice is already cleared, and one error titled
    // modCollections is reported.
    QVERIFY(!RemoveCollection(id));
    QVERIFY(App().NoCollectionChosen);
    QCOMPARE(messages.Errors().size(), 1);
    QCOMPARE(messages.Errors().first().title, QString("modCollections"));
    QVERIFY(messages.Errors().first().text.startsWith("RemoveCollection: "));
    const auto left = [&](const char* table) {
        return Rows(QString("SELECT COUNT(*) FROM %1 WHERE CollectionID = ?").arg(table), {id});
    };
    QCOMPARE(Rows("SELECT COUNT(*) FROM Collections WHERE ID = ?", {id}), 0);
    QCOMPARE(left("Artists"), 0);
    QCOMPARE(left("HTMLFields"), 0);
    QCOMPARE(left("Category"), 0);
    QCOMPARE(left("Location"), 1);
    QCOMPARE(left("Items"), 1);
    QCOMPARE(left("Medium"), 1);

    // With the trigger gone, a second removal clears what was left and signals CollectionsChanged
    // once.
    db.Execute("DROP TRIGGER block");
    messages.QueueAnswer("Yes");
    QSignalSpy changed(&AppEvents::Instance(), &AppEvents::CollectionsChanged);
    QVERIFY(RemoveCollection(id));
    QCOMPARE(changed.count(), 1);
    for (const char* table : {"Location", "Items", "Medium", "ValuationTypes"}) {
        QCOMPARE(left(table), 0);
    }
    QCOMPARE(Rows("SELECT COUNT(*) FROM SpottingItems"), 0);
    // Not touched: sub-categories, captions, the settings row; nor any other
    // collection.
    QCOMPARE(left("SubCategory"), 1);
    QCOMPARE(left("Captions"), 1);
    QCOMPARE(left("System"), 1);
    // The other collection keeps every row, and the refreshed list holds only it.
    for (const char* table : {"Artists", "Category", "Location", "Items", "Medium", "HTMLFields"}) {
        QCOMPARE(Rows(QString("SELECT COUNT(*) FROM %1 WHERE CollectionID = ?").arg(table), {kept}),
                 1);
    }
    QCOMPARE(Names(*App().Collections), QStringList({"Kept"}));
}

void TestCollections::openingAndChoosingReloadCaptions() {
    TestHome home;
    auto c = Begun("Models");
    QVERIFY(SaveCollection(*c, QString(), "model inventory", {}));
    QSignalSpy chosen(&AppEvents::Instance(), &AppEvents::CollectionChosen);
    QSignalSpy captionsChanged(&AppEvents::Instance(), &AppEvents::CollectionCaptionsChanged);
    // The section in the window title comes from App().CurrentCollectionType, as the later changes
    // of type show.
    App().CurrentCollectionType = 4;
    OpenCollection(c->ID());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(App().CurrentCollectionID, c->ID());
    QCOMPARE(App().CaptionSet->Caption("Category"), QString("Gauge"));
    // Passing true to CollectionWindowTitle drops the space before the bracket; type 1 shows no
    // collection name.
    QCOMPARE(CollectionWindowTitle(), QString("Gaugemark - Inventories [Models]"));
    QCOMPARE(ConfigureMenuCaption("Category"), QString("Gauge..."));
    // The Artist entry is its caption, Manufacturer, with (Library) added before the dots.
    QCOMPARE(ConfigureMenuCaption("Artist"), QString("Manufacturer (Library)..."));

    App().Db().Execute(
        "UPDATE Captions SET Caption = 'Scale' WHERE CollectionID = ? AND "
        "FieldName = 'Category'",
        {c->ID()});
    // Choosing again with true reloads the captions from the database: the captions signal fires
    // once and CollectionChosen does not fire again.
    ChooseCollection(true);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(captionsChanged.count(), 1);
    QCOMPARE(App().CaptionSet->Caption("Category"), QString("Scale"));
    QCOMPARE(CollectionWindowTitle(true), QString("Gaugemark - Inventories[Models]"));
    App().CurrentCollectionType = 2;
    QCOMPARE(CollectionWindowTitle(), QString("Gaugemark - Spotting [Models]"));
    App().CurrentCollectionType = 1;
    QCOMPARE(CollectionWindowTitle(), QString("Gaugemark - Layouts"));
}

void TestCollections::captionSet() {
    TestHome home;
    CCaptionSet set;
    set.Save();  // unloaded: nothing to write, nothing deleted
    QCOMPARE(Rows("SELECT COUNT(*) FROM Captions WHERE CollectionID = 0"), 19);

    // Collection 3's captions, looked up in both directions without regard to case.
    set.LoadForCollection(3);
    QCOMPARE(set.CollectionID(), 3);
    QCOMPARE(set.Count(), 19);
    QCOMPARE(set.Caption("category"), QString("Class"));
    QCOMPARE(set.FieldName("LIVERY"), QString("Medium"));
    QCOMPARE(set.Caption("NoSuchField"), QString());
    QCOMPARE(set.FieldName("No such caption"), QString());

    // A broken set (two fields with one caption) fails and keeps what was held.
    App().Db().Execute(
        "UPDATE Captions SET Caption = 'class' WHERE CollectionID = 4 AND "
        "FieldName = 'Title'");
    App().Db().Execute(
        "UPDATE Captions SET Caption = 'CLASS' WHERE CollectionID = 4 AND "
        "FieldName = 'Medium'");
    try {
        // The two captions differ only in case, which counts as one key: kDuplicateKey is thrown
        // and the set stays on collection 3.
        set.LoadForCollection(4);
        QFAIL("a duplicate caption was loaded");
    } catch (const AppError& e) {
        QCOMPARE(e.Number(), AppError::kDuplicateKey);
    }
    QCOMPARE(set.CollectionID(), 3);

    App().Db().Execute("DELETE FROM Captions WHERE CollectionID = 3 AND FieldName = 'Title'");
    set.Save();  // rewrites the rows from the set
    QCOMPARE(Rows("SELECT COUNT(*) FROM Captions WHERE CollectionID = 3"), 19);
    // The Title row deleted by SQL is back, and its caption, number, is found whatever the case.
    QCOMPARE(CCaptionSet::FieldNameForCaption(3, "number"), QString("Title"));
}

void TestCollections::renameCaption_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored");
    // Results are stored as ints so they fit a data column.
    const int unchanged = int(CaptionEditResult::Unchanged);
    const int duplicate = int(CaptionEditResult::Duplicate);
    const int updated = int(CaptionEditResult::Updated);
    // Cancelling or typing only blanks leaves Gauge in place.
    QTest::newRow("cancelled") << MessageService::kCancelled << unchanged << "Gauge";
    QTest::newRow("blanks") << "   " << unchanged << "Gauge";
    // A caption another field of collection 4 already has is refused, whatever its case or
    // padding.
    QTest::newRow("other field's") << "Livery" << duplicate << "Gauge";
    QTest::newRow("other field's, other case") << "lIVERY" << duplicate << "Gauge";
    QTest::newRow("other field's, padded") << "  livery " << duplicate << "Gauge";
    // The field's own caption may be re-cased; surrounding blanks are trimmed.
    QTest::newRow("itself re-cased") << "GAUGE" << updated << "GAUGE";
    QTest::newRow("itself re-spaced") << "  Gauge  " << updated << "Gauge";
    QTest::newRow("apostrophe") << " Maker's scale" << updated << "Maker's scale";
    // Class is used only in collection 3; captions need be unique only within one collection.
    QTest::newRow("another collection's") << "Class" << updated << "Class";
}

void TestCollections::renameCaption() {
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QString, stored);
    TestHome home;
    const qint32 row = App()
                           .Db()
                           .Scalar(
                               "SELECT ID FROM Captions WHERE CollectionID = 4 AND "
                               "FieldName = 'Category'")
                           .toInt();
    // Renames the Category caption of collection 4, stored as Gauge, to the typed answer.
    QCOMPARE(int(RenameCaption(4, row, "Gauge", answer)), result);
    QCOMPARE(App().Db().Scalar("SELECT Caption FROM Captions WHERE ID = ?", {row}).toString(),
             stored);
    const auto& history = MessageService::Instance().History();
    // Only a duplicate shows a message, titled Warning.
    QCOMPARE(history.size(), result == int(CaptionEditResult::Duplicate) ? 1 : 0);
    if (!history.isEmpty()) {
        QCOMPARE(history.first().text,
                 QString("Caption name already exists. Caption not updated."));
        QCOMPARE(history.first().title, QString("Warning"));
    }
}

void TestCollections::editorRowsAndOrderByList() {
    TestHome home;
    Connection& db = App().Db();
    // Collection 4's list: (order of entry) first, then fourteen captions.
    const QStringList full = OrderByEntries(4);
    QCOMPARE(full.size(), 15);
    QCOMPARE(full.first(), QString("(order of entry)"));
    // With all fourteen captions the position is the sort code.
    for (int code = 1; code <= 14; ++code) {
        QCOMPARE(SortCodeForEntry(4, code, full.at(code)), code);
    }
    // Position 0, (order of entry), maps to sort code 0; position 8 is Inventory No.
    QCOMPARE(SortCodeForEntry(4, 0, full.at(0)), 0);
    QCOMPARE(full.at(8), QString("Inventory No"));

    // Removes one listed field and adds a caption for Wheels, which the order list does not take,
    // so it shrinks to 14.
    db.Execute("DELETE FROM Captions WHERE CollectionID = 4 AND FieldName = 'Archived'");
    db.Execute(
        "INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES ('Wheels', "
        "'Wheel Plan', 4)");
    const QStringList shorter = OrderByEntries(4);
    QCOMPARE(shorter.size(), 14);
    QVERIFY(!shorter.contains("Wheel Plan"));

    const auto fields = [](const QList<CaptionRow>& rows) {
        QStringList names;
        for (const CaptionRow& r : rows) {
            names << r.fieldName;
        }
        return names;
    };
    // All 19 caption rows for type 0; Wheels has no default or type text, only its caption.
    const QList<CaptionRow> all = CaptionRowsFor(4, 0);
    QCOMPARE(all.size(), 19);
    QCOMPARE(all.first().fieldName, QString("AlarmCode"));
    QCOMPARE(all.first().defaultText, QString("Alarm Code"));
    QCOMPARE(all.last().fieldName, QString("Wheels"));
    QCOMPARE(all.last().defaultText, QString());
    QCOMPARE(all.last().typeText, QString());
    QCOMPARE(all.last().caption, QString("Wheel Plan"));
    // Type 1 leaves out OriginalDateApprox, giving 18; type 2 leaves out the six fields below,
    // giving 13.
    QVERIFY(!fields(CaptionRowsFor(4, 1)).contains("OriginalDateApprox"));
    QCOMPARE(CaptionRowsFor(4, 1).size(), 18);
    const QStringList spotting = fields(CaptionRowsFor(4, 2));
    QCOMPARE(spotting.size(), 13);
    for (const char* f : {"AlarmCode", "Location", "DimensionsHeight", "DimensionsDepth",
                          "DimensionsWidth", "DimensionsUnits"}) {
        QVERIFY(!spotting.contains(f));
    }
}

void TestCollections::pictureRatio_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("shown");
    // Pictures are scaled to fit 100 by 100: 300x150 scaled by a third gives 100x50.
    QTest::newRow("wide") << QSize(300, 150) << QSize(100, 50);
    // 50x400 scaled by a quarter is 12.5 wide, which rounds to the even 12; 70x400 gives 17.5,
    // which rounds to 18.
    QTest::newRow("tall, half to even down") << QSize(50, 400) << QSize(12, 100);
    QTest::newRow("tall, half to even up") << QSize(70, 400) << QSize(18, 100);
    // A picture already within 100 by 100 is not enlarged.
    QTest::newRow("small keeps its size") << QSize(60, 80) << QSize(60, 80);
    // 200x500 ends at 40x100, the same as scaling once by 100/500.
    QTest::newRow("wide then still tall") << QSize(200, 500) << QSize(40, 100);
    QTest::newRow("square") << QSize(250, 250) << QSize(100, 100);
}

void TestCollections::pictureRatio() {
    QFETCH(QSize, image);
    QFETCH(QSize, shown);
    QCOMPARE(SetCorrectPictureRatio(image), shown);
}

void TestCollections::pageText() {
    TestHome home;
    // Only wide.png has a known size; any other path returns an empty size, standing for a picture
    // that cannot be read.
    const auto sizes = [](const QString& path) {
        return path.endsWith("wide.png") ? QSize(300, 150) : QSize();
    };
    CCollections list;
    const QString colour = SystemColor(false, 4);
    // An empty list still gives a page, with a count of 0 and the colour from SystemColor(false,
    // 4).
    QString html = BuildCollectionsHtml(list, 0, colour, sizes);
    QVERIFY(html.contains("You have 0 inventories"));
    QVERIFY(html.contains("bgcolor=#D8E4D6"));

    // Id 7 makes the links read C000007, the id padded to six digits; the name and description
    // carry markup to check that it is escaped.
    const qint32 id = AddCollection("Tom & Jerry's <b>Locos</b>", 4, 7);
    App().Db().Execute(
        "UPDATE Collections SET Description = '<script>x</script>', ThumbPath = "
        "'/pics/wide.png' WHERE ID = ?",
        {id});
    App().Db().Execute("INSERT INTO Items (CollectionID) VALUES (7), (7), (7)");
    // This collection's picture gets no size, so it is shown with the placeholder.
    const qint32 gone = AddCollection("Spotters", 3);
    App().Db().Execute("UPDATE Collections SET ThumbPath = '/pics/missing.png' WHERE ID = ?",
                       {gone});
    // LoadAll(0) loads both the type 4 and the type 3 collection.
    list.LoadAll(0);
    html = BuildCollectionsHtml(list, 0, colour, sizes);
    QVERIFY(html.contains("You have 2 inventories"));
    QVERIFY(html.contains("<a href='C000007'>Tom &amp; Jerry&#39;s &lt;b&gt;Locos&lt;/b&gt;</a>"));
    QVERIFY(html.contains("href='#rem000007'>remove</a>"));
    QVERIFY(html.contains("href='#edt000007'>edit</a>"));
    QVERIFY(html.contains("(model inventory) 3 items"));
    QVERIFY(html.contains("(spotting inventory) 0 items"));
    QVERIFY(html.contains("&lt;script&gt;x&lt;/script&gt;"));
    QVERIFY(!html.contains("<script>"));
    QVERIFY(html.contains("<img width=100 height=50 border=1 src='file:///pics/wide.png'>"));
    // A picture that cannot be read shows the placeholder.
    QCOMPARE(html.count("src='noimage.gif'"), 1);
    // DateAdded 20050307, set by AddCollection, is shown as Monday, 07 March 2005.
    QVERIFY(html.contains("Monday, 07 March 2005"));

    CCollections one;
    AddCollection("Outings", 2);
    // A single collection is counted in the singular; the type 2 page has an add link, and the
    // layouts page has none.
    one.LoadAll(2);
    html = BuildCollectionsHtml(one, 2, colour, sizes);
    QVERIFY(html.contains("You have 1 spotting group<"));
    QVERIFY(html.contains("href='#add'"));
    CCollections layouts;
    layouts.LoadAll(1);
    html = BuildCollectionsHtml(layouts, 1, colour, sizes);
    QVERIFY(html.contains("You have 1 layout<"));
    QVERIFY(!html.contains("#add"));
}

QTEST_GUILESS_MAIN(TestCollections)
#include "test_collections.moc"
