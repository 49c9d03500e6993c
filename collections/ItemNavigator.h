#pragma once

#include <QList>
#include <QTreeWidget>

struct ItemPage;

// The navigator of the details area: the "Pages" node with one entry per page
// of the item list, keyed by the page key.
class ItemNavigator : public QTreeWidget {
    Q_OBJECT
public:
    explicit ItemNavigator(QWidget* parent = nullptr);

    void Rebuild(const QList<ItemPage>& pages, const QString& collectionName);
    // Selects the entry without reporting it as chosen.
    void Select(const QString& key);
    QString SelectedKey() const;
    QStringList Keys() const;

Q_SIGNALS:
    void PageChosen(const QString& key);

private:
    QTreeWidgetItem* pages_ = nullptr;
    bool quiet_ = false;
};
