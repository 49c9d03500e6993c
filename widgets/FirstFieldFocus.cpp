/*
 * Puts keyboard focus into a dialog's first input field on the dialog's first Show event. Install
 * makes a helper that is the dialog's QObject child and filters the dialog's events; on Show it
 * removes the filter, uses FirstField only when the dialog has no focus widget yet, and then
 * deletes itself. FirstField walks the window's circular focus chain until it comes round to the
 * window again.
 */
#include "widgets/FirstFieldFocus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Text editors count only when editable; check boxes and radio buttons count, but push and tool
// buttons do not; spin boxes, combo boxes and item views count; any other widget does not.
bool IsField(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return !line->isReadOnly();
    }
    if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (qobject_cast<QAbstractButton*>(widget)) {
        // Ticks and choices are fields; buttons act.
        return !qobject_cast<QPushButton*>(widget) && !qobject_cast<QToolButton*>(widget);
    }
    return qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractItemView*>(widget);
}

}  // namespace

FirstFieldFocus::FirstFieldFocus(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
}

void FirstFieldFocus::Install(QDialog* dialog) {
    new FirstFieldFocus(dialog);
}

QWidget* FirstFieldFocus::FirstField(QWidget* window) {
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        // Skips widgets outside the window, widgets hidden relative to it, disabled widgets and
        // widgets that Tab cannot reach.
        if (window->isAncestorOf(widget) && widget->isVisibleTo(window) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && IsField(widget)) {
            return widget;
        }
    }
    return nullptr;
}

bool FirstFieldFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ && event->type() == QEvent::Show) {
        // Once: shown again, the dialog keeps the field the user was in.
        dialog_->removeEventFilter(this);
        if (!dialog_->focusWidget()) {
            if (QWidget* field = FirstField(dialog_)) {
                field->setFocus(Qt::TabFocusReason);
            }
        }
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}
