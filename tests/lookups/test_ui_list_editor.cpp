/*
 * Tests the lookup-list editor for the Category, SubCategory, Medium and Location tables. Each
 * test builds a TestHome first, writes rows straight into the table through App().Db(), then
 * builds an editor with PrepareListEditor for App().CurrentCollectionID. The add, rename and
 * remove handlers are driven with answers queued in MessageService. The tests then check both the
 * lstEntries widget and the stored rows, which must stay inside the current collection.
 */
#include <QtTest>

#include <QListWidget>
#include <QPushButton>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"
#include "records/frmListEditor.h"
#include "records/modTypes.h"

namespace {
// The text goes into a column named like the table, e.g. table Category, column Category. The
// returned LastInsertId lets a test read or compare that exact row later.
qint32 AddRow(const QString& table, qint32 collection, const QString& text) {
    // Test fixture only: the table name comes from the test's own constants.
    App().Db().Execute(QString("INSERT INTO %1 (CollectionID, %1) VALUES (?, ?)").arg(table),
                       {collection, text});
    return static_cast<qint32>(App().Db().LastInsertId());
}

// Texts come back in widget order, so each comparison also checks sorting. In the expected result
// "attic" comes before "Shed B", although 'S' is below 'a' in ASCII, so the list is sorted without
// regard to case.
QStringList Shown(const frmListEditor& editor) {
    QStringList texts;
    auto* list = editor.findChild<QListWidget*>("lstEntries");
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

// QVERIFY on a missing entry records the failure and returns from this helper only, so the calling
// test goes on with the previous selection.
void Choose(frmListEditor& editor, const QString& text) {
    auto* list = editor.findChild<QListWidget*>("lstEntries");
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

// Reads by ID rather than by text, so two rows with the same text in different collections can be
// told apart.
QString TextOf(const QString& table, qint32 id) {
    return App().Db().Scalar(QString("SELECT %1 FROM %1 WHERE ID = ?").arg(table), {id}).toString();
}

// Counts only the rows of one collection, which is how the tests see that other collections were
// left untouched.
int CountIn(const QString& table, qint32 collection) {
    return App()
        .Db()
        .Scalar(QString("SELECT COUNT(*) FROM %1 WHERE CollectionID = ?").arg(table), {collection})
        .toInt();
}
}  // namespace

class TestListEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void preparedForEachTable_data();
    void preparedForEachTable();
    void onlyTheFourListsAreAccepted();
    void addKeepsTheCollection();
    void renameAndRemoveStayInTheCollection();
};

// Each row runs preparedForEachTable once, with that table name.
void TestListEditor::preparedForEachTable_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("categories") << "Category";
    QTest::newRow("sub-categories") << "SubCategory";
    QTest::newRow("media") << "Medium";
    QTest::newRow("locations") << "Location";
}

void TestListEditor::preparedForEachTable() {
    QFETCH(QString, table);
    TestHome home;
    // Rows in collection 5 are added as well, so the shown list proves the editor filters by this
    // collection ID.
    App().CurrentCollectionID = 4;
    AddRow(table, 4, "Shed B");
    AddRow(table, 5, "Other collection's entry");
    AddRow(table, 4, "attic");
    // The editor's Colour is expected to equal the value passed here.
    SystemColor(true, 6, "C0D0E0");

    auto editor = PrepareListEditor(nullptr, table, "Wagon Type");
    QVERIFY(editor);
    QCOMPARE(editor->Table(), table);
    QCOMPARE(editor->CollectionID(), 4);
    QCOMPARE(editor->Caption(), QString("Wagon Type"));
    // With only a singular caption given, the plural is expected to be the same text.
    QCOMPARE(editor->PluralCaption(), QString("Wagon Type"));
    QCOMPARE(editor->NewEntryPrompt(), QString("Enter a new Wagon Type description:"));
    QCOMPARE(editor->Colour(), QString("C0D0E0"));
    QCOMPARE(editor->EditorConnection(), &App().Db());
    QCOMPARE(editor->windowTitle(), QString("Wagon Type"));
    QCOMPARE(Shown(*editor), QStringList({"attic", "Shed B"}));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// Each rejected name must raise exactly one error, titled "modTypes", whose text starts with the
// procedure name given as the fourth argument.
void TestListEditor::onlyTheFourListsAreAccepted() {
    TestHome home;
    // Names that are not the program's own lookup tables never reach SQL.
    for (const QString& table :
         {QString("Items"), QString("Artists"), QString("Category; DROP TABLE Items"), QString()}) {
        // Reset before each name, so the error count applies to that name alone.
        MessageService::Instance().Reset();
        MessageService::Instance().SetScripted(true);
        QVERIFY(!PrepareListEditor(nullptr, table, "X", "SetupCategories"));
        const auto errors = MessageService::Instance().Errors();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().title, QString("modTypes"));
        QVERIFY(errors.first().text.startsWith("SetupCategories: "));
    }
    // SetTable signals these argument combinations by throwing AppError rather than through
    // MessageService.
    frmListEditor editor;
    QVERIFY_THROWS_EXCEPTION(AppError, editor.SetTable("Medium", "ID", "Category"));
    QVERIFY_THROWS_EXCEPTION(AppError, editor.SetTable("Medium", "CollectionID", "Medium"));
}

