#pragma once

#include <QString>

// Appends one line per entry (time, module, procedure, text) to a log file.
// Writes nothing while disabled, which is how the program runs by default.
class ExceptionLogger {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    const QString& LogFilePath() const { return path_; }
    void SetLogFilePath(const QString& path) { path_ = path; }

    void TraceEntry(const QString& module, const QString& procedure);
    void LogError(const QString& module, const QString& procedure, const QString& description);
    void LogMessage(const QString& module, const QString& procedure, const QString& message);

private:
    void Append(const QString& kind, const QString& module, const QString& procedure,
                const QString& text);

    bool enabled_ = false;
    QString path_;
};
