/*
 * Keeps each named tool's action, handler, menu and own wish in one hash and turns them into the
 * action's enabled state and tips. Every change goes through Refresh, which also refreshes the
 * entries under the changed name, so switching a menu carries down to its entries.
 */
#include "widgets/CommandTable.h"

#include <QAction>

void CommandTable::Register(const QString& name, QAction* action, const QString& menu) {
    action->setObjectName(name);
    // operator[] reuses an existing entry, so a handler set earlier is kept; a tool without a menu
    // starts unwanted.
    Command& command = commands_[name];
    command.action = action;
    command.menu = menu;
    command.wanted = !menu.isEmpty();
    Refresh(name);
}

void CommandTable::Unregister(const QString& name) {
    commands_.remove(name);
}

void CommandTable::SetHandler(const QString& name, std::function<void()> handler, bool asksFirst) {
    // Creates the entry when absent, with no action yet.
    Command& command = commands_[name];
    command.handler = std::move(handler);
    command.asksFirst = asksFirst;
    Refresh(name);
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

QStringList CommandTable::EntriesOf(const QString& menu) const {
    QStringList entries;
    for (auto it = commands_.constBegin(); it != commands_.constEnd(); ++it) {
        if (it->menu == menu) {
            entries << it.key();
        }
    }
    return entries;
}

void CommandTable::SetEnabled(const QStringList& names, bool enabled) {
    for (const QString& name : names) {
        auto it = commands_.find(name);
        if (it != commands_.end()) {
            it->wanted = enabled;
            Refresh(name);
        }
    }
}

bool CommandTable::Usable(const QString& name) const {
    const Command* command = Find(name);
    // Walks up the menu chain: an entry of menu File is usable only while File is also registered,
    // wanted and has a handler.
    return command && command->wanted && command->handler &&
           (command->menu.isEmpty() || Usable(command->menu));
}

void CommandTable::Refresh(const QString& name) {
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        return;
    }
    if (it->action) {
        it->action->setEnabled(Usable(name));
        // Without a handler the tip and status text say kNotYet; once one exists they are cleared.
        it->action->setToolTip(it->handler ? QString() : kNotYet);
        it->action->setStatusTip(it->handler ? QString() : kNotYet);
    }
    for (const QString& entry : EntriesOf(name)) {
        Refresh(entry);
    }
}
