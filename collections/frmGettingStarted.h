#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

// The guide offered for an empty collection: each button is a first task
// (add an item, name the fields, fill the lookup lists). The guide steps
// aside while a task runs and comes back after it, until it is closed.
//
// Tasks: "AddItem", "Captions", "Categories", "SubCategories", "Medium",
// "Location" and "Artist". The lookup tasks run through a handler the lookup
// editors register; without one their buttons are disabled.
class frmGettingStarted : public QDialog {
    Q_OBJECT
public:
    // Runs a lookup task for the current collection and calls done when its
    // editor has closed.
    using TaskHandler =
        std::function<void(QWidget* parent, const QString& task, std::function<void()> done)>;
    static void SetLookupTaskHandler(TaskHandler handler);

    // Shows the guide unless force is false and the current collection has
    // items; returns the guide shown, or null. Connect to Finished to
    // refresh the item form afterwards.
    static frmGettingStarted* DisplayGettingStarted(QWidget* parent, bool force);

    explicit frmGettingStarted(QWidget* parent = nullptr);

    // The words above the tasks, which follow whether the collection is
    // still empty.
    QString IntroText() const;
    // The text on a task's button.
    QString TaskText(const QString& task) const;
    // Runs a task as its button does.
    void RunTask(const QString& task);

Q_SIGNALS:
    // The guide was closed: the item form should be refreshed.
    void Finished();

private:
    void LabelButtons();
    void TaskDone();

    QHash<QString, QPushButton*> buttons_;
    QPushButton* cmdClose_ = nullptr;
    QLabel* lblIntro_ = nullptr;
};
