/*
 * Keeps one item open for editing in the item form. It feeds the page its contents and takes back
 * each field edit. LoadItem or Use installs the item, and PopulateForm builds the values, check
 * states, texts and visibility that the page applies. PopulateForm also records, through
 * RememberShown, how the number and date inputs were displayed. FieldChanged maps an element id to
 * its field kind and calls the matching CItem setter, then re-evaluates unsaved changes and the
 * APPLY state. typed_ holds raw text for the dimensions and original date even when that text
 * cannot be stored. CheckConstraints uses it to refuse a save, and Apply stores the item,
 * re-records the shown text and emits ItemApplied, ItemSaved and ApplyStateChanged.
 */
#include "display/ItemFormModel.h"

#include <QDate>
#include <QLocale>
#include <cmath>

#include "collections/CCaptionSet.h"
#include "collections/CaptionFields.h"
#include "core/AppState.h"
#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "core/modDatabase.h"
#include "display/ItemFormFields.h"
#include "media/CPhotographs.h"
#include "records/CItem.h"
#include "search/CFilter.h"
#include "valuations/CCostSchedules.h"
#include "valuations/PresentValuation.h"

namespace {
const char kModule[] = "uscItemForm";

QString CaptionOf(const QString& fieldName) {
    // Returns an empty caption when no caption set is loaded. Labels then read as just ":".
    return App().CaptionSet ? App().CaptionSet->Caption(fieldName) : QString();
}

QString MessageColour() {
    // Both input-error messages and the inventory-number warning use this colour.
    return SwapColourOrder(SystemColor(false, 6));
}

// A number as the user may type it: in their own notation or with a point.
// "nan" and "inf" read as numbers but measure nothing.
bool ReadNumber(const QString& text, double& value) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The user's locale is tried first. When it rejects the text, the C locale tries again with a
    // point as the decimal mark.
    value = QLocale().toDouble(trimmed, &ok);
    if (!ok) {
        value = QLocale::c().toDouble(trimmed, &ok);
    }
    return ok && std::isfinite(value);
}

// In the user's notation, without group separators: "1.234" would read back
// as a thousand and more where the point groups digits.
QString NumberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // With 'g' and 15 significant digits, 0 shows as "0" and 12.5 as "12.5", or as "12,5" where
    // the comma is the decimal mark.
    return locale.toString(value, 'g', 15);
}

// Runs a single-key COUNT query and reads the first value as an integer.
qint32 CountOf(const QString& sql, qint32 key) {
    return App().Db().Scalar(sql, {key}).toInt();
}

// What a text input of the form shows for the item.
QString ShownText(const CItem& item, const QString& name) {
    // The chain covers every Text and TextArea field in ItemFormFields. The final return serves
    // SaleDetails, so a new text field must be added here as well.
    if (name == QLatin1String("Title")) {
        return item.Title();
    }
    if (name == QLatin1String("InventoryNumber")) {
        return item.InventoryNumber();
    }
    if (name == QLatin1String("AlarmCode")) {
        return item.AlarmCode();
    }
    if (name == QLatin1String("Signage")) {
        return item.Signage();
    }
    if (name == QLatin1String("GeneralNotes")) {
        return item.GeneralNotes();
    }
    if (name == QLatin1String("HistoryNotes")) {
        return item.HistoryNotes();
    }
    if (name == QLatin1String("DimensionsDetails")) {
        return item.DimensionsDetails();
    }
    return item.SaleDetails();
}

bool SameText(QString a, QString b) {
    // A text area hands back its lines ended the page's way.
    a.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    b.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return a == b;
}

const QString kDimensionFields[] = {QStringLiteral("DimensionsDepth"),
                                    QStringLiteral("DimensionsHeight"),
                                    QStringLiteral("DimensionsWidth")};
}  // namespace