void TestListEditor::addKeepsTheCollection() {
    TestHome home;
    App().CurrentCollectionID = 3;
    AddRow("Category", 3, "Tank engines");
    auto editor = PrepareListEditor(nullptr, "Category", "Class");
    MessageService& messages = MessageService::Instance();

    // The padded answer is stored and shown trimmed, as "Diesel shunters".
    messages.QueueAnswer("  Diesel shunters ");
    editor->cmdAdd_Click();
    QCOMPARE(messages.History().last().text, QString("Enter a new Class description:"));
    QCOMPARE(Shown(*editor), QStringList({"Diesel shunters", "Tank engines"}));
    QCOMPARE(editor->findChild<QListWidget*>("lstEntries")->currentItem()->text(),
             QString("Diesel shunters"));
    QCOMPARE(App()
                 .Db()
                 .Scalar("SELECT CollectionID FROM Category WHERE Category = 'Diesel shunters'")
                 .toInt(),
             3);
    QVERIFY(editor->Changed());

    // Cancelled, blank and already-listed entries add nothing.
    for (const QString& answer :
         {MessageService::kCancelled, QString("   "), QString("tank ENGINES")}) {
        messages.QueueAnswer(answer);
        editor->cmdAdd_Click();
    }
    QCOMPARE(CountIn("Category", 3), 2);
    QVERIFY(messages.Errors().isEmpty());

    // The same text in another collection is no obstacle.
    AddRow("Category", 9, "Railcars");
    messages.QueueAnswer("Railcars");
    editor->cmdAdd_Click();
    // The count rises from 2 to 3, because the duplicate check only looks inside collection 3.
    QCOMPARE(CountIn("Category", 3), 3);
}

void TestListEditor::renameAndRemoveStayInTheCollection() {
    TestHome home;
    App().CurrentCollectionID = 1;
    // Two "Loft" rows in different collections, so the rename can be checked against both IDs.
    const qint32 mine = AddRow("Location", 1, "Loft");
    const qint32 theirs = AddRow("Location", 2, "Loft");
    AddRow("Location", 1, "Garage");
    App().Db().Execute("INSERT INTO Items (CollectionID, Title, Location) VALUES (1, 'Coach', ?)",
                       {mine});
    auto editor = PrepareListEditor(nullptr, "Location", "Store");
    MessageService& messages = MessageService::Instance();

    Choose(*editor, "Loft");
    messages.QueueAnswer("Upstairs");
    editor->cmdRename_Click();
    QCOMPARE(TextOf("Location", mine), QString("Upstairs"));
    QCOMPARE(TextOf("Location", theirs), QString("Loft"));

    // Renaming onto a name the collection already uses is refused.
    Choose(*editor, "Upstairs");
    // "garage" clashes with "Garage" without regard to case, so the row keeps "Upstairs".
    messages.QueueAnswer("garage");
    editor->cmdRename_Click();
    QCOMPARE(TextOf("Location", mine), QString("Upstairs"));

    Choose(*editor, "Upstairs");
    // The "No" answer to the confirmation leaves both rows of collection 1 in place. The question
    // text also reports how many items use the entry, here the one Coach row.
    messages.QueueAnswer("No");
    editor->cmdRemove_Click();
    QCOMPARE(CountIn("Location", 1), 2);
    QCOMPARE(messages.History().last().title, QString("Confirmation"));
    QVERIFY(messages.History().last().text.contains("1 item uses it"));

    messages.QueueAnswer("Yes");
    editor->cmdRemove_Click();
    // Collection 1 drops from 2 rows to 1, while collection 2 keeps its own "Loft".
    QCOMPARE(CountIn("Location", 1), 1);
    QCOMPARE(CountIn("Location", 2), 1);
    QCOMPARE(Shown(*editor), QStringList({"Garage"}));
    // The item keeps the key of the removed entry.
    QCOMPARE(App().Db().Scalar("SELECT Location FROM Items WHERE Title = 'Coach'").toInt(), mine);

    // With nothing chosen the buttons have nothing to act on.
    editor->findChild<QListWidget*>("lstEntries")->setCurrentItem(nullptr);
    QVERIFY(!editor->findChild<QPushButton*>("cmdRename")->isEnabled());
    QVERIFY(!editor->findChild<QPushButton*>("cmdRemove")->isEnabled());
    QVERIFY(messages.Errors().isEmpty());
}

QTEST_MAIN(TestListEditor)
#include "test_ui_list_editor.moc"
