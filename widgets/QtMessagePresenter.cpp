/*
 * Implements MessagePresenter with modal Qt dialogs parented to the application's active window,
 * or to no window when none is active. Ask turns its four flags into standard buttons and returns
 * the name of the button pressed. Prompt edits text in place only when the user accepts, Notify
 * shows a box with the matching icon, and ShowError shows frmError modally.
 */
#include "widgets/QtMessagePresenter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "core/TextRoutines.h"
#include "widgets/frmError.h"

namespace {
QWidget* ActiveParent() {
    return QApplication::activeWindow();
}
}  // namespace

QString QtMessagePresenter::Ask(const QString& title, const QString& message, const QString& colour,
                                bool yes, bool no, bool ok, bool cancel) {
    QMessageBox box(ActiveParent());
    box.setWindowTitle(title);
    box.setText(message);
    box.setIcon(yes ? QMessageBox::Question : QMessageBox::Information);
    QMessageBox::StandardButtons buttons;
    if (yes)
        buttons |= QMessageBox::Yes;
    if (no)
        buttons |= QMessageBox::No;
    if (ok)
        buttons |= QMessageBox::Ok;
    if (cancel)
        buttons |= QMessageBox::Cancel;
    // With no flag set the box still offers OK, so it can be dismissed; yes and no together give
    // Yes and No.
    box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
    // The colour arrives in blue-green-red order.
    const QString rgb = SwapColourOrder(colour);
    // When SwapColourOrder gives an empty string, the box keeps its default colours.
    if (!rgb.isEmpty()) {
        box.setStyleSheet(QStringLiteral("QMessageBox { background-color: #%1; }").arg(rgb));
    }
    // Any result other than Yes, No or OK is returned as "Cancel".
    switch (box.exec()) {
        case QMessageBox::Yes:
            return QStringLiteral("Yes");
        case QMessageBox::No:
            return QStringLiteral("No");
        case QMessageBox::Ok:
            return QStringLiteral("OK");
        default:
            return QStringLiteral("Cancel");
    }
}

// text supplies the initial contents and is overwritten only when the user accepts; the return
// value says whether they did.
bool QtMessagePresenter::Prompt(const QString& title, const QString& message, QString& text) {
    bool accepted = false;
    const QString typed =
        QInputDialog::getText(ActiveParent(), title, message, QLineEdit::Normal, text, &accepted);
    if (accepted) {
        text = typed;
    }
    return accepted;
}

void QtMessagePresenter::Notify(const QString& title, const QString& message, Icon icon) {
    QMessageBox box(ActiveParent());
    box.setWindowTitle(title);
    box.setText(message);
    switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::None:
            break;
    }
    box.exec();
}

void QtMessagePresenter::ShowError(const QString& module, const QString& procedure,
                                   const QString& description) {
    frmError window(ActiveParent());
    window.SetError(module, procedure, description);
    window.exec();
    // Pending events are processed after the error window closes, before control returns to the
    // caller.
    QApplication::processEvents();
}
