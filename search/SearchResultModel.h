#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "search/SearchCriteria.h"

// The search window's matches as a table: "Item ID" (six digits), the
// collection's captions of the title, original date and inventory number,
// and "Curr. Value". Sorting by a column reorders the rows here, so a list of
// many thousand matches sorts without one widget per cell.
class SearchResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ItemID, Title, OriginalDate, InventoryNumber, Value, ColumnCount };

    explicit SearchResultModel(QObject* parent = nullptr);

    // Headings of the three caption columns.
    void SetCaptions(const QString& title, const QString& date, const QString& number);
    void SetMatches(QList<SearchMatch> matches);
    const SearchMatch& Match(int row) const { return matches_.at(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QList<SearchMatch> matches_;
    QStringList headings_;
};