// The model starts with no item. Until LoadItem or Use runs, the content builders return empty
// content and FieldChanged does nothing.
ItemFormModel::ItemFormModel(QObject* parent) : QObject(parent) {}

ItemFormModel::~ItemFormModel() = default;

bool ItemFormModel::LoadItem(qint32 id) {
    return Guarded(kModule, "LoadItem", [&] {
        auto item = std::make_unique<CItem>();
        // Loaded into a fresh item, so a failed load leaves the current item in place.
        item->Load(id, true, true);
        // A key with no row leaves the item empty.
        if (item->ID() != id) {
            return false;
        }
        // BeginEdit comes before the item is installed, so later setters record changes that
        // HasChanges and ApplyEdit can see.
        item->BeginEdit();
        Use(std::move(item));
        return true;
    });
}

void ItemFormModel::Use(std::unique_ptr<CItem> item) {
    // The previous item, if any, is destroyed here, and its pending edits with it.
    item_ = std::move(item);
    // Typed text from the previous item must not count as unsaved changes for the new one.
    typed_.clear();
    refreshScroller_ = false;
    // Also emits ApplyStateChanged, so the page drops any APPLY link left from the last item.
    EnableApply(false);
}

void ItemFormModel::Clear() {
    Use(nullptr);
}

QString ItemFormModel::TitleText() const {
    if (!item_) {
        return {};
    }
    // Collection type 2 heads the form with the formatted original date; every other type uses the
    // title.
    return App().CurrentCollectionType == 2 ? FormatStoredDate(item_->OriginalDate())
                                            : item_->Title();
}

ItemFormContent ItemFormModel::ListsContent() const {
    ItemFormContent c;
    const qint32 collection = App().CurrentCollectionID;
    for (const ItemFormLookup& lookup : ItemFormLookups()) {
        // Every lookup list is rebuilt for the current collection, one query each.
        c.html.append({lookup.container, ItemFormLookupSelect(lookup, collection)});
    }
    c.html.append({QStringLiteral("dd_dimensionsunits"), ItemFormUnitsSelect()});
    if (const CItem* item = item_.get()) {
        // A rebuilt list shows the item's choice, saved or not.
        c.values = {
            {QStringLiteral("f_dimensionsunits"), ItemFormUnitsOption(item->DimensionsUnits())},
            {QStringLiteral("f_ownership"), QString::number(item->Category())},
            {QStringLiteral("f_genre"), QString::number(item->SubCategory())},
            {QStringLiteral("f_artist"), QString::number(item->Artist())},
            {QStringLiteral("f_worktype"), QString::number(item->Medium())},
            {QStringLiteral("f_location"), QString::number(item->Location())},
        };
        // The rebuilt drop-downs are new elements: those the collection's
        // type hides are hidden again.
        TypedVisibility(c);
    }
    return c;
}

void ItemFormModel::TypedVisibility(ItemFormContent& c) {
    const QList<QString> hidden = ItemFormHiddenElements(App().CurrentCollectionType);
    for (const QString& id : ItemFormTypedElements()) {
        // Every typed element gets an explicit state, visible unless hidden. Switching from type 2
        // to type 3 therefore shows f_location again and keeps only the units select and its label
        // hidden.
        c.visible.append({id, !hidden.contains(id)});
    }
}

void ItemFormModel::RememberShown() {
    // Both maps are cleared, so with no item nothing counts as typed or shown.
    typed_.clear();
    shown_.clear();
    const CItem* item = item_.get();
    if (!item) {
        return;
    }
    const QPair<QString, double> dimensions[] = {
        {QStringLiteral("DimensionsHeight"), item->DimensionsHeight()},
        {QStringLiteral("DimensionsWidth"), item->DimensionsWidth()},
        {QStringLiteral("DimensionsDepth"), item->DimensionsDepth()}};
    for (const auto& [field, value] : dimensions) {
        // Each entry keeps the text the form displays alongside the stored number. An input left
        // as displayed can then be stored exactly, rather than re-read from rounded text.
        shown_.insert(field, {NumberText(value), value});
    }
    shown_.insert(QStringLiteral("OriginalDate"),
                  {FormatStoredDate(item->OriginalDate()), item->OriginalDate()});
    // typed_ starts equal to the shown text, so HasUnsavedChanges reports nothing until the user
    // types.
    for (auto it = shown_.cbegin(); it != shown_.cend(); ++it) {
        typed_.insert(it.key(), it->text);
    }
}

