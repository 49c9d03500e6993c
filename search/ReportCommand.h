#pragma once

#include <QStringList>
#include <QTextStream>

// "gaugemark report": any report of a collection's catalogue rendered to PDF
// or RTF without a window, for scripts and scheduled jobs. A wrong name or
// option is told on the error stream with a non-zero exit, and nothing is
// written.
class ReportCommand {
public:
    static bool Wants(const QStringList& arguments) {
        return arguments.value(0) == QLatin1String("report");
    }
    // arguments after the program name, "report" first. Returns the exit
    // code: 0 done, 1 failed, 2 wrong use.
    static int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);
};
