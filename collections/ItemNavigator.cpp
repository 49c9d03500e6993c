#include "collections/ItemNavigator.h"

#include <QHeaderView>

#include "records/CItemList.h"

namespace {
constexpr int kKeyRole = Qt::UserRole;
}

ItemNavigator::ItemNavigator(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("tvwNavigator"));
    setHeaderHidden(true);
    setColumnCount(1);
    setMinimumWidth(140);
    pages_ = new QTreeWidgetItem(this, {QStringLiteral("Pages")});
    pages_->setData(0, kKeyRole, QStringLiteral("Pages"));
    pages_->setFlags(Qt::ItemIsEnabled);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                if (!quiet_ && current && current != pages_) {
                    Q_EMIT PageChosen(current->data(0, kKeyRole).toString());
                }
            });
}

void ItemNavigator::Rebuild(const QList<ItemPage>& pages, const QString& collectionName) {
    quiet_ = true;
    qDeleteAll(pages_->takeChildren());
    pages_->setText(0, collectionName.isEmpty() ? QStringLiteral("Pages")
                                                : collectionName + QStringLiteral(" - Pages"));
    for (const ItemPage& page : pages) {
        auto* entry = new QTreeWidgetItem(pages_, {page.Caption});
        entry->setData(0, kKeyRole, page.Key);
        entry->setToolTip(0, QStringLiteral("Items %1 to %2").arg(page.First).arg(page.Last));
    }
    pages_->setExpanded(true);
    quiet_ = false;
}

void ItemNavigator::Select(const QString& key) {
    quiet_ = true;
    for (int i = 0; i < pages_->childCount(); ++i) {
        if (pages_->child(i)->data(0, kKeyRole).toString() == key) {
            setCurrentItem(pages_->child(i));
        }
    }
    quiet_ = false;
}

QString ItemNavigator::SelectedKey() const {
    const QTreeWidgetItem* item = currentItem();
    return item && item != pages_ ? item->data(0, kKeyRole).toString() : QString();
}

QStringList ItemNavigator::Keys() const {
    QStringList keys;
    for (int i = 0; i < pages_->childCount(); ++i) {
        keys << pages_->child(i)->data(0, kKeyRole).toString();
    }
    return keys;
}
