#pragma once

#include <QSize>
#include <QString>

// How the item page of the current collection looks, as stored in the
// collection's settings row. The four page colours live there too (not in the
// global colour scheme), so the configuration window shows and stores exactly
// what the page uses.
struct ScrollerSettings {
    QString BackColor;  // six hexadecimal digits, red-green-blue
    QString ItemBackColor;
    QString TextColor;
    QString BorderColor;
    int ThumbnailX = 50;  // 0: the screen width decides
    int ThumbnailY = 50;
    bool ShowThumbnails = true;
    bool BoldTitle = true;
    QString SubTitleField;
    int NoItems = 25;
    int DefaultWidth = 0;

    // The current collection's row; missing values keep the defaults above.
    static ScrollerSettings Load();
    // Writes every value above into the current collection's row.
    void Save() const;

    // What "Set Defaults" gives: colours of the page and item backgrounds
    // are kept, everything else is reset.
    ScrollerSettings WithDefaults() const;

    // The thumbnail box: the stored one, or, with ThumbnailX 0, the box the
    // screen class calls for (previous when the class is unknown).
    static QSize ThumbnailBox(int thumbnailX, int thumbnailY, int screenWidthClass,
                              const QSize& previous);

    // Six hexadecimal digits, upper-cased; empty text for anything else.
    static QString NormalisedColour(const QString& text);
    // The whole number in text when it lies in [low, high]; -1 otherwise.
    static int NumberInRange(const QString& text, int low, int high);
};
