/*
 * A diary widget made of a toolbar, a month calendar and seven day panels, Sunday to Saturday,
 * that show the week around the current day, either all together or the current day alone. Each
 * panel is a QListView over a DiaryDayModel filled from the Reminders table for that panel's date.
 * A single QLineEdit floats over a panel to type a new or changed reminder into edited_: closing
 * it saves, Escape discards. Each change re-reads the affected day, the bold calendar days and the
 * unactioned-days combo, and panel clicks arrive queued so the list finishes its own handling
 * first.
 */
#include "diary/uscDiary.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMetaMethod>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTextCharFormat>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/AppEvents.h"
#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "diary/CReminders.h"
#include "diary/DiaryCalendarFile.h"
#include "diary/DiaryDayModel.h"
#include "diary/frmDiaryReport.h"
#include "widgets/BusyCursor.h"
#include "widgets/CommandTable.h"

namespace {
const char* const kModule = "uscDiary";

// Panel captions start with these, indexed by panel number; the trailing blank separates the date.
const char* const kDayNames[] = {"Sunday ",   "Monday ", "Tuesday ", "Wednesday ",
                                 "Thursday ", "Friday ", "Saturday "};

// Where each day sits in the planner's grid: the calendar takes the first
// cell, then the days run across two rows.
const int kPanelCell[7][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};

// Sunday is panel 0, Saturday panel 6.
int PanelOf(const QDate& date) {
    // dayOfWeek runs from Monday 1 to Sunday 7, so the remainder puts Sunday at 0 and Monday at 1;
    // an invalid date goes to panel 0.
    return date.isValid() ? date.dayOfWeek() % 7 : 0;
}

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter) {
    // The dialog starts in the home folder; an empty result means the user cancelled.
    return QFileDialog::getSaveFileName(parent, title, QDir::homePath(), filter);
}
}  // namespace

uscDiary::uscDiary(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("uscDiary"));
    tools_ = new QToolBar(this);
    tools_->setObjectName(QStringLiteral("tbrDiary"));
    tools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddTool("btnNew", QStringLiteral("&New"), QStringLiteral("Add a reminder to the current day"),
            &uscDiary::AddReminder);
    AddTool("btnEdit", QStringLiteral("&Edit"), QStringLiteral("Change the selected reminder"),
            &uscDiary::EditSelectedReminder);
    AddTool("btnRemove", QStringLiteral("&Remove"), QStringLiteral("Remove the selected reminder"),
            &uscDiary::RemoveReminder);
    tools_->addSeparator();
    AddTool("btnDay", QStringLiteral("&Day"), QStringLiteral("Show the current day only"),
            &uscDiary::ShowDay);
    AddTool("btnWeek", QStringLiteral("&Week"), QStringLiteral("Show the whole week"),
            &uscDiary::ShowWeek);
    tools_->addSeparator();
    AddTool("btnReports", QStringLiteral("&Print..."),
            QStringLiteral("Print the reminders between two dates"), &uscDiary::ShowReports);
    AddTool("btnExportCalendar", QStringLiteral("E&xport..."),
            QStringLiteral("Save the diary as a calendar file other programs can import"),
            &uscDiary::ExportCalendar);
    tools_->addSeparator();
    cmbUnactioned_ = new QComboBox(tools_);
    cmbUnactioned_->setObjectName(QStringLiteral("cmbUnactioned"));
    cmbUnactioned_->setPlaceholderText(QStringLiteral("Unactioned reminders"));
    cmbUnactioned_->setToolTip(QStringLiteral("Go to a day with an unactioned reminder"));
    cmbUnactioned_->setMinimumContentsLength(12);
    unactionedModel_ = new QStringListModel(cmbUnactioned_);
    cmbUnactioned_->setModel(unactionedModel_);
    // activated fires only on the user's choice, including a second choice of the entry already
    // shown.
    connect(cmbUnactioned_, &QComboBox::activated, this, &uscDiary::UnactionedChosen);
    tools_->addWidget(cmbUnactioned_);
    tools_->addSeparator();
    AddTool("btnExit", QStringLiteral("&Close"), QStringLiteral("Close the diary"),
            &uscDiary::Exit);
    // Nothing is connected yet, so this takes the disconnected branch: Close starts disabled with
    // the not-yet tooltip until connectNotify enables it.
    disconnectNotify(QMetaMethod::fromSignal(&uscDiary::ExitRequested));

    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("calMonth"));
    // The calendar's weeks follow the locale, while the panels always run Sunday to Saturday.
    calendar_->setFirstDayOfWeek(QLocale().firstDayOfWeek());
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &uscDiary::CalendarPicked);

    editor_ = new QLineEdit(this);
    editor_->setObjectName(QStringLiteral("txtEditor"));
    editor_->hide();
    // The filter turns Enter, Escape and loss of focus into save, cancel and save.
    editor_->installEventFilter(this);
    // Each keystroke goes into edited_ at once, so the record already holds the text when a save
    // runs.
    connect(editor_, &QLineEdit::textChanged, this, &uscDiary::EditorTextChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tools_);
    auto* grid = new QGridLayout;
    grid->addWidget(calendar_, 0, 0, Qt::AlignTop);
    layout->addLayout(grid, 1);
    BuildPanels();
    for (int i = 0; i < 7; ++i) {
        // The calendar sits at row 0, column 0. Sunday to Tuesday fill the rest of row 0, and
        // Wednesday to Saturday fill the four cells of row 1.
        grid->addWidget(panels_[i].frame, kPanelCell[i][0], kPanelCell[i][1]);
    }
    for (int column = 0; column < 4; ++column) {
        grid->setColumnStretch(column, 1);
    }
    // Starts in week view, which also sets the tool states for the first time.
    SetDayView(false);
}

