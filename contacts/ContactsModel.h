#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class Recordset;

// The rows of the contacts grid. Held as plain text so that a grid of many
// thousands of contacts sorts and scrolls without touching the database.
class ContactsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColID, ColGroup, ColName, ColTelephone, ColMobile, ColEmail, ColWebsite };
    struct Row {
        qint32 id = 0;
        QString group;
        QString name;
        QString telephone;
        QString mobile;
        QString email;
        QString website;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Takes every row of the grid's query (CContactDetails::GridRows).
    void Reset(Recordset& rows);
    const Row& At(int row) const { return rows_[static_cast<size_t>(row)]; }
    // The row showing that contact, or -1.
    int RowOf(qint32 id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<Row> rows_;
};
