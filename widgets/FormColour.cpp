/*
 * Paints a window's background with the colour SystemColor(false, 6) gives, prefixed with '#',
 * when a database is open; an invalid colour leaves the palette unchanged.
 */
#include "widgets/FormColour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "core/AppState.h"
#include "core/modDatabase.h"

void ApplyFormColour(QWidget* window) {
    if (!App().HasDb()) {
        return;
    }
    try {
        const QColor colour(QLatin1Char('#') + SystemColor(false, 6));
        if (colour.isValid()) {
            QPalette palette = window->palette();
            palette.setColor(QPalette::Window, colour);
            window->setPalette(palette);
            // Without auto-fill, the palette's Window colour would not be drawn behind the window.
            window->setAutoFillBackground(true);
        }
    } catch (...) {
        // The window is usable in the platform's colours.
    }
}
