#include <QtTest>

#include <QAction>
#include <QDesktopServices>
#include <QPushButton>

#include "MainWindowSteps.h"
#include "TestHome.h"
#include "collections/frmGettingStarted.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "search/CFilter.h"

// What the user typed or chose is kept, saved when they say so, and asked
// about only when something really differs from what is stored.
namespace {
struct Fixture {
    Fixture() {
        HomeFolder::LayResources(home.Path());
        MakeInventory(21, "Regions", {{"Loco 001", "N1"}, {"Loco 002", "N2"}, {"Loco 003", "N3"}});
        ShowMain(main);
    }
    // Opens the inventory; its first item is in the form, ready.
    bool Open() {
        form = OpenWithItem(main, frmMain::Inventory, 21);
        return form != nullptr;
    }
    bool Settled() {
        return WaitUntil([&] { return form->IsIdle(); });
    }
    QVariant Detail(const QString& expression) {
        return Eval(
            form->ItemWB(),
            QString("(function(){var d=window.frames[1].document;return %1;})()").arg(expression));
    }
    qint32 Current() const { return form->GetCurrentChattel()->ID(); }
    QString Stored(const char* column, qint32 id) {
        // Test-only: the column comes from the test's own constants.
        return App()
            .Db()
            .Scalar(QString("SELECT %1 FROM Items WHERE ID = ?").arg(column), {id})
            .toString();
    }
    int SaveQuestions() const {
        int count = 0;
        for (const auto& entry : MessageService::Instance().History()) {
            count += entry.text.startsWith("Do you want to save changes") ? 1 : 0;
        }
        return count;
    }
    QAction* Tool(const char* name) { return main.findChild<QAction*>(name); }

    TestHome home;
    frmMain main;
    uscItemForm* form = nullptr;
};
}  // namespace

class TestEditsKept : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        App().CurrentFilter = std::make_unique<CFilter>();
        App().UseHTMLDisplay = false;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void choiceAfterTheGuideEditsAList();
    void passingThroughAsksNothing_data();
    void passingThroughAsksNothing();
    void mediaAsksBeforeReading_data();
    void mediaAsksBeforeReading();
    void applyAsksNothing();
    void deletingAnEditedItem();
};

// The guide's lookup task rebuilds the drop-downs; a choice made in them
// afterwards still counts and is saved.
void TestEditsKept::choiceAfterTheGuideEditsAList() {
    Fixture f;
    QVERIFY(f.Open());
    const qint32 item = f.Current();
    f.Tool("mnuGettingStarted")->trigger();
    auto* guide = Shown<frmGettingStarted>("frmGettingStarted");
    QVERIFY(guide);
    AddThroughListEditor("O gauge");
    guide->findChild<QPushButton*>("cmdCategories")->click();
    const qint32 gauge =
        App().Db().Scalar("SELECT ID FROM Category WHERE Category = 'O gauge'").toInt();
    QVERIFY(gauge > 0);
    QVERIFY(WaitUntil([&] { return guide->isVisible(); }));
    guide->findChild<QPushButton*>("cmdClose")->click();
    QVERIFY(f.Settled());
    QCOMPARE(f.Detail("d.querySelectorAll('#f_ownership option').length").toInt(), 2);

    // Chosen from the keyboard, as a user does on the closed drop-down.
    QVERIFY(f.Detail("(function(e){e.focus();return d.activeElement===e;})"
                     "(d.getElementById('f_ownership'))")
                .toBool());
    QWidget* keys = f.form->ItemWB()->focusProxy();
    QTest::keyClick(keys ? keys : f.form->ItemWB(), Qt::Key_Down);
    QVERIFY(WaitUntil([&] { return f.Tool("btnApply")->isEnabled(); }));
    QCOMPARE(f.form->GetCurrentChattel()->Category(), gauge);
    f.Tool("btnApply")->trigger();
    QCOMPARE(f.Stored("Category", item), QString::number(gauge));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestEditsKept::passingThroughAsksNothing_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

// Tabbing through every kind of input, and typing a title back as it was,
// is no change: no Apply and no question on leaving.
void TestEditsKept::passingThroughAsksNothing() {
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    Fixture f;
    App().Db().Execute(
        "UPDATE Items SET OriginalDate = '20050403', DimensionsHeight = 1.5, "
        "GeneralNotes = 'two' || char(13) || char(10) || 'lines' WHERE Title = 'Loco 001'");
    QVERIFY(f.Open());
    HtmlView* page = f.form->ItemWB();
    for (const char* field : {"f_title", "f_originaldate", "f_dimensionsheight", "f_notes",
                              "f_inventorynumber", "f_ownership"}) {
        QVERIFY2(TypeInto(page, uscItemForm::kDetailFrame, field), field);
    }
    QVERIFY(TypeInto(page, uscItemForm::kDetailFrame, "f_title", "Loco 001"));
    QVERIFY(f.Settled());
    QVERIFY(!f.Tool("btnApply")->isEnabled());
    QVERIFY(!f.form->CurrentItemChanged());
    ClickSection(f.main, frmMain::Diary);
    QCOMPARE(f.SaveQuestions(), 0);
    QCOMPARE(f.main.CurrentView(), frmMain::DiaryView);
}

void TestEditsKept::mediaAsksBeforeReading_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("yes saves") << "Yes" << true << "Loco One"
                               << "Loco One";
    QTest::newRow("no drops") << "No" << true << "Loco 001"
                              << "Loco 001";
    QTest::newRow("cancel stays") << "Cancel" << false << "Loco 001"
                                  << "Loco One";
}