uscDiary::~uscDiary() = default;

QAction* uscDiary::AddTool(const char* name, const QString& text, const QString& tip,
                           void (uscDiary::*slot)()) {
    auto* action = new QAction(text, this);
    // Tool and Tools find actions by this name.
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    connect(action, &QAction::triggered, this, slot);
    tools_->addAction(action);
    return action;
}

void uscDiary::BuildPanels() {
    for (int i = 0; i < 7; ++i) {
        Panel& panel = panels_[i];
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("picDay%1").arg(i));
        frame->setFrameShape(QFrame::StyledPanel);
        panel.frame = frame;
        panel.caption = new QLabel(frame);
        panel.caption->setObjectName(QStringLiteral("lblDay%1").arg(i));
        panel.caption->setAutoFillBackground(true);
        panel.caption->setMargin(3);
        // Both the caption and the list's viewport are watched, so a click on either one selects
        // the panel's day.
        panel.caption->installEventFilter(this);
        panel.list = new QListView(frame);
        panel.list->setObjectName(QStringLiteral("lstDay%1").arg(i));
        // No in-place editing: text changes only through the floating editor, while the tick boxes
        // still work.
        panel.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        panel.list->setSelectionMode(QAbstractItemView::SingleSelection);
        panel.list->setUniformItemSizes(true);
        panel.list->viewport()->installEventFilter(this);
        panel.model = new DiaryDayModel(panel.list);
        panel.list->setModel(panel.model);
        connect(panel.list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &uscDiary::UpdateTools);
        // Handled once the list has finished with the click that ticked, so
        // a rebuilt week never pulls the entry from under it.
        connect(
            panel.model, &DiaryDayModel::Ticked, this,
            [this, i](int row, bool actioned) {
                // The row is turned into an ID only when the queued call runs; IdAt gives 0 for a
                // row that has gone since, and Ticked ignores that.
                Ticked(i, panels_[i].model->IdAt(row), row, actioned);
            },
            Qt::QueuedConnection);
        auto* box = new QVBoxLayout(frame);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->addWidget(panel.caption);
        box->addWidget(panel.list, 1);
    }
}

