/*
 * Exercises CItem and RemoveCurrentItem against the database that TestHome sets up, checking both
 * what the object reports and what actually lands in the Items table. Each test builds its own
 * TestHome and creates items through the BeginEdit, setters, ApplyEdit cycle (or CreateNewItem).
 * It then reads columns back with raw SQL through App().Db(). Confirmation prompts in the remove
 * flow are answered by queuing replies on MessageService before the call that asks. The results
 * are read from its History afterwards.
 */
#include <QtTest>

#include <QSignalSpy>

#include "TestHome.h"
#include "collections/ItemCommands.h"
#include "core/AppError.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "records/CItem.h"

namespace {
// Runs a single-value query and returns it as an int; the tests use it for COUNT(*) and ID
// lookups.
int Rows(const QString& sql, const QVariantList& params = {}) {
    return App().Db().Scalar(sql, params).toInt();
}

// Loads an existing row into a heap object so a test can keep it, edit it and pass it by pointer;
// both flags are passed to Load unchanged.
std::unique_ptr<CItem> Loaded(qint32 id) {
    auto item = std::make_unique<CItem>();
    item->Load(id, true, true);
    return item;
}

// Saves a new item with the edit cycle the record needs: BeginEdit before any setter, then
// ApplyEdit to write. The ID is read after ApplyEdit, so it is the one the insert assigned. With
// no number given, a null string is set.
qint32 NewItem(qint32 collection, const QString& title, const QString& number = QString()) {
    CItem item;
    item.BeginEdit();
    item.SetCollectionID(collection);
    item.SetTitle(title);
    item.SetInventoryNumber(number);
    item.ApplyEdit();
    return item.ID();
}
}  // namespace

class TestItemRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newItemsAsTheNewItemWindowMakesThem();
    void textRulesOnReadAndWrite();
    void codeLimits_data();
    void codeLimits();
    void inventoryNumberUniqueAcrossCollections();
    void signedAndSignageColumnsAreLeftAlone();
    void nullLookupKeyFailsTheLoad();
    void deleteTakesLinksAndMedia();
    void removeCurrentItem();
};

// Rows are read back in ID order, so the first row is the one made with the blank date. Its title
// is stored trimmed and its unset date as a single blank. The dated one stores a single blank
// title instead of "ignored", stores the date as yyyyMMdd text (2005-03-03 becomes "20050303"),
// and keeps the two category values 4 and 5 and its collection 16.
void TestItemRecord::newItemsAsTheNewItemWindowMakesThem() {
    TestHome home;
    auto general = CreateNewItem(15, 0, "  Flying Scotsman  ", QDate(), 0, 0);
    auto spotted = CreateNewItem(16, 2, "ignored", QDate(2005, 3, 3), 4, 5);
    auto row = App().Db().OpenRecordset(
        "SELECT Title, OriginalDate, Category, SubCategory, Archived, CollectionID FROM Items "
        "ORDER BY ID");
    QCOMPARE(row.Field(0).toString(), QString("Flying Scotsman"));
    QCOMPARE(row.Field(1).toString(), QString(" "));
    QCOMPARE(row.Field(2).toInt(), 0);
    QCOMPARE(row.Field(3).toInt(), 0);
    QCOMPARE(row.Field(4).toInt(), 0);
    row.MoveNext();
    QCOMPARE(row.Field(0).toString(), QString(" "));
    QCOMPARE(row.Field(1).toString(), QString("20050303"));
    QCOMPARE(row.Field(2).toInt(), 4);
    QCOMPARE(row.Field(3).toInt(), 5);
    QCOMPARE(row.Field(5).toInt(), 16);
    // IDs rise in creation order, and the returned object is already saved rather than still new.
    QVERIFY(general->ID() > 0 && spotted->ID() > general->ID());
    QVERIFY(!general->IsNew());
}

void TestItemRecord::textRulesOnReadAndWrite() {
    TestHome home;
    CItem item;
    item.BeginEdit();
    item.SetCollectionID(15);
    item.SetTitle(" Duchess ");
    item.SetGeneralNotes("  notes  ");
    item.SetDimensionsDetails("  boxed  ");
    item.SetInventoryNumber(" N1 ");
    item.SetDimensionsUnits("cm");
    // Title is trimmed as it is set, so the getter already gives "Duchess". DimensionsDetails is
    // kept untrimmed until written. Units given as "cm" are held as the single letter "C".
    QCOMPARE(item.Title(), QString("Duchess"));
    QCOMPARE(item.DimensionsDetails(), QString("  boxed  "));  // returned as held
    QCOMPARE(item.DimensionsUnits(), QString("C"));
    item.ApplyEdit();
    auto rs = App().Db().OpenRecordset(
        "SELECT Title, GeneralNotes, DimensionsDetails, InventoryNumber, DimensionsUnits FROM "
        "Items WHERE ID = ?",
        {item.ID()});
    QCOMPARE(rs.Field(0).toString(), QString("Duchess"));
    QCOMPARE(rs.Field(1).toString(), QString("notes"));
    QCOMPARE(rs.Field(2).toString(), QString("boxed"));
    QCOMPARE(rs.Field(3).toString(), QString(" N1 "));  // written as held, read trimmed
    QCOMPARE(rs.Field(4).toString(), QString("C"));
    auto loaded = Loaded(item.ID());
    QCOMPARE(loaded->InventoryNumber(), QString("N1"));
    QCOMPARE(loaded->DimensionsUnits(), QString("C"));
    QVERIFY(loaded->IsValid());
}

