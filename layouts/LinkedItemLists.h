#pragma once

#include <QList>

#include "layouts/LinkedItemRow.h"

// The rows of the layout and spotting windows' lists, each in one query on
// the shared connection with the lookups' names joined in. Throws AppError on
// database errors.
namespace LinkedItemLists {

// Items of a model inventory that are not on the layout, by title.
QList<LinkedItemRow> LayoutCandidates(qint32 layoutId, qint32 collectionId);
// Every member of the layout, whatever its inventory, by title.
QList<LinkedItemRow> LayoutMembers(qint32 layoutId);
// Every item of a spotting inventory, by title (seen or not).
QList<LinkedItemRow> ItemsByTitle(qint32 collectionId);
// Every occasion of a spotting group, by date.
QList<LinkedItemRow> OccasionsByDate(qint32 groupId);
// The sightings of an occasion (keyed by sighting), by time, then title.
QList<LinkedItemRow> OccasionSightings(qint32 occasionId);
// The sightings of an item (keyed by sighting, fields of the occasion), by
// the occasion's date, then time.
QList<LinkedItemRow> ItemSightings(qint32 itemId);

// The statements of the two sighting lists (one bound value each), for
// timing them bare.
QString OccasionSightingsSql();
QString ItemSightingsSql();

}  // namespace LinkedItemLists
