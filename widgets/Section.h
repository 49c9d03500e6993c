#pragma once

#include <QObject>
#include <QString>

class CommandTable;
class QWidget;

// One view of the main window, owned by the subsystem it shows. The main
// window only hosts it: it asks for the view when the view is first shown,
// lets it register the tools it handles, tells it when it is entered and
// left, and asks it before the user moves away. So a new view is a new
// Section beside its subsystem plus one line in the main window, and the main
// window never needs to know what the view does.
class Section : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Made on first use and kept; the main window puts it in its view stack
    // (re-parenting it), so it may be created with parent as its parent.
    virtual QWidget* View(QWidget* parent) = 0;
    // Called once, when the main window adds the section: the handlers of the
    // tools this view owns. Tools switched on while the view is shown must be
    // switched off again in Left().
    virtual void RegisterCommands(CommandTable& commands) { Q_UNUSED(commands); }
    // The view has just been shown.
    virtual void Entered() {}
    // Another view is about to be shown, or the window closes.
    virtual void Left() {}
    // Asked before the user leaves the view or closes the window. A section
    // with unsaved work asks the user here; false keeps the user where they
    // are.
    virtual bool MayLeave() { return true; }

Q_SIGNALS:
    // Requests for the shell, which owns what they show.
    void WebAddressChosen(const QString& address);
    void EmailAddressChosen(const QString& address);
    // Opens the item in its collection, asking first about unsaved work.
    void ItemChosen(qint32 collectionId, qint32 itemId);
    // This view is to be shown now: the user asked for it through one of the
    // view's own tools or windows, and has already been asked about leaving.
    void ShowRequested();
    void TitleChanged(const QString& title);
    // Progress for the status bar; an empty text clears it.
    void StatusChanged(const QString& text);
    // Runs a named tool as its menu entry would, with the shell's checks.
    void ToolChosen(const QString& name);
};
