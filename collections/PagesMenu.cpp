#include "collections/PagesMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

PagesMenu::PagesMenu(QMenu* menu, Choose choose)
    : QObject(menu), menu_(menu), choose_(std::move(choose)), entries_(new QActionGroup(this)) {
    entries_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    entries_->setEnabled(menu_->menuAction()->isEnabled());
    connect(menu_->menuAction(), &QAction::enabledChanged, entries_, &QActionGroup::setEnabled);
    connect(menu_, &QMenu::aboutToShow, this, &PagesMenu::Fill);
}

void PagesMenu::SetPages(const QList<ItemPage>& pages) {
    Clear();
    // Shares the list's pages: nothing is copied until the list changes.
    pages_ = pages;
    stale_ = true;
}

void PagesMenu::Clear() {
    // Deleted later: the click that led here may still be running in one of
    // them. Until then they answer to no page key.
    for (QAction* entry : entries_->actions()) {
        entries_->removeAction(entry);
        entry->setObjectName(QString());
    }
    for (QAction* action : std::as_const(made_)) {
        menu_->removeAction(action);
        if (QMenu* group = action->menu()) {
            group->deleteLater();  // its entries go with it
        } else {
            action->deleteLater();
        }
    }
    made_.clear();
}

void PagesMenu::Fill() {
    if (!stale_) {
        return;
    }
    stale_ = false;
    const int count = static_cast<int>(pages_.size());
    if (count <= kGroupSize) {
        FillGroup(menu_, 0, count - 1);
        return;
    }
    for (int first = 0; first < count; first += kGroupSize) {
        const int last = std::min(count, first + kGroupSize) - 1;
        auto* group =
            new QMenu(QStringLiteral("Pages %1\u2013%2").arg(first + 1).arg(last + 1), menu_);
        group->setObjectName(QStringLiteral("mnuPagesGroup%1").arg(first / kGroupSize + 1));
        connect(group, &QMenu::aboutToShow, this, [this, group, first, last] {
            if (group->isEmpty()) {
                FillGroup(group, first, last);
            }
        });
        menu_->addMenu(group);
        made_ << group->menuAction();
    }
}

void PagesMenu::FillGroup(QMenu* group, int first, int last) {
    for (int row = first; row <= last; ++row) {
        const ItemPage& page = pages_.at(row);
        auto* action = new QAction(page.Caption, group);
        // Named by the key, as the window's tools are by their names.
        action->setObjectName(page.Key);
        entries_->addAction(action);
        connect(action, &QAction::triggered, this, [this, key = page.Key] { choose_(key); });
        group->addAction(action);
        if (group == menu_) {
            made_ << action;
        }
    }
}
