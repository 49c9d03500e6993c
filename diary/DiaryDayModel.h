#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

class CReminders;

// The reminders of one day as a day panel lists them: the text, with a tick
// box for "actioned" that the user may set. A tick changes the entry at once
// and is announced; writing it to the table is the diary's business.
class DiaryDayModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole;  // "C" + the reminder's ID

    using QAbstractListModel::QAbstractListModel;

    void Fill(const CReminders& reminders);
    void Clear();
    qint32 IdAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void Ticked(int row, bool actioned);

private:
    struct Entry {
        qint32 id;
        QString text;
        bool actioned;
    };
    QList<Entry> entries_;
};
