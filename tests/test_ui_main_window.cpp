/*
 * Tests frmMain on its own, without the startup sequence. Each test builds a TestHome and a bare
 * window, and FakeEditor stands in for the item form so the save question can be answered through
 * MessageService's queued answers. UrlCatcher takes the file and mailto links that would otherwise
 * open in desktop programs. The tests cover the command table, the save question's four outcomes,
 * clicks ignored while loading or busy, section switching, sorting and menu states, help and
 * links, pages, the order-by list, collection sections and the getting-started guide.
 * MakeCollection writes collection 20 of type 4 with numbered items and sets the current
 * collection and filter.
 */
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QPushButton>

#include "PagesMenuSteps.h"
#include "TestHome.h"
#include "Wait.h"
#include "collections/ItemCommands.h"
#include "collections/frmGettingStarted.h"
#include "collections/modCollections.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "collections/ItemNavigator.h"
#include "ui/frmMain.h"
#include "widgets/CurrentItemEditor.h"

namespace {
// Stands in for the item form: one item with or without unsaved changes.
class FakeEditor : public CurrentItemEditor {
public:
    bool HasCurrentItem() const override { return true; }
    // changed starts true, so a fresh editor always has unsaved changes to ask about.
    bool CurrentItemChanged() const override { return changed; }
    QString CurrentItemTitle() const override { return "Mallard"; }
    // Every call is counted. changed is cleared only when saveWorks is true, and saveWorks is
    // returned, so a failed save leaves the changes in place.
    bool SaveCurrentItem() override {
        ++saves;
        if (saveWorks) {
            changed = false;
        }
        return saveWorks;
    }
    // Cancelling always clears changed and counts the call.
    void CancelCurrentItemChanges() override {
        changed = false;
        ++cancels;
    }
    void RestartEditing() override { ++restarts; }
    bool changed = true;
    bool saveWorks = true;
    int saves = 0, cancels = 0, restarts = 0;
};

// Catches what would otherwise open in the desktop's own programs.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to the catcher, in arrival order.
    QList<QUrl> urls;
public Q_SLOTS:
    // The slot is registered by the name "open" with QDesktopServices::setUrlHandler, which
    // invokes it with the QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

// Object names of the window's command actions. Each one must exist as a QAction child of frmMain.
const QStringList kCommandTable = {"mnuClose",
                                   "mnuPrint",
                                   "btnPrint",
                                   "mnuSearchandReport",
                                   "mnuToolsSearch",
                                   "btnSearch",
                                   "mnuTextSearch",
                                   "btnTextualSearch",
                                   "mnuFileExit",
                                   "mnuFileNewItem",
                                   "btnAdd",
                                   "mnuFileDeleteItem",
                                   "mnuHelpAbout",
                                   "mnuHelpHomepage",
                                   "mnuMultiAddPhotograph",
                                   "mnuMultiAddDocument",
                                   "mnuMultiAddVideoClip",
                                   "mnuMultiAddVoiceRecording",
                                   "mnuConfigureCategories",
                                   "mnuConfigureSubCategories",
                                   "mnuConfigureMedium",
                                   "mnuConfigureLocations",
                                   "mnuConfigureArtistLibrary",
                                   "mnuConfigureCollections",
                                   "btnCollections",
                                   "mnuConfigureFilter",
                                   "btnFilter",
                                   "mnuPrefItemScroller",
                                   "mnuPrefCaptions",
                                   "mnuContents",
                                   "btnHelp",
                                   "mnuGettingStarted",
                                   "btnApply",
                                   "btnAZ",
                                   "btnZA"};
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyToolIsNamedAndNothingPretends();
    void saveQuestion_data();
    void saveQuestion();
    void clicksIgnoredWhileLoadingOrBusy();
    void askingCommandStopsOnCancel();
    void sectionsSwitchOnceAndRespectCancel();
    void sortButtonsAndMenuStates();
    void helpAndLinksOpenThroughTheDesktop();
    void pagesInNavigatorAndMenu();
    void orderByListFollowsCaptions();
    void collectionSections();
    void openingACollectionFollowsIt();
    void guideWaitsForTheMakerLibrary();
};

