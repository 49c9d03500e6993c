/*
 * Serves LinkedItemRow lists to table views: column 0 holds the entry text that Entry picks, and
 * columns 1 onward hold the further fields in order. SetColumns and SetRows each reset the whole
 * model, so attached views drop their selection and rebuild. Text is trimmed and dates are
 * formatted only when data asks for a cell. Key and KeyText give a row's key to callers and to the
 * UserRole.
 */
#include "layouts/LinkedItemsModel.h"

#include "core/TextRoutines.h"

LinkedItemsModel::LinkedItemsModel(QObject* parent) : QAbstractTableModel(parent) {}

void LinkedItemsModel::SetColumns(Entry entry, const QList<LinkedField>& further,
                                  const QStringList& headings) {
    // Entry, further fields and headings change inside one reset, so a view never sees a column
    // count that disagrees with its headings.
    beginResetModel();
    entry_ = entry;
    further_ = further;
    headings_ = headings;
    endResetModel();
}

void LinkedItemsModel::SetRows(QList<LinkedItemRow> rows) {
    beginResetModel();
    // The list is moved in whole and replaces the old rows in one reset.
    rows_ = std::move(rows);
    endResetModel();
}

QList<qint32> LinkedItemsModel::Keys() const {
    QList<qint32> keys;
    keys.reserve(rows_.size());
    for (const LinkedItemRow& row : rows_) {
        keys.append(row.key);
    }
    return keys;
}

QString LinkedItemsModel::FieldText(const LinkedItemRow& row, LinkedField field) const {
    // Values are stored untrimmed, and OriginalDate holds a date key, so both are turned into
    // display text here, cell by cell.
    const QString value = row.Field(field).trimmed();
    return field == LinkedField::OriginalDate ? FormatStoredDate(value) : value;
}

QString LinkedItemsModel::Text(int row, int column) const {
    const LinkedItemRow& r = rows_.at(row);
    // Column n above 0 shows further_[n - 1]; for example, column 1 shows further_[0]. A column
    // past further_ gives an empty string.
    if (column > 0) {
        return column <= further_.size() ? FieldText(r, further_.at(column - 1)) : QString();
    }
    switch (entry_) {
        case Entry::Title:
            return FieldText(r, LinkedField::Title);
        case Entry::TimeTitle:
            // The time is used as stored here, while DateTime trims it.
            return r.spotTime + QStringLiteral(" - ") + FieldText(r, LinkedField::Title);
        case Entry::Date:
            return FieldText(r, LinkedField::OriginalDate);
        case Entry::DateTime:
            return FieldText(r, LinkedField::OriginalDate) + QStringLiteral(" - ") +
                   r.spotTime.trimmed();
    }
    return {};
}

int LinkedItemsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LinkedItemsModel::columnCount(const QModelIndex& parent) const {
    // One more than the further fields, for the entry column.
    return parent.isValid() ? 0 : static_cast<int>(further_.size()) + 1;
}

QVariant LinkedItemsModel::data(const QModelIndex& index, int role) const {
    // A row past rows_ gives nothing, so at() is never reached with an index left over from before
    // a SetRows.
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    // The tooltip repeats the cell text, so a value cut off by the fixed column width can still be
    // read in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return Text(index.row(), index.column());
    }
    if (role == Qt::UserRole) {
        return KeyText(index.row());
    }
    return {};
}

QVariant LinkedItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Sections past the given headings fall back to the base class's default.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headings_.size()) {
        return headings_.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
