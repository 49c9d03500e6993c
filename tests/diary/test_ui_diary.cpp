/*
 * Drives the uscDiary widget through a shown, active window the way a user would. Rows are planted
 * in Reminders, and the results are read back from both the widgets and the table. The Diary
 * helper finds the toolbar actions, the seven day panels lstDay0 to lstDay6, their captions, the
 * editor, the month calendar and the unactioned drop-down by object name. The tests cover the week
 * layout in three locales, saving when the editor is left, editing and removing, tick boxes, the
 * drop-down, the day and week views, the range report and the calendar export. cleanup restores
 * the en_GB locale and resets MessageService after every test, because tests change both.
 */
#include <QtTest>

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include "ControlInput.h"
#include "TestHome.h"
#include "Wait.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/DateText.h"
#include "core/MessageService.h"
#include "diary/frmDiaryReport.h"
#include "diary/uscDiary.h"
#include "reports/ReportFiles.h"
#include "search/frmReportDisplay.h"

using report_fixture::Flat;
using report_fixture::PdfPages;

namespace {
// 10 January 2024 is a Wednesday; its Sunday-to-Saturday week runs from the 7th to the 13th, so it
// sits in panel 3.
const QDate kWednesday(2024, 1, 10);

// Stores the day as yyyyMMdd, for example 20240110, and returns the new row's ID.
qint32 Insert(const QDate& day, const QString& text, bool actioned = false) {
    App().Db().Execute("INSERT INTO Reminders (ReminderDate, Reminder, Actioned) VALUES (?, ?, ?)",
                       {day.toString("yyyyMMdd"), text, actioned ? 1 : 0});
    return static_cast<qint32>(App().Db().LastInsertId());
}

// Rows as stored: "date text actioned".
QStringList Stored() {
    QStringList rows;
    // Rows are ordered by date and then by ID, so entries on one day keep their insertion order,
    // for example "20240110 Oil the points 0".
    Recordset rs = App().Db().OpenRecordset(
        "SELECT ReminderDate, Reminder, Actioned FROM Reminders ORDER BY ReminderDate, ID");
    for (; !rs.AtEnd(); rs.MoveNext()) {
        rows << QString("%1 %2 %3")
                    .arg(rs.Field(0).toString(), rs.Field(1).toString(), rs.Field(2).toString());
    }
    return rows;
}

struct Diary {
    uscDiary view;
    // Typing only reaches the editor when the window is active, so the constructor waits for that
    // before setting the day.
    explicit Diary(const QDate& day = kWednesday) {
        view.resize(1200, 700);
        view.show();
        view.activateWindow();
        WaitUntil([&] { return view.isActiveWindow(); }, 5000);
        view.SetCurrentDate(day);
    }
    QAction* Tool(const char* name) { return view.findChild<QAction*>(name); }
    void Trigger(const char* name) { Tool(name)->trigger(); }
    // The panel index runs 0 to 6, Sunday first, whatever the locale.
    QListView* List(int panel) {
        return view.findChild<QListView*>(QString("lstDay%1").arg(panel));
    }
    QLabel* Caption(int panel) { return view.findChild<QLabel*>(QString("lblDay%1").arg(panel)); }
    QLineEdit* Editor() { return Control<QLineEdit>(&view, "txtEditor"); }
    QCalendarWidget* Calendar() { return Control<QCalendarWidget>(&view, "calMonth"); }
    QComboBox* Unactioned() { return Control<QComboBox>(&view, "cmbUnactioned"); }
    // A ticked entry gets " [x]" added, so one list compares both the text and the tick state.
    QStringList Entries(int panel) {
        QStringList texts;
        const QAbstractItemModel* model = List(panel)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            texts << index.data().toString() +
                         (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? " [x]" : "");
        }
        return texts;
    }
    QStringList DropDown() {
        QStringList texts;
        for (int i = 0; i < Unactioned()->count(); ++i) {
            texts << Unactioned()->itemText(i);
        }
        return texts;
    }
    // The calendar shows days that have entries in bold, which is how the tests see whether a day
    // is marked.
    bool Bold(const QDate& day) {
        return Calendar()->dateTextFormat(day).fontWeight() == QFont::Bold;
    }
    // Types into the editor and leaves it with the Tab key; true once it
    // has closed.
    bool TypeAndLeave(const QString& text, Qt::Key leave = Qt::Key_Tab) {
        // Returns false at once when the editor is not open with focus, so nothing is typed into
        // another widget.
        if (Editor()->isHidden() || !Editor()->hasFocus()) {
            return false;
        }
        QTest::keyClicks(Editor(), text);
        QTest::keyClick(Editor(), leave);
        // Escape also closes the editor, so true means only that it closed, not that anything was
        // saved.
        return WaitUntil([&] { return Editor()->isHidden(); }, 5000);
    }
    QRect EntryRect(int panel, int row) {
        return List(panel)->visualRect(List(panel)->model()->index(row, 0));
    }
    void ClickEntry(int panel, int row) {
        QTest::mouseClick(List(panel)->viewport(), Qt::LeftButton, {},
                          EntryRect(panel, row).center());
        Pump(20);
    }
    // A click on the entry's tick box, where the list's style draws it.
    void ClickTick(int panel, int row) {
        // The box position depends on the style, so its rectangle is asked from the style with a
        // check indicator enabled; a click at the row's centre would only select the row.
        QListView* list = List(panel);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = EntryRect(panel, row);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        Pump(20);
    }
};

