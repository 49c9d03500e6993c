#pragma once

#include <QString>

// How questions, prompts and error reports reach the user. The user interface
// installs one that draws dialogs; without one, the message service answers by
// itself so that nothing can block a headless run.
class MessagePresenter {
public:
    enum class Icon { None, Information, Warning, Critical };

    virtual ~MessagePresenter() = default;
    // Returns the caption of the pressed button: "Yes", "No", "OK" or "Cancel".
    virtual QString Ask(const QString& title, const QString& message, const QString& colour,
                        bool yes, bool no, bool ok, bool cancel) = 0;
    // Fills text and returns true, or returns false when the user cancelled.
    virtual bool Prompt(const QString& title, const QString& message, QString& text) = 0;
    virtual void Notify(const QString& title, const QString& message, Icon icon) = 0;
    virtual void ShowError(const QString& module, const QString& procedure,
                           const QString& description) = 0;
};
