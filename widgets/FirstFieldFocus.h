#pragma once

#include <QObject>

class QDialog;
class QWidget;

// Puts the keyboard focus into a dialog's first field when it first shows,
// so that the user can type at once instead of reaching for the mouse or
// tabbing past the buttons. The first field is the first visible, enabled
// input in the dialog's tab order; a dialog that placed the focus itself
// before showing keeps its choice.
class FirstFieldFocus : public QObject {
    Q_OBJECT
public:
    static void Install(QDialog* dialog);
    // The first field of the window in its tab order, or null.
    static QWidget* FirstField(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstFieldFocus(QDialog* dialog);
    QDialog* dialog_;
};
