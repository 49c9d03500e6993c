/*
 * A two-level model: the root has one row, the "Pages" node with internal id 0, and each page row
 * beneath it carries kPageRow. shown_ counts the page rows the view has been told of. SetPages
 * resets it to at most kBatch, and fetchMore and IndexOfPage grow it through FetchUpTo, which
 * announces the inserted rows. index and rowCount go by shown_, while data reads pages_ directly.
 */
#include "collections/PageTreeModel.h"

PageTreeModel::PageTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

void PageTreeModel::SetPages(const QList<ItemPage>& pages, const QString& collectionName) {
    beginResetModel();
    // Shares the list's pages: nothing is copied until the list changes.
    pages_ = pages;
    // For example "Stamps" gives "Stamps - Pages", and an empty name gives plain "Pages".
    caption_ = collectionName.isEmpty() ? QStringLiteral("Pages")
                                        : collectionName + QStringLiteral(" - Pages");
    // For example, 750 pages start with 200 rows shown, and 30 pages show all 30.
    shown_ = std::min(kBatch, static_cast<int>(pages_.size()));
    endResetModel();
}

QModelIndex PageTreeModel::PagesNode() const {
    // Internal id 0 is what IsPagesNode tests for.
    return createIndex(0, 0, quintptr{0});
}

QModelIndex PageTreeModel::IndexOfKey(const QString& key) {
    for (int row = 0; row < pages_.size(); ++row) {
        if (pages_.at(row).Key == key) {
            return IndexOfPage(row);
        }
    }
    return {};
}

QModelIndex PageTreeModel::IndexOfPage(int row) {
    if (row < 0 || row >= pages_.size()) {
        return {};
    }
    // For row 450 with 200 shown, FetchUpTo(451) announces rows 200 to 450 first, so the index
    // handed back refers to a row the view already knows.
    FetchUpTo(row + 1);
    return createIndex(row, 0, kPageRow);
}

bool PageTreeModel::IsPagesNode(const QModelIndex& index) const {
    return index.isValid() && index.internalId() == 0;
}

QModelIndex PageTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0) {
        return {};
    }
    if (!parent.isValid()) {
        // The root always has exactly one child, the "Pages" node.
        return row == 0 ? PagesNode() : QModelIndex();
    }
    if (IsPagesNode(parent) && row >= 0 && row < shown_) {
        return createIndex(row, 0, kPageRow);
    }
    return {};
}

QModelIndex PageTreeModel::parent(const QModelIndex& child) const {
    // Page rows have the "Pages" node as parent; the node and invalid indexes have none.
    return child.isValid() && child.internalId() == kPageRow ? PagesNode() : QModelIndex();
}

int PageTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return 1;
    }
    return IsPagesNode(parent) ? shown_ : 0;
}

int PageTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool PageTreeModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return true;
    }
    // An empty page list leaves the node without children to expand.
    return IsPagesNode(parent) && !pages_.isEmpty();
}

QVariant PageTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (IsPagesNode(index)) {
        if (role == Qt::DisplayRole) {
            return caption_;
        }
        return role == kKeyRole ? QVariant(QStringLiteral("Pages")) : QVariant();
    }
    // Guards a stale index whose row is past the current page list.
    if (index.row() >= pages_.size()) {
        return {};
    }
    const ItemPage& page = pages_.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return page.Caption;
        case Qt::ToolTipRole:
            // For example, First 1 and Last 50 give "Items 1 to 50".
            return QStringLiteral("Items %1 to %2").arg(page.First).arg(page.Last);
        case kKeyRole:
            return page.Key;
        default:
            return {};
    }
}

Qt::ItemFlags PageTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // The node is enabled but not selectable, so only page rows can become the selection.
    return IsPagesNode(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool PageTreeModel::canFetchMore(const QModelIndex& parent) const {
    return IsPagesNode(parent) && shown_ < pages_.size();
}

void PageTreeModel::fetchMore(const QModelIndex& parent) {
    if (IsPagesNode(parent)) {
        // Each fetch adds up to kBatch rows: with 750 pages, shown_ goes 200, 400, 600, then 750.
        FetchUpTo(shown_ + kBatch);
    }
}

void PageTreeModel::FetchUpTo(int count) {
    // The count is clamped to the list, and a count at or below shown_ does nothing, so rows are
    // only ever added here.
    count = std::min(count, static_cast<int>(pages_.size()));
    if (count <= shown_) {
        return;
    }
    beginInsertRows(PagesNode(), shown_, count - 1);
    shown_ = count;
    endInsertRows();
}
