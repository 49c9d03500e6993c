/*
 * Routes every dialog through one shared object. Each call first uses a queued answer. Without
 * one, it asks the installed presenter unless scripted mode is on, and otherwise picks a cautious
 * default. Every call is appended to the history, whether answered or not, and tests read that
 * history back through History and Errors.
 */
#include "core/MessageService.h"

MessageService& MessageService::Instance() {
    // This is a function-local static, created on first use and shared by all callers.
    static MessageService service;
    return service;
}

bool MessageService::TakeAnswer(QString& answer) {
    if (answers_.isEmpty()) {
        return false;
    }
    // Queued answers are used first in, first out, one per question or prompt; Notify and
    // ShowError consume none.
    answer = answers_.takeFirst();
    return true;
}

QString MessageService::ShowMessage(const QString& title, const QString& message,
                                    const QString& colour, bool yes, bool no, bool ok,
                                    bool cancel) {
    QString answer;
    bool answered = TakeAnswer(answer);
    if (!answered && presenter_ && !scripted_) {
        answer = presenter_->Ask(title, message, colour, yes, no, ok, cancel);
        answered = true;
    }
    // For example, Yes/No gives "No", Yes/No/Cancel gives "Cancel", and an OK-only question gives
    // "OK".
    if (!answered) {
        // The safest button: never a silent "Yes".
        answer = cancel ? QStringLiteral("Cancel")
                 : no   ? QStringLiteral("No")
                        : QStringLiteral("OK");
    }
    history_.append({Kind::Question, title, message, answer, answered});
    return answer;
}

QString MessageService::Prompt(const QString& title, const QString& message,
                               const QString& defaultText) {
    QString answer;
    bool answered = TakeAnswer(answer);
    if (!answered && presenter_ && !scripted_) {
        QString text = defaultText;
        // A cancelled dialog is recorded as kCancelled, which differs from empty text that the
        // user confirmed.
        answer = presenter_->Prompt(title, message, text) ? text : kCancelled;
        answered = true;
    }
    if (!answered) {
        answer = kCancelled;
    }
    history_.append({Kind::Prompt, title, message, answer, answered});
    return answer;
}

void MessageService::Notify(const QString& title, const QString& message,
                            MessagePresenter::Icon icon) {
    // Notices and errors go into the history before the presenter is called, and they count as
    // answered even when no presenter shows them.
    history_.append({Kind::Notice, title, message, QStringLiteral("OK"), true});
    if (presenter_ && !scripted_) {
        presenter_->Notify(title, message, icon);
    }
}

void MessageService::ShowError(const QString& module, const QString& procedure,
                               const QString& description) {
    history_.append(
        {Kind::Error, module, procedure + QStringLiteral(": ") + description, QString(), true});
    if (presenter_ && !scripted_) {
        presenter_->ShowError(module, procedure, description);
    }
}

QList<MessageService::Entry> MessageService::Errors() const {
    QList<Entry> errors;
    for (const Entry& e : history_) {
        if (e.kind == Kind::Error) {
            errors.append(e);
        }
    }
    return errors;
}

void MessageService::Reset() {
    answers_.clear();
    history_.clear();
}
