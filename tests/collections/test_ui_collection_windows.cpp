/*
 * Drives the collection windows as real widgets against a TestHome database: the add and edit
 * collection window, the caption editor, the new-item window and the getting-started guide. Child
 * widgets are found by object name. Each test checks both what the widgets show and what reaches
 * the tables. Prompts go through MessageService: answers are queued before the click that asks,
 * and the last History entry is checked afterwards. Windows that delete themselves on closing are
 * watched through QPointer and WaitUntil. AppEvents signals are caught with QSignalSpy to see what
 * the rest of the application is told.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include "DateInputCases.h"
#include "TestHome.h"
#include "Wait.h"
#include "collections/CCaptionSet.h"
#include "collections/CCollection.h"
#include "collections/frmCaptions.h"
#include "collections/frmCollection.h"
#include "collections/frmGettingStarted.h"
#include "collections/frmNewItem.h"
#include "collections/modCollections.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/DateText.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "records/CItem.h"

namespace {
// Inserts a collection row with a fixed DateAdded, then copies the captions for its type to the
// new ID. The window tests rely on those captions, for example "Gauge" shown for the Category
// field. LastInsertId is read straight after the insert, before any other statement runs on the
// connection.
qint32 AddCollection(const QString& name, int type) {
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Collections (CollectionName, CollectionType, DateAdded) VALUES (?, ?, "
        "'20240302')",
        {name, type});
    const qint32 id = static_cast<qint32>(db.LastInsertId());
    CopyCaptions(type, id);
    return id;
}

// Returns a single-value query as an int, for counts and ID lookups.
int Rows(const QString& sql, const QVariantList& params = {}) {
    return App().Db().Scalar(sql, params).toInt();
}

// Collects a combo box's texts in display order, so its contents and their order can be compared
// with one QStringList.
QStringList Entries(const QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        entries << box->itemText(i);
    }
    return entries;
}

// Looks a child up by object name; a missing name stops the whole run through qFatal instead of
// letting a null pointer reach the checks.
template <class T>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}

// Returns the first top-level row whose column 0 equals the field name, or nullptr when no row has
// it; captionEditorRowsBySection relies on the nullptr to show a field is absent.
QTreeWidgetItem* RowOf(QTreeWidget* list, const QString& field) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == field) {
            return list->topLevelItem(i);
        }
    }
    return nullptr;
}
}  // namespace

class TestCollectionWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addWindowByFunction_data();
    void addWindowByFunction();
    void addWindowSaveRules();
    void editWindowNameCheck();
    void captionEditor();
    void captionEditorRowsBySection();
    void newItemWindow();
    void newSpottingOccasion();
    void spottingDateAsTyped_data();
    void spottingDateAsTyped();
    void gettingStarted();
};

// The function column is passed to SetInventoryFunction, and the section column becomes the
// current collection type. In the last row, function 0 with section 2 gives the same window as
// function 2, so the window falls back to the section. Only the plain "Add Inventory" row offers
// every type and leaves the type combo enabled.
void TestCollectionWindows::addWindowByFunction_data() {
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("spotting group")
        << 2 << 0 << "Add Group"
        << "Spotting Group Details" << QStringList{"spotting group"} << true;
    QTest::newRow("model inventory")
        << 1 << 0 << "Add Model Inventory"
        << "Model Inventory Details" << QStringList{"model inventory"} << true;
    QTest::newRow("spotting inventory")
        << -1 << 0 << "Add Spotting Inventory"
        << "Spotting Inventory Details" << QStringList{"spotting inventory"} << true;
    QTest::newRow("inventory") << 5 << 0 << "Add Inventory"
                               << "Inventory Details"
                               << QStringList{"(none specified)", "general inventory",
                                              "model inventory", "spotting inventory"}
                               << false;
    QTest::newRow("follows the section")
        << 0 << 2 << "Add Group"
        << "Spotting Group Details" << QStringList{"spotting group"} << true;
}

void TestCollectionWindows::addWindowByFunction() {
    QFETCH(int, function);
    QFETCH(int, section);
    QFETCH(QString, title);
    QFETCH(QString, frame);
    QFETCH(QStringList, types);
    QFETCH(bool, fixed);
    TestHome home;
    App().CurrentCollectionType = section;
    frmCollection window;
    window.SetInventoryFunction(function);
    window.open();
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(Child<QGroupBox>(&window, "fraDetails")->title(), frame);
    auto* type = Child<QComboBox>(&window, "cmbInventoryType");
    QCOMPARE(Entries(type), types);
    QCOMPARE(type->isEnabled(), !fixed);
    QVERIFY(Child<QGroupBox>(&window, "fraOptions")->isVisible());
    QCOMPARE(Child<QPushButton>(&window, "cmdApply")->text(), QString("Save"));
    // A new collection's DateAdded is today's date written as yyyyMMdd.
    QCOMPARE(window.Collection()->DateAdded(), QDate::currentDate().toString("yyyyMMdd"));
}

// Save is enabled only when the name has non-blank text and a real type is chosen. When copying
// captions is selected, there must also be a collection of the chosen type to copy from. "Models"
// exists for model inventory, but nothing exists for general inventory, so Save is off for that
// type.
void TestCollectionWindows::addWindowSaveRules() {
    TestHome home;
    const qint32 models = AddCollection("Models", 4);
    AddCollection("Engines", 3);
    frmCollection window;
    window.open();
    auto* apply = Child<QPushButton>(&window, "cmdApply");
    auto* type = Child<QComboBox>(&window, "cmbInventoryType");
    auto* sources = Child<QComboBox>(&window, "cmbCollections");
    auto* name = Child<QLineEdit>(&window, "txtCollectionName");
    QVERIFY(!apply->isEnabled());
    name->setText("  ");
    type->setCurrentText("model inventory");
    QVERIFY(!apply->isEnabled());  // a name of blanks is no name
    name->setText("Bob's Models");
    QVERIFY(apply->isEnabled());
    QCOMPARE(Entries(sources), QStringList{"Models"});  // copies offered of the chosen type
    // Choosing model inventory fills the caption list with 19 rows.
    QVERIFY(Child<QTreeWidget>(&window, "lstCaptions")->topLevelItemCount() == 19);
    type->setCurrentText("general inventory");
    Child<QRadioButton>(&window, "optCopy")->setChecked(true);
    QVERIFY(!apply->isEnabled());  // nothing of that type to copy from
    type->setCurrentText("(none specified)");
    QVERIFY(!apply->isEnabled());
    type->setCurrentText("model inventory");
    QVERIFY(apply->isEnabled());

    // A path too long for the column is refused and the old one kept.
    window.SetImagePath("/pics/a.jpg");
    // The rejected path is 256 characters long ("/" plus 255 letters). A "Path Error" message is
    // shown, and the field keeps the previous path.
    window.SetImagePath("/" + QString(255, 'p'));
    QCOMPARE(Child<QLineEdit>(&window, "txtPath")->text(), QString("/pics/a.jpg"));
    QCOMPARE(MessageService::Instance().History().last().title, QString("Path Error"));

    // Copy chosen but no collection picked: saved without captions.
    sources->setCurrentIndex(-1);
    Child<QCheckBox>(&window, "chkReference")->setChecked(true);
    apply->click();
    QVERIFY(window.ChangesMade());
    QVERIFY(!window.isVisible());
    const qint32 id = window.Collection()->ID();
    QCOMPARE(App().Db().Scalar("SELECT CollectionName FROM Collections WHERE ID = ?", {id}),
             QVariant("Bob's Models"));
    QCOMPARE(App().Db().Scalar("SELECT ThumbPath FROM Collections WHERE ID = ?", {id}),
             QVariant("/pics/a.jpg"));
    QCOMPARE(Rows("SELECT COUNT(*) FROM Captions WHERE CollectionID = ?", {id}), 0);
    // Even with no captions copied, the save writes one System row for the new collection.
    QCOMPARE(Rows("SELECT COUNT(*) FROM System WHERE CollectionID = ?", {id}), 1);
    QVERIFY(id != models);
}

void TestCollectionWindows::editWindowNameCheck() {
    TestHome home;
    const qint32 id = AddCollection("Locos", 4);
    // The loaded collection is handed to the window, which takes ownership, before open() so the
    // window opens in edit mode.
    const auto open = [id](frmCollection& window) {
        auto c = std::make_unique<CCollection>();
        c->Load(id);
        window.SetCollection(std::move(c));
        window.open();
    };
    frmCollection caseOnly;
    open(caseOnly);
    QCOMPARE(caseOnly.windowTitle(), QString("Edit Inventory"));
    // In edit mode the type list drops "(none specified)" and lists the three types in this order.
    QCOMPARE(Entries(Child<QComboBox>(&caseOnly, "cmbInventoryType")),
             QStringList({"spotting inventory", "model inventory", "general inventory"}));
    // The only other collection named like this is the one being edited, yet a case-only change is
    // refused. The window stays open and reports no changes.
    Child<QLineEdit>(&caseOnly, "txtCollectionName")->setText("LOCOS");
    Child<QPushButton>(&caseOnly, "cmdApply")->click();
    QVERIFY(caseOnly.isVisible());
    QVERIFY(!caseOnly.ChangesMade());
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("Collection name already exists. Save cancelled."));

    frmCollection respaced;
    open(respaced);
    // The same name with extra spaces is trimmed back to "Locos" and saved, together with the type
    // change to 3.
    Child<QLineEdit>(&respaced, "txtCollectionName")->setText(" Locos  ");
    Child<QComboBox>(&respaced, "cmbInventoryType")->setCurrentText("spotting inventory");
    Child<QPushButton>(&respaced, "cmdApply")->click();
    QVERIFY(respaced.ChangesMade());
    QCOMPARE(Rows("SELECT CollectionType FROM Collections WHERE ID = ? AND CollectionName = "
                  "'Locos'",
                  {id}),
             3);

    // The layouts collection can be looked at, not saved.
    frmCollection layouts;
    auto c = std::make_unique<CCollection>();
    c->Load(CCollection::kLayoutsCollectionID);
    layouts.SetCollection(std::move(c));
    layouts.open();
    QCOMPARE(layouts.windowTitle(), QString("Edit Layout"));
    QVERIFY(!Child<QPushButton>(&layouts, "cmdApply")->isEnabled());
}

void TestCollectionWindows::captionEditor() {
    TestHome home;
    const qint32 current = AddCollection("Current", 4);
    const qint32 other = AddCollection("Other", 4);
    App().CurrentCollectionID = current;
    App().CurrentCollectionType = 4;
    MessageService& messages = MessageService::Instance();
    QSignalSpy chosen(&AppEvents::Instance(), &AppEvents::CollectionCaptionsChanged);

    // Another collection's captions: stored, but the main window is left alone.
    frmCaptions* editor = frmCaptions::ShowCaptionEditor(nullptr);
    QPointer<frmCaptions> guard(editor);
    QCOMPARE(editor->windowTitle(), QString("Captions"));
    auto* collections = Child<QComboBox>(editor, "cmbCollections");
    QCOMPARE(collections->currentText(), QString("Current"));
    collections->setCurrentText("Other");
    auto* list = Child<QTreeWidget>(editor, "lstCaptions");
    list->setCurrentItem(RowOf(list, "Category"));
    // The answer is queued before the edit click, because the click prompts for the new caption.
    // The apostrophe is stored as plain text, and FieldNameForCaption maps the caption back to its
    // field.
    messages.QueueAnswer("O'Gauge");
    Child<QPushButton>(editor, "cmdEdit")->click();
    QCOMPARE(RowOf(list, "Category")->text(3), QString("O'Gauge"));
    QCOMPARE(CCaptionSet::FieldNameForCaption(other, "O'Gauge"), QString("Category"));
    QCOMPARE(messages.History().last().title, QString("New Caption"));
    QCOMPARE(messages.History().last().text,
             QString("Please enter a new caption (max 50 characters)"));
    // Edits to a collection other than the current one do not set CaptionChanged. Closing
    // therefore sends no CollectionCaptionsChanged signal.
    QVERIFY(!editor->CaptionChanged());
    Child<QPushButton>(editor, "cmdClose")->click();
    QVERIFY(WaitUntil([&] { return guard.isNull(); }));
    QCOMPARE(chosen.count(), 0);

    // The current collection: a name another field has, in any case, is
    // refused; its own name re-cased is taken, and the main window follows.
    editor = frmCaptions::ShowCaptionEditor(nullptr);
    guard = editor;
    list = Child<QTreeWidget>(editor, "lstCaptions");
    list->setCurrentItem(RowOf(list, "Category"));
    // The answer is trimmed and compared with the other fields' captions regardless of case. It
    // matches one of them, so the row keeps "Gauge".
    messages.QueueAnswer("  lIVERY ");
    // Calling the click handler directly runs the same path as clicking the button.
    editor->cmdEdit_Click();
    QCOMPARE(messages.History().last().text,
             QString("Caption name already exists. Caption not updated."));
    QCOMPARE(RowOf(list, "Category")->text(3), QString("Gauge"));
    QVERIFY(!editor->CaptionChanged());
    // The field's own caption in another case is accepted. The list shows the text as typed,
    // trailing space included, while the stored caption is trimmed.
    messages.QueueAnswer("GAUGE ");
    editor->cmdEdit_Click();
    QCOMPARE(RowOf(list, "Category")->text(3), QString("GAUGE "));  // as typed
    QCOMPARE(CCaptionSet::FieldNameForCaption(current, "GAUGE"), QString("Category"));
    QVERIFY(editor->CaptionChanged());
    // Accepting with a change on the current collection emits CollectionCaptionsChanged once.
    // App().CaptionSet then returns the new caption.
    editor->accept();
    QVERIFY(WaitUntil([&] { return guard.isNull(); }));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(App().CaptionSet->Caption("Category"), QString("GAUGE"));
}

void TestCollectionWindows::captionEditorRowsBySection() {
    TestHome home;
    App().CurrentCollectionID = AddCollection("Outings", 2);
    App().CurrentCollectionType = 2;
    frmCaptions editor;
    editor.open();
    auto* list = Child<QTreeWidget>(&editor, "lstCaptions");
    // A type 2 collection lists 13 caption rows and has no Location row. Column 1 shows the field
    // name and column 2 the data type text.
    QCOMPARE(list->topLevelItemCount(), 13);
    QVERIFY(RowOf(list, "Location") == nullptr);
    QCOMPARE(RowOf(list, "Title")->text(1), QString("Title"));
    QCOMPARE(RowOf(list, "Title")->text(2), QString("Text (50 chars)"));
    // Typing into the collection list does nothing but move.
    auto* collections = Child<QComboBox>(&editor, "cmbCollections");
    const QString before = collections->currentText();
    QTest::keyClick(collections, Qt::Key_L);
    QCOMPARE(collections->currentText(), before);
}

void TestCollectionWindows::newItemWindow() {
    TestHome home;
    const qint32 id = AddCollection("Models", 4);
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = 4;
    App().Db().Execute(
        "INSERT INTO SubCategory (CollectionID, SubCategory) VALUES (?, 'Tank'), "
        "(?, 'Diesel'), (999, 'Elsewhere')",
        {id, id});
    QSignalSpy added(&AppEvents::Instance(), &AppEvents::ItemAdded);
    frmNewItem* window = frmNewItem::AddItem(nullptr);
    QPointer<frmNewItem> guard(window);
    QCOMPARE(window->windowTitle(), QString("New Item"));
    // The labels take their text from the collection's captions.
    QCOMPARE(Child<QLabel>(window, "lblTitle")->text(), QString("Model"));
    QCOMPARE(Child<QLabel>(window, "lblCategory")->text(), QString("Gauge"));
    auto* category = Child<QComboBox>(window, "cmbCategory");
    auto* sub = Child<QComboBox>(window, "cmbSubCategory");
    // With no categories defined, the combo holds only "(none defined)" and is disabled.
    // Subcategories are limited to this collection, so the row for 999 is left out, and they are
    // listed in alphabetical order.
    QCOMPARE(Entries(category), QStringList{"(none defined)"});
    QVERIFY(!category->isEnabled());
    QCOMPARE(Entries(sub), QStringList({"Diesel", "Tank"}));
    sub->setCurrentText("Tank");

    // A title of only blanks is refused. The window stays open and nothing is inserted.
    Child<QLineEdit>(window, "txtTitle")->setText("   ");
    Child<QPushButton>(window, "cmbOK")->click();
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("Please enter a valid title for the new item"));
    QVERIFY(window->isVisible());
    QCOMPARE(Rows("SELECT COUNT(*) FROM Items"), 0);

    Child<QLineEdit>(window, "txtTitle")->setText("Jinty 0-6-0T");
    Child<QPushButton>(window, "cmbOK")->click();
    // A valid title saves the item and closes the window, which then deletes itself. ItemAdded
    // carries the new item's ID.
    QVERIFY(WaitUntil([&] { return guard.isNull(); }));
    QCOMPARE(added.count(), 1);
    const qint32 item = added.first().first().toInt();
    auto rs = App().Db().OpenRecordset(
        "SELECT Title, Category, SubCategory, CollectionID, OriginalDate FROM Items WHERE ID = ?",
        {item});
    QCOMPARE(rs.Field(0).toString(), QString("Jinty 0-6-0T"));
    QCOMPARE(rs.Field(1).toInt(), 0);
    // SubCategory is stored as the ID of the chosen SubCategory row, not its text. Category stays
    // 0, and OriginalDate is a single blank.
    QCOMPARE(rs.Field(2).toInt(), Rows("SELECT ID FROM SubCategory WHERE SubCategory = 'Tank'"));
    QCOMPARE(rs.Field(3).toInt(), id);
    QCOMPARE(rs.Field(4).toString(), QString(" "));

    // Closing creates nothing.
    frmNewItem closed;
    closed.open();
    Child<QPushButton>(&closed, "cmdCancel")->click();
    QVERIFY(closed.Cancelled());
    QVERIFY(closed.NewItem() == nullptr);
}

void TestCollectionWindows::newSpottingOccasion() {
    TestHome home;
    const qint32 id = AddCollection("Outings", 2);
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = 2;
    frmNewItem window;
    window.open();
    // A type 2 collection gives inventory function 2, and the title box asks for a date.
    QCOMPARE(window.InventoryFunction(), 2);
    QCOMPARE(Child<QLabel>(&window, "lblTitle")->text(), QString("Date"));
    auto* input = Child<QLineEdit>(&window, "txtTitle");
    // 31 February does not exist, so it is refused with the date message. 03/03/2005 reads the
    // same in either day and month order, so it is stored as "20050303". The Title column gets a
    // single blank.
    input->setText("31/02/2005");
    window.cmbOK_Click();
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("Please enter a valid date for the new item"));
    input->setText("03/03/2005");
    window.cmbOK_Click();
    QVERIFY(!window.Cancelled());
    QCOMPARE(window.NewItem()->OriginalDate(), QString("20050303"));
    QCOMPARE(App().Db().Scalar("SELECT Title FROM Items WHERE ID = ?", {window.NewItem()->ID()}),
             QVariant(" "));
}

// The occasion's date under each locale, typed with the keyboard: the day
// offered is taken as it is, and two- and four-digit years are read in the
// user's order.
void TestCollectionWindows::spottingDateAsTyped_data() {
    AddDateInputRows(ToDateKey(QDate::currentDate()), "Please enter a valid date for the new item");
}

// Each row gives a locale, the typed text and the expected result. A null typed value keeps the
// prefilled date. An expected value of eight characters is the yyyyMMdd date that should be
// stored; anything else is the error text that should be shown, with no item made.
void TestCollectionWindows::spottingDateAsTyped() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TestHome home;
    // The default locale is set before the window is built, so the prefilled text uses FormatDate
    // under that locale.
    QLocale::setDefault(QLocale(locale));
    App().CurrentCollectionID = AddCollection("Outings", 2);
    App().CurrentCollectionType = 2;
    frmNewItem window;
    // Real mouse and key events reach the widgets only once the window is shown and active. Ctrl+A
    // then selects the prefilled date, so the typed text replaces it.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* input = Child<QLineEdit>(&window, "txtTitle");
    QCOMPARE(input->text(), FormatDate(QDate::currentDate()));
    if (!typed.isNull()) {
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, typed);
    }
    QTest::mouseClick(Child<QPushButton>(&window, "cmbOK"), Qt::LeftButton);
    if (stored.size() != 8) {
        QCOMPARE(MessageService::Instance().History().last().text, stored);
        QVERIFY(window.NewItem() == nullptr);
        return;
    }
    QVERIFY(window.NewItem() != nullptr);
    QCOMPARE(
        App().Db().Scalar("SELECT OriginalDate FROM Items WHERE ID = ?", {window.NewItem()->ID()}),
        QVariant(stored));
}

void TestCollectionWindows::gettingStarted() {
    TestHome home;
    const qint32 id = AddCollection("Models", 4);
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = 4;
    // The lookup task handler is cleared at the start, so no handler left over from elsewhere runs
    // during the first part.
    frmGettingStarted::SetLookupTaskHandler({});
    frmGettingStarted* guide = frmGettingStarted::DisplayGettingStarted(nullptr, false);
    QVERIFY(guide != nullptr);
    // The task texts are built from the collection's captions.
    QCOMPARE(guide->TaskText("Categories"), QString("Define Gauge for your collection"));
    QCOMPARE(guide->TaskText("Artist"),
             QString("Define Manufacturer (library) for your collection"));
    QVERIFY(!Child<QPushButton>(guide, "cmdCategories")->isEnabled());

    // The guide steps aside for a task and comes back after it.
    guide->RunTask("AddItem");
    QVERIFY(!guide->isVisible());
    auto* newItem = QApplication::activeModalWidget()
                        ? qobject_cast<frmNewItem*>(QApplication::activeModalWidget())
                        : nullptr;
    if (newItem == nullptr) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<frmNewItem*>(w); candidate && w->isVisible()) {
                newItem = candidate;
            }
        }
    }
    QVERIFY(newItem != nullptr);
    Child<QLineEdit>(newItem, "txtTitle")->setText("First");
    Child<QPushButton>(newItem, "cmbOK")->click();
    // Saving the new item brings the guide back into view.
    QVERIFY(WaitUntil([&] { return guide->isVisible(); }));
    // The spy and guard are set up only after the guide is back. Closing emits Finished once, and
    // the guide then deletes itself.
    QSignalSpy finished(guide, &frmGettingStarted::Finished);
    QPointer<frmGettingStarted> guard(guide);
    Child<QPushButton>(guide, "cmdClose")->click();
    QCOMPARE(finished.count(), 1);
    QVERIFY(WaitUntil([&] { return guard.isNull(); }));

    // Not offered once the collection has items, unless forced; lookup tasks
    // run through the handler the lookup editors register.
    QVERIFY(frmGettingStarted::DisplayGettingStarted(nullptr, false) == nullptr);
    QStringList asked;
    // The handler receives the task name and a completion callback. Calling done() at once returns
    // control to the guide, which stays visible.
    frmGettingStarted::SetLookupTaskHandler(
        [&asked](QWidget*, const QString& task, std::function<void()> done) {
            asked << task;
            done();
        });
    guide = frmGettingStarted::DisplayGettingStarted(nullptr, true);
    QVERIFY(Child<QPushButton>(guide, "cmdLocation")->isEnabled());
    Child<QPushButton>(guide, "cmdLocation")->click();
    QCOMPARE(asked, QStringList{"Location"});
    QVERIFY(guide->isVisible());
    guide->close();
    // The handler captures the local list by reference, so it is cleared before the list goes out
    // of scope.
    frmGettingStarted::SetLookupTaskHandler({});
}

QTEST_MAIN(TestCollectionWindows)
#include "test_ui_collection_windows.moc"
