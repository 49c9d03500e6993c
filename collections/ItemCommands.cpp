/*
 * Procedures behind the main window's item commands: mapping a collection type to what its items
 * are, creating a new item, announcing an added item and deleting the current one. CreateNewItem
 * sets every field inside one BeginEdit/ApplyEdit pair. AddItemCreated reopens the edit and clears
 * the current filter before raising AppEvents::ItemAdded. RemoveCurrentItem asks first, then
 * removes the valuation history and the item under one transaction, and raises ItemRemoved only
 * once that has committed.
 */
#include "collections/ItemCommands.h"

#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "core/Transaction.h"
#include "records/CItem.h"
#include "search/CFilter.h"

// Only 1 and 2 pass through unchanged; any other type, such as 5 or -1, gives 0.
int InventoryFunctionFor(int collectionType) {
    return collectionType == 1 || collectionType == 2 ? collectionType : 0;
}

std::unique_ptr<CItem> CreateNewItem(qint32 collectionId, int inventoryFunction,
                                     const QString& title, const QDate& day, qint32 category,
                                     qint32 subCategory) {
    auto item = std::make_unique<CItem>();
    item->BeginEdit();
    // The value 2 is what InventoryFunctionFor returns for collection type 2; every other value,
    // including 1, takes the title branch.
    if (inventoryFunction == 2) {
        item->SetOriginalDate(ToDateKey(day));
        item->SetTitle(QStringLiteral(" "));
    } else {
        item->SetTitle(title);
        item->SetOriginalDate(QStringLiteral(" "));
    }
    item->SetCollectionID(collectionId);
    item->SetCategory(category);
    item->SetSubCategory(subCategory);
    item->SetArchived(false);
    item->ApplyEdit();
    return item;
}

void AddItemCreated(CItem& item) {
    // The item may come back with its edit still open or already applied; BeginEdit is called only
    // in the second case.
    if (!item.IsEditing()) {
        item.BeginEdit();
    }
    // The new item must be listed, whatever the filter asked for.
    if (App().CurrentFilter) {
        App().CurrentFilter->ClearFilter();
    }
    Q_EMIT AppEvents::Instance().ItemAdded(item.ID());
}

bool RemoveCurrentItem(CItem* current) {
    // The body runs under Guarded with this module and procedure name, and its boolean is what the
    // caller receives.
    return Guarded("modGeneral", "RemoveCurrentItem", [current] {
        MessageService& messages = MessageService::Instance();
        // With no item, only the warning is shown; nothing is opened or deleted.
        if (current == nullptr) {
            messages.ShowMessage(QStringLiteral("Warning"),
                                 QStringLiteral("There are no chattels to remove."), QString(),
                                 false, false, true, false);
            return false;
        }
        // Any answer but exactly "Yes", such as "No" or "Cancel", returns false before the
        // database is touched.
        if (messages.ShowMessage(QStringLiteral("Confirmation"),
                                 QStringLiteral("Are you sure you wish to delete this item?"),
                                 QString(), true, true, false, false) != QStringLiteral("Yes")) {
            return false;
        }
        // The id is read before Delete, so ItemRemoved can still name the item once its record is
        // gone.
        const qint32 id = current->ID();
        // All of the item goes, or none of it.
        Transaction transaction(App().Db());
        // Valuations first; the item's own delete step takes its media and
        // links. Cost schedules stay, as they always have.
        App().Db().Execute(QStringLiteral("DELETE FROM ValuationHistory WHERE ChattelID = ?"),
                           {id});
        if (!current->IsEditing()) {
            current->BeginEdit();
        }
        current->Delete();
        current->ApplyEdit();
        // The success message and ItemRemoved are reached only after Commit, so views are told
        // only of a delete that was committed.
        transaction.Commit();
        messages.ShowMessage(QStringLiteral("Information"),
                             QStringLiteral("Item successfully deleted"), QString(), false, false,
                             true, false);
        Q_EMIT AppEvents::Instance().ItemRemoved(id);
        return true;
    });
}