void TestMainWindow::everyToolIsNamedAndNothingPretends() {
    TestHome home;
    frmMain main;
    for (const QString& name : kCommandTable) {
        QAction* action = main.findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        // Any command the command table reports as not implemented must stay disabled even after
        // both enabling passes have run.
        if (!main.Commands().IsImplemented(name)) {
            main.EnableMenus();
            main.EnableNoItemsMenus();
            QVERIFY2(!action->isEnabled(), qPrintable(name));
        }
    }
}

// answer is the queued reply, saveWorks decides whether the save succeeds, result is the expected
// return value and stillChanged is the editor's state afterwards. For example, "failed save
// cancels" answers Yes, the save fails, so the result is Cancel and the changes remain.
void TestMainWindow::saveQuestion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("stillChanged");
    QTest::newRow("yes saves") << "Yes" << true << "Yes" << false;
    QTest::newRow("failed save cancels") << "Yes" << false << "Cancel" << true;
    QTest::newRow("no discards") << "No" << true << "No" << false;
    QTest::newRow("cancel keeps changes") << "Cancel" << true << "Cancel" << true;
}

void TestMainWindow::saveQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, saveWorks);
    QFETCH(QString, result);
    QFETCH(bool, stillChanged);
    TestHome home;
    frmMain main;
    FakeEditor editor;
    editor.saveWorks = saveWorks;
    main.SetItemEditor(&editor);
    // The queued answer is used by the next question, which is the one CheckIfItemNeedsSaved asks.
    MessageService::Instance().QueueAnswer(answer);
    QCOMPARE(main.CheckIfItemNeedsSaved(), result);
    const auto& asked = MessageService::Instance().History().last();
    QCOMPARE(asked.title, QString("Warning"));
    QCOMPARE(asked.text, QString("Do you want to save changes to item 'Mallard'?"));
    QCOMPARE(editor.changed, stillChanged);
    // RestartEditing runs exactly once unless the outcome is Cancel.
    QCOMPARE(editor.restarts, result == "Cancel" ? 0 : 1);
    // Nothing changed: no question at all.
    editor.changed = false;
    // The history size is taken before the call, to prove that no further question gets recorded.
    const int asked_before = MessageService::Instance().History().size();
    QCOMPARE(main.CheckIfItemNeedsSaved(), QString("No"));
    QCOMPARE(MessageService::Instance().History().size(), asked_before);
}

void TestMainWindow::clicksIgnoredWhileLoadingOrBusy() {
    TestHome home;
    frmMain main;
    main.show();
    // Each flag is set in turn and reset before the next. While either is set, both the command
    // and the section click must do nothing: no splash and no section chosen (-1).
    for (bool* flag : {&App().IsLoading, &App().IsBusy}) {
        *flag = true;
        main.Dispatch("mnuHelpAbout");
        main.SectionClicked(frmMain::Diary);
        QVERIFY(main.findChild<QDialog*>("frmSplash") == nullptr);
        QCOMPARE(main.CurrentSection(), -1);
        *flag = false;
    }
    // With both flags clear, About opens frmSplash and leaves IsBusy false afterwards.
    main.Dispatch("mnuHelpAbout");
    QVERIFY(main.findChild<QDialog*>("frmSplash") != nullptr);
    QVERIFY(!App().IsBusy);
}

void TestMainWindow::askingCommandStopsOnCancel() {
    TestHome home;
    frmMain main;
    main.show();
    FakeEditor editor;
    main.SetItemEditor(&editor);
    // Cancel to the save question on exit keeps the window visible, the changes unsaved and the
    // database open.
    MessageService::Instance().QueueAnswer("Cancel");
    main.Dispatch("mnuFileExit");
    QVERIFY(main.isVisible());
    QVERIFY(editor.changed);
    QVERIFY(App().HasDb());
    QVERIFY(!App().IsBusy);
}

