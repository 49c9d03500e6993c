/*
 * Picks the linked-items window for a collection type and opens it on the item. Any type other
 * than 1, 2 or 3 opens nothing and gives null.
 */
#include "layouts/OpenLinkedItems.h"

#include "layouts/frmLayoutItems.h"
#include "layouts/frmSpottedItems.h"
#include "layouts/frmSpottingItems.h"

QDialog* OpenLinkedItems(QWidget* parent, int collectionType, qint32 itemId) {
    switch (collectionType) {
        case 1:
            return frmLayoutItems::Open(parent, itemId);
        case 2:
            return frmSpottingItems::Open(parent, itemId);
        case 3:
            return frmSpottedItems::Open(parent, itemId);
        default:
            return nullptr;
    }
}
