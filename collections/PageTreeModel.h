#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>

#include "records/CItemList.h"

// The navigator's tree: one node for the collection's pages with a row under
// it for every page of the item list. A large collection has thousands of
// pages, so rows are handed to the view in batches as it scrolls towards them
// rather than made all at once on every open.
class PageTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kKeyRole = Qt::UserRole;
    static constexpr int kBatch = 200;

    explicit PageTreeModel(QObject* parent = nullptr);

    void SetPages(const QList<ItemPage>& pages, const QString& collectionName);
    const QList<ItemPage>& Pages() const { return pages_; }
    QModelIndex PagesNode() const;
    // The row of that page, made available first; invalid when no page has
    // the key.
    QModelIndex IndexOfKey(const QString& key);
    QModelIndex IndexOfPage(int row);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // Children of the pages node carry this id; the node itself carries 0.
    static constexpr quintptr kPageRow = 1;
    bool IsPagesNode(const QModelIndex& index) const;
    void FetchUpTo(int count);

    QList<ItemPage> pages_;
    QString caption_ = QStringLiteral("Pages");
    int shown_ = 0;
};
