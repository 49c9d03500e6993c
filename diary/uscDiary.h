#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class CReminder;
class DiaryDayModel;
class QAction;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;
class QToolBar;

// The diary: a week planner of the reminders. A month calendar marks the
// days that hold reminders; seven day panels (Sunday to Saturday of the week
// of the current date), or only the current day's, list each day's entries
// with a tick for "actioned"; entries are typed in place over the panel.
class uscDiary : public QWidget {
    Q_OBJECT
public:
    // Asks where to save a file; empty text when the user cancelled. A test
    // answers in place of the dialog.
    using SaveChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;

    explicit uscDiary(QWidget* parent = nullptr);
    ~uscDiary() override;

    QDate CurrentDate() const { return current_; }
    // Goes to the day: selects it, lays out its week and refreshes the marks
    // and the unactioned list.
    void SetCurrentDate(const QDate& date);
    bool IsDayView() const { return dayView_; }
    // Switches between the week and the current day alone.
    void Setview();
    bool EditInProgress() const;
    // Closes the editor, whatever is written.
    void SetEditInProgress(bool);

    void AddReminder();
    void EditSelectedReminder();
    void RemoveReminder();
    void PopulateUnactionedReminders();
    void HighlightDates();
    void LoadReminderLists(int panel, const QDate& date);
    void ShowReports();
    void ExportCalendar();

    // The diary's tools by name (btnNew, btnEdit, ...), for the window that
    // hosts it.
    QAction* Tool(const QString& name) const;
    QList<QAction*> Tools() const;
    void SetSaveChooser(SaveChooser chooser) { chooseSave_ = std::move(chooser); }

Q_SIGNALS:
    // btnExit: the user is done with the diary.
    void ExitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // btnExit is offered only where a window listens for it.
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    struct Panel {
        QWidget* frame = nullptr;
        QLabel* caption = nullptr;
        QListView* list = nullptr;
        DiaryDayModel* model = nullptr;
        QDate date;
    };

    QAction* AddTool(const char* name, const QString& text, const QString& tip,
                     void (uscDiary::*slot)());
    void BuildPanels();
    void CalendarPicked();
    void BuildWeek();
    void ApplyVisibility();
    void UpdateTools();
    int CurrentPanel() const;
    int SelectedRow(int panel) const;
    void SelectRow(int panel, int row);
    void PanelClicked(int panel, bool inList);
    void Ticked(int panel, qint32 id, int row, bool actioned);
    void UnactionedChosen(int index);
    void ShowEditor(int panel, const QRect& area, const QString& text);
    void CloseEditor();
    void EditorTextChanged(const QString& text);
    void Commit();
    void MarkBold(const QDate& date, bool bold);
    void SetDayView(bool dayView);
    void ShowDay();
    void ShowWeek();
    void Exit();

    QToolBar* tools_;
    QComboBox* cmbUnactioned_;
    QStringListModel* unactionedModel_;
    QList<QDate> unactionedDates_;
    QCalendarWidget* calendar_;
    std::array<Panel, 7> panels_;
    QLineEdit* editor_;
    std::unique_ptr<CReminder> edited_;
    int editorPanel_ = -1;
    bool committing_ = false;
    // The second release of a double-click is not a click of its own.
    bool doubleClicked_ = false;
    bool dayView_ = false;
    QDate current_;
    QSet<QDate> bold_;
    SaveChooser chooseSave_;
};
