/*
 * Drives the Costs window and its entry dialog through their controls, as a user would. The Costs
 * helper builds and shows the window for one item. Its Add clicks Add on the view, types into the
 * dialog, applies, closes, and then runs pending deletes so the next dialog starts afresh. Stored
 * reads the first saved row straight from CostSchedule, LastMessage reads the last message
 * MessageService recorded, and queued answers reply to confirmation prompts. The tests cover
 * locale-formatted totals, Apply and Close behaviour, emptied text, date checks and confirmed
 * removal.
 */
#include <QtTest>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ControlInput.h"
#include "TestHome.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "valuations/CCostSchedules.h"
#include "valuations/frmChattelCostSchedule.h"

namespace {
// Every test here works on this one item ID, both in the window and in Count2.
constexpr qint32 kItem = 3;

struct Costs {
    frmChattelCostSchedule window;
    Costs() {
        window.SetChattelTitle("Flying Scotsman");
        window.SetChattelID(kItem);
        window.show();
    }
    uscCostSchedule* View() { return window.View(); }
    // The dialog is fetched through the view on each call because it can be null once closed, as
    // cancelAndCloseAfterApply allows.
    frmCostSchedule* Dialog() { return View()->EntryDialog(); }
    QTreeWidget* List() { return Control<QTreeWidget>(&window, "lstCosts"); }
    QString Label(const char* name) { return Control<QLabel>(&window, name)->text(); }
    // Each list row becomes its five columns joined by " | ", for example "date | Repaint, lined |
    // £200.00 | £0.00 | ".
    QStringList Lines() {
        QStringList lines;
        for (int i = 0; i < List()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = List()->topLevelItem(i);
            lines.append(
                QStringList{l->text(0), l->text(1), l->text(2), l->text(3), l->text(4)}.join(
                    " | "));
        }
        return lines;
    }
    // Adds an entry through the dialog: Apply, then Close.
    void Add(const QString& details, const QString& budget, const QString& actual) {
        Click(View(), "cmdAdd");
        Type(Dialog(), "txtDetails", details);
        Type(Dialog(), "txtBudget", budget);
        Type(Dialog(), "txtActual", actual);
        Click(Dialog(), "cmdApply");
        // After Apply the Cancel button reads Close, so this click closes the dialog.
        Click(Dialog(), "cmdCancel");
        // Runs pending deleteLater calls so the closed dialog is gone before the next step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QString LastMessage() {
    const auto& history = MessageService::Instance().History();
    // Empty when nothing has been shown; otherwise "Title: text", for example "Input Error: Follow
    // Up Date - Invalid date format.".
    return history.isEmpty() ? QString() : history.last().title + ": " + history.last().text;
}

QString Stored(const char* column) {
    return App()
        .Db()
        .Scalar(QString("SELECT %1 FROM CostSchedule ORDER BY ID LIMIT 1").arg(column))
        .toString();
}

// German money formatting puts a no-break space before the euro sign, so the expected strings must
// contain it.
const QString kNbsp = QString(QChar(0x00A0));
}  // namespace

// The Costs window and its entry dialog, driven through their controls.
class TestUiCosts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tests set the default locale; resetting it to C keeps one test's locale from reaching the
    // next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void totalsAndBalance_data();
    void totalsAndBalance();
    void cancelAndCloseAfterApply();
    void emptiedDetailsAreSaved();
    void followUpDates();
    void removeAsksFirst();
};

void TestUiCosts::totalsAndBalance_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("typed");   // budget, actual of each entry
    QTest::addColumn<QStringList>("totals");  // budget, spent, balance
    QTest::addColumn<QString>("colour");
    // en_GB accepts "£30" with the symbol. The budget is 100 + 50 = 150 and spending is 30 + 0 =
    // 30, leaving a positive balance of 120 shown in black.
    QTest::newRow("en_GB") << "en_GB" << QStringList{"100", "£30", "50", "0"}
                           << QStringList{"£150.00", "£30.00", "£120.00"} << "black";
    // en_US: 0.10 + 0.20 totals exactly 0.30 for both budget and actual. The zero balance is
    // expected in red.
    QTest::newRow("en_US") << "en_US" << QStringList{"0.10", "0.10", "0.20", "0.20"}
                           << QStringList{"$0.30", "$0.30", "$0.00"} << "red";
    // de_DE uses a dot for thousands and a comma for decimals. The balance is 1000.50 - 1000.75 =
    // -0.25, shown with a minus sign in red.
    QTest::newRow("de_DE") << "de_DE" << QStringList{"1.000,50", "1.000,75", "0", "0"}
                           << QStringList{"1.000,50" + kNbsp + "€", "1.000,75" + kNbsp + "€",
                                          "-0,25" + kNbsp + "€"}
                           << "red";
}

