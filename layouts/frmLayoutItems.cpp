/*
 * Layout window: candidates are the chosen collection's items not yet on the layout, and members
 * are every item on it. Each write goes through CLayoutItem, keyed by the layout (Owner) and the
 * item. Both lists show the title and then the same twelve further fields.
 */
#include "layouts/frmLayoutItems.h"

#include "layouts/CLayoutItem.h"
#include "layouts/LinkedItemLists.h"

frmLayoutItems::frmLayoutItems(QWidget* parent)
    : LinkedItemsWindow("frmLayoutItems", QStringLiteral("Layout Items"), parent) {
    // false: a layout has no Edit command.
    Build(false);
}

frmLayoutItems* frmLayoutItems::Open(QWidget* parent, qint32 layoutId) {
    auto* window = new frmLayoutItems(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The owner is set before open(), so the window is filled when it first shows.
    window->SetOwner(layoutId);
    window->open();
    return window;
}

LinkedItemsWindow::Columns frmLayoutItems::CandidateColumns() const {
    using F = LinkedField;
    return {LinkedItemsModel::Entry::Title,
            {F::GeneralNotes, F::InventoryNumber, F::OriginalDate, F::Category, F::SubCategory,
             F::Artist, F::Medium, F::Location, F::HistoryNotes, F::AlarmCode, F::SaleDetails,
             F::DimensionsDetails}};
}

QList<LinkedItemRow> frmLayoutItems::ReadCandidates(qint32 collectionId) const {
    return LinkedItemLists::LayoutCandidates(Owner(), collectionId);
}

QList<LinkedItemRow> frmLayoutItems::ReadMembers() const {
    return LinkedItemLists::LayoutMembers(Owner());
}

void frmLayoutItems::Add(qint32 candidateKey) {
    CLayoutItem member;
    member.BeginEdit();
    member.SetLayoutID(Owner());
    member.SetItemID(candidateKey);
    member.ApplyEdit();
    // cmdAdd_Click does not refresh, so a direct add must do it here.
    Refresh();
}

void frmLayoutItems::AddAll(const QList<qint32>& candidateKeys) {
    CLayoutItem::AddAll(Owner(), candidateKeys);
}

void frmLayoutItems::Remove(qint32 memberKey) {
    // Members are item rows, so the member key is the item's ID.
    CLayoutItem::DeleteForLayoutItem(Owner(), memberKey);
}

void frmLayoutItems::RemoveAll() {
    CLayoutItem::DeleteForLayout(Owner());
}

QString frmLayoutItems::RemoveAllQuestion(int members) const {
    return QStringLiteral(
               "Remove all items from this layout (%1), those of other inventories "
               "included?")
        .arg(members);
}
