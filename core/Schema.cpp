/*
 * Keeps an ordered list of upgrade steps, each a SQL script in the Qt resources plus an optional
 * fill function. A file's user_version counts the steps it has had, and LatestVersion is the
 * length of the list. Upgrade runs each missing step in order inside one Transaction, then writes
 * the new version and commits. Any throw rolls everything back through the Transaction destructor.
 */
#include "core/Schema.h"

#include <QFile>
#include <QString>
#include <vector>

#include "core/AppError.h"
#include "core/Connection.h"
#include "core/SearchIndex.h"
#include "core/Transaction.h"

namespace {

QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing script throws rather than skipping its step, since user_version would
        // otherwise claim a step that never ran.
        throw AppError::Database(QStringLiteral("Missing schema resource ") + path);
    }
    return QString::fromUtf8(file.readAll());
}

// Step n takes a file from version n-1 to version n: a script, then what
// fills the new structures from the rows a file already holds. Steps are only
// ever appended: a released step never changes.
struct Step {
    QString script;
    void (*fill)(Connection&, const Schema::Progress&) = nullptr;
};

const std::vector<Step>& Steps() {
    // Built once, on the first call; index n-1 holds step n.
    static const std::vector<Step> steps = {
        {QStringLiteral(":/sql/schema_v1.sql")},
        {QStringLiteral(":/sql/schema_v2.sql"),
         [](Connection& connection, const Schema::Progress& progress) {
             SearchIndex::Fill(connection, progress);
         }},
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

void Schema::Upgrade(Connection& connection, const Progress& progress) {
    const int from = Version(connection);
    // A file at or above the latest version is left untouched, so a file newer than this program
    // is never changed.
    if (from >= LatestVersion()) {
        return;
    }
    // A negative user_version matches no step.
    if (from < 0) {
        throw AppError::Database(
            QStringLiteral("Database version %1 cannot be brought up to date.").arg(from));
    }
    Transaction transaction(connection);
    // Only a brand-new file, at version 0, is stamped with the application id.
    if (from == 0) {
        connection.ExecuteScript(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    }
    // For example, from 1 with a latest of 2, only Steps()[1] runs: schema_v2 and then
    // SearchIndex::Fill, after which user_version becomes 2.
    for (int version = from + 1; version <= LatestVersion(); ++version) {
        const Step& step = Steps()[static_cast<size_t>(version - 1)];
        connection.ExecuteScript(ReadResource(step.script));
        if (step.fill) {
            step.fill(connection, progress);
        }
    }
    // The version is written inside the same transaction, so the layout and the version number
    // change together or not at all.
    connection.ExecuteScript(QStringLiteral("PRAGMA user_version = %1").arg(LatestVersion()));
    transaction.Commit();
}