// Formatted in the current default locale, so expected strings follow whatever locale the test has
// set.
QString Day(int y, int m, int d) {
    return FormatDate(QDate(y, m, d));
}
}  // namespace

class TestUiDiary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        // Tests switch the default locale, so it is set back to en_GB for the next test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        MessageService::Instance().Reset();
    }
    void weekFollowsTheCurrentDay_data();
    void weekFollowsTheCurrentDay();
    void entriesAreSavedWhenTheEditorIsLeft();
    void editingAndRemovingEntries();
    void ticksAreWrittenAtOnce();
    void unactionedDropDownGoesToTheDay();
    void dayAndWeekViews();
    void reportOfARange_data();
    void reportOfARange();
    void exportWritesACalendarFile();
};

// The captions follow the locale's date format, and so does the calendar's first weekday, while
// the panels always start on Sunday.
void TestUiDiary::weekFollowsTheCurrentDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sunday");
    QTest::addColumn<QString>("saturday");
    QTest::addColumn<int>("firstDay");
    QTest::addRow("en_GB") << "en_GB"
                           << "Sunday 07/01/2024"
                           << "Saturday 13/01/2024" << int(Qt::Monday);
    QTest::addRow("en_US") << "en_US"
                           << "Sunday 1/7/2024"
                           << "Saturday 1/13/2024" << int(Qt::Sunday);
    QTest::addRow("de_DE") << "de_DE"
                           << "Sunday 07.01.2024"
                           << "Saturday 13.01.2024" << int(Qt::Monday);
}

// A Wednesday sits in the middle of its Sunday-to-Saturday week.
void TestUiDiary::weekFollowsTheCurrentDay() {
    QFETCH(QString, locale);
    QFETCH(QString, sunday);
    QFETCH(QString, saturday);
    QFETCH(int, firstDay);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    Insert(QDate(2024, 1, 7), "Sunday's run");
    Insert(QDate(2024, 1, 13), "Saturday's gala");
    Insert(QDate(2024, 1, 14), "next week");
    Diary d;
    QCOMPARE(d.Caption(0)->text(), sunday);
    QCOMPARE(d.Caption(6)->text(), saturday);
    QCOMPARE(d.Entries(0), QStringList{"Sunday's run"});
    QCOMPARE(d.Entries(6), QStringList{"Saturday's gala"});
    // Only the current day's caption gets the highlight role; the other captions use the button
    // role.
    QCOMPARE(d.Caption(3)->backgroundRole(), QPalette::Highlight);
    QCOMPARE(d.Caption(2)->backgroundRole(), QPalette::Button);
    QCOMPARE(int(d.Calendar()->firstDayOfWeek()), firstDay);
    QCOMPARE(d.Calendar()->selectedDate(), kWednesday);
    // The 14th has an entry and is bold even though it lies outside the shown week.
    QVERIFY(d.Bold(QDate(2024, 1, 14)));
    QVERIFY(!d.Bold(kWednesday));

    // A pick on the calendar moves the week.
    d.Calendar()->setSelectedDate(QDate(2024, 1, 14));
    // The 14th is a Sunday, so picking it starts a new week, with the 14th in panel 0 and
    // highlighted.
    QCOMPARE(d.view.CurrentDate(), QDate(2024, 1, 14));
    QCOMPARE(d.Entries(0), QStringList{"next week"});
    QCOMPARE(d.Caption(0)->backgroundRole(), QPalette::Highlight);
}

