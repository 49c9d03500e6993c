#pragma once

#include <QStringList>

class QTextStream;

// The backup utility without its window, for scripts:
//   GMKBackKVRN [--home DIR] --backup | --list | --verify FILE | --restore FILE
// FILE is a path or the name of a file in the backups folder. Results go to
// `out`, problems to `err`; returns the process's exit status (0 success, 1
// failure, 2 wrong arguments).
class BackupCommand {
public:
    // True when the arguments ask for work without the window.
    static bool IsHeadless(const QStringList& arguments);
    // The home folder named by --home, else the program's usual one.
    static QString HomeFolderFor(const QStringList& arguments);
    static int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);
};