bool ItemFormModel::HasUnsavedChanges() const {
    if (!item_) {
        return false;
    }
    if (item_->HasChanges()) {
        return true;
    }
    // Text that is no number or date stays out of the item, but is the
    // user's all the same.
    for (auto it = typed_.cbegin(); it != typed_.cend(); ++it) {
        // A key missing from shown_ compares against an empty text. Example: dimension shown as
        // "12.5", user types "abc". The item is unchanged, but "abc" differs from "12.5", so the
        // form still reports unsaved changes.
        if (it.value() != shown_.value(it.key()).text) {
            return true;
        }
    }
    return false;
}

ItemFormContent ItemFormModel::PopulateForm() {
    const CItem* item = item_.get();
    if (!item) {
        return {};
    }
    // The drop-downs' lists are written when the collection opens and when a
    // list is edited; an item only chooses in them.
    ItemFormContent c;
    // Must run before the values below are built, because the date and dimension values are read
    // back from typed_.
    RememberShown();
    c.values = {
        {QStringLiteral("f_title"), item->Title()},
        {QStringLiteral("f_notes"), item->GeneralNotes()},
        {QStringLiteral("f_history"), item->HistoryNotes()},
        {QStringLiteral("f_originaldate"), typed_.value(QStringLiteral("OriginalDate"))},
        {QStringLiteral("f_inventorynumber"), item->InventoryNumber()},
        {QStringLiteral("f_alarmcode"), item->AlarmCode()},
        {QStringLiteral("f_dimensionsheight"), typed_.value(QStringLiteral("DimensionsHeight"))},
        {QStringLiteral("f_dimensionswidth"), typed_.value(QStringLiteral("DimensionsWidth"))},
        {QStringLiteral("f_dimensionsdepth"), typed_.value(QStringLiteral("DimensionsDepth"))},
        {QStringLiteral("f_dimensionsunits"), ItemFormUnitsOption(item->DimensionsUnits())},
        {QStringLiteral("f_dimensionsdetails"), item->DimensionsDetails()},
        {QStringLiteral("f_signage"), item->Signage()},
        {QStringLiteral("f_chattelsaledetails"), item->SaleDetails()},
        {QStringLiteral("f_ownership"), QString::number(item->Category())},
        {QStringLiteral("f_genre"), QString::number(item->SubCategory())},
        {QStringLiteral("f_artist"), QString::number(item->Artist())},
        {QStringLiteral("f_worktype"), QString::number(item->Medium())},
        {QStringLiteral("f_location"), QString::number(item->Location())},
    };
    // Both radios get a state, and exactly one of them is checked.
    c.checked = {
        {QStringLiteral("f_originaldateannual"), item->OriginalDateAnnual()},
        {QStringLiteral("f_signed"), item->Signed()},
        {QStringLiteral("f_statuslive"), !item->Archived()},
        {QStringLiteral("f_statusarchive"), item->Archived()},
    };
    TypedVisibility(c);
    // SummaryContent dereferences item_, and the null check above covers that call.
    c.text.append({QStringLiteral("titlerow"), TitleText()});
    SummaryContent(c);
    return c;
}