void TestUiDiary::entriesAreSavedWhenTheEditorIsLeft() {
    TestHome home;
    Diary d;
    // With no entry selected, Edit is disabled.
    QVERIFY(!d.Tool("btnEdit")->isEnabled());

    // Left blank: nothing is saved and the day is not marked.
    d.Trigger("btnNew");
    // Text made only of spaces counts as blank.
    QVERIFY(d.TypeAndLeave("   "));
    QVERIFY(Stored().isEmpty());
    QVERIFY(!d.Bold(kWednesday));

    d.Trigger("btnNew");
    QVERIFY(d.TypeAndLeave("Oil the points"));
    QCOMPARE(Stored(), QStringList{"20240110 Oil the points 0"});
    QVERIFY(d.Bold(kWednesday));
    QCOMPARE(d.Entries(3), QStringList{"Oil the points"});
    QVERIFY(d.Tool("btnEdit")->isEnabled() && d.Tool("btnRemove")->isEnabled());
    // The drop-down holds one date for each unactioned reminder.
    QCOMPARE(d.DropDown(), QStringList{Day(2024, 1, 10)});

    // Enter ends the entry as well; Escape takes it back.
    d.Trigger("btnNew");
    // Edit stays disabled while a new entry is being typed.
    QVERIFY(!d.Tool("btnEdit")->isEnabled());
    QVERIFY(d.TypeAndLeave("Buy coal", Qt::Key_Return));
    d.Trigger("btnNew");
    QVERIFY(d.TypeAndLeave("never mind", Qt::Key_Escape));
    // "never mind" was dropped by Escape, and the two saved rows appear in ID order.
    QCOMPARE(Stored(), (QStringList{"20240110 Oil the points 0", "20240110 Buy coal 0"}));
    QCOMPARE(d.DropDown(), (QStringList{Day(2024, 1, 10), Day(2024, 1, 10)}));

    // A double-click on another day's empty panel starts an entry there.
    QTest::mouseDClick(d.List(5)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // Panel 5 is Friday 12 January, and the double-click also makes that day current.
    QVERIFY(WaitUntil([&] { return d.Editor()->isVisible(); }, 5000));
    QCOMPARE(d.view.CurrentDate(), QDate(2024, 1, 12));
    QVERIFY(d.TypeAndLeave("Friday's train"));
    QCOMPARE(d.Entries(5), QStringList{"Friday's train"});
    QVERIFY(d.Bold(QDate(2024, 1, 12)));
}

void TestUiDiary::editingAndRemovingEntries() {
    TestHome home;
    // The spaces are stored, and the panel shows the text trimmed.
    Insert(kWednesday, "  Clean the boiler  ");
    Insert(kWednesday, "Paint the tender");
    Diary d;
    QCOMPARE(d.Entries(3), (QStringList{"Clean the boiler", "Paint the tender"}));

    d.ClickEntry(3, 1);
    QVERIFY(d.Tool("btnEdit")->isEnabled());
    d.Trigger("btnEdit");
    QCOMPARE(d.Editor()->text(), QString("Paint the tender"));
    // Remove is disabled while an entry is being edited.
    QVERIFY(!d.Tool("btnRemove")->isEnabled());
    // The editor opens holding the existing text, so the typed text is added to its end, and the
    // keypad Enter ends the edit like Return.
    QVERIFY(d.TypeAndLeave(" green", Qt::Key_Enter));
    QCOMPARE(d.Entries(3), (QStringList{"Clean the boiler", "Paint the tender green"}));

    // Removing one of two keeps the mark; removing the last clears it.
    d.ClickEntry(3, 0);
    // Row 0 is removed. Remove stays enabled afterwards, so the second press takes the remaining
    // entry.
    d.Trigger("btnRemove");
    QCOMPARE(d.Entries(3), QStringList{"Paint the tender green"});
    QVERIFY(d.Bold(kWednesday));
    QVERIFY(d.Tool("btnRemove")->isEnabled());
    d.Trigger("btnRemove");
    QVERIFY(d.Entries(3).isEmpty());
    QVERIFY(Stored().isEmpty());
    QVERIFY(!d.Bold(kWednesday));
    QVERIFY(!d.Tool("btnRemove")->isEnabled());
    QVERIFY(d.DropDown().isEmpty());
}

void TestUiDiary::ticksAreWrittenAtOnce() {
    TestHome home;
    Insert(QDate(2024, 1, 8), "Book the shed");
    Insert(QDate(2024, 1, 8), "Order sleepers");
    Diary d;
    QCOMPARE(d.DropDown().size(), 2);

    // Panel 1 is Monday 8 January. Ticking row 1 stores Actioned 1, which is polled for up to 5 s,
    // and also makes that day current.
    d.ClickTick(1, 1);
    QVERIFY(WaitUntil([&] { return Stored().contains("20240108 Order sleepers 1"); }, 5000));
    QCOMPARE(d.view.CurrentDate(), QDate(2024, 1, 8));
    QCOMPARE(d.Entries(1), (QStringList{"Book the shed", "Order sleepers [x]"}));
    // The ticked reminder leaves the drop-down, and only the unticked one remains.
    QCOMPARE(d.DropDown(), QStringList{Day(2024, 1, 8)});
    QVERIFY(d.Tool("btnEdit")->isEnabled());

    d.ClickTick(1, 1);
    QVERIFY(WaitUntil([&] { return Stored().contains("20240108 Order sleepers 0"); }, 5000));
    // Unticking stores 0 again and puts the date back into the drop-down.
    QCOMPARE(d.DropDown().size(), 2);
}

void TestUiDiary::unactionedDropDownGoesToTheDay() {
    TestHome home;
    // A day outside both the shown week and the shown month.
    const QDate nextMonth(2024, 2, 20);
    Insert(nextMonth, "Renew insurance");
    Insert(nextMonth, "Pay the club");
    Insert(nextMonth, "done already", true);
    Diary d;
    // The actioned row is left out, and no date is chosen until the user picks one.
    QCOMPARE(d.DropDown(), (QStringList{Day(2024, 2, 20), Day(2024, 2, 20)}));
    QVERIFY(d.Unactioned()->currentText().isEmpty());

    d.Unactioned()->setFocus();
    // The down key picks the first date, which moves the view and the calendar to February.
    QTest::keyClick(d.Unactioned(), Qt::Key_Down);
    QCOMPARE(d.view.CurrentDate(), nextMonth);
    QCOMPARE(d.Calendar()->selectedDate(), nextMonth);
    QCOMPARE(d.Calendar()->monthShown(), 2);
    // 20 February 2024 is a Tuesday, so its entries fill panel 2, the actioned one ticked.
    QCOMPARE(d.Entries(2), (QStringList{"Renew insurance", "Pay the club", "done already [x]"}));
    // The choice is cleared again after the jump.
    QVERIFY(d.Unactioned()->currentText().isEmpty());
}

void TestUiDiary::dayAndWeekViews() {
    TestHome home;
    Diary d;
    QVERIFY(d.Tool("btnDay")->isEnabled());
    // In week view Week is disabled and Day is enabled.
    QVERIFY(!d.Tool("btnWeek")->isEnabled());
    d.Trigger("btnDay");
    for (int i = 0; i < 7; ++i) {
        // Day view shows only Wednesday's panel, index 3.
        QCOMPARE(d.List(i)->isVisible(), i == 3);
    }
    QVERIFY(!d.Tool("btnDay")->isEnabled());
    d.Trigger("btnDay");  // disabled: nothing happens
    QVERIFY(d.view.IsDayView());
    // In day view the shown panel follows the date: 13 January is a Saturday, panel 6.
    d.view.SetCurrentDate(QDate(2024, 1, 13));
    QVERIFY(d.List(6)->isVisible() && !d.List(3)->isVisible());
    d.Trigger("btnWeek");
    for (int i = 0; i < 7; ++i) {
        QVERIFY(d.List(i)->isVisible());
    }

    // Closing is offered only where a window takes the diary away.
    QVERIFY(!d.Tool("btnExit")->isEnabled());
    // The checks on either side show that connecting a receiver to ExitRequested is what enables
    // Exit.
    QSignalSpy exit(&d.view, &uscDiary::ExitRequested);
    QVERIFY(d.Tool("btnExit")->isEnabled());
    d.Trigger("btnExit");
    QCOMPARE(exit.count(), 1);
}

// The dates are typed in several forms, with and without leading zeros, and each locale must parse
// them.
void TestUiDiary::reportOfARange_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addRow("en_GB") << "en_GB"
                           << "5/1/2024"
                           << "12/01/2024";
    QTest::addRow("en_US") << "en_US"
                           << "1/5/2024"
                           << "1/12/2024";
    QTest::addRow("de_DE") << "de_DE"
                           << "5.1.2024"
                           << "12.1.2024";
}

