/*
 * Capitalises the first character after each blank and lowers the rest, writing one output
 * character per input character into a buffer sized in advance.
 */
#include "core/ProperCase.h"

namespace {
bool IsWordBreak(QChar c) {
    switch (c.unicode()) {
        case 0x00:
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
            return true;
        default:
            return false;
    }
}
}  // namespace

QString ProperCase(QStringView text) {
    // The string is allocated once at the input's length, and ProperCaseInto fills every position.
    QString result(text.size(), Qt::Uninitialized);
    ProperCaseInto(text, result.data());
    return result;
}

void ProperCaseInto(QStringView text, QChar* out) {
    bool wordStart = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            // Plain ASCII, which most labels are, without the Unicode tables.
            const bool upper = u >= 'A' && u <= 'Z';
            const bool lower = u >= 'a' && u <= 'z';
            *out++ = QChar(wordStart && lower ? u - 0x20 : !wordStart && upper ? u + 0x20 : u);
        } else {
            *out++ = wordStart ? c.toUpper() : c.toLower();
        }
        // The break is judged on the input character, so "a\tb" gives "A\tB".
        wordStart = IsWordBreak(c);
    }
}