void TestMainWindow::sectionsSwitchOnceAndRespectCancel() {
    TestHome home;
    frmMain main;
    main.show();
    FakeEditor editor;
    main.SetItemEditor(&editor);
    // No unsaved changes, so the first switch asks nothing.
    editor.changed = false;
    main.SectionClicked(frmMain::Diary);
    QCOMPARE(main.CurrentSection(), int(frmMain::Diary));
    QCOMPARE(main.CurrentView(), frmMain::DiaryView);
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Diary"));
    // The same button again: nothing, not even the save question.
    editor.changed = true;
    main.SectionClicked(frmMain::Diary);
    QVERIFY(MessageService::Instance().History().isEmpty());
    // Cancel keeps the section and the changes.
    MessageService::Instance().QueueAnswer("Cancel");
    // Answering Cancel keeps Diary as the section and leaves cmdButton4 unchecked, even though it
    // was clicked.
    QTest::mouseClick(main.findChild<QPushButton*>("cmdButton4"), Qt::LeftButton);
    QCOMPARE(main.CurrentSection(), int(frmMain::Diary));
    QVERIFY(!main.findChild<QPushButton*>("cmdButton4")->isChecked());
    QVERIFY(editor.changed);
    // No discards the changes and lets the switch go through.
    MessageService::Instance().QueueAnswer("No");
    main.SectionClicked(frmMain::Contacts);
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Contacts"));
    QCOMPARE(main.CurrentView(), frmMain::ContactsView);
}

void TestMainWindow::sortButtonsAndMenuStates() {
    TestHome home;
    frmMain main;
    QAction* az = main.findChild<QAction*>("btnAZ");
    QAction* za = main.findChild<QAction*>("btnZA");
    // Collection 20 of type 0 has no items yet.
    App().CurrentCollectionType = 0;
    App().CurrentCollectionID = 20;
    main.EnableMenus();
    // EnableMenus works out NoItems from the database; with no items the Pages menu stays off.
    QVERIFY(App().NoItems);
    QVERIFY(!main.findChild<QAction*>("mnuPages")->isEnabled());
    // Z-A sets a descending sort and leaves only btnZA checked.
    main.Dispatch("btnZA");
    QCOMPARE(App().SortDirection, QString("DESC"));
    QVERIFY(za->isChecked() && !az->isChecked());
    az->setChecked(true);  // whatever the toolbar shows, a refresh restores the state
    main.EnableMenus();
    QVERIFY(za->isChecked() && !az->isChecked());
    // DisableMenus turns off every menu, Help included.
    main.DisableMenus();
    QVERIFY(!main.findChild<QAction*>("mnuHelp")->isEnabled());
    // Once an item exists, the next EnableMenus clears NoItems and turns Pages and Help back on.
    App().Db().Execute("INSERT INTO Items (CollectionID, Title) VALUES (20, 'First')");
    main.EnableMenus();
    QVERIFY(!App().NoItems);
    QVERIFY(main.findChild<QAction*>("mnuPages")->isEnabled());
    QVERIFY(main.findChild<QAction*>("mnuHelp")->isEnabled());
}

void TestMainWindow::helpAndLinksOpenThroughTheDesktop() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    UrlCatcher catcher;
    // The handlers are registered before the window exists, so every file and mail URL it opens
    // reaches the catcher.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    frmMain main;
    main.show();
    main.Dispatch("btnHelp");
    // btnHelp opens the help file as a local file URL.
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first(), QUrl::fromLocalFile(frmMain::HelpFilePath()));
    main.SectionClicked(frmMain::Help);
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(main.CurrentSection(), -1);  // Help leaves the section as it was
    main.EmailClicked("driver@example.org");
    QCOMPARE(catcher.urls.last(), QUrl("mailto:driver@example.org"));
    // A web link is shown inside the window's own WWW section with that address, not handed to the
    // desktop.
    main.WebSiteClicked("file:///nowhere/links.html");
    QCOMPARE(main.CurrentSection(), int(frmMain::WWW));
    QCOMPARE(main.CurrentView(), frmMain::WebLinksView);
    QCOMPARE(main.WebLinksAddress(), QString("file:///nowhere/links.html"));
    // The handlers are removed so that later tests open URLs normally.
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("mailto");
}

