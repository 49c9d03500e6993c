#pragma once

#include <QString>

// A sighting's time of day as the user types it into the "HH:MM" field,
// whose empty state reads "  :  ". The minutes may be left blank, and the
// hour 24 is allowed with minutes 00 (the stroke of midnight at the end of
// a day's spotting).
namespace SpotTime {

inline const QString kEmptyField = QStringLiteral("  :  ");

// Whether the field may be stored: not empty, an hour 0-24, and minutes
// blank, 00-59 below hour 24, or 00 at hour 24.
bool IsAcceptable(const QString& field);

// What the field shows for a stored time: "00:00" for none.
QString Shown(const QString& stored);

}  // namespace SpotTime
