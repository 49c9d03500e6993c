#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QObject;

// The main window's named tools and what each does. A tool whose work has no
// handler yet stays disabled whatever the window's state, with a tip saying
// so, so nothing on the menus pretends to work.
//
// A menu entry is usable only while its menu is: QAction::trigger() on an
// entry of a disabled menu would otherwise still run it. Entries follow
// their menu unless switched off on their own account.
class CommandTable {
public:
    struct Command {
        QAction* action = nullptr;
        bool asksFirst = false;
        std::function<void()> handler;
        QString menu;
        // The tool's own wish; it is on only when its menu is on as well.
        bool wanted = false;
    };

    static inline const QString kNotYet = QStringLiteral("Not available in this version yet");

    // An entry given a menu starts wanted, so it comes on with the menu.
    void Register(const QString& name, QAction* action, const QString& menu = QString());
    void Unregister(const QString& name);
    void SetHandler(const QString& name, std::function<void()> handler, bool asksFirst = false);
    bool Has(const QString& name) const { return commands_.contains(name); }
    bool IsImplemented(const QString& name) const;
    const Command* Find(const QString& name) const;
    QAction* Action(const QString& name) const;
    // Switches the named tools on or off; tools without a handler stay off.
    void SetEnabled(const QStringList& names, bool enabled);
    QStringList Names() const { return commands_.keys(); }
    QStringList EntriesOf(const QString& menu) const;

private:
    bool Usable(const QString& name) const;
    void Refresh(const QString& name);

    QHash<QString, Command> commands_;
};
