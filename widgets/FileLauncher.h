#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Opens a file with the program the desktop associates with its type. The
// two steps are held as functions so that a test can stand in for the
// desktop.
struct FileLauncher {
    // The desktop's program for a MIME type, or empty text when there is none.
    std::function<QString(const QString& mimeType)> associatedProgram;
    // Hands the file to the desktop; false when that failed.
    std::function<bool(const QUrl& file)> open;

    // The desktop's own association and opener.
    static FileLauncher Desktop();

    // False, with nothing started, when the file does not exist or no program
    // is associated with its type. The path goes to the desktop as a file
    // address, never through a shell, so blanks, quotes and any letters are
    // safe.
    bool Launch(const QString& path) const;
};
