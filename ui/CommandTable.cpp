/*
 * Maps tool names to their QAction, their handler and an asks-first flag. The action and the
 * handler can be attached in either order, because both Register and SetHandler create the entry
 * when it is missing. A tool is enabled only through SetEnabled, and only when it has both an
 * action and a handler.
 */
#include "ui/CommandTable.h"

#include <QAction>

// A new action starts disabled. Registering the same name again replaces the action but keeps any
// handler already set.
void CommandTable::Register(const QString& name, QAction* action) {
    action->setObjectName(name);
    action->setEnabled(false);
    commands_[name].action = action;
}

// Setting a handler does not enable the action. SetEnabled has to be called again afterwards.
void CommandTable::SetHandler(const QString& name, std::function<void()> handler, bool asksFirst) {
    Command& command = commands_[name];
    command.handler = std::move(handler);
    command.asksFirst = asksFirst;
}

bool CommandTable::IsImplemented(const QString& name) const {
    auto it = commands_.constFind(name);
    return it != commands_.constEnd() && static_cast<bool>(it->handler);
}

const CommandTable::Command* CommandTable::Find(const QString& name) const {
    auto it = commands_.constFind(name);
    return it == commands_.constEnd() ? nullptr : &it.value();
}

QAction* CommandTable::Action(const QString& name) const {
    auto it = commands_.constFind(name);
    return it == commands_.constEnd() ? nullptr : it->action;
}

// Names that are unknown, or that have a handler but no action, are skipped without error.
void CommandTable::SetEnabled(const QStringList& names, bool enabled) {
    for (const QString& name : names) {
        auto it = commands_.find(name);
        if (it != commands_.end() && it->action) {
            it->action->setEnabled(enabled && static_cast<bool>(it->handler));
        }
    }
}
