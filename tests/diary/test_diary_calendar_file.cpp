/*
 * Checks that DiaryCalendarFile::Save writes reminders as an iCalendar file that an importer can
 * read back. ReadEvents parses the saved bytes the way an importer would. It reports any line that
 * lacks CR LF, runs past 75 bytes or is split inside a character, then unfolds continuation lines
 * and builds one property map per VEVENT with the text escapes undone. The first test plants rows
 * in Reminders with a TestHome alive, saves them and compares the events read back. The second
 * expects an AppError when the target folder does not exist.
 */
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "diary/CReminders.h"
#include "diary/DiaryCalendarFile.h"

namespace {
// The key is stored as ReminderDate text exactly as given, so a row whose date names no day, such
// as "2024", can be planted; actioned is stored as 1 or 0.
void Insert(const QString& key, const QString& text, bool actioned = false) {
    App().Db().Execute("INSERT INTO Reminders (ReminderDate, Reminder, Actioned) VALUES (?, ?, ?)",
                       {key, text, actioned ? 1 : 0});
}

struct Event {
    // Keys keep their parameters, for example "DTSTART;VALUE=DATE", so the tests also check that
    // the parameter was written.
    QMap<QString, QString> properties;  // name with parameters -> value
};

// The file read back as an importer reads it: lines unfolded, text values
// unescaped, one map per event.
QList<Event> ReadEvents(const QByteArray& bytes, QStringList* problems) {
    // Logical lines, after folded continuations have been joined back on.
    QStringList lines;
    // Splitting on LF leaves each line's CR at its end, and the empty piece after the final LF is
    // skipped below.
    for (const QByteArray& raw : bytes.split('\n')) {
        if (raw.isEmpty()) {
            continue;
        }
        if (!raw.endsWith('\r')) {
            problems->append("line without CR LF");
        }
        // The minus one leaves the CR out, so 75 bytes of content pass and 76 fail.
        if (raw.size() - 1 > 75) {
            problems->append("line longer than 75 bytes");
        }
        // Each physical line is decoded on its own, so a fold placed between the bytes of one
        // UTF-8 character shows up as a replacement character.
        const QString line = QString::fromUtf8(raw.chopped(1));
        if (line.contains(QChar::ReplacementCharacter)) {
            problems->append("line broken inside a character");
        }
        // A leading space marks a continuation; the space is dropped and the rest is joined to the
        // previous logical line.
        if (line.startsWith(' ')) {
            lines.last() += line.mid(1);
        } else {
            lines.append(line);
        }
    }
    QList<Event> events;
    for (const QString& line : lines) {
        if (line == "BEGIN:VEVENT") {
            events.append(Event{});
        } else if (!events.isEmpty() && line != "END:VEVENT" && line != "END:VCALENDAR") {
            // Splitting at the first colon keeps parameters in the key and any later colons in the
            // value.
            const int colon = line.indexOf(':');
            QString value = line.mid(colon + 1);
            // Undoes the escapes for newline, comma, semicolon and backslash, so SUMMARY can be
            // compared with the text that was stored.
            value.replace("\\n", "\n")
                .replace("\\,", ",")
                .replace("\\;", ";")
                .replace("\\\\", "\\");
            // A repeated property name overwrites the earlier one, so only its last value is kept.
            events.last().properties.insert(line.left(colon), value);
        }
    }
    // On empty input startsWith fails first, so last() is never reached.
    if (!lines.startsWith("BEGIN:VCALENDAR") || lines.last() != "END:VCALENDAR") {
        problems->append("not one calendar");
    }
    return events;
}
}  // namespace

class TestDiaryCalendarFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void remindersReadBackAsAllDayEvents();
    void unwritableFileIsAnError();
};

// The awkward text needs every escape, and the long text, four copies of a phrase with umlauts,
// must be folded without splitting a two-byte character.
void TestDiaryCalendarFile::remindersReadBackAsAllDayEvents() {
    TestHome home;
    const QString awkward = "Ring Mr. O'Brien; bring tools, oil \\ rags\nand the tender's key";
    const QString long_ = QString("Überführung der Dampflok nach Görlitz, ").repeated(4);
    Insert("20231231", awkward);
    Insert("20240229", long_, true);
    Insert("2024", "no day");  // an old row whose date names no day
    QTemporaryDir dir;
    const QString path = dir.filePath("diary.ics");
    // Three rows are stored, but the "2024" row names no day and is left out, so Save reports 2
    // events.
    QCOMPARE(DiaryCalendarFile::Save(path), 2);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList problems;
    const QList<Event> events = ReadEvents(file.readAll(), &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
    QCOMPARE(events.size(), 2);

    const auto& first = events[0].properties;
    QCOMPARE(first.value("DTSTART;VALUE=DATE"), QString("20231231"));
    // DTEND is the day after the reminder, here rolling over the year from 20231231 to 20240101.
    QCOMPARE(first.value("DTEND;VALUE=DATE"), QString("20240101"));
    QCOMPARE(first.value("SUMMARY"), awkward);
    QVERIFY(!first.contains("CATEGORIES"));
    QVERIFY(first.value("UID").startsWith("reminder-"));

    const auto& second = events[1].properties;
    QCOMPARE(second.value("DTSTART;VALUE=DATE"), QString("20240229"));
    // A leap day ends on 1 March: 20240229 gives 20240301.
    QCOMPARE(second.value("DTEND;VALUE=DATE"), QString("20240301"));
    // The repeated phrase ends in ", ", and the trailing space is trimmed from the summary.
    QCOMPARE(second.value("SUMMARY"), long_.trimmed());
    // Only the actioned row carries the Completed category and the TRUE flag.
    QCOMPARE(second.value("CATEGORIES"), QString("Completed"));
    QCOMPARE(second.value("X-GAUGEMARK-ACTIONED"), QString("TRUE"));
    QVERIFY(first.value("UID") != second.value("UID"));
}

void TestDiaryCalendarFile::unwritableFileIsAnError() {
    TestHome home;
    Insert("20240101", "x");
    QTemporaryDir dir;
    // A file inside folders that do not exist cannot be written, and Save throws instead of
    // returning a count.
    QVERIFY_THROWS_EXCEPTION(AppError,
                             DiaryCalendarFile::Save(dir.filePath("no/such/folder/diary.ics")));
}

QTEST_GUILESS_MAIN(TestDiaryCalendarFile)
#include "test_diary_calendar_file.moc"
