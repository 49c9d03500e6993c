/*
 * Declares the Qt implementation of MessagePresenter, whose four overrides each block in a modal
 * dialog until the user answers.
 */
#pragma once

#include "core/MessagePresenter.h"

class QWidget;

// Draws questions, notices, prompts and the error window as real dialogs.
class QtMessagePresenter : public MessagePresenter {
public:
    // Returns "Yes", "No", "OK" or "Cancel".
    QString Ask(const QString& title, const QString& message, const QString& colour, bool yes,
                bool no, bool ok, bool cancel) override;
    bool Prompt(const QString& title, const QString& message, QString& text) override;
    void Notify(const QString& title, const QString& message, Icon icon) override;
    void ShowError(const QString& module, const QString& procedure,
                   const QString& description) override;
};