QAction* uscDiary::Tool(const QString& name) const {
    for (QAction* action : tools_->actions()) {
        if (action->objectName() == name) {
            return action;
        }
    }
    // No action with that name gives null.
    return nullptr;
}

QList<QAction*> uscDiary::Tools() const {
    QList<QAction*> named;
    for (QAction* action : tools_->actions()) {
        // Separators and the combo box's action have no name, so only the named buttons are
        // returned.
        if (!action->objectName().isEmpty()) {
            named.append(action);
        }
    }
    return named;
}

void uscDiary::SetCurrentDate(const QDate& date) {
    Guarded(kModule, "CurrentDate", [&] {
        if (!date.isValid()) {
            // An invalid date is ignored and the view stays as it was.
            return;
        }
        // An open entry is saved before the day changes.
        CloseEditor();
        current_ = date;
        {
            // Blocking the calendar's signals keeps CalendarPicked from rebuilding the week a
            // second time for the same change.
            const QSignalBlocker quiet(calendar_);
            calendar_->setSelectedDate(date);
            calendar_->setCurrentPage(date.year(), date.month());
        }
        ApplyVisibility();
        PopulateUnactionedReminders();
        HighlightDates();
        BuildWeek();
    });
}

void uscDiary::CalendarPicked() {
    const QDate picked = calendar_->selectedDate();
    // A selection that lands on the current day again changes nothing.
    if (picked == current_) {
        return;
    }
    CloseEditor();
    current_ = picked;
    HighlightDates();
    BuildWeek();
    // Unlike SetCurrentDate, this does not refresh the unactioned list, since only the shown day
    // changes.
    ApplyVisibility();
}

void uscDiary::BuildWeek() {
    Guarded(kModule, "BuildWeek", [this] {
        CloseEditor();
        const int today = PanelOf(current_);
        for (int i = 0; i < 7; ++i) {
            Panel& panel = panels_[i];
            // Each panel gets its weekday's date in the current day's week. With a Wednesday
            // current (panel 3), panel 0 is three days earlier and panel 6 three days later.
            const QDate date = current_.addDays(i - today);
            panel.caption->setText(QString::fromLatin1(kDayNames[i]) + FormatDate(date));
            // Only the current day's caption is drawn in highlight colours.
            panel.caption->setBackgroundRole(i == today ? QPalette::Highlight : QPalette::Button);
            panel.caption->setForegroundRole(i == today ? QPalette::HighlightedText
                                                        : QPalette::ButtonText);
            LoadReminderLists(i, date);
        }
        UpdateTools();
    });
}

void uscDiary::LoadReminderLists(int panel, const QDate& date) {
    Guarded(kModule, "LoadReminderLists", [&] {
        // Panel numbers outside 0 to 6 are ignored.
        if (panel < 0 || panel > 6) {
            return;
        }
        CloseEditor();
        // The panel keeps its date so that clicks and ticks know which day they belong to.
        panels_[panel].date = date;
        panels_[panel].model->Clear();
        CReminders reminders;
        reminders.LoadForDate(ToDateKey(date));
        panels_[panel].model->Fill(reminders);
    });
}

void uscDiary::HighlightDates() {
    Guarded(kModule, "HighlightDates", [this] {
        BusyCursor busy;
        QSet<QDate> marked;
        for (const QString& key : CReminders::DatesInUse()) {
            const QDate date = DateFromKey(key);
            if (date.isValid()) {
                marked.insert(date);
            }
        }
        // Only the difference is applied: days that lost all their reminders are cleared, new days
        // are bolded, and days already right are left alone.
        QSet<QDate> gone = bold_;
        gone.subtract(marked);
        QSet<QDate> added = marked;
        added.subtract(bold_);
        for (const QDate& date : gone) {
            MarkBold(date, false);
        }
        for (const QDate& date : added) {
            MarkBold(date, true);
        }
    });
}

