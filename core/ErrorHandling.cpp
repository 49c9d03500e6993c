/*
 * Tracing and error reporting helpers that catch every exception, so a failure while logging or
 * showing a message never reaches the caller. ReportCurrentError rethrows the exception in flight
 * to name it, and must therefore be called from inside a catch handler.
 */
#include "core/ErrorHandling.h"

#include <exception>

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/MessageService.h"

void TraceEntry(const QString& module, const QString& procedure) {
    try {
        if (App().TracingEnabled) {
            App().Logger.TraceEntry(module, procedure);
        }
    } catch (...) {
    }
}

void TraceMessage(const QString& module, const QString& procedure, const QString& message) {
    try {
        if (App().TracingEnabled) {
            App().Logger.LogMessage(module, procedure, message);
        }
    } catch (...) {
    }
}

void ReportError(const QString& module, const QString& procedure, const QString& description) {
    try {
        if (App().TracingEnabled) {
            App().Logger.LogError(module, procedure, description);
        }
        // The message is shown whether or not tracing is enabled.
        MessageService::Instance().ShowError(module, procedure, description);
    } catch (...) {
        // A failing report must not bring down the procedure that reported.
    }
}

void ReportCurrentError(const QString& module, const QString& procedure) {
    QString description;
    try {
        // A bare throw with no exception in flight calls std::terminate.
        throw;
    } catch (const AppError& e) {
        description = e.Text();
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = QStringLiteral("Unexpected error");
    }
    ReportError(module, procedure, description);
}
