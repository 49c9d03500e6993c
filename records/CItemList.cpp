/*
 * Builds the ordered, filtered list of items of the current collection, cuts it into pages, and
 * fetches the entries of one page at a time. Organise gets keys and labels through ListStatement
 * and pages them with BuildPages; Fetch then takes a range of 1-based positions and loads those
 * rows in one query through PageStatement. A page key is "P" plus the first and last positions in
 * six digits each. One shared instance comes from ItemList(), and positions and page keys hold
 * only until the next Organise or Clear.
 */
#include "records/CItemList.h"

#include <QHash>

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/ErrorHandling.h"
#include "core/TextRoutines.h"
#include "core/modDatabase.h"
#include "records/ItemLabeller.h"
#include "search/CFilter.h"

namespace {

const char kModule[] = "modGeneral";
// Page keys hold six digits per position.
constexpr int kMaxPosition = 999999;

// How one order choice reads: the field its labels come from (null: the
// entry and title orders, whose labels come from ID and Title themselves), the
// lookup it joins, and what it orders by before the title. Lookups are joined
// on key and collection, so a row of another collection never matches and its
// items sort and label as having none.
struct OrderChoice {
    const char* labelField;
    const char* join;
    const char* orderField;
};

const OrderChoice& ChoiceFor(int orderBy) {
    static const OrderChoice kEntry{nullptr, "", "Items.ID"};
    static const OrderChoice kTitle{nullptr, "", "Items.Title"};
    // Indexed directly by the order number: entry 0 is the entry order and the last entry the
    // title order, so inserting a choice shifts every later number.
    static const OrderChoice kSpecs[] = {
        kEntry,
        {"Items.AlarmCode", "", "Items.AlarmCode"},
        {"Items.Archived", "", "Items.Archived"},
        {"Artists.Name",
         " LEFT JOIN Artists ON Items.Artist = Artists.ID"
         " AND Items.CollectionID = Artists.CollectionID",
         "Artists.Name"},
        {"Category.Category",
         " LEFT JOIN Category ON Items.Category = Category.ID"
         " AND Items.CollectionID = Category.CollectionID",
         "Category.Category"},
        // Dimensions compare as numbers whatever the stored value looks like.
        {"Items.DimensionsDepth", "", "CCur(Items.DimensionsDepth)"},
        {"Items.DimensionsHeight", "", "CCur(Items.DimensionsHeight)"},
        {"Items.DimensionsWidth", "", "CCur(Items.DimensionsWidth)"},
        {"Items.InventoryNumber", "", "Items.InventoryNumber"},
        {"Location.Location",
         " LEFT JOIN Location ON Items.Location = Location.ID"
         " AND Items.CollectionID = Location.CollectionID",
         "Location.Location"},
        {"Medium.Medium",
         " LEFT JOIN Medium ON Items.Medium = Medium.ID"
         " AND Items.CollectionID = Medium.CollectionID",
         "Medium.Medium"},
        {"Items.OriginalDate", "", "Items.OriginalDate"},
        {"Items.OriginalDateAnnual", "", "Items.OriginalDateAnnual"},
        {"SubCategory.SubCategory",
         " LEFT JOIN SubCategory ON Items.SubCategory = SubCategory.ID"
         " AND Items.CollectionID = SubCategory.CollectionID",
         "SubCategory.SubCategory"},
        kTitle,
    };
    // An out-of-range order number reads as the title order.
    if (orderBy < 0 || orderBy >= static_cast<int>(std::size(kSpecs))) {
        return kTitle;
    }
    return kSpecs[orderBy];
}

int NormalisedOrder(int orderBy) {
    // Any order outside OrderOfEntry..Title is treated as Title.
    return orderBy < CFilter::OrderOfEntry || orderBy > CFilter::Title ? int(CFilter::Title)
                                                                       : orderBy;
}

// The column of a list row its label comes from.
int LabelColumn(int orderBy) {
    // Matches ListStatement's select: ID is column 0, Title column 1, and any label field column
    // 2.
    switch (NormalisedOrder(orderBy)) {
        case CFilter::OrderOfEntry:
            return 0;
        case CFilter::Title:
            return 1;
        default:
            return 2;
    }
}

void CheckPosition(int position, int count) {
    // Positions are 1-based; on an empty list every position raises error 9.
    if (position < 1 || position > count) {
        throw AppError(9, QStringLiteral("Gaugemark"), QStringLiteral("Subscript out of range"));
    }
}

}  // namespace

CItemList::CItemList(QObject* parent) : QObject(parent) {}

CItemList& ItemList() {
    static CItemList list;
    return list;
}