void uscDiary::MarkBold(const QDate& date, bool bold) {
    if (!date.isValid()) {
        return;
    }
    QTextCharFormat format;
    if (bold) {
        // A bold format marks the day, while a default format returns it to the calendar's normal
        // look; bold_ records which days are currently bold.
        format.setFontWeight(QFont::Bold);
        bold_.insert(date);
    } else {
        bold_.remove(date);
    }
    calendar_->setDateTextFormat(date, format);
}

void uscDiary::PopulateUnactionedReminders() {
    Guarded(kModule, "PopulateUnactionedReminders", [this] {
        QStringList texts;
        QList<QDate> dates;
        for (const QString& key : CReminders::NotActionedDates()) {
            // The two lists run in step, so combo row n shows texts[n] and leads to dates[n]. A
            // day with two unactioned reminders appears twice.
            texts.append(FormatStoredDate(key));
            dates.append(DateFromKey(key));
        }
        unactionedDates_ = dates;
        unactionedModel_->setStringList(texts);
        // With no entry chosen, the placeholder shows.
        cmbUnactioned_->setCurrentIndex(-1);
    });
}

void uscDiary::UnactionedChosen(int index) {
    // value gives an invalid date for an index outside the list, such as -1, and then nothing
    // moves.
    const QDate date = unactionedDates_.value(index);
    if (date.isValid()) {
        SetCurrentDate(date);
    }
    cmbUnactioned_->setCurrentIndex(-1);
}

void uscDiary::ApplyVisibility() {
    const int today = PanelOf(current_);
    for (int i = 0; i < 7; ++i) {
        // Week view shows all seven panels; day view shows only the current day's panel.
        panels_[i].frame->setVisible(!dayView_ || i == today);
    }
}

void uscDiary::Setview() {
    CloseEditor();
    // The open entry is saved before panels are shown or hidden beneath it.
    SetDayView(!dayView_);
}

void uscDiary::SetDayView(bool dayView) {
    dayView_ = dayView;
    ApplyVisibility();
    UpdateTools();
}

void uscDiary::ShowDay() {
    if (!dayView_) {
        // Day and Week only switch views; choosing the view already shown does nothing.
        Setview();
    }
}

void uscDiary::ShowWeek() {
    if (dayView_) {
        Setview();
    }
}

void uscDiary::Exit() {
    // The open entry is saved before the signal goes out.
    CloseEditor();
    Q_EMIT ExitRequested();
}

void uscDiary::UpdateTools() {
    // Edit and Remove need a selected reminder in the current day's panel and no entry open.
    const bool chosen = SelectedRow(CurrentPanel()) >= 0 && !EditInProgress();
    Tool(QStringLiteral("btnEdit"))->setEnabled(chosen);
    Tool(QStringLiteral("btnRemove"))->setEnabled(chosen);
    Tool(QStringLiteral("btnDay"))->setEnabled(!dayView_);
    Tool(QStringLiteral("btnWeek"))->setEnabled(dayView_);
}

int uscDiary::CurrentPanel() const {
    return PanelOf(current_);
}

int uscDiary::SelectedRow(int panel) const {
    const QModelIndexList rows = panels_[panel].list->selectionModel()->selectedRows();
    // -1 means nothing is selected; single selection gives at most one row.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void uscDiary::SelectRow(int panel, int row) {
    DiaryDayModel* model = panels_[panel].model;
    // Rows outside the model are ignored, -1 included.
    if (row >= 0 && row < model->rowCount()) {
        panels_[panel].list->setCurrentIndex(model->index(row));
    }
}

void uscDiary::PanelClicked(int panel, bool inList) {
    Guarded(kModule, "PanelClicked", [&] {
        // The row is read before CloseEditor, whose save can reload the lists and lose the
        // selection, and it is restored afterwards. A caption click passes -1 and selects nothing.
        const int row = inList ? SelectedRow(panel) : -1;
        CloseEditor();
        const QDate date = panels_[panel].date;
        if (!date.isValid()) {
            return;
        }
        // Clicking another day's panel makes that day current and rebuilds the week around it.
        if (date != current_) {
            SetCurrentDate(date);
        }
        SelectRow(panel, row);
        UpdateTools();
    });
}

