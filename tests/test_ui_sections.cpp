#include <QtTest>

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "MainWindowSteps.h"
#include "TestHome.h"
#include "collections/ItemNavigator.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "widgets/CommandTable.h"
#include "widgets/Section.h"

// A view of the main window belongs to its subsystem; the window hosts it,
// asks it before the user moves on, and carries out what it asks for.
namespace {
class FakeSection : public Section {
    Q_OBJECT
public:
    QWidget* View(QWidget* parent) override {
        ++made;
        auto* view = new QLabel(QStringLiteral("fake"), parent);
        view->setObjectName(QStringLiteral("fakeView"));
        return view;
    }
    void RegisterCommands(CommandTable& commands) override {
        registered = commands.Has(QStringLiteral("mnuHelpAbout"));
    }
    void Entered() override { log << "entered"; }
    void Left() override { log << "left"; }
    bool MayLeave() override {
        log << "asked";
        return mayLeave;
    }
    // The signals are the section's own to send.
    template <class... Args, class... Values>
    void Send(void (Section::*signal)(Args...), Values... values) {
        Q_EMIT(this->*signal)(values...);
    }

    int made = 0;
    bool registered = false;
    bool mayLeave = true;
    QStringList log;
};

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

int SaveQuestions() {
    int count = 0;
    for (const auto& entry : MessageService::Instance().History()) {
        count += entry.text.startsWith("Do you want to save changes") ? 1 : 0;
    }
    return count;
}
}  // namespace

class TestSections : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        App().CurrentFilter = std::make_unique<CFilter>();
        App().UseHTMLDisplay = false;
    }
    void hostedViewIsMadeOnceAndAsked();
    void notYetViewsSaySo_data();
    void notYetViewsSaySo();
    void requestsReachTheShell();
    void journeyLeavingAnEditedItem();
    void standardKeysReachTheirTools();
};

// The view is made when first shown and kept; the section hears when it is
// entered and left, and its refusal keeps the user there, closing included.
void TestSections::hostedViewIsMadeOnceAndAsked() {
    TestHome home;
    frmMain main;
    ShowMain(main);
    auto* fake = new FakeSection;
    main.AddSection(frmMain::DiaryView, fake);
    QVERIFY(fake->registered);
    QCOMPARE(fake->made, 0);
    QVERIFY(!main.findChild<QWidget*>("uscDiary1"));  // the section it replaced is gone

    ClickSection(main, frmMain::Diary);
    QCOMPARE(main.CurrentView(), frmMain::DiaryView);
    QCOMPARE(fake->made, 1);
    QVERIFY(main.findChild<QWidget*>("fakeView")->isVisible());
    QCOMPARE(fake->log, QStringList{"entered"});

    fake->mayLeave = false;
    ClickSection(main, frmMain::Contacts);
    QCOMPARE(main.CurrentView(), frmMain::DiaryView);
    QCOMPARE(main.CurrentSection(), int(frmMain::Diary));
    QVERIFY(!main.findChild<QPushButton*>("cmdButton4")->isChecked());
    main.findChild<QAction*>("mnuFileExit")->trigger();
    QVERIFY(main.isVisible());
    QCOMPARE(fake->log, (QStringList{"entered", "asked", "asked"}));

    fake->mayLeave = true;
    fake->log.clear();
    ClickSection(main, frmMain::Contacts);
    QCOMPARE(main.CurrentView(), frmMain::ContactsView);
    ClickSection(main, frmMain::Diary);
    QCOMPARE(fake->made, 1);
    QCOMPARE(fake->log, (QStringList{"asked", "left", "entered"}));
    fake->log.clear();
    main.findChild<QAction*>("mnuFileExit")->trigger();
    QVERIFY(!main.isVisible());
    QCOMPARE(fake->log, (QStringList{"asked", "left"}));
}

void TestSections::notYetViewsSaySo_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("diary") << int(frmMain::Diary) << "uscDiary1"
                           << "The diary is not available in this version of Gaugemark yet. Your "
                              "reminders are kept safe and are counted on the home page.";
}