void TestUiDiary::reportOfARange() {
    QFETCH(QString, locale);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    Insert(QDate(2024, 1, 4), "Before the range");
    Insert(QDate(2024, 1, 5), "First day counts", true);
    Insert(QDate(2024, 1, 12), "Last day counts");
    Insert(QDate(2024, 1, 13), "After the range");
    Diary d;
    d.Trigger("btnReports");
    // The report window is created as a child of the view, so it is found there.
    QPointer<frmDiaryReport> window = d.view.findChild<frmDiaryReport*>();
    QVERIFY(window && window->isVisible());
    // Both fields start at the current day.
    QCOMPARE(Control<QLineEdit>(window, "dtFrom")->text(), FormatDate(kWednesday));
    QCOMPARE(Control<QLineEdit>(window, "dtTo")->text(), FormatDate(kWednesday));

    // Text that is not a date disables Print.
    Type(window, "dtFrom", "no date");
    QVERIFY(!Control<QPushButton>(window, "cmdPrint")->isEnabled());
    // Clicks Print and returns the PDF text of all pages joined. It closes the viewer and waits
    // until it is gone, so the next print finds a new viewer, and it returns "(not shown)" when no
    // viewer becomes ready.
    const auto print = [&]() -> QString {
        Click(window, "cmdPrint");
        QPointer<frmReportDisplay> viewer = window->findChild<frmReportDisplay*>();
        if (!viewer || !WaitUntil([&] { return viewer->IsReady(); })) {
            return "(not shown)";
        }
        const QString text = PdfPages(viewer->PdfFile()).join(QString());
        viewer->close();
        WaitUntil([&] { return viewer.isNull(); });
        return text;
    };
    Type(window, "dtFrom", from);
    Type(window, "dtTo", to);
    const QString text = print();
    QVERIFY2(text.contains(
                 Flat("Gaugemark - Diary (" + Day(2024, 1, 5) + " - " + Day(2024, 1, 12) + ")")),
             qPrintable(text));
    // Both end days are included, and the actioned flag prints as Yes or No after the text.
    QVERIFY(text.contains(Flat(Day(2024, 1, 5) + "First day countsYes")));
    QVERIFY(text.contains(Flat(Day(2024, 1, 12) + "Last day countsNo")));
    // Rows from before and after the range are left out.
    QVERIFY(!text.contains("Before") && !text.contains("After"));

    // Backwards: no rows.
    Type(window, "dtFrom", to);
    Type(window, "dtTo", from);
    const QString backwards = print();
    // A reversed range still shows a report, but it lists no rows.
    QVERIFY(!backwards.contains("counts") && !backwards.contains("(not shown)"));
    window->close();
}

void TestUiDiary::exportWritesACalendarFile() {
    TestHome home;
    Insert(kWednesday, "Oil the points");
    Insert(kWednesday, "Done", true);
    Diary d;
    QTemporaryDir dir;
    QString asked;
    // Stands in for the save dialog and returns a name without extension; the file is expected at
    // that name with ".ics" added.
    d.view.SetSaveChooser([&](QWidget*, const QString&, const QString& filter) {
        asked = filter;
        return dir.filePath("my diary");
    });
    d.Trigger("btnExportCalendar");
    QVERIFY(asked.contains("*.ics"));
    QFile file(dir.filePath("my diary.ics"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Both reminders are written, the actioned one as well.
    QCOMPARE(bytes.count("BEGIN:VEVENT"), 2);
    QVERIFY(bytes.contains("SUMMARY:Oil the points\r\n"));
    const auto& history = MessageService::Instance().History();
    QVERIFY(!history.isEmpty());
    // The confirmation message gives the count and the path with native separators.
    QCOMPARE(history.last().text,
             "2 reminders were exported to " + QDir::toNativeSeparators(file.fileName()) + ".");
}

QTEST_MAIN(TestUiDiary)
#include "test_ui_diary.moc"
