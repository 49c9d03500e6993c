#pragma once

#include <QVariant>

#include "Wait.h"
#include "widgets/HtmlView.h"

// Runs a script in a browser view's page and waits for its answer (an invalid
// variant, with a warning, when the page never answers).
inline QVariant Eval(HtmlView* view, const QString& script, int timeoutMs = 30000) {
    QVariant result;
    bool done = false;
    view->RunScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!WaitUntil([&] { return done; }, timeoutMs)) {
        qWarning() << "no answer from the page";
    }
    return result;
}
