#pragma once

#include <QList>

#include "contacts/ContactCard.h"

class CContactDetail;

// Moving contacts between the address book and other programs' files.
class ContactExchange {
public:
    struct Plan {
        QList<ContactCard> toAdd;
        int duplicates = 0;  // already in the book, or twice in the file
    };

    static ContactCard CardOf(const CContactDetail& contact);
    // Which cards an import would add: a card that matches a stored contact
    // in every field (its group by name) is left out.
    static Plan PlanImport(const QList<ContactCard>& cards);
    // Adds the cards, and any group they name that does not exist yet, all
    // or nothing. Returns the keys of the new contacts.
    static QList<qint32> Add(const QList<ContactCard>& cards);
};
