#include "core/Schema.h"

#include <QFile>
#include <QString>
#include <vector>

#include "core/AppError.h"
#include "core/Connection.h"
#include "core/Transaction.h"

namespace {

QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError::Database(QStringLiteral("Missing schema resource ") + path);
    }
    return QString::fromUtf8(file.readAll());
}

// Step n takes a file from version n-1 to version n. Steps are only ever
// appended: a released step never changes.
const std::vector<QString>& Steps() {
    static const std::vector<QString> steps = {
        QStringLiteral(":/sql/schema_v1.sql"),
    };
    return steps;
}

}  // namespace

int Schema::LatestVersion() {
    return static_cast<int>(Steps().size());
}

int Schema::ApplicationId(Connection& connection) {
    return connection.Scalar(QStringLiteral("PRAGMA application_id")).toInt();
}

int Schema::Version(Connection& connection) {
    return connection.Scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

void Schema::Upgrade(Connection& connection) {
    const int from = Version(connection);
    if (from >= LatestVersion()) {
        return;
    }
    if (from < 0) {
        throw AppError::Database(
            QStringLiteral("Database version %1 cannot be brought up to date.").arg(from));
    }
    Transaction transaction(connection);
    if (from == 0) {
        connection.ExecuteScript(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    }
    for (int version = from + 1; version <= LatestVersion(); ++version) {
        connection.ExecuteScript(ReadResource(Steps()[static_cast<size_t>(version - 1)]));
    }
    connection.ExecuteScript(QStringLiteral("PRAGMA user_version = %1").arg(LatestVersion()));
    transaction.Commit();
}
