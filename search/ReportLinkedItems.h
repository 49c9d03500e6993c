#pragma once

#include "search/CReport.h"
#include "search/ReportDocument.h"

class Connection;
class ReportLayout;

// The list a linked summary prints under each item: the models on a layout,
// what was seen on an occasion (by time), or when and where an item was seen
// (by date, then time).
namespace ReportLinkedItems {

// Appends the list of the item's links (its heading, column heads and rows,
// or "(none)") to block. Throws AppError on database errors.
void Append(ReportBlock& block, const ReportLayout& layout, Connection& db, CReport::Kind kind,
            qint32 itemId);

}  // namespace ReportLinkedItems
