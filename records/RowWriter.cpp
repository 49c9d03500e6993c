/*
 * Turns a list of column names and values into one parameterised INSERT or UPDATE on the named
 * table, or a DELETE by ID. The values bind in the same order as the columns, so both lists must
 * be the same length.
 */
#include "records/RowWriter.h"

#include "core/AppError.h"
#include "core/Connection.h"

qint32 RowWriter::Write(Connection& db, const QString& table, qint32 id, bool isNew,
                        const QStringList& columns, const QVariantList& values) {
    if (isNew) {
        QStringList marks;
        // One "?" per column: {Name, DOB} gives "INSERT INTO Artists (Name, DOB) VALUES (?, ?)".
        for (qsizetype i = 0; i < columns.size(); ++i) {
            marks.append(QStringLiteral("?"));
        }
        db.Execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            values);
        // The key of the inserted row is read back from the connection and narrowed to qint32.
        return static_cast<qint32>(db.LastInsertId());
    }
    QStringList assignments;
    for (const QString& column : columns) {
        assignments.append(column + QStringLiteral(" = ?"));
    }
    QVariantList params = values;
    // The ID goes last because it fills the WHERE placeholder that follows the SET list: "UPDATE
    // Artists SET Name = ?, DOB = ? WHERE ID = ?".
    params.append(id);
    const int changed = db.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                                       .arg(table, assignments.join(QStringLiteral(", "))),
                                   params);
    // Zero changed rows means no row has this ID, and that throws rather than returning as if it
    // had been saved.
    if (changed == 0) {
        throw AppError(3021, QStringLiteral("Database"),
                       QStringLiteral("The %1 row %2 no longer exists.").arg(table).arg(id));
    }
    return id;
}

void RowWriter::DeleteById(Connection& db, const QString& table, qint32 id) {
    db.Execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(table), {id});
}
