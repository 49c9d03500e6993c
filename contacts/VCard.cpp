/*
 * Writes address-book cards as vCard 3.0 text and reads vCard files back into cards. Writing
 * escapes each value, folds long lines and ends every line with CRLF. Reading runs in stages. A
 * leading UTF-8 byte-order mark is dropped, then folded lines and quoted-printable soft breaks are
 * joined. Each line is then split into name, parameters and value and fed to a card-by-card state
 * machine. Malformed structure throws an AppError made by BadFile.
 */
#include "contacts/VCard.h"

#include <QStringConverter>
#include <QStringList>

#include "core/AppError.h"

namespace {
constexpr int kFoldAt = 75;  // octets per line before a fold

// Backslash, semicolon and comma get a backslash so they cannot be read as separators; CR is
// dropped and LF becomes \n. Example: a,b CRLF c becomes a\,b\nc.
QString Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case ';':
                out += QStringLiteral("\\;");
                break;
            case ',':
                out += QStringLiteral("\\,");
                break;
            case '\r':
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Folds after kFoldAt octets, never inside a UTF-8 sequence.
void AppendLine(QByteArray& out, const QString& line) {
    // Example: a 200-byte line is cut as 75 bytes, then 74 bytes plus the leading blank, then the
    // last 51. A cut that would land on a UTF-8 continuation byte (10xxxxxx) steps back to the
    // start of its sequence.
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0;
    int limit = kFoldAt;
    while (bytes.size() - start > limit) {
        qsizetype cut = start + limit;
        while (cut > start && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out += bytes.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        limit = kFoldAt - 1;  // the leading blank counts
    }
    out += bytes.mid(start);
    out += "\r\n";
}

// An empty value writes no line at all, so Read leaves that field empty.
void Property(QByteArray& out, const QString& name, const QString& value) {
    if (!value.isEmpty()) {
        AppendLine(out, name + QLatin1Char(':') + Escaped(value));
    }
}

struct Line {
    QByteArray name;                              // upper case, group prefix removed
    QList<QPair<QByteArray, QByteArray>> params;  // upper-case name, value
    QByteArray value;
};

// Unfolds the file: a line end followed by a blank or tab continues the line.
QList<QByteArray> Unfolded(const QByteArray& data) {
    // A line may end in CRLF, LF or a lone CR. A line end followed by a blank or tab is dropped
    // together with that one blank, so "NOTE:ab" CRLF " cd" gives "NOTE:abcd". Empty lines are
    // kept for Read to skip, but a final line without a line end is kept only if it is not empty.
    QList<QByteArray> lines;
    QByteArray current;
    qsizetype i = 0;
    const qsizetype n = data.size();
    while (i < n) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            qsizetype next = i + 1;
            if (c == '\r' && next < n && data[next] == '\n') {
                ++next;
            }
            if (next < n && (data[next] == ' ' || data[next] == '\t')) {
                i = next + 1;
                continue;
            }
            lines.append(current);
            current.clear();
            i = next;
            continue;
        }
        current += c;
        ++i;
    }
    if (!current.isEmpty()) {
        lines.append(current);
    }
    return lines;
}

// Older exports split quoted-printable values with a soft break ("=" at the
// end of a line) instead of folding.
QList<QByteArray> JoinSoftBreaks(const QList<QByteArray>& lines) {
    // The test runs on the joined line, so a value soft-broken over several lines keeps joining.
    // Only a head before the first colon that names QUOTED-PRINTABLE counts, and the trailing '='
    // is removed before the next line is added.
    QList<QByteArray> joined;
    bool continuing = false;
    for (const QByteArray& line : lines) {
        if (continuing) {
            joined.last() += line;
        } else {
            joined.append(line);
        }
        const QByteArray& last = joined.last();
        const qsizetype colon = last.indexOf(':');
        continuing = colon > 0 && last.left(colon).toUpper().contains("QUOTED-PRINTABLE") &&
                     last.endsWith('=');
        if (continuing) {
            joined.last().chop(1);
        }
    }
    return joined;
}

// Decodes each =XX hex pair to one byte, so =41 gives 'A'; an '=' without two hex digits after it
// is kept as written.
QByteArray QuotedPrintable(const QByteArray& in) {
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        out += in[i];
    }
    return out;
}