void uscDiary::Ticked(int panel, qint32 id, int row, bool actioned) {
    Guarded(kModule, "Ticked", [&] {
        // An ID of 0 comes from a row that no longer exists.
        if (id == 0) {
            return;
        }
        // Written before anything re-reads the day, so the list shows what
        // the user set.
        CReminder reminder;
        // The tick is written through a fresh record loaded by ID: load, begin an edit, set the
        // flag, apply.
        reminder.Load(id);
        reminder.BeginEdit();
        reminder.SetActioned(actioned);
        reminder.ApplyEdit();
        // Listeners elsewhere learn that reminder data changed.
        Q_EMIT AppEvents::Instance().RemindersChanged();
        CloseEditor();
        PopulateUnactionedReminders();
        const QDate date = panels_[panel].date;
        // A tick in another day's panel also makes that day current; otherwise only the ticked
        // panel is read again.
        if (date != current_) {
            SetCurrentDate(date);
        } else {
            LoadReminderLists(panel, date);
        }
        // The ticked row is selected again after the reload.
        SelectRow(panel, row);
        UpdateTools();
    });
}

bool uscDiary::EditInProgress() const {
    // A visible editor is what marks an edit as open.
    return !editor_->isHidden();
}

void uscDiary::SetEditInProgress(bool) {
    // The argument is never read: every call closes the editor and saves its entry.
    CloseEditor();
}

void uscDiary::ShowEditor(int panel, const QRect& area, const QString& text) {
    editorPanel_ = panel;
    QWidget* viewport = panels_[panel].list->viewport();
    // The editor is at least its own height, even when the area has none as for a new entry. It is
    // as wide as the list, placed at the area's top in this widget's coordinates.
    const int height = qMax(editor_->sizeHint().height(), area.height());
    QRect place(viewport->mapTo(this, area.topLeft()), QSize(viewport->width(), height));
    editor_->setGeometry(place);
    editor_->setText(text);
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
    UpdateTools();
}

void uscDiary::AddReminder() {
    Guarded(kModule, "AddReminder", [this] {
        CloseEditor();
        // With no current day yet, today is shown first so there is a panel to type into.
        if (!current_.isValid()) {
            SetCurrentDate(QDate::currentDate());
        }
        BusyCursor busy;
        edited_ = std::make_unique<CReminder>();
        edited_->BeginEdit();
        // The new reminder takes the calendar's selected day, which SetCurrentDate and
        // CalendarPicked keep equal to current_.
        edited_->SetReminderDate(ToDateKey(calendar_->selectedDate()));
        edited_->SetActioned(false);
        // Where the new entry will appear: below the day's last one.
        const int panel = CurrentPanel();
        QListView* list = panels_[panel].list;
        const int rows = panels_[panel].model->rowCount();
        QRect area(0, 0, list->viewport()->width(), 0);
        if (rows > 0) {
            const QRect last = list->visualRect(panels_[panel].model->index(rows - 1));
            // The editor goes below the last row only if it fits inside the viewport there;
            // otherwise the area stays at the top. For example, with a last row ending at 100, a
            // 24-pixel editor and a 200-pixel viewport, it goes at 101.
            if (last.bottom() + editor_->sizeHint().height() < list->viewport()->height()) {
                area.moveTop(last.bottom() + 1);
            }
        }
        ShowEditor(panel, area, QString());
    });
}

void uscDiary::EditSelectedReminder() {
    Guarded(kModule, "EditSelectedReminder", [this] {
        CloseEditor();
        const int panel = CurrentPanel();
        // Editing an empty day starts a new reminder instead.
        if (panels_[panel].model->rowCount() == 0) {
            AddReminder();
            return;
        }
        const int row = SelectedRow(panel);
        if (row < 0) {
            return;
        }
        edited_ = std::make_unique<CReminder>();
        // The reminder is read again by ID, so the editor starts from the stored text, trimmed.
        edited_->Load(panels_[panel].model->IdAt(row));
        edited_->BeginEdit();
        const QRect area = panels_[panel].list->visualRect(panels_[panel].model->index(row));
        ShowEditor(panel, area, edited_->Reminder());
    });
}

