/*
 * Tests ItemFormModel without a window: each test sets up a home and collection 15 through the
 * fixture, creates items, loads one with LoadItem, builds the page content with PopulateForm, and
 * then feeds it page events through FieldChanged before saving with Apply. The tests check the
 * content pairs the model hands to the page, the columns stored in Items, the messages left in
 * MessageService's history, and the ApplyStateChanged, ItemApplied and ItemSaved signals. Dialog
 * answers are queued before Apply, so the question is answered without a person. Section headers,
 * captions and hidden elements are checked on their own, without a loaded item.
 */
#include <QtTest>

#include <QSignalSpy>

#include "ItemFormFixture.h"
#include "TestHome.h"
#include "core/MessageService.h"
#include "display/ItemFormFields.h"
#include "display/ItemFormModel.h"

namespace {
// Finds the value paired with an element id in the content's pairs, in list order, so the first
// pair with that id wins.
QString ValueOf(const QList<QPair<QString, QString>>& pairs, const QString& id) {
    for (const auto& [key, value] : pairs) {
        if (key == id) {
            return value;
        }
    }
    // A marker no page value uses, so a missing pair fails the comparison visibly instead of
    // matching an empty value.
    return QStringLiteral("<missing>");
}

// Reads one column of one stored item as text, straight from the database, so that what the model
// saved is checked and not what it holds in memory.
QString Stored(const QString& column, qint32 id) {
    // Test-only: the column comes from the test's own constants.
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT %1 FROM Items WHERE ID = ?").arg(column), {id})
        .toString();
}

// The newest entry in the message history; the tests call it only after an action that should have
// shown a message.
const MessageService::Entry& LastMessage() {
    return MessageService::Instance().History().constLast();
}
}  // namespace

class TestItemFormModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillsFromTheItem();
    void summaryByCollectionType_data();
    void summaryByCollectionType();
    void presentValuation();
    void pageChangesGoIntoTheItem_data();
    void pageChangesGoIntoTheItem();
    void refusedValuesStopTheSave_data();
    void refusedValuesStopTheSave();
    void duplicateInventoryNumberAsks();
    void applyNotifiesAndFollowsDisplayFields();
    void sectionHeadersFollowApplyState();
    void labelsAndHiddenFields();
};

// The raw values go into the page unescaped, while the drop-down HTML escapes its option text.
void TestItemFormModel::fillsFromTheItem() {
    TestHome home;
    UseCollection();
    // A category in collection 15 with HTML in its text, and one in collection 16 that must not
    // reach this collection's drop-down.
    const qint32 gauge = AddLookup("Category", "<b>OO</b> & HO");
    AddLookup("Category", "Elsewhere", 16);
    const qint32 id = NewItem("<i>Duchess</i>", "N-1");
    // Sets the columns through SQL so the loaded item has a stored date, depth, units, category
    // and archived flag to show.
    App().Db().Execute(
        "UPDATE Items SET Category = ?, OriginalDate = '20050403', "
        "DimensionsDepth = 12.25, DimensionsUnits = 'I', Archived = 1 WHERE ID = ?",
        {gauge, id});
    ItemFormModel model;
    QVERIFY(model.LoadItem(id));
    // Loading leaves the item in edit mode, which FieldChanged and Apply rely on.
    QVERIFY(model.GetCurrentChattel()->IsEditing());
    const ItemFormContent c = model.PopulateForm();

    QCOMPARE(ValueOf(c.values, "f_title"), QString("<i>Duchess</i>"));
    // The stored 20050403 is shown day first, as 03/04/2005.
    QCOMPARE(ValueOf(c.values, "f_originaldate"), QString("03/04/2005"));
    QCOMPARE(ValueOf(c.values, "f_dimensionsdepth"), QString("12.25"));
    // Stored units 'I' are shown as the drop-down value "3".
    QCOMPARE(ValueOf(c.values, "f_dimensionsunits"), QString("3"));
    // The ownership drop-down holds the item's Category column as the id of the lookup row.
    QCOMPARE(ValueOf(c.values, "f_ownership"), QString::number(gauge));
    QCOMPARE(ValueOf(c.text, "titlerow"), QString("<i>Duchess</i>"));
    QCOMPARE(ValueOf(c.text, "i_owner"), QString("<b>OO</b> & HO"));
    // Genre is unset, so its text is the placeholder.
    QCOMPARE(ValueOf(c.text, "i_genre"), QString("(non selected)"));
    // The archived pair is shown as two ticks, exactly one of them checked.
    QVERIFY(c.checked.contains({"f_statusarchive", true}));
    QVERIFY(c.checked.contains({"f_statuslive", false}));

    // The drop-down holds this collection's rows only, escaped.
    const QString select = ValueOf(model.ListsContent().html, "dd_ownership");
    QVERIFY(
        select.startsWith("<select id=f_ownership class=bodytext><option class=bodytext "
                          "value=0>(non selected)</option>"));
    QVERIFY(select.contains(QString("<option id=f_ownership_%1 class=bodytext value=%1>"
                                    "&lt;b&gt;OO&lt;/b&gt; &amp; HO</option>")
                                .arg(gauge)));
    // Rows of other collections are filtered out of the list.
    QVERIFY(!select.contains("Elsewhere"));
}

