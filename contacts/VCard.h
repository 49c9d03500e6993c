#pragma once

#include <QByteArray>
#include <QList>

#include "contacts/ContactCard.h"

// The vCard 3.0 exchange format that address books and mail programs read
// and write.
class VCard {
public:
    // UTF-8, CRLF line ends, long lines folded.
    static QByteArray Write(const QList<ContactCard>& cards);
    // Every card of the file, in file order. Reads what common address books
    // write: folded lines, grouped property names, TYPE lists, CHARSET and
    // quoted-printable values of older exports. A file that is not a vCard
    // file, or is cut short, throws AppError with a text the user can act
    // on, and nothing is returned.
    static QList<ContactCard> Read(const QByteArray& data);
};
