/*
 * A flat table model over a list of SearchMatch values. SetMatches replaces the list inside a
 * model reset. data formats each column for display only. headerData serves five headings, three
 * of which come from SetCaptions. sort reorders the list itself and moves persistent indexes, such
 * as selected rows, to the new positions of their matches.
 */
#include "search/SearchResultModel.h"

#include <algorithm>
#include <numeric>

#include "core/TextRoutines.h"

// Only the ID and value headings are fixed. The three caption columns stay blank until
// SetCaptions.
SearchResultModel::SearchResultModel(QObject* parent)
    : QAbstractTableModel(parent),
      headings_{QStringLiteral("Item ID"), QString(), QString(), QString(),
                QStringLiteral("Curr. Value")} {}

void SearchResultModel::SetCaptions(const QString& title, const QString& date,
                                    const QString& number) {
    headings_[Title] = title;
    headings_[OriginalDate] = date;
    headings_[InventoryNumber] = number;
    // The changed range, Title to InventoryNumber, is columns 1 to 3.
    Q_EMIT headerDataChanged(Qt::Horizontal, Title, InventoryNumber);
}

void SearchResultModel::SetMatches(QList<SearchMatch> matches) {
    beginResetModel();
    matches_ = std::move(matches);
    endResetModel();
}

int SearchResultModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows, which keeps the model a flat table.
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

int SearchResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    const SearchMatch& m = matches_.at(index.row());
    switch (index.column()) {
        case ItemID:
            // Pads to at least six digits: 42 gives "000042". Longer keys show in full.
            return QStringLiteral("%1").arg(m.ID, 6, 10, QLatin1Char('0'));
        case Title:
            return m.Title;
        case OriginalDate:
            return FormatStoredDate(m.OriginalDate);
        case InventoryNumber:
            return m.InventoryNumber;
        case Value:
            return m.HasAmount ? m.Amount.Format() : QStringLiteral("(not included)");
        default:
            return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return headings_.at(section);
}

// Sorts a list of row numbers rather than the matches, so the permutation can also move persistent
// indexes. Descending swaps the arguments instead of negating the result, so equal keys still
// compare false and the stable sort keeps their earlier order.
void SearchResultModel::sort(int column, Qt::SortOrder order) {
    const auto less = [column](const SearchMatch& a, const SearchMatch& b) {
        switch (column) {
            case ItemID:
                return a.ID < b.ID;
            case Title:
                return QString::localeAwareCompare(a.Title, b.Title) < 0;
            case OriginalDate:
                // Stored date keys sort as the calendar does.
                return a.OriginalDate.trimmed() < b.OriginalDate.trimmed();
            case InventoryNumber:
                return QString::localeAwareCompare(a.InventoryNumber, b.InventoryNumber) < 0;
            case Value:
                return a.Amount < b.Amount;
            default:
                // Any other column compares all rows as equal, so the stable sort leaves the order
                // as it was.
                return false;
        }
    };
    QList<int> rows(matches_.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? less(matches_[a], matches_[b])
                                           : less(matches_[b], matches_[a]);
    });
    // Emitted before matches_ changes, so views can record their state against the old rows.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<SearchMatch> sorted;
    sorted.reserve(matches_.size());
    // newRow maps an old row to its new row. Example: rows [2, 0, 1] gives newRow[2]=0,
    // newRow[0]=1, newRow[1]=2.
    QList<int> newRow(matches_.size());
    for (int i = 0; i < rows.size(); ++i) {
        sorted.append(matches_[rows[i]]);
        newRow[rows[i]] = i;
    }
    matches_ = std::move(sorted);
    // Chosen rows stay chosen on the same matches.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before) {
        after.append(this->index(newRow[index.row()], index.column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