// Each row sets the collection type, and with it which link table the summary counts and how the
// count is captioned.
void TestItemFormModel::summaryByCollectionType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("count");
    QTest::newRow("layouts") << 1 << "Items:"
                             << "2";
    QTest::newRow("spotting group") << 2 << "Spots:"
                                    << "1";
    QTest::newRow("spotting inventory") << 3 << "Spots:"
                                        << "3";
}

void TestItemFormModel::summaryByCollectionType() {
    QFETCH(int, type);
    TestHome home;
    UseCollection(type);
    const qint32 id = NewItem("Occasion");
    Connection& db = App().Db();
    // Two layout rows with the item as the layout, so the layouts type (1) counts 2.
    db.Execute("INSERT INTO LayoutItems (LayoutID, ItemID) VALUES (?, 90), (?, 91)", {id, id});
    // One spotting row with the item as SpottingID, counted by type 2.
    db.Execute("INSERT INTO SpottingItems (SpottingID, ItemID) VALUES (?, 90)", {id});
    // Three spotting rows with the item as ItemID, counted by type 3; each type therefore gets a
    // different count from the same data.
    db.Execute("INSERT INTO SpottingItems (SpottingID, ItemID) VALUES (80, ?), (81, ?), (82, ?)",
               {id, id, id});
    ItemFormModel model;
    QVERIFY(model.LoadItem(id));
    const ItemFormContent c = model.PopulateForm();
    QTEST(ValueOf(c.text, "i_valuationcaption"), "caption");
    QTEST(ValueOf(c.text, "i_valuations"), "count");
    // With a count summary, the valuation and current worth texts are a single blank.
    QCOMPARE(ValueOf(c.text, "i_valuation"), QString(" "));
    QCOMPARE(ValueOf(c.text, "i_currentworth"), QString(" "));
}

void TestItemFormModel::presentValuation() {
    TestHome home;
    UseCollection();
    const qint32 id = NewItem("Loco");
    ItemFormModel model;
    QVERIFY(model.LoadItem(id));
    // No valuation row yet gives the placeholder text.
    QCOMPARE(ValueOf(model.PopulateForm().text, "i_valuation"), QString("(no present valuation)"));

    // Two valuations: only the one marked present is shown, as a range from Amount to AmountUpper
    // because IsRange is 1; the count includes both rows.
    App().Db().Execute(
        "INSERT INTO ValuationHistory (ChattelID, ValuationPresent, Amount, "
        "AmountUpper, IsRange) VALUES (?, 0, 5, 0, 0), (?, 1, 1200, 1500.5, 1)",
        {id, id});
    const ItemFormContent c = model.PopulateForm();
    QCOMPARE(ValueOf(c.text, "i_valuation"), QString("£1,200.00-£1,500.50"));
    QCOMPARE(ValueOf(c.text, "i_valuations"), QString("2"));

    // The summary also shows what the cost schedule has left.
    QCOMPARE(ValueOf(c.text, "i_costbalance"), QString("(no costs)"));
    App().Db().Execute(
        "INSERT INTO CostSchedule (ChattelID, Budget, Actual) VALUES (?, 100, 30), "
        "(?, 50, 0), (?, 0, 200)",
        {id, id, id});
    // Budgets total 150 and actuals total 230, so the balance is -80, shown in brackets as
    // (£80.00).
    QCOMPARE(ValueOf(model.PopulateForm().text, "i_costbalance"), QString("(£80.00)"));
}

