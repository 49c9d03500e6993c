/*
 * Turns the filter's criteria into a condition with ? placeholders and a list of values to bind,
 * and resets the criteria. Criteria() builds both in one pass, and Condition() and Parameters()
 * each read that pass, so the nth ? always takes the nth value. A text criterion is added only
 * when it is not empty, a lookup criterion only when it is not kAny.
 */
#include "search/CFilter.h"

#include <QStringList>

#include "core/AppState.h"

namespace {

// One placeholder condition paired with the value bound to its ?.
struct Criterion {
    QString condition;
    QVariant value;
};

// In the order the conditions are written; a lookup's "(not assigned)" asks
// for items whose column holds 0, the key of no lookup row.
QList<Criterion> Criteria(const CFilter& f) {
    QList<Criterion> criteria;
    if (!f.TitleText().isEmpty()) {
        criteria.append({QStringLiteral("ContainsText(Items.Title, ?)"), f.TitleText()});
    }
    if (!f.InventoryNumberText().isEmpty()) {
        criteria.append(
            {QStringLiteral("ContainsText(Items.InventoryNumber, ?)"), f.InventoryNumberText()});
    }
    // Fixed order: category, sub-category, location, maker, medium. With category kNotAssigned and
    // location 7 the condition is "Items.Category = ? AND Items.Location = ?" and the values are
    // 0, 7.
    const std::pair<const char*, qint32> lookups[] = {{"Items.Category = ?", f.CategoryID()},
                                                      {"Items.SubCategory = ?", f.SubCategoryID()},
                                                      {"Items.Location = ?", f.LocationID()},
                                                      {"Items.Artist = ?", f.ArtistID()},
                                                      {"Items.Medium = ?", f.MediumID()}};
    for (const auto& [condition, id] : lookups) {
        if (id != CFilter::kAny) {
            criteria.append({QString::fromLatin1(condition), id == CFilter::kNotAssigned ? 0 : id});
        }
    }
    return criteria;
}

}  // namespace

QString CFilter::Condition() const {
    QStringList parts;
    for (const Criterion& c : Criteria(*this)) {
        parts.append(c.condition);
    }
    return parts.join(QStringLiteral(" AND "));
}

QVariantList CFilter::Parameters() const {
    QVariantList values;
    for (const Criterion& c : Criteria(*this)) {
        values.append(c.value);
    }
    return values;
}

QString CFilter::GetFilterClause() const {
    const QString condition = Condition();
    // No criteria gives empty text rather than a bare "WHERE ".
    return condition.isEmpty() ? QString() : QStringLiteral("WHERE ") + condition;
}

bool CFilter::FilterActive() const {
    return !title_.isEmpty() || !inventoryNumber_.isEmpty() || category_ != kAny ||
           subCategory_ != kAny || location_ != kAny || artist_ != kAny || medium_ != kAny;
}

void CFilter::ClearFilter() {
    title_.clear();
    inventoryNumber_.clear();
    // orderBy_ and mostRecentFirst_ are left as they are.
    category_ = subCategory_ = location_ = artist_ = medium_ = kAny;
}

void ClearCurrentFilter() {
    // The existing filter is reset in place, so its order choice survives.
    if (App().CurrentFilter) {
        App().CurrentFilter->ClearFilter();
    } else {
        App().CurrentFilter = std::make_unique<CFilter>();
    }
}
