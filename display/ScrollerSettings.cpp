#include "display/ScrollerSettings.h"

#include <QRegularExpression>

#include "core/modDatabase.h"

namespace {
int IntOr(const QVariant& value, int fallback) {
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

bool BoolOr(const QVariant& value, bool fallback) {
    return value.isNull() ? fallback : IntOr(value, 0) != 0;
}

QString Text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString().trimmed();
}
}  // namespace

ScrollerSettings ScrollerSettings::Load() {
    ScrollerSettings s;
    s.BackColor = Text(SystemValue(false, QStringLiteral("S_BackColor")));
    s.ItemBackColor = Text(SystemValue(false, QStringLiteral("S_ItemBackColor")));
    s.TextColor = Text(SystemValue(false, QStringLiteral("S_TextColor")));
    s.BorderColor = Text(SystemValue(false, QStringLiteral("S_BorderColor")));
    s.ThumbnailX = IntOr(SystemValue(false, QStringLiteral("ThumbnailX")), s.ThumbnailX);
    s.ThumbnailY = IntOr(SystemValue(false, QStringLiteral("ThumbnailY")), s.ThumbnailY);
    s.ShowThumbnails = BoolOr(SystemValue(false, QStringLiteral("ShowThumbnails")), true);
    s.BoldTitle = BoldTitleValue(false);
    s.SubTitleField = Text(SystemValue(false, QStringLiteral("SubTitleField")));
    s.NoItems = IntOr(SystemValue(false, QStringLiteral("NoItems")), s.NoItems);
    s.DefaultWidth = IntOr(SystemValue(false, QStringLiteral("DefaultWidth")), s.DefaultWidth);
    return s;
}

void ScrollerSettings::Save() const {
    SystemValue(true, QStringLiteral("NoItems"), NoItems);
    SystemValue(true, QStringLiteral("DefaultWidth"), DefaultWidth);
    SystemValue(true, QStringLiteral("ThumbnailX"), ThumbnailX);
    SystemValue(true, QStringLiteral("ThumbnailY"), ThumbnailY);
    SystemValue(true, QStringLiteral("ShowThumbnails"), ShowThumbnails ? 1 : 0);
    BoldTitleValue(true, BoldTitle);
    SystemValue(true, QStringLiteral("SubTitleField"), SubTitleField);
    SystemValue(true, QStringLiteral("S_BackColor"), BackColor);
    SystemValue(true, QStringLiteral("S_ItemBackColor"), ItemBackColor);
    SystemValue(true, QStringLiteral("S_TextColor"), TextColor);
    SystemValue(true, QStringLiteral("S_BorderColor"), BorderColor);
}

ScrollerSettings ScrollerSettings::WithDefaults() const {
    ScrollerSettings s;
    s.BackColor = BackColor;
    s.ItemBackColor = ItemBackColor;
    s.TextColor = QStringLiteral("000000");
    s.BorderColor = QStringLiteral("000000");
    return s;
}

QSize ScrollerSettings::ThumbnailBox(int thumbnailX, int thumbnailY, int screenWidthClass,
                                     const QSize& previous) {
    if (thumbnailX != 0) {
        return {thumbnailX, thumbnailY};
    }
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
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    const QString trimmed = text.trimmed();
    return hex.match(trimmed).hasMatch() ? trimmed.toUpper() : QString();
}

int ScrollerSettings::NumberInRange(const QString& text, int low, int high) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok && number >= low && number <= high ? number : -1;
}