// Example: TEL;CELL:123 gives the name TEL, the params {(TYPE, CELL)} and the value 123. A colon
// inside a quoted parameter value does not end the head. A missing colon, or a colon at the start,
// fails the line.
bool ParseLine(const QByteArray& raw, Line& line) {
    // The value starts at the first colon outside a quoted parameter value.
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '"') {
            quoted = !quoted;
        } else if (raw[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0) {
        return false;
    }
    const QList<QByteArray> head = raw.left(colon).split(';');
    QByteArray name = head.first().trimmed().toUpper();
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) {
        name = name.mid(dot + 1);
    }
    line.name = name;
    line.params.clear();
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray& p = head[i];
        const qsizetype eq = p.indexOf('=');
        if (eq < 0) {
            // A bare type ("TEL;CELL:") as older versions write it.
            line.params.append({QByteArray("TYPE"), p.trimmed().toUpper()});
        } else {
            QByteArray value = p.mid(eq + 1).trimmed();
            if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2) {
                value = value.mid(1, value.size() - 2);
            }
            line.params.append({p.left(eq).trimmed().toUpper(), value});
        }
    }
    // The value is kept as written, untrimmed and in its own case.
    line.value = raw.mid(colon + 1);
    return true;
}

// The first parameter of that name wins; keys are upper case, so callers pass upper-case names.
QByteArray Param(const Line& line, const char* name) {
    for (const auto& [key, value] : line.params) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

// Searches every TYPE parameter and splits comma lists, so TYPE=home,cell and a bare CELL both
// match "CELL".
bool HasType(const Line& line, const char* type) {
    for (const auto& [key, value] : line.params) {
        if (key == "TYPE") {
            for (const QByteArray& t : value.toUpper().split(',')) {
                if (t.trimmed() == type) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Quoted-printable is undone before the charset is applied; a missing or unknown charset falls
// back to UTF-8.
QString Decoded(const Line& line) {
    QByteArray bytes = line.value;
    if (Param(line, "ENCODING").toUpper() == "QUOTED-PRINTABLE") {
        bytes = QuotedPrintable(bytes);
    }
    const QByteArray charset = Param(line, "CHARSET");
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            return decoder.decode(bytes);
        }
    }
    return QString::fromUtf8(bytes);
}

// Splits a structured value at unescaped separators, then unescapes each part.
QStringList Components(const QString& value, QChar separator) {
    // A backslash takes the next character literally, except n or N, which give a line end; a lone
    // backslash at the end is kept. There is always at least one part. Example: a\,b,c split at
    // ',' gives "a,b" and "c".
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar e = value[++i];
            current += (e == QLatin1Char('n') || e == QLatin1Char('N')) ? QChar('\n') : e;
        } else if (c == separator) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current);
    return parts;
}

QString Text(const Line& line) {
    // The NUL separator only unescapes: the parts are joined back with nothing between them.
    return Components(Decoded(line), QChar(0)).join(QString()).trimmed();
}

// Every read failure carries the same code and the source "vCard"; only the message differs.
AppError BadFile(const QString& why) {
    return AppError(0x80040000 + 1002, QStringLiteral("vCard"), why);
}
}  // namespace

QByteArray VCard::Write(const QList<ContactCard>& cards) {
    QByteArray out;
    for (const ContactCard& card : cards) {
        out += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        AppendLine(out, QStringLiteral("FN:") + Escaped(card.name));
        // The name is kept whole: which part is the family name is not known.
        AppendLine(out, QStringLiteral("N:") + Escaped(card.name) + QStringLiteral(";;;;"));
        if (!card.address.isEmpty()) {
            // The address fills the third of seven components. Its newlines are already escaped as
            // \n, so it stays within that one component.
            AppendLine(out, QStringLiteral("ADR;TYPE=HOME:;;") + Escaped(card.address) +
                                QStringLiteral(";;;;"));
        }
        Property(out, QStringLiteral("TEL;TYPE=HOME,VOICE"), card.telHome);
        Property(out, QStringLiteral("TEL;TYPE=CELL,VOICE"), card.mobile);
        Property(out, QStringLiteral("EMAIL;TYPE=INTERNET"), card.email);
        Property(out, QStringLiteral("URL"), card.webSite);
        Property(out, QStringLiteral("NOTE"), card.notes);
        // A comma in the group is escaped, so Read's split at unescaped commas gives the whole
        // name back.
        Property(out, QStringLiteral("CATEGORIES"), card.group);
        out += "END:VCARD\r\n";
    }
    return out;
}