// Made only when the user goes there; they say what is missing and offer no
// tool of a collection.
void TestSections::notYetViewsSaySo() {
    QFETCH(int, section);
    QFETCH(QString, name);
    QFETCH(QString, text);
    TestHome home;
    frmMain main;
    ShowMain(main);
    QVERIFY(!main.findChild<QWidget*>(name));
    ClickSection(main, section);
    QWidget* view = main.findChild<QWidget*>(name);
    QVERIFY(view && view->isVisible());
    QStringList texts;
    for (QLabel* label : view->findChildren<QLabel*>()) {
        texts << label->text();
    }
    QVERIFY2(texts.contains(text), qPrintable(texts.join('|')));
    QVERIFY(!main.findChild<QAction*>("btnAdd")->isEnabled());
}

// Addresses go to the web links view or the desktop's mail program, titles
// and progress to the frame, and a named tool runs as its menu entry would:
// not at all while it is off.
void TestSections::requestsReachTheShell() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    frmMain main;
    ShowMain(main);
    auto* fake = new FakeSection;
    main.AddSection(frmMain::ContactsView, fake);
    ClickSection(main, frmMain::Contacts);

    fake->Send(&Section::TitleChanged, QStringLiteral("Gaugemark - Contacts (3)"));
    QCOMPARE(main.windowTitle(), QString("Gaugemark - Contacts (3)"));
    fake->Send(&Section::StatusChanged, QStringLiteral("Reading 3 of 9"));
    QCOMPARE(main.statusBar()->currentMessage(), QString("Reading 3 of 9"));
    fake->Send(&Section::EmailAddressChosen, QStringLiteral("guard@example.org"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl("mailto:guard@example.org")});
    fake->Send(&Section::ToolChosen, QStringLiteral("btnAdd"));  // off outside a collection
    QVERIFY(!Shown("frmNewItem"));
    fake->Send(&Section::ToolChosen, QStringLiteral("mnuHelpAbout"));
    QVERIFY(WaitUntil([] { return Shown("frmSplash") != nullptr; }));
    Shown("frmSplash")->reject();

    fake->mayLeave = false;
    fake->Send(&Section::WebAddressChosen, QStringLiteral("file:///nowhere/links.html"));
    QCOMPARE(main.CurrentView(), frmMain::ContactsView);
    fake->mayLeave = true;
    fake->Send(&Section::WebAddressChosen, QStringLiteral("file:///nowhere/links.html"));
    QCOMPARE(main.CurrentView(), frmMain::WebLinksView);
    QCOMPARE(main.CurrentSection(), int(frmMain::WWW));
    QCOMPARE(main.WebLinksAddress(), QString("file:///nowhere/links.html"));
    QVERIFY(fake->log.endsWith("left"));
    QDesktopServices::unsetUrlHandler("mailto");
}

