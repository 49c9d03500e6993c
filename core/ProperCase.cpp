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
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    bool wordStart = true;
    for (const QChar c : text) {
        *out++ = wordStart ? c.toUpper() : c.toLower();
        wordStart = IsWordBreak(c);
    }
    return result;
}
