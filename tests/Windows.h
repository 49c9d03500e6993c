#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// Closes the book on every window a test left open. Owned windows (popups,
// dialogs) go with their owner, so only windows without one are deleted.
inline void DeleteTopLevelWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget()) {
            windows.append(w);
        }
    }
    for (const QPointer<QWidget>& w : windows) {
        delete w.data();
    }
}

// How many top-level windows of type T exist.
template <class T>
int TopLevelCount() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        count += qobject_cast<T*>(w) != nullptr;
    }
    return count;
}
