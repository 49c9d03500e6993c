#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

// Driving a window's controls by their names, as the user does: a click on a
// button, keys typed into a text field.

template <class W>
W* Control(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) {
        qFatal("no control %s", name);
    }
    return w;
}

inline void Click(QWidget* window, const char* name) {
    QTest::mouseClick(Control<QAbstractButton>(window, name), Qt::LeftButton);
}

// Replaces the field's text by typing: what the field refuses is dropped as
// it would be from the keyboard.
inline void Type(QWidget* window, const char* name, const QString& text) {
    auto* edit = Control<QLineEdit>(window, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // keyClick knows only ASCII keys; anything else is typed as text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}
