#pragma once

#include <QtGlobal>

class QDialog;
class QWidget;

// The window behind an item's linked-items link for a collection type: the
// layout's models (1), the occasion's sightings (2), the spotted item's
// dates (3). Opened modal to parent, it goes when closed; null for any other
// type.
QDialog* OpenLinkedItems(QWidget* parent, int collectionType, qint32 itemId);
