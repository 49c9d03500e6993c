/*
 * Follows reminders from start to restart through the main window. StartupSequence starts the
 * program, and the Diary section is opened. Entries are added for today, yesterday and tomorrow by
 * moving the calendar with the arrow keys, and today's entry is ticked off. The welcome text's
 * count of due reminders is checked after each change. A second StartupSequence, started after the
 * first has been destroyed, must show the same count, and Due reads the unactioned reminders from
 * the table to confirm it.
 */
#include <QtTest>

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QListView>
#include <QStyleOptionViewItem>

#include "MainWindowSteps.h"
#include "TestHome.h"
#include "Wait.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "diary/uscDiary.h"
#include "ui/StartupSequence.h"
#include "ui/frmMain.h"

namespace {
// The expected ends of the welcome text, singular and plural.
const QString kOne =
    "You have 1 unactioned reminder. To action this reminder select the Diary button.";
const QString kTwo =
    "You have 2 unactioned reminders. To action these reminders select the Diary button.";

// Sunday is the first panel.
int PanelOf(const QDate& day) {
    // dayOfWeek gives 1 for Monday up to 7 for Sunday, so % 7 maps Sunday to 0 and Monday to
    // Saturday to 1 to 6, matching lstDay0 to lstDay6.
    return day.dayOfWeek() % 7;
}

// Types an entry into the diary's editor and presses Enter; true once saved.
bool TypeEntry(uscDiary* diary, const QString& text) {
    auto* editor = diary->findChild<QLineEdit*>("txtEditor");
    // Returns false at once when the editor lacks focus, so the text is not typed elsewhere.
    if (!editor->hasFocus()) {
        return false;
    }
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return WaitUntil([&] { return editor->isHidden(); }, 5000);
}

// The calendar moved a day with the arrow keys, as the user moves it.
void StepDays(uscDiary* diary, int days) {
    // The grid inside QCalendarWidget takes the arrow keys, and each key moves the selected date
    // by one day, across month ends too.
    QWidget* grid = diary->findChild<QCalendarWidget*>("calMonth")
                        ->findChild<QWidget*>("qt_calendar_calendarview");
    grid->setFocus();
    for (int i = 0; i < qAbs(days); ++i) {
        QTest::keyClick(grid, days < 0 ? Qt::Key_Left : Qt::Key_Right);
    }
}

void ClickTick(uscDiary* diary, int panel, int row) {
    auto* list = diary->findChild<QListView*>(QString("lstDay%1").arg(panel));
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(list->model()->index(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// Unactioned reminders joined with '|' in date order; with none, group_concat returns NULL and the
// string is empty.
QString Due() {
    return App()
        .Db()
        .Scalar(
            "SELECT group_concat(Reminder, '|') FROM (SELECT Reminder FROM Reminders "
            "WHERE Actioned = 0 ORDER BY ReminderDate)")
        .toString();
}
}  // namespace

// Reminders kept through the diary: three days' entries, one ticked off, and
// the home page's count of what is due, then and after a restart.
class TestDiaryJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void remindersThroughTheMainWindow();
};

void TestDiaryJourney::remindersThroughTheMainWindow() {
    TestHome home(false);
    const QDate today = QDate::currentDate();
    {
        StartupSequence startup;
        startup.SetScreenWidth(1280);
        QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
        frmMain* main = startup.MainWindow();
        ShowMain(*main);
        QVERIFY(WaitUntil([&] { return main->isActiveWindow(); }, 5000));
        // No reminders exist yet, so nothing is reported.
        QVERIFY(!main->Welcome().contains("unactioned"));

        ClickSection(*main, frmMain::Diary);
        QCOMPARE(main->CurrentView(), frmMain::DiaryView);
        QCOMPARE(main->windowTitle(), QString("Gaugemark - Diary"));
        auto* diary = main->findChild<uscDiary*>("uscDiary1");
        QVERIFY(diary && diary->isVisible());
        QCOMPARE(diary->CurrentDate(), today);

        diary->findChild<QAction*>("btnNew")->trigger();
        QVERIFY(TypeEntry(diary, "Oil the turntable"));
        StepDays(diary, -1);
        QCOMPARE(diary->CurrentDate(), today.addDays(-1));
        diary->findChild<QAction*>("btnNew")->trigger();
        QVERIFY(TypeEntry(diary, "Pay the club"));
        // Two steps from yesterday lands on tomorrow.
        StepDays(diary, 2);
        diary->findChild<QAction*>("btnNew")->trigger();
        QVERIFY(TypeEntry(diary, "Order coal"));
        // Today's and yesterday's reminders count, but tomorrow's does not.
        QVERIFY(main->Welcome().endsWith(kTwo));  // tomorrow's is not due yet

        // Back to today, and its entry ticked off.
        StepDays(diary, -1);
        // Today's entry is the only one on its day, so it is row 0 of today's panel.
        ClickTick(diary, PanelOf(today), 0);
        QVERIFY(WaitUntil([&] { return !Due().contains("turntable"); }, 5000));
        QVERIFY(main->Welcome().endsWith(kOne));
        // Yesterday's reminder sorts before tomorrow's by date.
        QCOMPARE(Due(), QString("Pay the club|Order coal"));
    }
    StartupSequence again;
    again.SetScreenWidth(1280);
    QCOMPARE(again.Main({}), StartupSequence::Result::Started);
    // The single due reminder is still counted after the restart.
    QVERIFY(again.MainWindow()->Welcome().endsWith(kOne));
}

QTEST_MAIN(TestDiaryJourney)
#include "test_ui_journey_diary.moc"
