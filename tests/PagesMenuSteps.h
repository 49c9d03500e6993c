#pragma once

#include <QAction>
#include <QMenu>
#include <QPoint>

#include "ui/frmMain.h"

// The Pages menu opened as a user opens it and closed again; its entries
// are made as it shows. The submenu named sub (e.g. "mnuPagesGroup3") is
// opened from it as well. Returns the entries of the last menu opened.
inline QList<QAction*> OpenPagesMenu(frmMain& main, const QString& sub = QString()) {
    auto* menu = main.findChild<QMenu*>(QStringLiteral("mnuPages"));
    menu->popup(QPoint(0, 0));
    QMenu* shown = menu;
    if (!sub.isEmpty()) {
        shown = menu->findChild<QMenu*>(sub);
        if (!shown) {
            menu->hide();
            return {};
        }
        menu->setActiveAction(shown->menuAction());
        shown->popup(QPoint(0, 0));
    }
    QList<QAction*> entries = shown->actions();
    shown->hide();
    menu->hide();
    return entries;
}

// The entry of a page key in the Pages menu, opened first; null when the
// menu shows no such entry.
inline QAction* PageEntry(frmMain& main, const QString& key) {
    OpenPagesMenu(main);
    return main.findChild<QAction*>(key);
}
