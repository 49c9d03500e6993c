#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QObject;

// The main window's named tools and what each does. A tool whose work has no
// handler yet stays disabled whatever the window's state, so nothing on the
// menus pretends to work.
class CommandTable {
public:
    struct Command {
        QAction* action = nullptr;
        bool asksFirst = false;
        std::function<void()> handler;
    };

    void Register(const QString& name, QAction* action);
    void SetHandler(const QString& name, std::function<void()> handler, bool asksFirst = false);
    bool Has(const QString& name) const { return commands_.contains(name); }
    bool IsImplemented(const QString& name) const;
    const Command* Find(const QString& name) const;
    QAction* Action(const QString& name) const;
    // Enables or disables the named tools; tools without a handler stay off.
    void SetEnabled(const QStringList& names, bool enabled);
    QStringList Names() const { return commands_.keys(); }

private:
    QHash<QString, Command> commands_;
};
