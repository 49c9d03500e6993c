#pragma once

#include <QList>
#include <QTreeView>

class PageTreeModel;
struct ItemPage;

// The navigator of the details area: the "Pages" node with one entry per page
// of the item list, keyed by the page key.
class ItemNavigator : public QTreeView {
    Q_OBJECT
public:
    explicit ItemNavigator(QWidget* parent = nullptr);

    void Rebuild(const QList<ItemPage>& pages, const QString& collectionName);
    // Selects the entry without reporting it as chosen.
    void Select(const QString& key);
    QString SelectedKey() const;
    QStringList Keys() const;
    // The entry of the page at that position (0 the first), for pointing at.
    QModelIndex PageIndex(int row) const;

Q_SIGNALS:
    void PageChosen(const QString& key);

private:
    PageTreeModel* model_ = nullptr;
    bool quiet_ = false;
};