// Each row is one page event: the element, its value and tick state, and the Items column with the
// text it holds after the save.
void TestItemFormModel::pageChangesGoIntoTheItem_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    // Whether the value differs from the stored one: the item is archived.
    QTest::addColumn<bool>("changes");

    // Surrounding spaces are trimmed before storing.
    QTest::newRow("title") << "f_title"
                           << "  Mallard " << false << "Title"
                           << "Mallard" << true;
    QTest::newRow("depth") << "f_dimensionsdepth"
                           << " 7.5 " << false << "DimensionsDepth"
                           << "7.5" << true;
    // An empty depth is stored as 0.
    QTest::newRow("empty depth is 0") << "f_dimensionsdepth"
                                      << "" << false << "DimensionsDepth"
                                      << "0" << true;
    // A depth that does not read as a number leaves the stored 3 in place but still counts as a
    // change, so APPLY stays on.
    QTest::newRow("letters leave the depth") << "f_dimensionsdepth"
                                             << "12a" << false << "DimensionsDepth"
                                             << "3" << true;
    QTest::newRow("date") << "f_originaldate"
                          << "3/4/2005" << false << "OriginalDate"
                          << "20050403" << true;
    // A cleared date is stored as a single blank.
    QTest::newRow("cleared date is a blank") << "f_originaldate"
                                             << "  " << false << "OriginalDate"
                                             << " " << true;
    // The page sends the drop-down value "4", which is stored as 'E'.
    QTest::newRow("units") << "f_dimensionsunits"
                           << "4" << false << "DimensionsUnits"
                           << "E" << true;
    QTest::newRow("lookup") << "f_worktype"
                            << "9" << false << "Medium"
                            << "9" << true;
    // The item is already archived, so ticking archived again is no change and APPLY stays off.
    QTest::newRow("archived again") << "f_statusarchive"
                                    << "on" << true << "Archived"
                                    << "1" << false;
    // Ticking live clears Archived, which is a change.
    QTest::newRow("live") << "f_statuslive"
                          << "on" << true << "Archived"
                          << "0" << true;
    QTest::newRow("annual") << "f_originaldateannual"
                            << "on" << true << "OriginalDateAnnual"
                            << "1" << true;
    QTest::newRow("notes") << "f_chattelsaledetails"
                           << "sold " << false << "SaleDetails"
                           << "sold" << true;
}

// Starts from an archived item with depth 3 and date 19990101, which the rows compare against.
void TestItemFormModel::pageChangesGoIntoTheItem() {
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(bool, checked);
    QFETCH(QString, column);
    TestHome home;
    UseCollection();
    const qint32 id = NewItem("Loco");
    App().Db().Execute(
        "UPDATE Items SET DimensionsDepth = 3, OriginalDate = '19990101', "
        "Archived = 1 WHERE ID = ?",
        {id});
    ItemFormModel model;
    // The spy is attached before loading, so the last emission it records is the one caused by
    // FieldChanged.
    QSignalSpy state(&model, &ItemFormModel::ApplyStateChanged);
    QVERIFY(model.LoadItem(id));
    // PopulateForm comes before FieldChanged, as it would on a real page.
    model.PopulateForm();
    QFETCH(bool, changes);
    model.FieldChanged(element, value, checked);
    QCOMPARE(model.ApplyEnabled(), changes);
    QCOMPARE(state.constLast().first().toBool(), changes);
    // Only the value that read well is saved: the letters are refused below,
    // so save the item directly to see what it holds.
    model.GetCurrentChattel()->ApplyEdit();
    QTEST(Stored(column, id), "stored");
    // No row may raise an error while the value goes in.
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestItemFormModel::refusedValuesStopTheSave_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("depth") << "f_dimensionsdepth"
                           << "12a"
                           << "The Depth must be a numeric value. Save has been cancelled.";
    QTest::newRow("height") << "f_dimensionsheight"
                            << "tall"
                            << "The Height must be a numeric value. Save has been cancelled.";
    QTest::newRow("date") << "f_originaldate"
                          << "31/02/2005"
                          << "The Original Date is not a valid date. Save has been cancelled.";
}

