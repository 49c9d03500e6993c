#include "core/TextMatch.h"

#include <sqlite3.h>

#include <string>

namespace {

bool IsAscii(const unsigned char* text, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        if (text[i] & 0x80) {
            return false;
        }
    }
    return true;
}

unsigned char AsciiLower(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// The common case of plain ASCII on both sides, without decoding to UTF-16.
bool AsciiContains(const unsigned char* value, int valueBytes, const unsigned char* part,
                   int partBytes) {
    for (int start = 0; start + partBytes <= valueBytes; ++start) {
        int i = 0;
        while (i < partBytes && AsciiLower(value[start + i]) == AsciiLower(part[i])) {
            ++i;
        }
        if (i == partBytes) {
            return true;
        }
    }
    return false;
}

// The typed text is the same for every row of a statement, so its decoded
// form is kept with the statement rather than made again per row.
struct Part {
    QString text;
    QByteArray ascii;  // the bytes, when every one is ASCII
    bool isAscii = false;
};

void DeletePart(void* part) {
    delete static_cast<Part*>(part);
}

QString Text(sqlite3_value* value) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

void ContainsTextFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    auto* part = static_cast<Part*>(sqlite3_get_auxdata(ctx, 1));
    if (!part) {
        const auto* bytes = sqlite3_value_text(argv[1]);
        const int size = sqlite3_value_bytes(argv[1]);
        auto* made = new Part;
        made->text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), size);
        made->isAscii = IsAscii(bytes, size);
        if (made->isAscii) {
            made->ascii = QByteArray(reinterpret_cast<const char*>(bytes), size);
        }
        // The engine may free it at once (it then calls DeletePart), so it is
        // read back rather than used directly.
        sqlite3_set_auxdata(ctx, 1, made, &DeletePart);
        part = static_cast<Part*>(sqlite3_get_auxdata(ctx, 1));
        if (!part) {
            sqlite3_result_int(ctx, ContainsText(Text(argv[0]), Text(argv[1])));
            return;
        }
    }
    const auto* value = sqlite3_value_text(argv[0]);
    const int valueBytes = sqlite3_value_bytes(argv[0]);
    if (part->isAscii && IsAscii(value, valueBytes)) {
        sqlite3_result_int(
            ctx, AsciiContains(value, valueBytes,
                               reinterpret_cast<const unsigned char*>(part->ascii.constData()),
                               static_cast<int>(part->ascii.size())));
        return;
    }
    sqlite3_result_int(ctx, ContainsText(Text(argv[0]), part->text));
}

void FoldedTextFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* bytes = sqlite3_value_text(argv[0]);
    const int size = sqlite3_value_bytes(argv[0]);
    if (IsAscii(bytes, size)) {
        std::string folded(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
        for (char& c : folded) {
            c = static_cast<char>(AsciiLower(static_cast<unsigned char>(c)));
        }
        sqlite3_result_text(ctx, folded.data(), size, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray folded = FoldedText(Text(argv[0])).toUtf8();
    sqlite3_result_text(ctx, folded.constData(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

}  // namespace

bool ContainsText(QStringView value, QStringView part) {
    if (part.isEmpty()) {
        return true;
    }
    // Qt's case-insensitive search compares case-folded characters, so it is
    // not limited to any one alphabet.
    return value.contains(part, Qt::CaseInsensitive);
}

QString FoldedText(QStringView text) {
    // Character by character, as the case-insensitive comparison behind
    // ContainsText folds: a letter whose full folding is longer ("ß" to
    // "ss") keeps its simple folding, so lengths and positions agree.
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text[i + 1]);
            folded.append(QChar::fromUcs4(QChar::toCaseFolded(code)));
            ++i;
        } else {
            folded.append(c.toCaseFolded());
        }
    }
    return folded;
}

void RegisterTextMatch(sqlite3* db) {
    sqlite3_create_function_v2(db, "ContainsText", 2,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               &ContainsTextFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "FoldedText", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               &FoldedTextFunction, nullptr, nullptr, nullptr);
}
