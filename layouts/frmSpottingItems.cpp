/*
 * Fits the shared sightings window to one occasion. Candidates are the items of a chosen
 * inventory, by title, and members are the occasion's sightings. Each pair handed to the base is
 * the occasion key first and the candidate item key second, the same order frmSpottedItems uses.
 * Open creates a window that deletes itself on close and sets the owner before opening it.
 */
#include "layouts/frmSpottingItems.h"

#include "layouts/CSpottingItem.h"
#include "layouts/LinkedItemLists.h"

frmSpottingItems::frmSpottingItems(QWidget* parent)
    : SightingsWindow("frmSpottingItems", QStringLiteral("Spotting Items"), parent) {
    Build(true);
}

frmSpottingItems* frmSpottingItems::Open(QWidget* parent, qint32 occasionId) {
    auto* window = new frmSpottingItems(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // ReadMembers and RemoveAll both key on the owner set here.
    window->SetOwner(occasionId);
    window->open();
    return window;
}

LinkedItemsWindow::Columns frmSpottingItems::CandidateColumns() const {
    using F = LinkedField;
    return {LinkedItemsModel::Entry::Title,
            {F::GeneralNotes, F::InventoryNumber, F::OriginalDate, F::Category, F::SubCategory,
             F::Artist, F::Medium, F::Location, F::HistoryNotes, F::AlarmCode, F::SaleDetails,
             F::DimensionsDetails}};
}

LinkedItemsWindow::Columns frmSpottingItems::MemberColumns() const {
    // Members lead with time and title; the further columns are the candidates' own.
    return {LinkedItemsModel::Entry::TimeTitle, CandidateColumns().further};
}

QList<LinkedItemRow> frmSpottingItems::ReadCandidates(qint32 collectionId) const {
    return LinkedItemLists::ItemsByTitle(collectionId);
}

QList<LinkedItemRow> frmSpottingItems::ReadMembers() const {
    return LinkedItemLists::OccasionSightings(Owner());
}

void frmSpottingItems::RemoveAll() {
    CSpottingItem::DeleteForSpotting(Owner());
}

QString frmSpottingItems::RemoveAllQuestion(int members) const {
    return QStringLiteral("Remove all sightings of this occasion (%1)?").arg(members);
}