// The title change rides along with the bad value, to show that the whole save is refused and not
// just one field.
void TestItemFormModel::refusedValuesStopTheSave() {
    QFETCH(QString, element);
    QFETCH(QString, value);
    TestHome home;
    UseCollection();
    const qint32 id = NewItem("Loco");
    ItemFormModel model;
    QSignalSpy saved(&model, &ItemFormModel::ItemSaved);
    QVERIFY(model.LoadItem(id));
    model.PopulateForm();
    model.FieldChanged("f_title", "Renamed", false);
    model.FieldChanged(element, value, false);
    // Apply fails, leaves the input error as the last message, keeps the old title, keeps APPLY on
    // and the item in edit mode, and emits no ItemSaved.
    QVERIFY(!model.Apply());
    QCOMPARE(LastMessage().title, QString("Input Error"));
    QTEST(LastMessage().text, "message");
    QCOMPARE(Stored("Title", id), QString("Loco"));
    QVERIFY(model.ApplyEnabled());
    QVERIFY(model.GetCurrentChattel()->IsEditing());
    QCOMPARE(saved.count(), 0);

    // Emptying the field lets the save through.
    model.FieldChanged(element, "", false);
    QVERIFY(model.Apply());
    QCOMPARE(Stored("Title", id), QString("Renamed"));
}

void TestItemFormModel::duplicateInventoryNumberAsks() {
    TestHome home;
    UseCollection();
    // The clashing number belongs to an item in collection 99, and the warning still appears, so
    // the check is not limited to collection 15.
    NewItem("Other", "INV-7", 99);
    const qint32 id = NewItem("Loco");
    ItemFormModel model;
    QSignalSpy state(&model, &ItemFormModel::ApplyStateChanged);
    QVERIFY(model.LoadItem(id));
    model.PopulateForm();
    model.FieldChanged("f_inventorynumber", "INV-7", false);

    // The queued No declines the warning: nothing is stored and APPLY stays on.
    MessageService::Instance().QueueAnswer("No");
    QVERIFY(!model.Apply());
    QCOMPARE(LastMessage().title, QString("Warning"));
    QCOMPARE(LastMessage().text,
             QString("The Inventory No is not unique. Continue to save this item?"));
    QVERIFY(model.ApplyEnabled());
    QCOMPARE(state.constLast().first().toBool(), true);
    QCOMPARE(Stored("InventoryNumber", id), QString(""));

    // A queued Yes saves the duplicate number and turns APPLY off.
    MessageService::Instance().QueueAnswer("Yes");
    QVERIFY(model.Apply());
    QCOMPARE(Stored("InventoryNumber", id), QString("INV-7"));
    QVERIFY(!model.ApplyEnabled());
    QCOMPARE(state.constLast().first().toBool(), false);
}

// Category is made a display field of collection 15 and AlarmCode its sub-title field, so changes
// to those fields set TitleOrGenreChanged.
void TestItemFormModel::applyNotifiesAndFollowsDisplayFields() {
    TestHome home;
    UseCollection();
    App().Db().Execute(
        "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) "
        "VALUES ('Category', 15, 0)");
    App().Db().Execute("UPDATE System SET SubTitleField = 'AlarmCode' WHERE CollectionID = 15");
    const qint32 id = NewItem("Loco");
    ItemFormModel model;
    QVERIFY(model.LoadItem(id));
    model.PopulateForm();

    QStringList heard;
    // The lambdas write into one list, so it records the order of the two signals and the flag as
    // it stands when ItemSaved arrives.
    connect(&model, &ItemFormModel::ItemApplied, &model,
            [&](bool archived) { heard << QString("applied %1").arg(archived); });
    connect(&model, &ItemFormModel::ItemSaved, &model,
            [&] { heard << QString("saved, rebuild %1").arg(model.TitleOrGenreChanged()); });

    // A field the item page does not show.
    model.FieldChanged("f_notes", "kept in the shed", false);
    // GeneralNotes is neither a display field nor the sub-title field, so the flag stays off.
    QVERIFY(!model.TitleOrGenreChanged());
    QVERIFY(model.Apply());
    // Shown fields: a display field, the sub-title field.
    model.FieldChanged("f_ownership", "4", false);
    model.FieldChanged("f_statusarchive", "on", true);
    QVERIFY(model.Apply());
    // AlarmCode is the sub-title field, so it sets the flag too.
    model.FieldChanged("f_alarmcode", "A1", false);
    QVERIFY(model.TitleOrGenreChanged());
    QVERIFY(model.Apply());
    // The flag is cleared after ItemSaved has been emitted, which is why the handler still reads 1
    // while this check reads false.
    QVERIFY(!model.TitleOrGenreChanged());

    // ItemApplied comes before ItemSaved on each save and carries the archived state; the third
    // save keeps the archived flag set by the second.
    QCOMPARE(heard, QStringList({"applied 0", "saved, rebuild 0", "applied 1", "saved, rebuild 1",
                                 "applied 1", "saved, rebuild 1"}));
    // After a save the item is still being edited, so further changes need no new LoadItem.
    QVERIFY(model.GetCurrentChattel()->IsEditing());
    QCOMPARE(Stored("GeneralNotes", id), QString("kept in the shed"));
}

