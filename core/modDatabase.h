#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class Connection;

// The database connection, the choice of provider and the per-collection
// settings row.

inline const QString kDatabaseFileName = QStringLiteral("objects.tda");

// Chooses the provider name from the command line (everything after the
// program name, joined by blanks).
QString ProviderNameFor(const QString& commandLine);
void SetADOProvider(const QString& commandLine);

// Opens the database file in the home folder, creating it from the schema when
// there is no file yet. An existing file that is not ours, or is newer than
// this program, is refused and left exactly as it was. Throws AppError.
std::unique_ptr<Connection> OpenDatabaseFile(const QString& path);

// Opens the shared connection; on failure shows the engine's text titled
// "Database Error" and returns false.
bool OpenChattelsConnection();

QVariant SystemValue(bool update, const QString& column, const QVariant& value = QVariant());
bool BoldTitleValue(bool update, bool value = false);
QString SystemColor(bool update, int colour, const QString& value = QString());
void ApplyDataFixups();
