#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "records/CItemList.h"

class QAction;
class QActionGroup;
class QMenu;

// The entries of the Pages menu, one per page of the item list, each named by
// its page key. They are made when the menu is about to show, not on every
// rebuild of the list; beyond kGroupSize pages they go into submenus of
// kGroupSize pages each ("Pages 1–100", ...), each filled as it opens, so a
// collection of thousands of pages still gives a menu a user can move in.
//
// Every entry made is off whenever the menu is, so that triggering one of a
// disabled menu does nothing, as a click could not reach it either.
class PagesMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kGroupSize = 100;
    using Choose = std::function<void(const QString& key)>;

    PagesMenu(QMenu* menu, Choose choose);

    // The entries follow these pages from the next time the menu shows.
    void SetPages(const QList<ItemPage>& pages);

private:
    void Fill();
    void FillGroup(QMenu* group, int first, int last);
    void Clear();

    QMenu* menu_;
    Choose choose_;
    QList<ItemPage> pages_;
    // Submenus and entries of ours; the menu may hold other entries too.
    QList<QAction*> made_;
    // Every page entry, switched with the menu.
    QActionGroup* entries_;
    bool stale_ = true;
};
