#pragma once

#include <QString>
#include <type_traits>

// The error path every procedure follows: trace its entry, run its body, and on
// anything unexpected show the error window with its module and procedure name
// and hand its caller the default result. Never throws.

void TraceEntry(const QString& module, const QString& procedure);
void TraceMessage(const QString& module, const QString& procedure, const QString& message);
void ReportError(const QString& module, const QString& procedure, const QString& description);
// Reports the exception being handled; call only from inside a catch block.
void ReportCurrentError(const QString& module, const QString& procedure);

// Runs body at a procedure's boundary; on failure reports it and returns
// fallback.
template <class R, class F>
R GuardedOr(const char* module, const char* procedure, R fallback, F&& body) {
    TraceEntry(QString::fromLatin1(module), QString::fromLatin1(procedure));
    try {
        return body();
    } catch (...) {
        ReportCurrentError(QString::fromLatin1(module), QString::fromLatin1(procedure));
    }
    return fallback;
}

// As GuardedOr, with the type's default (false, 0, empty text) as fallback.
template <class F, class R = std::invoke_result_t<F&>>
R Guarded(const char* module, const char* procedure, F&& body) {
    if constexpr (std::is_void_v<R>) {
        TraceEntry(QString::fromLatin1(module), QString::fromLatin1(procedure));
        try {
            body();
        } catch (...) {
            ReportCurrentError(QString::fromLatin1(module), QString::fromLatin1(procedure));
        }
    } else {
        return GuardedOr<R>(module, procedure, R{}, body);
    }
}
