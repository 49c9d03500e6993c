/*
 * Loads the item page settings of the current collection from its System row in a single query.
 * Each column is parsed with a fallback, so a missing or malformed value keeps the struct default.
 * Save writes the values back one at a time through SystemValue and BoldTitleValue. The remaining
 * functions are pure helpers for the thumbnail box and for checking colour and number text.
 */
#include "display/ScrollerSettings.h"

#include <QRegularExpression>

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"
#include "core/modDatabase.h"

namespace {
// The text is trimmed before parsing: " 30 " gives 30, while null or "abc" gives the fallback.
int IntOr(const QVariant& value, int fallback) {
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

bool BoolOr(const QVariant& value, bool fallback) {
    // Only null uses the fallback. Any other value counts as true when it parses to a nonzero
    // number, so non-numeric text reads as false.
    return value.isNull() ? fallback : IntOr(value, 0) != 0;
}

QString Text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}
}  // namespace

ScrollerSettings ScrollerSettings::Load() {
    ScrollerSettings s;
    // One read of the row: the page is rebuilt on every page switch.
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor, "
                       "ThumbnailX, ThumbnailY, ShowThumbnails, BoldTitle, SubTitleField, "
                       "NoItems, DefaultWidth FROM System WHERE CollectionID = ?"),
        {App().CurrentCollectionID});
    // With no row for the collection every default stays, and the four colours stay empty.
    if (rs.AtEnd()) {
        return s;
    }
    s.BackColor = Text(rs.Field(0));
    s.ItemBackColor = Text(rs.Field(1));
    s.TextColor = Text(rs.Field(2));
    s.BorderColor = Text(rs.Field(3));
    // Each fallback is the struct's own default, for example 50 for the thumbnail sizes.
    s.ThumbnailX = IntOr(rs.Field(4), s.ThumbnailX);
    s.ThumbnailY = IntOr(rs.Field(5), s.ThumbnailY);
    s.ShowThumbnails = BoolOr(rs.Field(6), true);
    s.BoldTitle = BoolOr(rs.Field(7), true);
    s.SubTitleField = Text(rs.Field(8));
    s.NoItems = IntOr(rs.Field(9), s.NoItems);
    s.DefaultWidth = IntOr(rs.Field(10), s.DefaultWidth);
    return s;
}

void ScrollerSettings::Save() const {
    SystemValue(true, QStringLiteral("NoItems"), NoItems);
    SystemValue(true, QStringLiteral("DefaultWidth"), DefaultWidth);
    SystemValue(true, QStringLiteral("ThumbnailX"), ThumbnailX);
    SystemValue(true, QStringLiteral("ThumbnailY"), ThumbnailY);
    // Stored as 1 or 0, which BoolOr reads back as true or false.
    SystemValue(true, QStringLiteral("ShowThumbnails"), ShowThumbnails ? 1 : 0);
    BoldTitleValue(true, BoldTitle);
    SystemValue(true, QStringLiteral("SubTitleField"), SubTitleField);
    SystemValue(true, QStringLiteral("S_BackColor"), BackColor);
    SystemValue(true, QStringLiteral("S_ItemBackColor"), ItemBackColor);
    SystemValue(true, QStringLiteral("S_TextColor"), TextColor);
    SystemValue(true, QStringLiteral("S_BorderColor"), BorderColor);
}

ScrollerSettings ScrollerSettings::WithDefaults() const {
    // A fresh struct supplies the defaults. Only the two background colours come from this object,
    // and text and border become 000000.
    ScrollerSettings s;
    s.BackColor = BackColor;
    s.ItemBackColor = ItemBackColor;
    s.TextColor = QStringLiteral("000000");
    s.BorderColor = QStringLiteral("000000");
    return s;
}

QSize ScrollerSettings::ThumbnailBox(int thumbnailX, int thumbnailY, int screenWidthClass,
                                     const QSize& previous) {
    // A nonzero width alone selects the stored box, even when the height is 0.
    if (thumbnailX != 0) {
        return {thumbnailX, thumbnailY};
    }
    // Example: width 0 with class 1024 gives 75 x 75; with class 1600 the previous box is returned
    // unchanged.
    switch (screenWidthClass) {
        case 800:
            return {50, 50};
        case 1024:
            return {75, 75};
        case 1280:
            return {100, 100};
        default:
            return previous;
    }
}

QString ScrollerSettings::NormalisedColour(const QString& text) {
    // The pattern is anchored and allows no '#', so "#FFAA00" gives empty text, while " ff00aa "
    // gives "FF00AA".
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    const QString trimmed = text.trimmed();
    return hex.match(trimmed).hasMatch() ? trimmed.toUpper() : QString();
}

int ScrollerSettings::NumberInRange(const QString& text, int low, int high) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // Both bounds are inclusive: with range 1 to 100, "0" and "abc" both give -1 and "100" gives
    // 100.
    return ok && number >= low && number <= high ? number : -1;
}