void ItemFormModel::SummaryContent(ItemFormContent& c) const {
    const CItem& item = *item_;
    const qint32 collection = App().CurrentCollectionID;
    const QPair<QString, qint32> lookups[] = {{QStringLiteral("i_owner"), item.Category()},
                                              {QStringLiteral("i_genre"), item.SubCategory()},
                                              {QStringLiteral("i_worktype"), item.Medium()}};
    const QString fields[] = {QStringLiteral("Category"), QStringLiteral("SubCategory"),
                              QStringLiteral("Medium")};
    for (int i = 0; i < 3; ++i) {
        // The three lookups are found by field name. Their entries exist in ItemFormLookups, so
        // the dereference does not see null.
        c.text.append({lookups[i].first, ItemFormLookupText(*ItemFormLookupFor(fields[i]),
                                                            lookups[i].second, collection)});
    }
    const qint32 id = item.ID();
    c.text.append({QStringLiteral("i_images"), QString::number(CPhotographs::Count2(id))});
    c.text.append({QStringLiteral("i_clips"),
                   QString::number(CountOf(
                       QStringLiteral("SELECT Count(ID) FROM Clips WHERE ChattelID = ?"), id))});
    c.text.append(
        {QStringLiteral("i_documents"),
         QString::number(
             CountOf(QStringLiteral("SELECT Count(ID) FROM Documents WHERE ChattelID = ?"), id))});
    CCostSchedules costs;
    costs.Load(id);
    // Shows "(no costs)" only when the item has no cost rows; a total of zero still shows a
    // formatted balance.
    c.text.append({QStringLiteral("i_costbalance"), costs.Count() == 0
                                                        ? QStringLiteral("(no costs)")
                                                        : costs.Sum().Balance().Format()});
    c.text.append({QStringLiteral("i_notes"), item.GeneralNotes()});
    c.text.append({QStringLiteral("i_history"), item.HistoryNotes()});

    const int type = App().CurrentCollectionType;
    // These three collection types show a count of layout or spotting rows in place of a
    // valuation. Type 1 counts by layout, type 2 by spotting, and type 3 by item.
    if (type == 1 || type == 2 || type == 3) {
        const QString noun = type == 1 ? QStringLiteral("Items") : QStringLiteral("Spots");
        const QString sql =
            type == 1   ? QStringLiteral("SELECT COUNT(ID) FROM LayoutItems WHERE LayoutID = ?")
            : type == 2 ? QStringLiteral("SELECT COUNT(ID) FROM SpottingItems WHERE SpottingID = ?")
                        : QStringLiteral("SELECT COUNT(ID) FROM SpottingItems WHERE ItemID = ?");
        c.text.append({QStringLiteral("i_valuationcaption"), noun + QStringLiteral(":")});
        c.text.append({QStringLiteral("i_valuationtitle"), noun});
        c.text.append({QStringLiteral("i_currentworth"), QStringLiteral(" ")});
        c.text.append({QStringLiteral("i_valuation"), QStringLiteral(" ")});
        c.text.append({QStringLiteral("i_valuations"), QString::number(CountOf(sql, id))});
        // Returning here skips the present valuation and the valuation history count.
        return;
    }
    QString worth = QStringLiteral("(no present valuation)");
    if (const std::optional<PresentValuation::Value> present = PresentValuation::Of(id)) {
        worth = present->amount.Format();
        if (present->isRange) {
            // A range shows both bounds joined by a hyphen, e.g. "100-200" in the amounts' own
            // format.
            worth += QStringLiteral("-") + present->upper.Format();
        }
    }
    c.text.append({QStringLiteral("i_valuation"), worth});
    c.text.append(
        {QStringLiteral("i_valuations"),
         QString::number(CountOf(
             QStringLiteral("SELECT COUNT(ID) FROM ValuationHistory WHERE ChattelID = ?"), id))});
}

QString ItemFormModel::LabelText(const QString& labelId) {
    // Example: "l_Title" becomes the Title caption followed by ":". A non-"l_" id looks up an
    // empty field name.
    return CaptionOf(ItemFormLabelField(labelId)) + QStringLiteral(":");
}