void uscDiary::RemoveReminder() {
    Guarded(kModule, "RemoveReminder", [this] {
        CloseEditor();
        const int panel = CurrentPanel();
        const int row = SelectedRow(panel);
        if (row < 0) {
            return;
        }
        // Counted before the delete: a day that had one reminder now has none and loses its bold.
        const int before = panels_[panel].model->rowCount();
        CReminder reminder;
        reminder.Load(panels_[panel].model->IdAt(row));
        reminder.BeginEdit();
        // Load, begin an edit, delete and apply, in the same order a tick uses.
        reminder.Delete();
        reminder.ApplyEdit();
        Q_EMIT AppEvents::Instance().RemindersChanged();
        if (before == 1) {
            MarkBold(current_, false);
        }
        BuildWeek();
        // The list is refilled after the week is rebuilt, so both show the deletion.
        PopulateUnactionedReminders();
        // The buttons stay usable on the entry that took its place.
        SelectRow(panel, qMin(row, panels_[panel].model->rowCount() - 1));
        UpdateTools();
    });
}

void uscDiary::EditorTextChanged(const QString& text) {
    if (edited_ && edited_->EditingReminder()) {
        // Text goes into the record only while it is in an edit; after a save or cancel it goes
        // nowhere.
        edited_->SetReminder(text);
    }
}

void uscDiary::CloseEditor() {
    // With nothing open there is no save and no tool update.
    if (editor_->isHidden()) {
        return;
    }
    editor_->hide();
    // Leaving the editor is what saves it; closing it without the focus
    // having moved must save it just the same.
    Commit();
    UpdateTools();
}

void uscDiary::Commit() {
    // committing_ keeps a second Commit from starting while this one runs; with no record in an
    // edit there is nothing to save.
    if (committing_ || !edited_ || !edited_->EditingReminder()) {
        return;
    }
    // A blank entry is not saved; the edit waits for the next add or edit.
    if (editor_->text().trimmed().isEmpty()) {
        return;
    }
    committing_ = true;
    // Clears committing_ however this function is left.
    const auto done = qScopeGuard([this] { committing_ = false; });
    Guarded(kModule, "Commit", [this] {
        BusyCursor busy;
        // editorPanel_ is the panel the editor was opened over; a negative value falls back to the
        // current day's panel.
        const int panel = editorPanel_ >= 0 ? editorPanel_ : CurrentPanel();
        if (panels_[panel].model->rowCount() == 0) {
            // The first reminder on an empty day bolds that day here, without reading every day
            // again.
            MarkBold(DateFromKey(edited_->ReminderDate()), true);
        }
        edited_->ApplyEdit();
        // The record is dropped once saved, so the next add or edit starts fresh and a repeated
        // Commit finds nothing to do.
        edited_.reset();
        editor_->hide();
        Q_EMIT AppEvents::Instance().RemindersChanged();
        const int today = CurrentPanel();
        // Only the current day's panel is read again, then its first row is selected and focused.
        LoadReminderLists(today, current_);
        PopulateUnactionedReminders();
        if (panels_[today].model->rowCount() > 0) {
            SelectRow(today, 0);
            panels_[today].list->setFocus(Qt::OtherFocusReason);
        }
        UpdateTools();
    });
}

void uscDiary::ShowReports() {
    Guarded(kModule, "ShowReports", [this] {
        CloseEditor();
        auto* window =
            new frmDiaryReport(current_.isValid() ? current_ : QDate::currentDate(), this);
        // The dialog deletes itself when closed; open shows it window-modal and returns at once.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->open();
    });
}

