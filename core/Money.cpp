/*
 * Converts amounts to and from database values, plain text, locale currency text and user input,
 * always working on a whole count of ten-thousandths. Stored values go out as four-decimal text.
 * Shown text drops trailing zeros beyond two decimals. Parse removes the brackets, currency symbol
 * and sign before it splits the text at the decimal point and checks the digit groups.
 */
#include "core/Money.h"

#include <cmath>

namespace {
constexpr int kShownDecimals = 2;
// Fourteen whole digits times kScale is at most about 10^18, which stays inside qint64.
constexpr int kMaxWholeDigits = 14;

// The ten-thousandths of an amount as decimal digits: four, less the trailing
// zeros beyond the usual two.
QString Decimals(qint64 fraction) {
    // For example, fraction 500 gives "0500" and then "05", 1230 gives "123", and 0 gives "00".
    QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
    while (digits.size() > kShownDecimals && digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
    }
    return digits;
}

bool AllDigits(const QString& text) {
    for (const QChar c : text) {
        // The empty string counts as all digits, which lets Parse accept an empty fraction such as
        // "5.".
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

QString WithoutBlanks(const QString& text) {
    QString result;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            result += c;
        }
    }
    return result;
}

// The whole part as typed: plain digits, or groups of three after a first
// group of one to three.
std::optional<QString> WholeDigits(const QString& text, const QString& groupSeparator) {
    if (groupSeparator.isEmpty() || !text.contains(groupSeparator)) {
        return AllDigits(text) ? std::optional<QString>(text) : std::nullopt;
    }
    const QStringList groups = text.split(groupSeparator);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups[i].size();
        // With ",", "1,234,567" gives "1234567", while "12,34" and ",123" are refused.
        const bool fits = i == 0 ? size >= 1 && size <= 3 : size == 3;
        if (!fits || !AllDigits(groups[i])) {
            return std::nullopt;
        }
    }
    return groups.join(QString());
}
}  // namespace

Money Money::FromStored(const QVariant& value) {
    if (value.isNull() || !value.isValid()) {
        return Money();
    }
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // Rounding to the nearest ten-thousandth removes float noise, e.g. 0.30000000000000004
            // gives 3000 units.
            return Money(std::llround(value.toDouble() * static_cast<double>(kScale)));
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return FromWhole(value.toLongLong());
        default:
            // Text is read with the C locale, so "1234.5" means the same in every user locale;
            // text that cannot be parsed becomes zero.
            return Parse(value.toString(), QLocale::c()).value_or(Money());
    }
}

QVariant Money::ToStored() const {
    // The sign is written apart from the digits of the magnitude, e.g. -50 units give "-0.0050".
    const qint64 magnitude = units_ < 0 ? -units_ : units_;
    return QStringLiteral("%1%2.%3")
        .arg(units_ < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / kScale)
        .arg(magnitude % kScale, 4, 10, QLatin1Char('0'));
}

QString Money::ToPlainText() const {
    const qint64 magnitude = units_ < 0 ? -units_ : units_;
    return QStringLiteral("%1%2.%3")
        .arg(units_ < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / kScale)
        .arg(Decimals(magnitude % kScale));
}

QString Money::Format(const QLocale& locale) const {
    const qint64 magnitude = units_ < 0 ? -units_ : units_;
    const QString number =
        locale.toString(magnitude / kScale) + locale.decimalPoint() + Decimals(magnitude % kScale);
    // The locale's own currency text of a one-digit amount shows where the
    // symbol and the sign go; the digit is then replaced by the exact number.
    constexpr qlonglong kSample = 7;
    const QString shape = locale.toCurrencyString(units_ < 0 ? -kSample : kSample);
    const QString sampleDigit = locale.toString(kSample);
    // If the sample digit is not in the currency text, the bare number is returned without symbol
    // or sign. Otherwise a shape such as "-$7" with the number "1,234.50" gives "-$1,234.50".
    const qsizetype at = shape.indexOf(sampleDigit);
    if (at < 0) {
        return number;
    }
    return QString(shape).replace(at, sampleDigit.size(), number);
}

std::optional<Money> Money::Parse(const QString& text, const QLocale& locale) {
    QString t = WithoutBlanks(text);
    bool negative = false;
    // Brackets must enclose the whole text, and they cannot be combined with a minus sign inside.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (!symbol.isEmpty()) {
        // The symbol may stand anywhere in the text, but only once.
        const qsizetype at = t.indexOf(symbol);
        if (at >= 0) {
            t.remove(at, symbol.size());
            if (t.contains(symbol)) {
                return std::nullopt;
            }
        }
    }
    for (const QString& minus :
         {locale.negativeSign(), QStringLiteral("-"), QString(QChar(0x2212))}) {
        if (!minus.isEmpty() && t.startsWith(minus)) {
            if (negative) {
                return std::nullopt;
            }
            negative = true;
            t = t.mid(minus.size());
            break;
        }
    }
    const QString point = locale.decimalPoint();
    const qsizetype pointAt = t.indexOf(point);
    const QString wholeText = pointAt < 0 ? t : t.left(pointAt);
    const QString fractionText = pointAt < 0 ? QString() : t.mid(pointAt + point.size());
    // Either side of the point may be empty, so ".5" and "5." parse, while "." and empty text do
    // not.
    if (wholeText.isEmpty() && fractionText.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QString> whole = wholeText.isEmpty()
                                             ? std::optional<QString>(QString())
                                             : WholeDigits(wholeText, locale.groupSeparator());
    if (!whole || whole->size() > kMaxWholeDigits || !AllDigits(fractionText)) {
        return std::nullopt;
    }
    qint64 units = (whole->isEmpty() ? 0 : whole->toLongLong()) * kScale;
    const QString four = fractionText.left(4).leftJustified(4, QLatin1Char('0'));
    units += four.toLongLong();
    // Only the fifth decimal decides rounding, so "0.12345" gives 1235 units and "0.12344999"
    // gives 1234. The sign is applied afterwards, so halves round away from zero.
    if (fractionText.size() > 4 && fractionText.at(4) >= QLatin1Char('5')) {
        ++units;
    }
    return Money(negative ? -units : units);
}