namespace {
void MakeCollection(int items) {
    Connection& db = App().Db();
    // NoItems 25 in the System row sets the page size: 30 items give pages of 25 and 5. No
    // Collections row is written here.
    db.Execute("INSERT INTO System (CollectionID, NoItems) VALUES (20, 25)");
    db.Execute(
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT 20, FieldName, Caption FROM Captions WHERE CollectionID = 4");
    for (int i = 1; i <= items; ++i) {
        // Titles are zero-padded to three digits, so "Loco 026" sorts after "Loco 025" as text.
        db.Execute("INSERT INTO Items (CollectionID, Title) VALUES (20, ?)",
                   {QString("Loco %1").arg(i, 3, 10, QChar('0'))});
    }
    App().CurrentCollectionID = 20;
    App().CurrentCollectionType = 4;
    App().CurrentFilter = std::make_unique<CFilter>();
}
}  // namespace

void TestMainWindow::pagesInNavigatorAndMenu() {
    TestHome home;
    MakeCollection(30);
    frmMain main;
    main.show();
    main.ChangeToMainMode();
    // Each key holds the first and last item number of a page in six digits: items 1–25, then
    // 26–30.
    const QStringList keys = {"P000001000025", "P000026000030"};
    QCOMPARE(main.Navigator()->Keys(), keys);
    QCOMPARE(main.Navigator()->SelectedKey(), keys[0]);
    QCOMPARE(main.OpenPageContent().Entries.size(), 25);
    QVERIFY(PageEntry(main, keys[1]) != nullptr);
    QVERIFY(main.findChild<QAction*>("mnuPages")->isEnabled());
    // The Pages menu and the tree both go through the save question.
    FakeEditor editor;
    main.SetItemEditor(&editor);
    // Cancel keeps the first page of 25. No then moves to the second page of 5, which starts with
    // Loco 026.
    MessageService::Instance().QueueAnswer("Cancel");
    main.findChild<QAction*>(keys[1])->trigger();
    QCOMPARE(main.OpenPageContent().Entries.size(), 25);
    MessageService::Instance().QueueAnswer("No");
    main.findChild<QAction*>(keys[1])->trigger();
    QCOMPARE(main.OpenPageContent().Entries.size(), 5);
    QCOMPARE(main.OpenPageContent().Entries.first().Caption, QString("Loco 026"));
    QCOMPARE(main.Navigator()->SelectedKey(), keys[1]);
    // Z-A rebuilds the list from the top, last title first.
    main.Dispatch("btnZA");
    QCOMPARE(main.OpenPageContent().Entries.first().Caption, QString("Loco 030"));
    QCOMPARE(main.Navigator()->SelectedKey(), keys[0]);
}

void TestMainWindow::orderByListFollowsCaptions() {
    TestHome home;
    MakeCollection(3);
    App().Db().Execute(
        "UPDATE Captions SET Caption = 'Running No' WHERE CollectionID = 20 AND "
        "FieldName = 'InventoryNumber'");
    // Running numbers C, A and B make Loco 002 first when the list is ordered by them.
    App().Db().Execute(
        "UPDATE Items SET InventoryNumber = CASE Title WHEN 'Loco 001' THEN 'C' "
        "WHEN 'Loco 002' THEN 'A' ELSE 'B' END");
    frmMain main;
    main.show();
    main.FillOrderBy();
    auto* combo = main.findChild<QComboBox*>("cmbOrderBy");
    QCOMPARE(combo->count(), 15);  // the fourteen fields and the order of entry
    const int index = combo->findText("Running No");
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
    // choice would emit it.
    Q_EMIT combo->activated(index);
    QCOMPARE(App().CurrentFilter->OrderBy(), int(CFilter::InventoryNumber));
    QCOMPARE(main.OpenPageContent().Entries.first().Caption, QString("Loco 002"));
}

void TestMainWindow::collectionSections() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    frmMain main;
    main.show();
    // Inventory shows the collections view and renames the configure command for that section.
    main.SectionClicked(frmMain::Inventory);
    QCOMPARE(main.CurrentView(), frmMain::CollectionsView);
    QCOMPARE(main.findChild<QAction*>("mnuConfigureCollections")->text(),
             QString("Configure Inventories..."));
    QVERIFY(main.CollectionsPage() != nullptr);
    // Spotting makes collection type 2 current and renames the toolbar button to match.
    main.SectionClicked(frmMain::Spotting);
    QCOMPARE(App().CurrentCollectionType, 2);
    QCOMPARE(main.findChild<QAction*>("btnCollections")->text(),
             QString("Configure Spotting Groups"));
    // Layouts opens its one collection straight away.
    main.SectionClicked(frmMain::Layouts);
    QCOMPARE(App().CurrentCollectionID, 14);
    QCOMPARE(main.CurrentView(), frmMain::DetailsView);
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Layouts"));
    // In Layouts the Collections button is off and Add is on. With no items yet, Delete is off.
    QVERIFY(!main.findChild<QAction*>("btnCollections")->isEnabled());
    QVERIFY(main.findChild<QAction*>("btnAdd")->isEnabled());
    QVERIFY(App().NoItems);
    QVERIFY(!main.findChild<QAction*>("mnuFileDeleteItem")->isEnabled());
}

