#pragma once

class QWidget;

// Gives a secondary window the form colour of the colour scheme, when the
// database is open to say what it is.
void ApplyFormColour(QWidget* window);
