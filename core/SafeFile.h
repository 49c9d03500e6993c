#pragma once

#include <QString>

// Moves files into place so that a crash at any moment leaves either the old
// file or the new one, never a mixture, and makes the move durable.
class SafeFile {
public:
    // Flushes a file's contents to the disk.
    static void Sync(const QString& path);
    // Makes a rename or a new name in the folder durable.
    static void SyncFolder(const QString& folder);
    // Renames within one folder; fails (false) rather than replace a file.
    static bool MoveNoReplace(const QString& from, const QString& to);
    // Renames within one folder, atomically replacing any file at `to`.
    // Throws AppError on failure.
    static void MoveReplacing(const QString& from, const QString& to);
};
