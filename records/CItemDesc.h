#pragma once

#include <QString>
#include <QtGlobal>

// One entry of the ordered item list: the item's key and the short label the
// page captions are made of. Whoever fills ItemAbbr stores it in proper case
// (ProperCase), which is how it is always read.
struct CItemDesc {
    qint32 ItemID = 0;
    QString ItemAbbr;
};
