#pragma once

#include <QString>

// When start-up has refused the database as damaged: offers the newest
// backup that passes its check, naming its date. The damaged file is kept
// aside, never overwritten. Returns true when a backup was put in place.
class RestoreOffer {
public:
    // The caller holds the instance lock.
    static bool Offer(const QString& homeFolder);
};