// An edited item left through a section button asks first and stays on
// Cancel; an item chosen in another view opens in its collection, on its
// page, in the form.
void TestSections::journeyLeavingAnEditedItem() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    QList<std::pair<QString, QString>> items;
    for (int i = 1; i <= 30; ++i) {
        items.append({QString("Loco %1").arg(i, 3, 10, QChar('0')), QString("N%1").arg(i)});
    }
    MakeInventory(21, "Regions", items);
    MakeInventory(22, "Wagons", {{"Brake van", "W1"}});
    frmMain main;
    ShowMain(main);
    auto* fake = new FakeSection;
    main.AddSection(frmMain::DiaryView, fake);
    uscItemForm* form = OpenWithItem(main, frmMain::Inventory, 22);
    QVERIFY(form);
    QVERIFY(TypeInto(form->ItemWB(), uscItemForm::kDetailFrame, "f_title", "Guard's van"));
    QVERIFY(WaitUntil([&] { return main.findChild<QAction*>("btnApply")->isEnabled(); }));

    MessageService::Instance().QueueAnswer("Cancel");
    ClickSection(main, frmMain::Diary);
    QCOMPARE(SaveQuestions(), 1);
    QCOMPARE(main.CurrentView(), frmMain::DetailsView);
    QCOMPARE(fake->made, 0);
    MessageService::Instance().QueueAnswer("No");
    ClickSection(main, frmMain::Diary);
    QCOMPARE(SaveQuestions(), 2);
    QCOMPARE(main.CurrentView(), frmMain::DiaryView);
    QVERIFY(!main.findChild<QAction*>("btnAdd")->isEnabled());

    // From the diary to the 27th engine of the other inventory: its second
    // page, the engine chosen.
    const qint32 wanted =
        App().Db().Scalar("SELECT ID FROM Items WHERE Title = 'Loco 027'").toInt();
    fake->Send(&Section::ItemChosen, qint32(21), wanted);
    QCOMPARE(main.CurrentView(), frmMain::DetailsView);
    QCOMPARE(main.CurrentSection(), int(frmMain::Inventory));
    QVERIFY(WaitUntil([&] {
        return form->GetCurrentChattel() && form->GetCurrentChattel()->ID() == wanted &&
               form->IsIdle();
    }));
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000026000030"));
    QVERIFY(main.findChild<QAction*>("btnAdd")->isEnabled());
    QCOMPARE(App().CurrentCollectionID, 21);
    QCOMPARE(SaveQuestions(), 2);
    QCOMPARE(App().Db().Scalar("SELECT Title FROM Items WHERE CollectionID = 22").toString(),
             QString("Brake van"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// The desktop's own keys reach the real tools, and only where they make
// sense: Delete deletes from the list of pages, never from the form.
void TestSections::standardKeysReachTheirTools() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QList<std::pair<QString, QString>> items;
    for (int i = 1; i <= 30; ++i) {
        items.append({QString("Loco %1").arg(i, 3, 10, QChar('0')), QString("N%1").arg(i)});
    }
    MakeInventory(21, "Regions", items);
    frmMain main;
    ShowMain(main);
    PressKeys(&main, QKeySequence::New);  // no collection open: nothing to add to
    QVERIFY(!Shown("frmNewItem"));
    uscItemForm* form = OpenWithItem(main, frmMain::Inventory, 21);
    QVERIFY(form);

    const std::pair<QKeySequence::StandardKey, const char*> dialogs[] = {
        {QKeySequence::New, "frmNewItem"}, {QKeySequence::Find, "frmSearch"}};
    for (const auto& [key, dialog] : dialogs) {
        main.activateWindow();
        QCOMPARE(DialogsOpenedBy([&main, key] { PressKeys(&main, key); }), QStringList{dialog});
    }
    main.activateWindow();
    PressKeys(&main, QKeySequence::HelpContents);
    QCOMPARE(catcher.urls.size(), 1);

    // Save applies the edit.
    const qint32 first = form->GetCurrentChattel()->ID();
    QVERIFY(TypeInto(form->ItemWB(), uscItemForm::kDetailFrame, "f_title", "Loco One"));
    QVERIFY(WaitUntil([&] { return main.findChild<QAction*>("btnApply")->isEnabled(); }));
    PressKeys(&main, QKeySequence::Save);
    QVERIFY(WaitUntil([&] { return form->IsIdle() && !form->CurrentItemChanged(); }));
    QCOMPARE(App().Db().Scalar("SELECT Title FROM Items WHERE ID = ?", {first}).toString(),
             QString("Loco One"));

    // Forward and back through the pages, from the list of pages.
    main.Navigator()->setFocus();
    PressKeys(&main, QKeySequence::Forward);
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000026000030"));
    PressKeys(&main, QKeySequence::Forward);  // the last page has no next
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000026000030"));
    PressKeys(&main, QKeySequence::Back);
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000001000025"));

    const int before = MessageService::Instance().History().size();
    form->setFocus();
    QTest::keyClick(form, Qt::Key_Delete);
    QCOMPARE(MessageService::Instance().History().size(), before);
    main.Navigator()->setFocus();
    MessageService::Instance().QueueAnswer("No");
    PressKeys(&main, QKeySequence::Delete);
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("Are you sure you wish to delete this item?"));
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Items").toInt(), 30);

    // Where the desktop has no quit key of its own, the usual one.
    const QKeySequence quit = main.findChild<QAction*>("mnuFileExit")->shortcut();
    QVERIFY(!quit.isEmpty());
    PressKeys(&main, quit);
    QVERIFY(!main.isVisible());
    QDesktopServices::unsetUrlHandler("file");
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestSections)
#include "test_ui_sections.moc"
