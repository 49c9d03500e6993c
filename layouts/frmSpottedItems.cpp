/*
 * Fits the shared sightings window to one item. Candidates are the occasions of a chosen
 * collection, by date, and members are that item's sightings. Each pair handed to the base is the
 * occasion key first and the item key second. Open creates a window that deletes itself on close,
 * sets the owner item and then opens it.
 */
#include "layouts/frmSpottedItems.h"

#include "layouts/CSpottingItem.h"
#include "layouts/LinkedItemLists.h"

frmSpottedItems::frmSpottedItems(QWidget* parent)
    : SightingsWindow("frmSpottedItems", QStringLiteral("Spotted Dates"), parent) {
    Build(true);
}

frmSpottedItems* frmSpottedItems::Open(QWidget* parent, qint32 itemId) {
    auto* window = new frmSpottedItems(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetOwner(itemId);
    window->open();
    return window;
}

LinkedItemsWindow::Columns frmSpottedItems::CandidateColumns() const {
    using F = LinkedField;
    return {LinkedItemsModel::Entry::Date,
            {F::Location, F::Title, F::GeneralNotes, F::InventoryNumber, F::Category,
             F::SubCategory, F::Artist, F::Medium, F::HistoryNotes, F::AlarmCode, F::SaleDetails,
             F::DimensionsDetails}};
}

LinkedItemsWindow::Columns frmSpottedItems::MemberColumns() const {
    // Members lead with date and time instead of date alone, but show the same further columns as
    // candidates.
    return {LinkedItemsModel::Entry::DateTime, CandidateColumns().further};
}

QList<LinkedItemRow> frmSpottedItems::ReadCandidates(qint32 collectionId) const {
    return LinkedItemLists::OccasionsByDate(collectionId);
}

QList<LinkedItemRow> frmSpottedItems::ReadMembers() const {
    return LinkedItemLists::ItemSightings(Owner());
}

void frmSpottedItems::RemoveAll() {
    // Removes the item's sightings in every spotting group, as the question below warns.
    CSpottingItem::DeleteForItem(Owner());
}

QString frmSpottedItems::RemoveAllQuestion(int members) const {
    return QStringLiteral("Remove all sightings of this item (%1), in every spotting group?")
        .arg(members);
}