QString CItemList::MakePageKey(int first, int last) {
    // A value outside 0..999999 goes through arg instead, giving a key that is not "P" plus twelve
    // digits (1000000 alone has seven), so IsPageKey rejects it and PageStart and PageEnd read 0.
    if (first < 0 || first > kMaxPosition || last < 0 || last > kMaxPosition) {
        return QStringLiteral("P%1%2")
            .arg(first, 6, 10, QLatin1Char('0'))
            .arg(last, 6, 10, QLatin1Char('0'));
    }
    // Written digit by digit: a large list makes thousands of these.
    QChar key[13];
    key[0] = QLatin1Char('P');
    // Each half fills from its last digit: first 1 and last 25 give "P000001000025".
    for (int i = 6; i >= 1; --i, first /= 10, last /= 10) {
        key[i] = QLatin1Char(static_cast<char>('0' + first % 10));
        key[i + 6] = QLatin1Char(static_cast<char>('0' + last % 10));
    }
    return QString(key, 13);
}

bool CItemList::IsPageKey(const QString& key) {
    // Only "P" followed by exactly twelve ASCII digits counts.
    if (key.size() != 13 || key.at(0) != QLatin1Char('P')) {
        return false;
    }
    for (int i = 1; i < key.size(); ++i) {
        if (key.at(i) < QLatin1Char('0') || key.at(i) > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

int CItemList::PageStart(const QString& key) {
    // An invalid key gives 0; OpenPage then passes 0 and 0 to Fetch, which returns an empty page.
    return IsPageKey(key) ? key.mid(1, 6).toInt() : 0;
}

int CItemList::PageEnd(const QString& key) {
    return IsPageKey(key) ? key.right(6).toInt() : 0;
}

QString CItemList::ListStatement(int orderBy, bool descending, const QString& condition) {
    const OrderChoice& choice = ChoiceFor(orderBy);
    const QString direction = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // Example: category order, descending, condition C gives SELECT Items.ID, Items.Title,
    // Category.Category FROM Items LEFT JOIN Category ... WHERE (C) AND Items.CollectionID = ?
    // ORDER BY Category.Category DESC, Items.Title DESC.
    QString sql = QStringLiteral("SELECT Items.ID, Items.Title");
    if (choice.labelField) {
        sql += QStringLiteral(", ") + QLatin1String(choice.labelField);
    }
    sql += QStringLiteral(" FROM Items") + QLatin1String(choice.join) + QStringLiteral(" WHERE ");
    if (!condition.isEmpty()) {
        // Parenthesised so an OR inside the condition cannot escape the collection test.
        sql += QLatin1Char('(') + condition + QStringLiteral(") AND ");
    }
    // The collection placeholder comes last, so callers bind the condition's parameters first and
    // the collection key after them.
    sql += QStringLiteral("Items.CollectionID = ? ORDER BY ") + QLatin1String(choice.orderField) +
           direction;
    if (choice.labelField) {
        // Equal fields fall back to the title, in the same direction.
        sql += QStringLiteral(", Items.Title") + direction;
    }
    return sql;
}

const QString& CItemList::PageStatement() {
    // The page's keys arrive as one JSON array parameter expanded by json_each; Fetch reads the
    // five columns by position, so their order here is fixed.
    static const QString sql = QStringLiteral(
        "SELECT Items.ID, Items.Title, Items.OriginalDate, Items.Category, Items.Path "
        "FROM ItemLibrary AS Items WHERE Items.ID IN (SELECT value FROM json_each(?))");
    return sql;
}

QList<ItemPage> CItemList::BuildPages(const std::vector<CItemDesc>& items, int pageSize) {
    const int count = static_cast<int>(items.size());
    // A page size below 1 raises error 11, and more than 999999 items raises error 6, since page
    // keys cannot hold larger positions.
    if (pageSize < 1) {
        throw AppError(11, QStringLiteral("Gaugemark"), QStringLiteral("Division by zero"));
    }
    if (count > kMaxPosition) {
        throw AppError(6, QStringLiteral("Gaugemark"), QStringLiteral("Overflow"));
    }
    QList<ItemPage> pages;
    // Ceiling division: 25 items at 10 a page reserve 3 pages, 1-10, 11-20 and 21-25, each
    // captioned with its first and last labels, such as "Ash - Elm".
    pages.reserve((count + pageSize - 1) / pageSize);
    for (int first = 1; first <= count; first += pageSize) {
        const int last = std::min(count, first + pageSize - 1);
        const QString& from = items[first - 1].ItemAbbr;
        const QString& to = items[last - 1].ItemAbbr;
        QString caption;
        caption.reserve(from.size() + 3 + to.size());
        caption.append(from).append(QLatin1String(" - ")).append(to);
        pages.append(ItemPage{MakePageKey(first, last), caption, first, last});
    }
    return pages;
}

bool CItemList::OrganiseItems(bool showFirstPage) {
    // Guarded runs Organise under this module's error handling; true comes back when Organise
    // finishes.
    return Guarded(kModule, "OrganiseItems", [&] {
        Organise(showFirstPage);
        return true;
    });
}

void CItemList::Organise(bool showFirstPage) {
    // The old size only sizes the new vector's reserve.
    const std::size_t previousCount = items_.size();
    // Cleared first, so an empty result or an error leaves no list, no pages and no open page.
    Clear();
    Connection& db = App().Db();
    const CFilter* filter = App().CurrentFilter.get();
    // With no filter, the title order is used.
    const int orderBy = NormalisedOrder(filter ? filter->OrderBy() : int(CFilter::Title));
    const bool descending =
        App().SortDirection.compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
    QVariantList params;
    QString condition;
    if (filter && filter->FilterActive()) {
        condition = filter->Condition();
        params = filter->Parameters();
    }
    // Appended after the filter's parameters, matching the placeholder order ListStatement writes.
    params.append(App().CurrentCollectionID);

    std::vector<CItemDesc> items;
    items.reserve(previousCount);
    const int labelColumn = LabelColumn(orderBy);
    ItemLabeller labeller(orderBy);
    for (Recordset row = db.OpenRecordset(ListStatement(orderBy, descending, condition), params);
         !row.AtEnd(); row.MoveNext()) {
        items.push_back(
            CItemDesc{static_cast<qint32>(row.Int(0)), labeller.Abbreviation(row, labelColumn)});
    }
    if (items.empty()) {
        return;
    }
    // The page size is the stored NoItems value; one that reads as 0 makes BuildPages raise error
    // 11 after the list has already been cleared.
    const int pageSize = NullToZero(SystemValue(false, QStringLiteral("NoItems"))).toInt();
    QList<ItemPage> pages = BuildPages(items, pageSize);

    // Members are replaced only after BuildPages succeeds.
    items_ = std::move(items);
    pages_ = std::move(pages);
    pageSize_ = pageSize;
    // Marks the first page as the one to open and sets its range, without fetching it.
    if (showFirstPage) {
        pageToOpen_ = pages_.first().Key;
        openStart_ = PageStart(pageToOpen_);
        openEnd_ = PageEnd(pageToOpen_);
    }
}

ItemPageContent CItemList::FetchChattels(int first, int last) {
    return Guarded(kModule, "FetchChattels", [&] { return Fetch(first, last); });
}

ItemPageContent CItemList::Fetch(int first, int last) {
    Q_EMIT ProgressText(QStringLiteral("Fetching Items"));
    ItemPageContent content;
    // Read before the range check, so even an empty page carries it.
    content.SubTitleField = SystemValue(false, QStringLiteral("SubTitleField")).toString();
    // first after last, or both zero, gives an empty page rather than an error; any other range
    // must lie within the list.
    if (first > last || (first == 0 && last == 0)) {
        return content;
    }
    CheckPosition(first, Count());
    CheckPosition(last, Count());

    // Positions 3 to 5 holding keys 12, 40 and 7 give "[12,40,7]".
    QByteArray keys = "[";
    for (int p = first; p <= last; ++p) {
        if (p > first) {
            keys += ',';
        }
        keys += QByteArray::number(items_[p - 1].ItemID);
    }
    keys += ']';

    // When the collection type is 2, the caption is the formatted original date instead of the
    // title.
    const bool spotting = App().CurrentCollectionType == 2;
    // The query's row order is not the list's, so rows are held by ID and put back into list order
    // below.
    QHash<qint32, ItemEntry> found;
    found.reserve(last - first + 1);
    for (Recordset rs = App().Db().OpenRecordset(PageStatement(), {QString::fromLatin1(keys)});
         !rs.AtEnd(); rs.MoveNext()) {
        ItemEntry entry;
        entry.ID = rs.Field(0).toInt();
        entry.PicturePath = rs.Field(4).toString().trimmed();
        entry.Caption =
            spotting ? FormatStoredDate(rs.Field(2).toString().trimmed()) : rs.Field(1).toString();
        entry.SubCaption = rs.Field(3).toString();
        found.insert(entry.ID, entry);
    }
    content.Entries.reserve(found.size());
    for (int p = first; p <= last; ++p) {
        const auto it = found.constFind(items_[p - 1].ItemID);
        // An item deleted since the list was built is simply not shown.
        if (it != found.constEnd()) {
            content.Entries.append(*it);
        }
    }
    return content;
}

ItemPageContent CItemList::OpenPage(const QString& key) {
    // The open range is set before fetching, so OpenPageKey reports this page whatever the fetch
    // returns.
    openStart_ = PageStart(key);
    openEnd_ = PageEnd(key);
    return FetchChattels(openStart_, openEnd_);
}

const CItemDesc& CItemList::Item(int position) const {
    CheckPosition(position, Count());
    return items_[position - 1];
}

QString CItemList::OpenPageKey() const {
    // Empty while no page is open.
    return openStart_ > 0 ? MakePageKey(openStart_, openEnd_) : QString();
}

int CItemList::PositionOf(qint32 itemId) const {
    // A linear scan giving the first match's 1-based position, or 0 when the item is not in the
    // list.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].ItemID == itemId) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

QString CItemList::PageKeyFor(int position) const {
    // Empty when the position lies in no page, as with the 0 that PositionOf returns for a missing
    // item.
    for (const ItemPage& page : pages_) {
        if (position >= page.First && position <= page.Last) {
            return page.Key;
        }
    }
    return QString();
}

void CItemList::Clear() {
    items_.clear();
    pages_.clear();
    // Every member is reset, including the open range, so OpenPageKey is empty afterwards.
    pageSize_ = 0;
    pageToOpen_.clear();
    openStart_ = 0;
    openEnd_ = 0;
}