// One row per code field; the alarm flag picks which setter and getter pair the test's lambdas
// use, so both fields get the same length check.
void TestItemRecord::codeLimits_data() {
    QTest::addColumn<bool>("alarm");
    QTest::newRow("inventory number") << false;
    QTest::newRow("alarm code") << true;
}

void TestItemRecord::codeLimits() {
    QFETCH(bool, alarm);
    TestHome home(false);
    CItem item;
    item.BeginEdit();
    const auto set = [&](const QString& text) {
        alarm ? item.SetAlarmCode(text) : item.SetInventoryNumber(text);
    };
    const auto get = [&] { return alarm ? item.AlarmCode() : item.InventoryNumber(); };
    set(QString(50, 'x'));
    QCOMPARE(get(), QString(50, 'x'));
    try {
        set(QString(51, 'y'));
        QFAIL("51 characters were accepted");
    } catch (const AppError& e) {
        QCOMPARE(e.Number(), AppError::kStringTooLong);
        QCOMPARE(e.Source(), QString("String Value too long"));
    }
    QCOMPARE(get(), QString(50, 'x'));
}

// Uniqueness is checked across every collection and without regard to case: "LMS-1" in collection
// 15 clashes with "lms-1" in collection 99. The item's own row does not count against it. A number
// of only spaces counts as unique, and an apostrophe in the number is compared as plain text.
void TestItemRecord::inventoryNumberUniqueAcrossCollections() {
    TestHome home;
    const qint32 mine = NewItem(15, "a", "LMS-1");
    auto item = Loaded(mine);
    QVERIFY(item->IsInventoryNumberUnique());  // only this item carries it
    NewItem(99, "b", "lms-1");                 // another collection, other case
    QVERIFY(!item->IsInventoryNumberUnique());
    item->BeginEdit();
    item->SetInventoryNumber("   ");
    QVERIFY(item->IsInventoryNumberUnique());
    item->SetInventoryNumber("O'Brien's 7");  // an apostrophe is just text
    QVERIFY(item->IsInventoryNumberUnique());
}

// The record neither reads nor writes Signed and Signage. A row holding Signed = 1 loads as
// unsigned. Setting both fields and then applying a title change leaves 1 and "initials" in the
// row while Title is updated.
void TestItemRecord::signedAndSignageColumnsAreLeftAlone() {
    TestHome home;
    const qint32 id = NewItem(15, "a");
    App().Db().Execute("UPDATE Items SET Signed = 1, Signage = 'initials' WHERE ID = ?", {id});
    auto item = Loaded(id);
    QVERIFY(!item->Signed());
    item->BeginEdit();
    item->SetSigned(false);
    item->SetSignage("other");
    item->SetTitle("changed");
    item->ApplyEdit();
    auto rs =
        App().Db().OpenRecordset("SELECT Signed, Signage, Title FROM Items WHERE ID = ?", {id});
    QCOMPARE(rs.Field(0).toInt(), 1);
    QCOMPARE(rs.Field(1).toString(), QString("initials"));
    QCOMPARE(rs.Field(2).toString(), QString("changed"));
}

void TestItemRecord::nullLookupKeyFailsTheLoad() {
    TestHome home;
    // The file refuses null keys; a table of older rows without that rule can
    // still hold one.
    Connection& db = App().Db();
    // The two views are dropped first because they depend on Items, which is dropped next. The
    // CREATE TABLE ... AS SELECT with WHERE 0 copies only the columns, with no rows, so the
    // renamed table accepts the NULL Category inserted below.
    db.Execute("DROP VIEW ItemLibrary");
    db.Execute("DROP VIEW ItemsMain");
    db.Execute("CREATE TABLE OldItems AS SELECT * FROM Items WHERE 0");
    db.Execute("DROP TABLE Items");
    db.Execute("ALTER TABLE OldItems RENAME TO Items");
    db.Execute(
        "INSERT INTO Items (ID, CollectionID, Title, Artist, Category, SubCategory, Medium, "
        "Location, OriginalDateAnnual, Archived) VALUES (1, 15, 't', 0, NULL, 0, 0, 0, 0, 0)");
    CItem item;
    try {
        item.Load(1);
        QFAIL("a null key was loaded");
    } catch (const AppError& e) {
        // Loading the row with the NULL key throws AppError number 13.
        QCOMPARE(e.Number(), 13);
    }
    // No row: no error yet, but the object is not fresh, so a later apply
    // fails rather than inserting an empty item.
    CItem missing;
    missing.Load(12345);
    QVERIFY(!missing.IsNew());
    // The count is taken before the edit so that the comparison after the failed ApplyEdit shows
    // nothing was inserted.
    const int before = App().Db().Scalar("SELECT COUNT(*) FROM Items").toInt();
    missing.BeginEdit();
    missing.SetTitle("ghost");
    QVERIFY_THROWS_EXCEPTION(AppError, missing.ApplyEdit());
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Items").toInt(), before);
}