ItemFormContent ItemFormModel::CaptionContent(const QStringList& labelIds) const {
    ItemFormContent c;
    const int type = App().CurrentCollectionType;
    // Types 2 and 3 get the Spots captions. Type 1's "Items" captions come only from
    // SummaryContent.
    if (type == 2 || type == 3) {
        c.text = {{QStringLiteral("i_valuationcaption"), QStringLiteral("Spots:")},
                  {QStringLiteral("i_valuationtitle"), QStringLiteral("Spots")},
                  {QStringLiteral("i_currentworth"), QStringLiteral(" ")},
                  {QStringLiteral("i_valuation"), QStringLiteral(" ")}};
    }
    for (const QString& id : labelIds) {
        // Only "l_" ids are captioned; other ids in the list are skipped.
        if (id.startsWith(QStringLiteral("l_"), Qt::CaseInsensitive)) {
            c.text.append({id, LabelText(id)});
        }
    }
    return c;
}

ItemFormContent ItemFormModel::SectionHeaders() const {
    ItemFormContent c;
    // With no database open, the headers get an empty colour.
    const QString colour = App().HasDb() ? SystemColor(false, 4) : QString();
    for (ItemFormSection section : {ItemFormSection::Summary, ItemFormSection::General,
                                    ItemFormSection::Details, ItemFormSection::Images}) {
        c.html.append(
            {ItemFormSectionElement(section),
             ItemFormSectionHeader(section, applyEnabled_, App().ScreenWidthClass, colour)});
    }
    return c;
}

bool ItemFormModel::ShowsStoredValue(const QString& fieldName, const QString& value) const {
    const auto shown = shown_.constFind(fieldName);
    // Only fields recorded by RememberShown, the dimensions and original date, can match. A match
    // needs the exact displayed text.
    return shown != shown_.cend() && value == shown->text;
}

void ItemFormModel::CheckDimension(const QString& fieldName, const QString& value) {
    // The raw text is kept even when it cannot be stored, so CheckConstraints can refuse it later.
    typed_.insert(fieldName, value);
    double number = 0;
    if (ShowsStoredValue(fieldName, value)) {
        // Left as it was shown: the stored number, never the text read back.
        number = shown_.value(fieldName).value.toDouble();
    } else if (value.trimmed().isEmpty()) {
        // Clearing a dimension stores zero.
        number = 0;
    } else if (!ReadNumber(value, number)) {
        // Unreadable text leaves the stored number unchanged. HasUnsavedChanges still sees the
        // typed difference.
        return;
    }
    if (fieldName == QLatin1String("DimensionsHeight")) {
        item_->SetDimensionsHeight(number);
    } else if (fieldName == QLatin1String("DimensionsWidth")) {
        item_->SetDimensionsWidth(number);
    } else {
        // Any field other than height or width is taken as depth, so only the three Number fields
        // may reach here.
        item_->SetDimensionsDepth(number);
    }
}

void ItemFormModel::CheckOriginalDate(const QString& value) {
    const QString field = QStringLiteral("OriginalDate");
    typed_.insert(field, value);
    if (ShowsStoredValue(field, value)) {
        // Tabbing through stores nothing new; reading the shown text back
        // could only move the date, or refuse stored text that is not one.
        const QString stored = shown_.value(field).value.toString();
        if (item_->OriginalDate() != stored) {
            item_->SetOriginalDate(stored);
        }
        return;
    }
    if (value.trimmed().isEmpty()) {
        // An emptied date is stored as a single space, not as an empty string.
        item_->SetOriginalDate(QStringLiteral(" "));
        return;
    }
    const QDate date = ParseDate(value);
    // An invalid date stores nothing. The typed text stays in typed_, so CheckConstraints reports
    // it at save time.
    if (date.isValid()) {
        item_->SetOriginalDate(ToDateKey(date));
    }
}

