#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/MessagePresenter.h"

// Every question, notice, prompt and error report of the program passes here.
// Tests queue their answers in advance; a queued answer is used before the
// installed presenter is asked, and in scripted mode the presenter is never
// asked at all, so a forgotten answer cannot hang a test on a modal dialog.
class MessageService {
public:
    static inline const QString kCancelled = QStringLiteral("<<CANCELLED>>");

    enum class Kind { Question, Prompt, Notice, Error };
    struct Entry {
        Kind kind;
        QString title;  // for errors: the module
        QString text;   // for errors: procedure + ": " + description
        QString answer;
        bool answered;  // false when scripted mode had to pick a default
    };

    static MessageService& Instance();

    QString ShowMessage(const QString& title, const QString& message, const QString& colour,
                        bool yes, bool no, bool ok, bool cancel);
    QString Prompt(const QString& title, const QString& message,
                   const QString& defaultText = QString());
    void Notify(const QString& title, const QString& message,
                MessagePresenter::Icon icon = MessagePresenter::Icon::None);
    void ShowError(const QString& module, const QString& procedure, const QString& description);

    void SetPresenter(MessagePresenter* presenter) { presenter_ = presenter; }
    MessagePresenter* Presenter() const { return presenter_; }

    // Test support.
    void SetScripted(bool scripted) { scripted_ = scripted; }
    void QueueAnswer(const QString& answer) { answers_.append(answer); }
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }
    const QList<Entry>& History() const { return history_; }
    QList<Entry> Errors() const;
    void Reset();

private:
    MessageService() = default;
    bool TakeAnswer(QString& answer);

    MessagePresenter* presenter_ = nullptr;
    bool scripted_ = false;
    QStringList answers_;
    QList<Entry> history_;
};
