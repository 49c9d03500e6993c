/*
 * A tree view over a PageTreeModel that turns the user's choice of a page row into PageChosen with
 * that page's key. Rebuild and Select set quiet_ around their own changes, so moving the current
 * row from code reports nothing. SelectedKey, Keys and PageIndex read back from the model.
 */
#include "collections/ItemNavigator.h"

#include <QItemSelectionModel>

#include "records/CItemList.h"
#include "collections/PageTreeModel.h"

ItemNavigator::ItemNavigator(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("tvwNavigator"));
    setHeaderHidden(true);
    setMinimumWidth(140);
    // Every row is one line of text: the view need not measure thousands.
    setUniformRowHeights(true);
    model_ = new PageTreeModel(this);
    setModel(model_);
    expand(model_->PagesNode());
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // Only rows with a valid parent are pages; the "Pages" node itself never reports a
                // choice.
                if (!quiet_ && current.isValid() && current.parent().isValid()) {
                    Q_EMIT PageChosen(current.data(PageTreeModel::kKeyRole).toString());
                }
            });
}

void ItemNavigator::Rebuild(const QList<ItemPage>& pages, const QString& collectionName) {
    // Resetting the model moves the current index, which would otherwise fire currentChanged and
    // report a page as chosen.
    quiet_ = true;
    model_->SetPages(pages, collectionName);
    expand(model_->PagesNode());
    quiet_ = false;
}

void ItemNavigator::Select(const QString& key) {
    const QModelIndex index = model_->IndexOfKey(key);
    // An unknown key leaves the current selection as it was.
    if (!index.isValid()) {
        return;
    }
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
}

QString ItemNavigator::SelectedKey() const {
    const QModelIndex current = currentIndex();
    // The "Pages" node, or no current row at all, gives an empty key.
    return current.isValid() && current.parent().isValid()
               ? current.data(PageTreeModel::kKeyRole).toString()
               : QString();
}

QStringList ItemNavigator::Keys() const {
    QStringList keys;
    keys.reserve(model_->Pages().size());
    for (const ItemPage& page : model_->Pages()) {
        keys << page.Key;
    }
    return keys;
}

QModelIndex ItemNavigator::PageIndex(int row) const {
    return model_->IndexOfPage(row);
}
