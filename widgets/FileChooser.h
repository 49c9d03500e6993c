#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks the user for a file to open and returns its path, or empty text when
// the user cancelled. Windows hold one so that a test can answer in place of
// the dialog.
using FileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;

// The platform's file-open dialog.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);

// A chosen path as it will be stored: in native form, or empty text (after
// telling the user) when it is longer than the 255 characters a stored path
// may have.
QString StorablePath(const QString& chosen);
