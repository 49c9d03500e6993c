#include "diary/DiaryCalendarFile.h"

#include <QSaveFile>

#include "core/AppError.h"
#include "core/TextRoutines.h"
#include "diary/CReminders.h"

namespace {
// Commas, semicolons and backslashes separate values in the format, so a
// reminder's own are escaped; a line break would end the property.
QString Escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c != QLatin1Char('\r')) {
            out += c;
        }
    }
    return out;
}

// Lines longer than 75 bytes are folded: broken and continued after a blank.
// A break never falls inside a character's UTF-8 bytes, or importers would
// show the halves as garbage.
void AppendLine(QByteArray& out, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    int start = 0;
    int limit = 75;
    while (bytes.size() - start > limit) {
        int end = start + limit;
        while (end > start && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
            --end;
        }
        out += bytes.mid(start, end - start);
        out += "\r\n ";
        start = end;
        limit = 74;  // the blank that continues a line counts
    }
    out += bytes.mid(start);
    out += "\r\n";
}
}  // namespace

QByteArray DiaryCalendarFile::Text(const CReminders& reminders, const QDateTime& stamp,
                                   int* written) {
    QByteArray out;
    int events = 0;
    const QString dtStamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const char* line : {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Gaugemark//Diary//EN",
                             "CALSCALE:GREGORIAN", "METHOD:PUBLISH"}) {
        AppendLine(out, QString::fromLatin1(line));
    }
    for (const CReminder* reminder : reminders) {
        const QDate day = DateFromKey(reminder->ReminderDate());
        if (!day.isValid()) {
            continue;
        }
        AppendLine(out, QStringLiteral("BEGIN:VEVENT"));
        // The same reminder exported again replaces its copy in the calendar
        // instead of doubling it.
        AppendLine(out, QStringLiteral("UID:reminder-%1@gaugemark").arg(reminder->ID()));
        AppendLine(out, QStringLiteral("DTSTAMP:") + dtStamp);
        AppendLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + ToDateKey(day));
        AppendLine(out, QStringLiteral("DTEND;VALUE=DATE:") + ToDateKey(day.addDays(1)));
        AppendLine(out, QStringLiteral("SUMMARY:") + Escaped(reminder->Reminder()));
        AppendLine(out, QStringLiteral("TRANSP:TRANSPARENT"));
        if (reminder->Actioned()) {
            // Events have no completed status of their own; calendar programs
            // show a category, and the private property says it exactly.
            AppendLine(out, QStringLiteral("CATEGORIES:Completed"));
            AppendLine(out, QStringLiteral("X-GAUGEMARK-ACTIONED:TRUE"));
        }
        AppendLine(out, QStringLiteral("END:VEVENT"));
        ++events;
    }
    if (written) {
        *written = events;
    }
    AppendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

int DiaryCalendarFile::Save(const QString& path) {
    CReminders reminders;
    reminders.Load();
    int written = 0;
    const QByteArray text = Text(reminders, QDateTime::currentDateTimeUtc(), &written);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        throw AppError(
            75, QStringLiteral("Diary"),
            QStringLiteral("The calendar file could not be written: %1").arg(file.errorString()));
    }
    return written;
}