// No item is loaded here: the headers depend only on the screen width class and the apply state.
void TestItemFormModel::sectionHeadersFollowApplyState() {
    TestHome home;
    UseCollection();
    App().ScreenWidthClass = 1024;
    ItemFormModel model;
    ItemFormContent c = model.SectionHeaders();
    // Four headers: summary, general, a second section with an APPLY link, and images.
    QCOMPARE(c.html.size(), 4);
    QCOMPARE(c.html.at(0).first, QString("section_summary"));
    QCOMPARE(c.html.at(0).second,
             QString("<TABLE width=616 height=28 bgcolor=#D8E4D6 style='border: 1 solid "
                     "black'><TR><TD width=100%><div class=bodytextbold>SUMMARY</div></TD>"
                     "</TR></TABLE>"));
    // With APPLY enabled, the general header splits 90/10 and gains the mainapply1 link.
    model.EnableApply(true);
    c = model.SectionHeaders();
    QCOMPARE(c.html.at(1).second,
             QString("<TABLE width=616 height=28 bgcolor=#D8E4D6 style='border: 1 solid "
                     "black'><TR><TD width=90%><div class=bodytextbold>GENERAL</div></TD>"
                     "<TD width=10%><div class=bodytextbold><a id=mainapply1 href='apply'>"
                     "APPLY</a></div></TD></TR></TABLE>"));
    QVERIFY(c.html.at(2).second.contains("mainapply2"));
    QCOMPARE(c.html.at(3).first, QString("section_images"));
    // The images header is narrower and never carries APPLY.
    QVERIFY(c.html.at(3).second.startsWith("<TABLE width=197 "));
    QVERIFY(!c.html.at(3).second.contains("APPLY"));
    App().ScreenWidthClass = 800;
    // Width class 800 gives 450 instead of 616.
    QVERIFY(model.SectionHeaders().html.at(0).second.startsWith("<TABLE width=450 "));
}

void TestItemFormModel::labelsAndHiddenFields() {
    TestHome home;
    // Type 3, which the valuation title and the hidden elements depend on.
    UseCollection(3);
    App().Db().Execute(
        "UPDATE Captions SET Caption = 'Class' WHERE CollectionID = 15 AND FieldName = 'Category'");
    // The caption set is reloaded so the changed Category caption is used.
    App().CaptionSet->LoadForCollection(15);
    const ItemFormContent c =
        ItemFormModel().CaptionContent({"l_scategory", "L_Title", "l_sgeneralnotes", "l_nothing"});
    // "l_scategory" resolves to the Category caption and gets a colon.
    QCOMPARE(ValueOf(c.text, "l_scategory"), QString("Class:"));
    // The id is matched without regard to case.
    QCOMPARE(ValueOf(c.text, "L_Title"), QString("Title:"));
    QCOMPARE(ValueOf(c.text, "l_sgeneralnotes"), QString("General Notes:"));
    // An id with no caption still gets the colon.
    QCOMPARE(ValueOf(c.text, "l_nothing"), QString(":"));
    // The valuation title is added to the caption content even though it was not asked for, and
    // follows the collection type.
    QCOMPARE(ValueOf(c.text, "i_valuationtitle"), QString("Spots"));

    // Each collection type has its own list of hidden elements, and type 4 hides none.
    QCOMPARE(ItemFormHiddenElements(3), QList<QString>({"f_dimensionsunits", "l_dimensionsunits"}));
    QVERIFY(ItemFormHiddenElements(2).contains("l_location"));
    QVERIFY(!ItemFormHiddenElements(2).contains("f_originaldateannual"));
    QCOMPARE(ItemFormHiddenElements(1),
             QList<QString>({"f_originaldateannual", "l_originaldateapprox"}));
    QVERIFY(ItemFormHiddenElements(4).isEmpty());
}

QTEST_GUILESS_MAIN(TestItemFormModel)
#include "test_item_form_model.moc"
