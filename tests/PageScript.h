#pragma once

#include <QTest>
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

// Types into a field of a frame's document with the keyboard, as a user does:
// into the field (its text chosen, so that typing replaces it), then Tab to
// leave it. A null text only passes through the field. True once the field
// has let go of the focus.
inline bool TypeInto(HtmlView* view, int frame, const QString& id,
                     const QString& text = QString()) {
    const QString field = QStringLiteral("window.frames[%1].document.getElementById(%2)")
                              .arg(frame)
                              .arg(HtmlView::JsString(id));
    view->setFocus();
    if (!Eval(view, QStringLiteral("(function(e){if(!e)return false;e.focus();"
                                   "if(e.select){e.select();}return e.ownerDocument."
                                   "activeElement===e;})(%1)")
                        .arg(field))
             .toBool()) {
        return false;
    }
    QWidget* keys = view->focusProxy() ? view->focusProxy() : view;
    if (!text.isNull()) {
        QTest::keyClicks(keys, text);
    }
    QTest::keyClick(keys, Qt::Key_Tab);
    // The page takes keys in its own time.
    return WaitUntil([&] {
        return Eval(view, QStringLiteral("(function(e){return e.ownerDocument.activeElement!==e;})"
                                         "(%1)")
                              .arg(field))
            .toBool();
    });
}