void uscDiary::ExportCalendar() {
    Guarded(kModule, "ExportCalendar", [this] {
        CloseEditor();
        // When chooseSave_ is set, it is used in place of the file dialog.
        const SaveChooser choose = chooseSave_ ? chooseSave_ : ChooseFileToSave;
        QString path =
            choose(this, QStringLiteral("Export Diary"), QStringLiteral("Calendar files (*.ics)"));
        if (path.isEmpty()) {
            return;
        }
        if (!path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) {
            // The extension is added when missing, so "diary" becomes "diary.ics"; the test
            // ignores case, so "Diary.ICS" stays as typed.
            path += QStringLiteral(".ics");
        }
        int written = 0;
        {
            BusyCursor busy;
            // Save throws when it cannot write, which leaves this lambda before the notice is
            // shown.
            written = DiaryCalendarFile::Save(path);
        }
        MessageService::Instance().Notify(
            QStringLiteral("Information"),
            (written == 1 ? QStringLiteral("1 reminder was")
                          : QStringLiteral("%1 reminders were").arg(written)) +
                QStringLiteral(" exported to ") + QDir::toNativeSeparators(path) +
                QStringLiteral("."));
    });
}

void uscDiary::connectNotify(const QMetaMethod& signal) {
    // Connecting a receiver to ExitRequested enables Close; disconnectNotify disables it again
    // once no receiver is left.
    if (signal == QMetaMethod::fromSignal(&uscDiary::ExitRequested)) {
        QAction* exit = Tool(QStringLiteral("btnExit"));
        exit->setEnabled(true);
        exit->setToolTip(QStringLiteral("Close the diary"));
    }
}

void uscDiary::disconnectNotify(const QMetaMethod& signal) {
    // Close is disabled only when no connection to ExitRequested remains.
    if (signal == QMetaMethod::fromSignal(&uscDiary::ExitRequested) && !isSignalConnected(signal)) {
        QAction* exit = Tool(QStringLiteral("btnExit"));
        exit->setEnabled(false);
        exit->setToolTip(CommandTable::kNotYet);
    }
}

bool uscDiary::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::FocusOut) {
            // Another window or a pop-up taking the focus for a moment is not
            // the user leaving the entry.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Losing the focus to anything else saves the entry, queued so the focus change
            // finishes before the editor hides.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                QMetaObject::invokeMethod(this, &uscDiary::CloseEditor, Qt::QueuedConnection);
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter saves the entry and is consumed, so it goes no further.
                CloseEditor();
                return true;
            }
            if (key == Qt::Key_Escape) {
                // The user takes the typing back: nothing is saved.
                if (edited_ && edited_->EditingReminder()) {
                    edited_->CancelEdit();
                }
                // The record is dropped and the editor hidden without going through Commit.
                edited_.reset();
                editor_->hide();
                UpdateTools();
                return true;
            }
        }
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        const bool inList = watched == panels_[i].list->viewport();
        if (!inList && watched != panels_[i].caption) {
            continue;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            // A fresh press clears the double-click flag left from before.
            doubleClicked_ = false;
        } else if (event->type() == QEvent::MouseButtonDblClick && inList) {
            doubleClicked_ = true;
            // Queued so the list has selected the row before it is read. A double click makes the
            // panel's day current, then opens the editor on that row.
            QMetaObject::invokeMethod(
                this,
                [this, i] {
                    PanelClicked(i, true);
                    EditSelectedReminder();
                },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The release that ends a double click is not treated as another click.
            if (doubleClicked_) {
                doubleClicked_ = false;
            } else {
                // Queued for the same reason: the list has handled the press and release before
                // PanelClicked reads its selection. inList is false for a caption click.
                QMetaObject::invokeMethod(
                    this, [this, i, inList] { PanelClicked(i, inList); }, Qt::QueuedConnection);
            }
        }
        // A watched object belongs to only one panel, so the search stops at the first match.
        break;
    }
    // Panel events are never consumed here, so the lists and captions still receive them.
    return QWidget::eventFilter(watched, event);
}