void TestMainWindow::openingACollectionFollowsIt() {
    TestHome home;
    MakeCollection(0);
    App().Db().Execute(
        "INSERT INTO Collections (ID, CollectionName, CollectionType) VALUES (20, 'Big Four', 4)");
    frmMain main;
    main.show();
    OpenCollection(20);
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Inventories [Big Four]"));
    QCOMPARE(main.CurrentView(), frmMain::DetailsView);
    QCOMPARE(main.findChild<QAction*>("mnuConfigureCategories")->text(), QString("Gauge..."));
    QCOMPARE(main.findChild<QAction*>("mnuConfigureArtistLibrary")->text(),
             QString("Manufacturer (Library)..."));
    // An empty collection offers the guide.
    QVERIFY(WaitUntil([&] { return main.findChild<QDialog*>("frmGettingStarted") != nullptr; }));
    // The guide is deleted so the test can go on with the window alone.
    delete main.findChild<QDialog*>("frmGettingStarted");
    QVERIFY(App().NoItems);

    // The first item is added: the item commands come on and its page opens.
    auto item = CreateNewItem(20, 4, "Mallard", QDate(), 0, 0);
    Q_EMIT AppEvents::Instance().ItemAdded(item->ID());
    QVERIFY(!App().NoItems);
    QVERIFY(main.findChild<QAction*>("mnuPages")->isEnabled());
    QCOMPARE(main.OpenPageContent().Entries.size(), 1);

    // A caption edit follows through to the menus and the order-by list.
    App().Db().Execute(
        "UPDATE Captions SET Caption = 'Scale' WHERE CollectionID = 20 AND "
        "FieldName = 'Category'");
    // ChooseCollection(true) rereads the captions, so the renamed Category reaches the configure
    // menu and the order-by list.
    ChooseCollection(true);
    QCOMPARE(main.findChild<QAction*>("mnuConfigureCategories")->text(), QString("Scale..."));
    QVERIFY(main.findChild<QComboBox*>("cmbOrderBy")->findText("Scale") >= 0);
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Inventories[Big Four]"));
}

void TestMainWindow::guideWaitsForTheMakerLibrary() {
    TestHome home;
    MakeCollection(0);
    frmMain main;
    main.show();
    frmGettingStarted* guide = frmGettingStarted::DisplayGettingStarted(&main, true);
    // The guard keeps the wait from touching the guide if it is destroyed.
    QPointer<frmGettingStarted> guard(guide);
    // The Artist task opens the maker library and hides the guide. The guide must show again once
    // the library closes.
    guide->RunTask("Artist");
    auto* library = main.findChild<QDialog*>("frmArtistLibrary");
    QVERIFY(library && library->isVisible());
    QVERIFY(!guide->isVisible());
    library->close();
    QVERIFY(WaitUntil([&] { return guard && guide->isVisible(); }));
}

QTEST_MAIN(TestMainWindow)
#include "test_ui_main_window.moc"
