/*
 * Table model for the contacts grid. Reset copies every row of the grid's query into plain Row
 * values, and data, headerData and sort work only on that copy. Sort reorders the copy in place
 * and moves the view's persistent indexes to the rows' new positions by contact ID.
 */
#include "contacts/ContactsModel.h"

#include <QCollator>
#include <QScopeGuard>
#include <algorithm>

#include "core/Recordset.h"

namespace {
// Headings follow the order of the Column enum, and kColumns (seven) is derived from their count.
const QString kHeadings[] = {QStringLiteral("ID"),     QStringLiteral("Group"),
                             QStringLiteral("Name"),   QStringLiteral("Telephone"),
                             QStringLiteral("Mobile"), QStringLiteral("E-mail"),
                             QStringLiteral("Website")};
constexpr int kColumns = static_cast<int>(std::size(kHeadings));

// ColName and any unlisted column, ColID included, fall to the name, so data and sort handle ColID
// themselves.
const QString& TextAt(const ContactsModel::Row& row, int column) {
    switch (column) {
        case ContactsModel::ColGroup:
            return row.group;
        case ContactsModel::ColTelephone:
            return row.telephone;
        case ContactsModel::ColMobile:
            return row.mobile;
        case ContactsModel::ColEmail:
            return row.email;
        case ContactsModel::ColWebsite:
            return row.website;
        default:
            return row.name;
    }
}
}  // namespace

void ContactsModel::Reset(Recordset& rows) {
    // Each text is decoded from the engine's UTF-8 bytes and trimmed.
    const auto text = [&rows](int column) {
        const QByteArrayView bytes = rows.Utf8(column);
        return QString::fromUtf8(bytes.data(), bytes.size()).trimmed();
    };
    // Read as the engine holds the text, with no QVariant per value: the grid
    // must fill quickly with thousands of contacts. Rows read before a failure
    // are still shown; the failure goes on to the caller.
    std::vector<Row> read;
    const auto show = qScopeGuard([this, &read] {
        beginResetModel();
        rows_ = std::move(read);
        endResetModel();
    });
    for (; !rows.AtEnd(); rows.MoveNext()) {
        read.push_back({static_cast<qint32>(rows.Int(0)), text(1), text(2), text(3), text(4),
                        text(5), text(6)});
    }
}

// A linear scan, so its cost grows with the row count; sort calls it once for each persistent
// index.
int ContactsModel::RowOf(qint32 id) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ContactsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ContactsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ContactsModel::data(const QModelIndex& index, int role) const {
    // isValid rules out negative rows, and the size check keeps At within rows_.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = At(index.row());
    if (role == Qt::DisplayRole) {
        return index.column() == ColID ? QVariant(row.id) : QVariant(TextAt(row, index.column()));
    }
    if (role == Qt::TextAlignmentRole && index.column() == ColID) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant ContactsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumns) {
        return kHeadings[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ContactsModel::sort(int column, Qt::SortOrder order) {
    // Out-of-range columns, -1 included, leave the rows untouched and emit nothing.
    if (column < 0 || column >= kColumns) {
        return;
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are read after layoutAboutToBeChanged, and each one's contact ID is noted
    // so it can be found again once rows_ has moved.
    const QModelIndexList before = persistentIndexList();
    std::vector<qint32> ids;
    for (const QModelIndex& index : before) {
        ids.push_back(At(index.row()).id);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const bool ascending = order == Qt::AscendingOrder;
    // Stable, so rows that compare equal keep their name order.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
        // Gives a three-way result: IDs compare as numbers, text compares through the collator
        // without regard to case. Descending tests c > 0, so equal rows are false both ways and
        // keep their order.
        const int c = column == ColID ? (a.id < b.id   ? -1
                                         : a.id > b.id ? 1
                                                       : 0)
                                      : collator.compare(TextAt(a, column), TextAt(b, column));
        return ascending ? c < 0 : c > 0;
    });
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i) {
        // Example: an index on contact 12 at row 0 ends on whatever row contact 12 sorts to, in
        // the same column.
        after.append(index(RowOf(ids[static_cast<size_t>(i)]), before[i].column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
