/*
 * Reads and changes the ValuationTypes table through the application's database connection, with
 * one statement per call. Remove is the only method that runs two statements, and it wraps them in
 * a transaction so that resetting the valuations' references and deleting the row are committed
 * together.
 */
#include "valuations/ValuationTypes.h"

#include "core/AppState.h"
#include "core/Transaction.h"

QList<ValuationTypes::Type> ValuationTypes::All() {
    QList<Type> types;
    for (Recordset rs = App().Db().OpenRecordset(
             QStringLiteral("SELECT ID, Name FROM ValuationTypes ORDER BY ID"));
         !rs.AtEnd(); rs.MoveNext()) {
        types.append({rs.Field(0).toInt(), rs.Field(1).toString()});
    }
    return types;
}

QString ValuationTypes::NameOf(qint32 typeId) {
    // Type 0 skips the query. Either type 0 or a null result from the query shows as "(none)".
    const QVariant name =
        typeId == 0 ? QVariant()
                    : App().Db().Scalar(
                          QStringLiteral("SELECT Name FROM ValuationTypes WHERE ID = ?"), {typeId});
    return name.isNull() ? QStringLiteral("(none)") : name.toString();
}

bool ValuationTypes::Exists(const QString& name) {
    // Both sides are trimmed and compared without regard to case, so " Insurance " matches a
    // stored "insurance".
    return App()
               .Db()
               .Scalar(QStringLiteral("SELECT Count(*) FROM ValuationTypes "
                                      "WHERE trim(Name) = ? COLLATE NOCASE"),
                       {name.trimmed()})
               .toInt() != 0;
}

qint32 ValuationTypes::Add(const QString& name) {
    Connection& db = App().Db();
    db.Execute(QStringLiteral("INSERT INTO ValuationTypes (Name) VALUES (?)"), {name});
    // The new row's id is narrowed to qint32.
    return static_cast<qint32>(db.LastInsertId());
}

void ValuationTypes::Remove(qint32 typeId) {
    Connection& db = App().Db();
    Transaction transaction(db);
    // Valuations of this type are moved to type 0 before the type's row is deleted, inside the
    // same transaction.
    db.Execute(
        QStringLiteral("UPDATE ValuationHistory SET ValuationType = 0 WHERE ValuationType = ?"),
        {typeId});
    db.Execute(QStringLiteral("DELETE FROM ValuationTypes WHERE ID = ?"), {typeId});
    transaction.Commit();
}
