/*
 * Builds the short labels of the item list from the field it is ordered by. LabelFor turns any
 * single value into text. Abbreviation labels a row's column: non-text fields go through LabelFor,
 * and text fields are trimmed and cut by Cut straight from the engine's UTF-8 bytes. Cut writes
 * into the labeller's own buffers (ascii_ for pure ASCII, buffer_ otherwise), so its view lasts
 * only until the next call. Abbreviation keeps the last label in previous_ and hands it out again
 * while the labels repeat.
 */
#include "records/ItemLabeller.h"

#include <algorithm>
#include <cstring>

#include "core/ProperCase.h"
#include "core/Recordset.h"
#include "core/TextRoutines.h"
#include "search/CFilter.h"

namespace {

// A date is cut to this many characters before it is read as a date.
constexpr int kDateLength = 15;

// One shared instance, so every missing or blank value returns the same string rather than
// building a new one.
const QString& NoneLabel() {
    static const QString none = QStringLiteral("none");
    return none;
}

// Fields whose columns are text, so that every value is text or null.
bool IsTextField(int orderBy) {
    // Abbreviation takes its byte path only for these fields; any other field goes through
    // LabelFor and its QVariant.
    switch (orderBy) {
        case CFilter::AlarmCode:
        case CFilter::Artist:
        case CFilter::Category:
        case CFilter::InventoryNumber:
        case CFilter::Location:
        case CFilter::Medium:
        case CFilter::SubCategory:
        case CFilter::Title:
            return true;
        default:
            return false;
    }
}

bool IsAsciiSpace(char c) {
    // Space plus tab, line feed, vertical tab, form feed and carriage return, the range
    // '\t'..'\r'.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Doubles keep up to 15 significant digits ('g'), so 3.5 gives "3.5"; integers are written whole,
// and LabelFor then cuts them, so 1234567 becomes "12345".
QString NumberText(const QVariant& value) {
    if (value.typeId() == QMetaType::Double) {
        return QString::number(value.toDouble(), 'g', 15);
    }
    return QString::number(value.toLongLong());
}

}  // namespace

ItemLabeller::ItemLabeller(int orderBy) : orderBy_(orderBy), textual_(IsTextField(orderBy)) {}

// Null gives "none" for every field, before any field-specific reading.
QString ItemLabeller::LabelFor(int orderBy, const QVariant& value) {
    if (value.isNull()) {
        return NoneLabel();
    }
    QString label;
    switch (orderBy) {
        case CFilter::Archived:
            label = value.toLongLong() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
            break;
        case CFilter::OriginalDateApprox:
            label = value.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
            break;
        // A date returns here, so it is not cut to kLength: up to 15 characters of the stored text
        // go to FormatStoredDate, and blank text gives "none".
        case CFilter::OriginalDate: {
            const QString text = value.toString().trimmed().left(kDateLength);
            return text.isEmpty() ? NoneLabel() : FormatStoredDate(text);
        }
        default: {
            const int type = value.typeId();
            const bool isNumber =
                type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double;
            label = isNumber ? NumberText(value) : value.toString().trimmed();
        }
    }
    // Whitespace-only text trims to empty and reads as "none"; anything else keeps its first
    // kLength characters, so "  Oil on canvas " becomes "Oil o".
    return label.isEmpty() ? NoneLabel() : label.left(kLength);
}

QString ItemLabeller::Abbreviation(const Recordset& row, int column) {
    if (!textual_) {
        return ProperCase(LabelFor(orderBy_, row.Field(column)));
    }
    // Text columns hold text or null, and null reads as no bytes.
    QStringView text = Cut(row.Utf8(column));
    if (text.isEmpty()) {
        text = NoneLabel();
    }
    QChar cased[kLength];
    ProperCaseInto(text, cased);
    // The cased characters are compared with the last label; only a different label allocates a
    // new string, and an equal one returns previous_, which QString's implicit sharing hands out
    // without copying the characters.
    if (previous_.size() != text.size() ||
        std::memcmp(previous_.constData(), cased, sizeof(QChar) * text.size()) != 0) {
        previous_ = QString(cased, text.size());
    }
    return previous_;
}

// The text trimmed, then cut to the label's length.
QStringView ItemLabeller::Cut(QByteArrayView utf8) {
    // Any byte of 0x80 or more means multi-byte UTF-8, so the whole text is decoded and trimmed as
    // QChars; otherwise each byte is its own character and is trimmed and copied directly.
    const char* bytes = utf8.data();
    qsizetype begin = 0;
    qsizetype end = utf8.size();
    for (qsizetype i = 0; i < end; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            // requiredSpace gives the most QChars the decoder can produce for this many bytes, so
            // appendToBuffer cannot write past buffer_.
            buffer_.resize(decoder_.requiredSpace(utf8.size()));
            const QChar* decodedEnd = decoder_.appendToBuffer(buffer_.data(), utf8);
            return QStringView(buffer_.data(), decodedEnd).trimmed().left(kLength);
        }
    }
    while (begin < end && IsAsciiSpace(bytes[begin])) {
        ++begin;
    }
    while (end > begin && IsAsciiSpace(bytes[end - 1])) {
        --end;
    }
    // At most kLength characters are copied, which is all ascii_ holds: for "  Title  ", begin is
    // 2, end is 7, and "Title" fills the five slots.
    end = std::min(end, begin + kLength);
    for (qsizetype i = begin; i < end; ++i) {
        ascii_[i - begin] = QLatin1Char(bytes[i]);
    }
    return QStringView(ascii_, end - begin);
}
