/*
 * Presents free-text search rows as a table: column 0 is the item ID, and each later column c
 * shows Values[c - 1], in the order of FreeTextSearch::Fields. SetRows replaces every row through
 * a model reset and keeps the search text. data() uses that text through IsMarked to paint
 * matching cells red. sort reorders rows_ in place and lets go of persistent indexes.
 */
#include "search/FreeTextModel.h"

#include <QColor>
#include <algorithm>

#include "core/TextMatch.h"

FreeTextModel::FreeTextModel(QObject* parent) : QAbstractTableModel(parent) {}

void FreeTextModel::SetHeadings(const QStringList& captions) {
    // "ID" is put first so each heading lines up with its column; past the last caption,
    // headerData falls back to the default heading.
    headings_ = QStringList{QStringLiteral("ID")} + captions;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void FreeTextModel::SetRows(QList<FreeTextSearch::Row> rows, const QString& searchText) {
    beginResetModel();
    rows_ = std::move(rows);
    searchText_ = searchText;
    endResetModel();
}

bool FreeTextModel::IsMarked(int row, int column) const {
    // Column 0 is never marked; column 1 tests Values[0], the title.
    return column > 0 && ContainsText(rows_.at(row).Values.at(column - 1), searchText_);
}

int FreeTextModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FreeTextModel::columnCount(const QModelIndex& parent) const {
    // Fixed by the field list, 12 fields plus the ID for 13 columns, however many captions or
    // values were given.
    return parent.isValid() ? 0 : static_cast<int>(FreeTextSearch::Fields().size()) + 1;
}

QVariant FreeTextModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const FreeTextSearch::Row& row = rows_.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? QString::number(row.ID)
                                       : row.Values.at(index.column() - 1);
        case Qt::BackgroundRole:
            if (index.column() == 0) {
                return {};
            }
            // The ID column gets no background of its own.
            return IsMarked(index.row(), index.column()) ? QColor(255, 0, 0) : QColor(Qt::white);
        default:
            return {};
    }
}

QVariant FreeTextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headings_.size()) {
        return headings_.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void FreeTextModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) {
        return;
    }
    // Column 0 compares IDs as numbers; every other column compares text by the user's locale.
    const auto less = [column](const FreeTextSearch::Row& a, const FreeTextSearch::Row& b) {
        if (column == 0) {
            return a.ID < b.ID;
        }
        return QString::localeAwareCompare(a.Values.at(column - 1), b.Values.at(column - 1)) < 0;
    };
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The grid is chosen by row, not by cell, so the selection is let go.
    const QModelIndexList before = persistentIndexList();
    if (order == Qt::AscendingOrder) {
        // A stable sort keeps the current order among equal keys, so rows of equal title stay in
        // the search's title-then-ID order.
        std::stable_sort(rows_.begin(), rows_.end(), less);
    } else {
        // Swapping the arguments sorts descending and is still stable, so equal rows keep their
        // relative order rather than being reversed.
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&less](const auto& a, const auto& b) { return less(b, a); });
    }
    // Each old persistent index is mapped to an invalid one, so views drop their selection and
    // current cell.
    changePersistentIndexList(before, QModelIndexList(before.size()));
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
