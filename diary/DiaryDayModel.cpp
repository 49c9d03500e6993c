/*
 * Holds a flat copy of one day's reminders (ID, trimmed text, actioned flag) for a list view. Fill
 * and Clear replace every row inside a model reset. Tick-box changes come in through setData,
 * which updates the copy and announces them with Ticked without touching the table.
 */
#include "diary/DiaryDayModel.h"

#include "diary/CReminders.h"

void DiaryDayModel::Fill(const CReminders& reminders) {
    beginResetModel();
    entries_.clear();
    for (const CReminder* reminder : reminders) {
        entries_.append({reminder->ID(), reminder->Reminder(), reminder->Actioned()});
    }
    endResetModel();
}

void DiaryDayModel::Clear() {
    beginResetModel();
    entries_.clear();
    endResetModel();
}

qint32 DiaryDayModel::IdAt(int row) const {
    // A row outside the list gives 0, which the diary's tick handler ignores.
    return row >= 0 && row < entries_.size() ? entries_[row].id : 0;
}

int DiaryDayModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant DiaryDayModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size()) {
        return {};
    }
    const Entry& entry = entries_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return entry.text;
        case Qt::CheckStateRole:
            return entry.actioned ? Qt::Checked : Qt::Unchecked;
        case KeyRole:
            // The key is text, so ID 42 gives "C42".
            return QStringLiteral("C") + QString::number(entry.id);
        default:
            return {};
    }
}

bool DiaryDayModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= entries_.size()) {
        return false;
    }
    // Any state other than Checked, partial included, counts as not actioned.
    const bool actioned = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
    Entry& entry = entries_[index.row()];
    // Setting the state it already has reports success but emits nothing, so no write follows.
    if (entry.actioned == actioned) {
        return true;
    }
    entry.actioned = actioned;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    // Only the row and the new state are sent; the receiver looks up the ID itself.
    Q_EMIT Ticked(index.row(), actioned);
    return true;
}

Qt::ItemFlags DiaryDayModel::flags(const QModelIndex& index) const {
    // Every valid row can be ticked and selected, but not edited as text.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                           : Qt::NoItemFlags;
}
