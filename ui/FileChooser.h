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