// The media window reads the item again when it closes: it asks first, as
// leaving the item does.
void TestEditsKept::mediaAsksBeforeReading() {
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.Open());
    const qint32 item = f.Current();
    QVERIFY(TypeInto(f.form->ItemWB(), uscItemForm::kDetailFrame, "f_title", "Loco One"));
    QVERIFY(WaitUntil([&] { return f.Tool("btnApply")->isEnabled(); }));
    MessageService::Instance().QueueAnswer(answer);
    QCOMPARE(DialogsOpenedBy(f.Tool("mnuMultiAddPhotograph")),
             opened ? QStringList{"frmMedia"} : QStringList{});
    QCOMPARE(f.SaveQuestions(), 1);
    QVERIFY(f.Settled());
    QCOMPARE(f.Stored("Title", item), stored);
    QCOMPARE(f.Detail("d.getElementById('f_title').value").toString(), shown);
    QCOMPARE(f.form->CurrentItemChanged(), !opened);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// Saving a title the item page shows rebuilds the page; nothing asks to save
// what was just saved, and the page and the list show the new title.
void TestEditsKept::applyAsksNothing() {
    Fixture f;
    App().UseHTMLDisplay = true;
    QVERIFY(f.Open());
    const qint32 item = f.Current();
    QVERIFY(TypeInto(f.form->ItemWB(), uscItemForm::kDetailFrame, "f_title", "Zephyr"));
    QVERIFY(WaitUntil([&] { return f.Tool("btnApply")->isEnabled(); }));
    f.Tool("btnApply")->trigger();
    QVERIFY(WaitUntil([&] { return !f.Tool("btnApply")->isEnabled() && f.form->IsIdle(); }));
    QCOMPARE(f.SaveQuestions(), 0);
    QCOMPARE(f.Stored("Title", item), QString("Zephyr"));
    QCOMPARE(f.main.OpenPageContent().Entries.last().Caption, QString("Zephyr"));
    QVERIFY(f.main.Scroller()->PageHtml().contains("Zephyr"));
    QCOMPARE(f.Current(), item);
    ClickSection(f.main, frmMain::Diary);
    QCOMPARE(f.SaveQuestions(), 0);
}

// Deleting the item being edited asks only whether to delete it; the form
// moves on to the first item left.
void TestEditsKept::deletingAnEditedItem() {
    Fixture f;
    QVERIFY(f.Open());
    const qint32 item = f.Current();
    QVERIFY(TypeInto(f.form->ItemWB(), uscItemForm::kDetailFrame, "f_title", "Going"));
    QVERIFY(WaitUntil([&] { return f.Tool("btnApply")->isEnabled(); }));
    MessageService::Instance().QueueAnswer("Yes");
    MessageService::Instance().QueueAnswer("OK");
    f.Tool("mnuFileDeleteItem")->trigger();
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Items WHERE ID = ?", {item}).toInt(), 0);
    QCOMPARE(f.SaveQuestions(), 0);
    QVERIFY(WaitUntil([&] { return f.form->GetCurrentChattel() && f.form->IsIdle(); }));
    QVERIFY(f.Current() != item);
    QCOMPARE(f.Detail("d.getElementById('f_title').value").toString(), QString("Loco 002"));
    QCOMPARE(ItemList().Count(), 2);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestEditsKept)
#include "test_ui_edits_kept.moc"