// Decides whether an edit to this field changes what the item list shows. FieldChanged then asks
// for the scroller to be refreshed.
bool ItemFormModel::IsDisplayField(const QString& fieldName) const {
    // The title heads the item's block on the page, and the order field
    // places the item in the list.
    if (fieldName == QLatin1String("Title")) {
        return true;
    }
    const CFilter* filter = App().CurrentFilter.get();
    if (filter && SortableFields().contains(fieldName, Qt::CaseInsensitive) &&
        SortCodeForField(fieldName) == filter->OrderBy()) {
        return true;
    }
    Connection& db = App().Db();
    const qint32 collection = App().CurrentCollectionID;
    if (db.Scalar(QStringLiteral("SELECT COUNT(*) FROM HTMLFields WHERE CollectionID = ? "
                                 "AND FieldName = ?"),
                  {collection, fieldName})
            .toInt() > 0) {
        return true;
    }
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT SubTitleField FROM System WHERE CollectionID = ?"), {collection});
    // The subtitle field name is compared trimmed and case-insensitively.
    return !rs.AtEnd() &&
           rs.Field(0).toString().trimmed().compare(fieldName, Qt::CaseInsensitive) == 0;
}

void ItemFormModel::FieldChanged(const QString& elementId, const QString& value, bool checked) {
    Guarded(kModule, "FieldChanged", [&] {
        const ItemFormField* field = ItemFormFieldFor(elementId);
        // Edits arriving with no item, or for an element the form does not map, are ignored.
        if (!item_ || !field) {
            return;
        }
        CItem& item = *item_;
        const QString& name = field->fieldName;
        switch (field->kind) {
            case ItemFormInputKind::Number:
                CheckDimension(name, value);
                break;
            case ItemFormInputKind::Date:
                CheckOriginalDate(value);
                break;
            case ItemFormInputKind::Check:
                if (name == QLatin1String("Signed")) {
                    item.SetSigned(checked);
                } else {
                    // OriginalDateApprox is the only other Check field.
                    item.SetOriginalDateAnnual(checked);
                }
                break;
            case ItemFormInputKind::Units: {
                const QString code = ItemFormUnitsCode(value);
                if (!code.isEmpty()) {
                    item.SetDimensionsUnits(code);
                }
                break;
            }
            case ItemFormInputKind::Lookup: {
                // Text that is not a number reads as 0, the same as the "(non selected)" option.
                const qint32 key = value.trimmed().toInt();
                if (name == QLatin1String("Category")) {
                    item.SetCategory(key);
                } else if (name == QLatin1String("SubCategory")) {
                    item.SetSubCategory(key);
                } else if (name == QLatin1String("Artist")) {
                    item.SetArtist(key);
                } else if (name == QLatin1String("Medium")) {
                    item.SetMedium(key);
                } else {
                    item.SetLocation(key);
                }
                break;
            }
            case ItemFormInputKind::Archived:
                // Both radios of the pair report changes. Only the checked one decides, and the
                // unchecked one returns before the APPLY state is re-evaluated.
                if (!checked) {
                    return;
                }
                item.SetArchived(
                    elementId.compare(QLatin1String("f_statusarchive"), Qt::CaseInsensitive) == 0);
                break;
            case ItemFormInputKind::Text:
            case ItemFormInputKind::TextArea:
                // Comparing first means that simply leaving an input does not mark the item as
                // changed.
                if (SameText(value, ShownText(item, name))) {
                    // The text as the form wrote it, perhaps with line ends
                    // the page rewrote: nothing to store.
                    break;
                }
                if (name == QLatin1String("Title")) {
                    item.SetTitle(value);
                } else if (name == QLatin1String("InventoryNumber")) {
                    item.SetInventoryNumber(value);
                } else if (name == QLatin1String("AlarmCode")) {
                    item.SetAlarmCode(value);
                } else if (name == QLatin1String("Signage")) {
                    item.SetSignage(value);
                } else if (name == QLatin1String("GeneralNotes")) {
                    item.SetGeneralNotes(value);
                } else if (name == QLatin1String("HistoryNotes")) {
                    item.SetHistoryNotes(value);
                } else if (name == QLatin1String("DimensionsDetails")) {
                    item.SetDimensionsDetails(value);
                } else {
                    item.SetSaleDetails(value);
                }
                break;
        }
        // Computed after the setter, so the APPLY state reflects this edit as well as every
        // earlier one.
        const bool changed = HasUnsavedChanges();
        if (changed && IsDisplayField(name)) {
            // The flag is raised only here. It is cleared by Apply and by Use, not when an edit is
            // undone.
            SetRefreshScroller(true);
        }
        EnableApply(changed);
    });
}

