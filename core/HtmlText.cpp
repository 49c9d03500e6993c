/*
 * Turns stored or typed values into text that can be placed inside generated HTML. It covers
 * entity escaping, file addresses and checked colour values, and BackgroundAttribute builds on
 * HtmlColour.
 */
#include "core/HtmlText.h"

#include <QRegularExpression>
#include <QUrl>

QString HtmlEscaped(const QString& text) {
    QString escaped;
    // An extra eighth is reserved to make room for entities; the string still grows if more are
    // needed.
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                escaped += QLatin1String("&amp;");
                break;
            case '<':
                escaped += QLatin1String("&lt;");
                break;
            case '>':
                escaped += QLatin1String("&gt;");
                break;
            case '"':
                escaped += QLatin1String("&quot;");
                break;
            case '\'':
                escaped += QLatin1String("&#39;");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

QString FileUrl(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString HtmlColour(const QString& stored) {
    // Only exactly six hex digits pass, with or without '#', after blanks are trimmed. For
    // example, " a1b2c3 " gives "#A1B2C3", while "red" or "#abc" give empty text.
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = hex.match(stored.trimmed());
    return match.hasMatch() ? QStringLiteral("#") + match.captured(1).toUpper() : QString();
}

QString BackgroundAttribute(const QString& stored) {
    const QString colour = HtmlColour(stored);
    return colour.isEmpty() ? QString() : QStringLiteral(" bgcolor=") + colour;
}