QList<ContactCard> VCard::Read(const QByteArray& data) {
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    QList<ContactCard> cards;
    bool inCard = false;
    ContactCard card;
    QString structuredName;
    // Counts lines after unfolding and joining, so a message gives the logical line, which can
    // differ from the line in the file when values were folded.
    int lineNumber = 0;
    Line line;
    for (const QByteArray& raw : JoinSoftBreaks(Unfolded(bytes))) {
        ++lineNumber;
        if (raw.trimmed().isEmpty()) {
            continue;
        }
        // An unreadable line outside a card, whether before the first card or between two, is
        // reported as not a vCard file.
        if (!ParseLine(raw, line)) {
            if (!inCard) {
                throw BadFile(
                    QStringLiteral("This is not a vCard file: it does not begin "
                                   "with \"BEGIN:VCARD\"."));
            }
            throw BadFile(QStringLiteral("The vCard file cannot be read: line %1 is not a "
                                         "property of a card.")
                              .arg(lineNumber));
        }
        const QByteArray value = line.value.trimmed().toUpper();
        if (line.name == "BEGIN" && value == "VCARD") {
            if (inCard) {
                throw BadFile(QStringLiteral("The vCard file cannot be read: a card begins "
                                             "before the one above it ends (line %1).")
                                  .arg(lineNumber));
            }
            inCard = true;
            card = ContactCard();
            structuredName.clear();
            continue;
        }
        // Any property outside a card ends the read, including END:VCARD when no card is open.
        if (!inCard) {
            throw BadFile(
                QStringLiteral("This is not a vCard file: it does not begin with "
                               "\"BEGIN:VCARD\"."));
        }
        if (line.name == "END" && value == "VCARD") {
            // The name falls back from FN to the name built from N, then to the e-mail. A card
            // with none of these fails and is named by its position, so the second card gives
            // "card 2".
            if (card.name.isEmpty()) {
                card.name = structuredName;
            }
            if (card.name.isEmpty()) {
                card.name = card.email;
            }
            if (card.name.isEmpty()) {
                throw BadFile(QStringLiteral("The vCard file cannot be read: card %1 has no "
                                             "name.")
                                  .arg(cards.size() + 1));
            }
            cards.append(card);
            inCard = false;
            continue;
        }
        // FN and N keep the last occurrence; every other property below keeps the first, and
        // unknown properties are ignored.
        if (line.name == "FN") {
            card.name = Text(line);
        } else if (line.name == "N") {
            // family;given;additional;prefix;suffix, shown as one would say it
            const QStringList n = Components(Decoded(line), QLatin1Char(';'));
            QStringList parts;
            // Example: Smith;John;Q;Dr;Jr gives "Dr John Q Smith Jr"; empty parts are skipped.
            for (const int i : {3, 1, 2, 0, 4}) {
                if (i < n.size() && !n[i].trimmed().isEmpty()) {
                    parts << n[i].trimmed();
                }
            }
            structuredName = parts.join(QLatin1Char(' '));
        } else if (line.name == "ADR" && card.address.isEmpty()) {
            QStringList parts;
            for (const QString& part : Components(Decoded(line), QLatin1Char(';'))) {
                if (!part.trimmed().isEmpty()) {
                    parts << part.trimmed();
                }
            }
            // Example: ;;1 High St;Town;;AB1; gives the three lines "1 High St", "Town" and "AB1".
            card.address = parts.join(QLatin1Char('\n'));
        } else if (line.name == "TEL") {
            // CELL numbers go to the mobile and every other number to the home telephone, keeping
            // the first of each kind.
            QString& slot = HasType(line, "CELL") ? card.mobile : card.telHome;
            if (slot.isEmpty()) {
                slot = Text(line);
            }
        } else if (line.name == "EMAIL" && card.email.isEmpty()) {
            card.email = Text(line);
        } else if (line.name == "URL" && card.webSite.isEmpty()) {
            card.webSite = Text(line);
        } else if (line.name == "NOTE" && card.notes.isEmpty()) {
            card.notes = Text(line);
        } else if (line.name == "CATEGORIES" && card.group.isEmpty()) {
            // Only the first category is taken.
            card.group = Components(Decoded(line), QLatin1Char(',')).value(0).trimmed();
        }
    }
    if (inCard) {
        throw BadFile(
            QStringLiteral("The vCard file cannot be read: it ends in the middle of "
                           "a card."));
    }
    if (cards.isEmpty()) {
        throw BadFile(QStringLiteral("This is not a vCard file: it holds no cards."));
    }
    return cards;
}
