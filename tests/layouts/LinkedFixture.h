#pragma once

#include <QAbstractItemModel>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include "core/AppState.h"
#include "core/Connection.h"

// Items and lists for the layout and spotting windows.

// An item of a collection; its key.
inline qint32 AddItem(qint32 collection, const QString& title, const QString& date = " ",
                      qint32 category = 0) {
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Items (CollectionID, Title, OriginalDate, Category) VALUES (?, ?, ?, ?)",
        {collection, title, date, category});
    return static_cast<qint32>(db.LastInsertId());
}

// One column of a list as the user reads it.
inline QStringList Column(const QAbstractItemModel* model, int column = 0) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, column).data().toString();
    }
    return texts;
}

inline QStringList Headings(const QAbstractItemModel* model) {
    QStringList texts;
    for (int c = 0; c < model->columnCount(); ++c) {
        texts << model->headerData(c, Qt::Horizontal).toString();
    }
    return texts;
}

// A click on the row whose first column reads text; false when none does.
inline bool ClickRow(QTableView* list, const QString& text) {
    const QStringList texts = Column(list->model());
    const int row = static_cast<int>(texts.indexOf(text));
    if (row < 0) {
        return false;
    }
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return list->selectionModel()->isRowSelected(row, {});
}

inline int Count(const char* sql) {
    return App().Db().Scalar(QString::fromLatin1(sql)).toInt();
}
