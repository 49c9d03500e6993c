#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "search/FreeTextSearch.h"

// The free-text matches as a grid: "ID", then the twelve searched fields
// under their captions. A cell holding the searched text is red, every other
// cell white, decided by the same comparison the search used. Sorting by a
// column reorders the rows here.
class FreeTextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FreeTextModel(QObject* parent = nullptr);

    void SetHeadings(const QStringList& captions);
    void SetRows(QList<FreeTextSearch::Row> rows, const QString& searchText);
    qint32 ItemAt(int row) const { return rows_.at(row).ID; }
    bool IsMarked(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QList<FreeTextSearch::Row> rows_;
    QString searchText_;
    QStringList headings_;
};
