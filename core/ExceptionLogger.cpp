/*
 * Turns each trace entry, error and message into one tab-separated line tagged ENTRY, ERROR or
 * MESSAGE. The three public methods differ only in that tag and all go through Append, which
 * reopens the log file for each line, so nothing stays open between calls.
 */
#include "core/ExceptionLogger.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

void ExceptionLogger::TraceEntry(const QString& module, const QString& procedure) {
    Append(QStringLiteral("ENTRY"), module, procedure, QString());
}

void ExceptionLogger::LogError(const QString& module, const QString& procedure,
                               const QString& description) {
    Append(QStringLiteral("ERROR"), module, procedure, description);
}

void ExceptionLogger::LogMessage(const QString& module, const QString& procedure,
                                 const QString& message) {
    Append(QStringLiteral("MESSAGE"), module, procedure, message);
}

void ExceptionLogger::Append(const QString& kind, const QString& module, const QString& procedure,
                             const QString& text) {
    // When logging is off, no path is set or the file cannot be opened, the line is dropped
    // without any report to the caller.
    if (!enabled_ || path_.isEmpty()) {
        return;
    }
    QFile file(path_);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        return;
    }
    // Line breaks become spaces so each entry stays on one line of the file, e.g. "a\r\nb" is
    // written as "a  b".
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextStream out(&file);
    out << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) << '\t' << kind << '\t'
        << module << '\t' << procedure << '\t' << flat << '\n';
}