void TestItemRecord::deleteTakesLinksAndMedia() {
    TestHome home;
    const qint32 layout = NewItem(14, "Layout");
    const qint32 model = NewItem(15, "Model");
    const qint32 other = NewItem(15, "Other");
    Connection& db = App().Db();
    db.Execute("INSERT INTO LayoutItems (LayoutID, ItemID) VALUES (?, ?), (?, ?), (?, ?)",
               {layout, model, layout, other, 999, layout});
    db.Execute("INSERT INTO SpottingItems (SpottingID, ItemID) VALUES (?, ?), (?, ?), (?, ?)",
               {layout, other, 998, layout, 998, other});
    for (const char* table : {"Photographs", "Clips", "Documents", "CostSchedule"}) {
        db.Execute(QString("INSERT INTO %1 (ChattelID) VALUES (?), (?)").arg(table),
                   {layout, other});
    }
    // Delete is called inside an edit, and ApplyEdit is called before any row is checked.
    auto item = Loaded(layout);
    item->BeginEdit();
    item->Delete();
    item->ApplyEdit();
    QCOMPARE(Rows("SELECT COUNT(*) FROM Items WHERE ID = ?", {layout}), 0);
    QCOMPARE(
        Rows("SELECT COUNT(*) FROM LayoutItems WHERE LayoutID = ? OR ItemID = ?", {layout, layout}),
        0);
    QCOMPARE(Rows("SELECT COUNT(*) FROM SpottingItems WHERE SpottingID = ? OR ItemID = ?",
                  {layout, layout}),
             0);
    // Photographs, Clips and Documents rows keyed by the deleted item's ChattelID are removed,
    // while CostSchedule is checked separately below.
    for (const char* table : {"Photographs", "Clips", "Documents"}) {
        QCOMPARE(Rows(QString("SELECT COUNT(*) FROM %1 WHERE ChattelID = ?").arg(table), {layout}),
                 0);
    }
    // Cost schedules of a deleted item stay; other items keep everything.
    QCOMPARE(Rows("SELECT COUNT(*) FROM CostSchedule WHERE ChattelID = ?", {layout}), 1);
    QCOMPARE(Rows("SELECT COUNT(*) FROM LayoutItems"), 0);
    QCOMPARE(Rows("SELECT COUNT(*) FROM SpottingItems"), 1);
    QCOMPARE(Rows("SELECT COUNT(*) FROM Photographs WHERE ChattelID = ?", {other}), 1);
}

// With nullptr, RemoveCurrentItem reports that there is nothing to remove and returns false. With
// an item, a queued "No" to the confirmation returns false and deletes nothing. "Yes" deletes the
// item, and "OK" answers the information message that follows. ValuationHistory rows are removed
// only for that item, so the row for 4242 stays. ItemRemoved fires once with the deleted ID, and
// no error is recorded.
void TestItemRecord::removeCurrentItem() {
    TestHome home;
    MessageService& messages = MessageService::Instance();
    QSignalSpy removed(&AppEvents::Instance(), &AppEvents::ItemRemoved);

    QVERIFY(!RemoveCurrentItem(nullptr));
    QCOMPARE(messages.History().last().text, QString("There are no chattels to remove."));

    const qint32 id = NewItem(15, "Doomed");
    App().Db().Execute("INSERT INTO ValuationHistory (ChattelID) VALUES (?), (?)", {id, 4242});
    auto item = Loaded(id);
    item->BeginEdit();
    messages.QueueAnswer("No");
    QVERIFY(!RemoveCurrentItem(item.get()));
    QCOMPARE(Rows("SELECT COUNT(*) FROM Items"), 1);

    messages.QueueAnswer("Yes");
    messages.QueueAnswer("OK");
    QVERIFY(RemoveCurrentItem(item.get()));
    QCOMPARE(Rows("SELECT COUNT(*) FROM Items"), 0);
    QCOMPARE(Rows("SELECT COUNT(*) FROM ValuationHistory"), 1);  // only the other item's
    QCOMPARE(messages.History().last().title, QString("Information"));
    QCOMPARE(messages.History().last().text, QString("Item successfully deleted"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toInt(), id);
    QVERIFY(messages.Errors().isEmpty());
}

QTEST_GUILESS_MAIN(TestItemRecord)
#include "test_item_record.moc"
