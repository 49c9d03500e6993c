#pragma once

#include <QString>

// The program's help, shared by the main window and the collections window.
QString HelpFilePath();

// Hands the help file to the desktop; tells the user when it is missing or
// cannot be opened.
void OpenHelpFile();