void TestUiCosts::totalsAndBalance() {
    QFETCH(QString, locale);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, totals);
    QFETCH(QString, colour);
    TestHome home;
    // Set before the window is built, so its labels and input parsing use this locale.
    QLocale::setDefault(QLocale(locale));
    Costs costs;
    QCOMPARE(costs.window.windowTitle(), QString("Costs"));
    QCOMPARE(costs.Label("lblChattelTitle"), QString("Flying Scotsman"));
    // With an empty list, Print is enabled while Edit and Remove are not; Edit becomes enabled
    // once entries exist.
    QVERIFY(Control<QPushButton>(&costs.window, "cmdPrint")->isEnabled());
    QVERIFY(!Control<QPushButton>(&costs.window, "cmdEdit")->isEnabled());
    QVERIFY(!Control<QPushButton>(&costs.window, "cmdRemove")->isEnabled());
    costs.Add("first", typed[0], typed[1]);
    costs.Add("second", typed[2], typed[3]);
    QCOMPARE(costs.List()->topLevelItemCount(), 2);
    QCOMPARE(costs.Label("lblTotBudget"), totals[0]);
    QCOMPARE(costs.Label("lblTotActual"), totals[1]);
    QCOMPARE(costs.Label("lblBalance"), totals[2]);
    QVERIFY(Control<QLabel>(&costs.window, "lblBalance")->styleSheet().contains(colour));
    QVERIFY(Control<QPushButton>(&costs.window, "cmdEdit")->isEnabled());
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiCosts::cancelAndCloseAfterApply() {
    TestHome home;
    Costs costs;
    // Cancel without applying: nothing saved, nothing refreshed.
    Click(costs.View(), "cmdAdd");
    QCOMPARE(costs.Dialog()->windowTitle(), QString("Costs"));
    QCOMPARE(Control<QPushButton>(costs.Dialog(), "cmdCancel")->text(), QString("Cancel"));
    Type(costs.Dialog(), "txtDetails", "Repaint");
    Click(costs.Dialog(), "cmdCancel");
    // Cancel may delete the dialog or leave it marked Cancelled; either way nothing is saved.
    QVERIFY(costs.Dialog() == nullptr || costs.Dialog()->Cancelled());
    QCOMPARE(CCostSchedules::Count2(kItem), 0);
    QCOMPARE(costs.List()->topLevelItemCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Applied: the dialog stays open, its cancel button becomes Close, a
    // second Apply saves again, and closing refreshes the list.
    Click(costs.View(), "cmdAdd");
    Type(costs.Dialog(), "txtDetails", "Repaint");
    Type(costs.Dialog(), "txtBudget", "200");
    Click(costs.Dialog(), "cmdApply");
    QVERIFY(costs.Dialog()->isVisible());
    // After a successful Apply, the button disables itself until the fields change again.
    QVERIFY(!Control<QPushButton>(costs.Dialog(), "cmdApply")->isEnabled());
    QCOMPARE(Control<QPushButton>(costs.Dialog(), "cmdCancel")->text(), QString("Close"));
    // The typed 200 is rewritten in money form once saved.
    QCOMPARE(Control<QLineEdit>(costs.Dialog(), "txtBudget")->text(), QString("£200.00"));
    Type(costs.Dialog(), "txtActual", "abc");
    Type(costs.Dialog(), "txtDetails", "Repaint, lined");
    Click(costs.Dialog(), "cmdApply");
    // "abc" is not an amount, so the field is cleared. The count staying at 1 shows that the
    // second Apply updated the same entry instead of adding one.
    QCOMPARE(Control<QLineEdit>(costs.Dialog(), "txtActual")->text(), QString());
    QCOMPARE(CCostSchedules::Count2(kItem), 1);
    // The list is not refreshed while the dialog is open; closing it triggers the refresh.
    QCOMPARE(costs.List()->topLevelItemCount(), 0);
    Click(costs.Dialog(), "cmdCancel");
    // The created date defaults to today, shown as dd/MM/yyyy, and the cleared actual shows as
    // £0.00.
    QCOMPARE(costs.Lines(), QStringList({QLocale().toString(QDate::currentDate(), "dd/MM/yyyy") +
                                         " | Repaint, lined | £200.00 | £0.00 | "}));
}

void TestUiCosts::emptiedDetailsAreSaved() {
    TestHome home;
    Costs costs;
    costs.Add("Boiler survey", "10", "5");
    QCOMPARE(Stored("Details"), QString("Boiler survey"));
    Click(costs.View(), "cmdEdit");
    QCOMPARE(Control<QPushButton>(costs.Dialog(), "cmdCancel")->text(), QString("Close"));
    QCOMPARE(Control<QLineEdit>(costs.Dialog(), "txtDetails")->text(), QString("Boiler survey"));
    // Both the details line and the notes box are emptied before Apply.
    Type(costs.Dialog(), "txtDetails", "");
    Control<QPlainTextEdit>(costs.Dialog(), "txtAdditionalNotes")->setPlainText("");
    Click(costs.Dialog(), "cmdApply");
    Click(costs.Dialog(), "cmdCancel");
    // The empty text replaces the stored value, and the list's details column becomes blank.
    QCOMPARE(Stored("Details"), QString());
    QCOMPARE(costs.Lines().value(0).section(" | ", 1, 1), QString());
}

void TestUiCosts::followUpDates() {
    TestHome home;
    Costs costs;
    Click(costs.View(), "cmdAdd");
    frmCostSchedule* dialog = costs.Dialog();
    // Letters cannot be typed into a date.
    Type(dialog, "txtFollowUpDate", "ab3c/x4/2o30");
    QCOMPARE(Control<QLineEdit>(dialog, "txtFollowUpDate")->text(), QString("3/4/230"));
    // 31 February passes the character filter but is not a real date, so Apply is refused with a
    // message and nothing is saved.
    Type(dialog, "txtFollowUpDate", "31/02/2030");
    Click(dialog, "cmdApply");
    QCOMPARE(LastMessage(), QString("Input Error: Follow Up Date - Invalid date format."));
    QCOMPARE(CCostSchedules::Count2(kItem), 0);
    // The created date goes through the same check, and day 32 is refused.
    Type(dialog, "txtCreatedDate", "32/1/2024");
    Click(dialog, "cmdApply");
    QCOMPARE(LastMessage(), QString("Input Error: Created Date - Invalid date format."));
    QCOMPARE(CCostSchedules::Count2(kItem), 0);
    // Once the created date is valid and the follow-up empty, the entry saves. Dates are read day
    // first, so 1/2/2024 is stored as 20240201.
    Type(dialog, "txtCreatedDate", "1/2/2024");
    Type(dialog, "txtFollowUpDate", "");
    Click(dialog, "cmdApply");
    QCOMPARE(CCostSchedules::Count2(kItem), 1);
    QCOMPARE(Stored("CreatedDate"), QString("20240201"));
    QCOMPARE(Stored("FollowUpDate"), QString());
    Click(dialog, "cmdCancel");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Edited again: the follow-up is empty; a date typed now is kept.
    Click(costs.View(), "cmdEdit");
    QCOMPARE(Control<QLineEdit>(costs.Dialog(), "txtFollowUpDate")->text(), QString());
    QCOMPARE(Control<QLineEdit>(costs.Dialog(), "txtCreatedDate")->text(), QString("01/02/2024"));
    // The two-digit year 30 is read as 2030, so 5/6/30 is stored as 20300605.
    Type(costs.Dialog(), "txtFollowUpDate", "5/6/30");
    Click(costs.Dialog(), "cmdApply");
    QCOMPARE(Stored("FollowUpDate"), QString("20300605"));
    // Changing the follow-up leaves the saved created date untouched.
    QCOMPARE(Stored("CreatedDate"), QString("20240201"));
}

void TestUiCosts::removeAsksFirst() {
    TestHome home;
    Costs costs;
    costs.Add("one", "1", "1");
    // The queued answer replies to the next prompt; No keeps the entry.
    MessageService::Instance().QueueAnswer("No");
    Click(costs.View(), "cmdRemove");
    QCOMPARE(LastMessage(),
             QString("Confirmation: Are you sure you want to remove this cost entry?"));
    QCOMPARE(CCostSchedules::Count2(kItem), 1);
    MessageService::Instance().QueueAnswer("Yes");
    Click(costs.View(), "cmdRemove");
    QCOMPARE(CCostSchedules::Count2(kItem), 0);
    QCOMPARE(costs.List()->topLevelItemCount(), 0);
    // With the only entry gone, the balance drops to £0.00 and Remove is disabled again.
    QCOMPARE(costs.Label("lblBalance"), QString("£0.00"));
    QVERIFY(!Control<QPushButton>(&costs.window, "cmdRemove")->isEnabled());
}

QTEST_MAIN(TestUiCosts)
#include "test_ui_costs.moc"
