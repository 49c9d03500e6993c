#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "core/Schema.h"

class Connection;

// The database connection, the choice of provider and the per-collection
// settings row.

inline const QString kDatabaseFileName = QStringLiteral("objects.tda");

// Chooses the provider name from the command line (everything after the
// program name, joined by blanks).
QString ProviderNameFor(const QString& commandLine);
void SetADOProvider(const QString& commandLine);

// Opens the database file in the home folder, creating it from the schema when
// there is no file yet. A file that is not ours, of a version this program
// does not read, damaged, or held by another program is refused and left
// exactly as it was (its folder too). Throws AppError; a damaged file's error
// carries AppError::kDatabaseDamaged. Bringing an older file up to date
// reports its progress through `progress`, when given.
std::unique_ptr<Connection> OpenDatabaseFile(const QString& path,
                                             const Schema::Progress& progress = {});
// Makes a complete new database at path, which must not exist yet.
void CreateDatabaseFile(const QString& path);

// Opens the shared connection; on failure shows the engine's text titled
// "Database Error" and returns false, with the error's number in *failure.
bool OpenChattelsConnection(int* failure = nullptr, const Schema::Progress& progress = {});

QVariant SystemValue(bool update, const QString& column, const QVariant& value = QVariant());
bool BoldTitleValue(bool update, bool value = false);
QString SystemColor(bool update, int colour, const QString& value = QString());
void ApplyDataFixups();
