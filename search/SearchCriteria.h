#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "core/Money.h"

// One row the search window lists: an item, and with valuations included
// one of its current valuations in range.
struct SearchMatch {
    qint32 ID = 0;
    QString Title;
    QString OriginalDate;  // as stored: "YYYYMMDD" or blank
    QString InventoryNumber;
    bool HasAmount = false;
    Money Amount;
};

// What the search window asks of the current collection's items. Texts match
// anywhere in their field, in any letter case of any alphabet, and are bound,
// never written into the statement.
struct SearchCriteria {
    QString Title;
    QString InventoryNumber;
    // "YYYYMMDD"; the range counts only when both ends are given.
    QString DateFrom;
    QString DateTo;
    // 0 for "(all)", else the lookup's ID.
    qint32 Category = 0;
    qint32 Medium = 0;
    qint32 SubCategory = 0;
    qint32 Artist = 0;
    qint32 Location = 0;
    // With valuations, an item is listed once per current valuation whose
    // amount lies in the range.
    bool IncludeValuation = false;
    Money Lower;
    Money Upper;

    // The statement and its values; rows ordered by title, then key.
    QString Statement(qint32 collectionId, QVariantList& params) const;
    QList<SearchMatch> Find(qint32 collectionId) const;
};