bool ItemFormModel::CheckConstraints() {
    return Guarded(kModule, "CheckConstraints", [&] {
        if (!item_) {
            return false;
        }
        MessageService& messages = MessageService::Instance();
        // Text left exactly as shown passes, even when it would not read back as a number. Empty
        // text passes and stores zero.
        for (const QString& field : kDimensionFields) {
            const QString typed = typed_.value(field);
            double ignored = 0;
            if (!typed.trimmed().isEmpty() && !ShowsStoredValue(field, typed) &&
                !ReadNumber(typed, ignored)) {
                messages.ShowMessage(QStringLiteral("Input Error"),
                                     QStringLiteral("The ") + CaptionOf(field) +
                                         QStringLiteral(" must be a numeric value. Save has "
                                                        "been cancelled."),
                                     MessageColour(), false, false, true, false);
                return false;
            }
        }
        const QString date = typed_.value(QStringLiteral("OriginalDate"));
        // An empty date passes because it stores a blank, and the shown text passes as it stands.
        if (!date.trimmed().isEmpty() && !ShowsStoredValue(QStringLiteral("OriginalDate"), date) &&
            !ParseDate(date).isValid()) {
            messages.ShowMessage(QStringLiteral("Input Error"),
                                 QStringLiteral("The ") +
                                     CaptionOf(QStringLiteral("OriginalDate")) +
                                     QStringLiteral(" is not a valid date. Save has been "
                                                    "cancelled."),
                                 MessageColour(), false, false, true, false);
            return false;
        }
        // A duplicate inventory number only warns. The save goes ahead only when the answer is
        // exactly "Yes".
        if (!item_->IsInventoryNumberUnique()) {
            const QString answer = messages.ShowMessage(
                QStringLiteral("Warning"),
                QStringLiteral("The ") + CaptionOf(QStringLiteral("InventoryNumber")) +
                    QStringLiteral(" is not unique. Continue to save this item?"),
                MessageColour(), true, true, false, false);
            if (answer != QLatin1String("Yes")) {
                return false;
            }
        }
        return true;
    });
}

bool ItemFormModel::Apply() {
    // Constraint checks run before anything is written. A refusal leaves the edit open and the
    // APPLY state as it was.
    if (!item_ || !CheckConstraints()) {
        return false;
    }
    const bool saved = Guarded(kModule, "Apply", [&] {
        item_->ApplyEdit();
        // Editing restarts at once, so later field changes are tracked against the saved state.
        item_->BeginEdit();
        return true;
    });
    if (!saved) {
        return false;
    }
    // What was typed is now what is stored, before anyone asks whether
    // something is left to save.
    RememberShown();
    // ItemApplied carries the archived flag as saved, before ItemSaved.
    Q_EMIT ItemApplied(item_->Archived());
    Q_EMIT ItemSaved();
    SetRefreshScroller(false);
    EnableApply(false);
    return true;
}

void ItemFormModel::EnableApply(bool enabled) {
    // The state is stored before the signal is emitted, so handlers that rebuild the section
    // headers see the new value.
    applyEnabled_ = enabled;
    Q_EMIT ApplyStateChanged(enabled);
}
