#pragma once

#include <QDate>
#include <QString>
#include <memory>

class CItem;

// The main window's item commands, as procedures it calls with what it holds.

// What a collection's items are: 0 inventory items, 1 layouts, 2 spotting
// occasions.
int InventoryFunctionFor(int collectionType);

// Creates the item the new-item window describes and inserts its row: a
// spotting occasion by its day (title a single blank), anything else by its
// title (date a single blank). Throws on a database failure.
std::unique_ptr<CItem> CreateNewItem(qint32 collectionId, int inventoryFunction,
                                     const QString& title, const QDate& day, qint32 category,
                                     qint32 subCategory);

// After the new-item window created an item: opens its edit again and tells
// the views (AppEvents::ItemAdded), which rebuild the list and select it.
void AddItemCreated(CItem& item);

// Asks, then deletes the current item with its valuations, media and links;
// says so and tells the views (AppEvents::ItemRemoved). current is the item
// the main window holds open for editing, or null when it shows none. Returns
// true when the item was deleted; the caller then lets go of it.
bool RemoveCurrentItem(CItem* current);
