#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class CReminders;

// The diary as an iCalendar file that calendar programs import: each
// reminder an all-day event on its day, those already dealt with marked
// completed.
class DiaryCalendarFile {
public:
    // The file's bytes for these reminders; stamp is when it was made.
    // Reminders whose date key names no day are left out; written, when
    // given, receives how many went in.
    static QByteArray Text(const CReminders& reminders, const QDateTime& stamp,
                           int* written = nullptr);
    // Writes every reminder to path, replacing it whole or not at all.
    // Returns how many were written; throws AppError when it cannot write.
    static int Save(const QString& path);
};
