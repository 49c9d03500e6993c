#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "layouts/LinkedItemRow.h"

// A candidate or member list of the layout and spotting windows: the entry
// text first, then the further fields. Values are trimmed and dates turned
// into the user's form only when a row is drawn, so a list of many thousand
// items costs no more than its query.
class LinkedItemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What the first column shows.
    enum class Entry {
        Title,      // the item's title
        TimeTitle,  // the sighting's time, " - ", the title
        Date,       // the occasion's date
        DateTime,   // the occasion's date, " - ", the sighting's time trimmed
    };

    explicit LinkedItemsModel(QObject* parent = nullptr);

    void SetColumns(Entry entry, const QList<LinkedField>& further, const QStringList& headings);
    void SetRows(QList<LinkedItemRow> rows);

    qint32 Key(int row) const { return rows_.at(row).key; }
    QList<qint32> Keys() const;
    // The entry's key as the lists name it: "C" and the number.
    QString KeyText(int row) const { return QStringLiteral("C") + QString::number(Key(row)); }
    QString Text(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString FieldText(const LinkedItemRow& row, LinkedField field) const;

    Entry entry_ = Entry::Title;
    QList<LinkedField> further_;
    QStringList headings_;
    QList<LinkedItemRow> rows_;
};
