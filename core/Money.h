#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

// An amount of money held exactly as a count of ten-thousandths, so that sums
// never drift: three times 0.10 is 0.30, a thousand times 0.0001 is 0.1000.
class Money {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;
    static constexpr Money FromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    static constexpr Money FromWhole(qint64 whole) { return Money(whole * kScale); }

    constexpr qint64 Units() const { return units_; }
    constexpr bool IsZero() const { return units_ == 0; }

    // A column value as the database hands it back. The engine keeps these
    // columns as binary floating point; the nearest ten-thousandth is the
    // amount that was written, for every amount below 10^11. Null is zero.
    static Money FromStored(const QVariant& value);
    // The value to bind: exact decimal text, which the engine converts itself.
    QVariant ToStored() const;

    // The locale's currency format (symbol, separators, negative form) with at
    // least the locale's usual two decimals and more only when the amount has
    // them, so what is shown reads back as the same amount.
    QString Format(const QLocale& locale = QLocale()) const;
    // Plain decimal text with a full stop, e.g. "-1234.5", for pages and files.
    QString ToPlainText() const;

    // What the user typed: digits with the locale's group and decimal
    // separators, optionally the locale's currency symbol before or after, a
    // minus sign or brackets for a negative amount. Group separators are
    // accepted only between groups of three digits, so "12.50" in a locale
    // that groups with "." is refused rather than read as 1250. More than four
    // decimals round half away from zero. Empty text and anything else give
    // no amount.
    static std::optional<Money> Parse(const QString& text, const QLocale& locale = QLocale());

    constexpr Money operator+(Money other) const { return Money(units_ + other.units_); }
    constexpr Money operator-(Money other) const { return Money(units_ - other.units_); }
    constexpr Money operator-() const { return Money(-units_); }
    constexpr Money& operator+=(Money other) {
        units_ += other.units_;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        units_ -= other.units_;
        return *this;
    }
    constexpr Money operator*(qint64 factor) const { return Money(units_ * factor); }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};
