#pragma once

#include <QString>

#include "records/Record.h"

struct ItemProps {
    qint32 ID = 0;
    qint32 CollectionID = 0;
    qint32 Category = 0;
    qint32 Artist = 0;
    QString GeneralNotes;
    QString Title;
    qint32 SubCategory = 0;
    bool Signed = false;
    QString Signage;
    QString HistoryNotes;
    qint32 Medium = 0;
    QString OriginalDate;
    bool OriginalDateAnnual = false;
    QString InventoryNumber;
    qint32 Location = 0;
    QString AlarmCode;
    double DimensionsHeight = 0;
    double DimensionsWidth = 0;
    double DimensionsDepth = 0;
    QString DimensionsUnits;  // one character: C, E, I or M
    QString DimensionsDetails;
    QString SaleDetails;
    bool Archived = false;

    bool operator==(const ItemProps&) const = default;
};

// One collected thing; also a layout or a spotting occasion, which are items
// of their own collections. The media and valuations that hang off an item
// are removed with it (see DeleteRow).
class CItem : public Record<ItemProps> {
    Q_OBJECT
public:
    static constexpr int kCodeLimit = 50;

    using Record::Record;

    qint32 ID() const { return p_.ID; }
    void SetID(qint32 id) { Set(&ItemProps::ID, id); }
    qint32 CollectionID() const { return p_.CollectionID; }
    void SetCollectionID(qint32 id) { Set(&ItemProps::CollectionID, id); }

    QString Title() const { return p_.Title.trimmed(); }
    void SetTitle(const QString& text) { Set(&ItemProps::Title, text); }
    QString InventoryNumber() const { return p_.InventoryNumber.trimmed(); }
    void SetInventoryNumber(const QString& text) {
        SetText(&ItemProps::InventoryNumber, text, kCodeLimit);
    }
    QString AlarmCode() const { return p_.AlarmCode.trimmed(); }
    void SetAlarmCode(const QString& text) { SetText(&ItemProps::AlarmCode, text, kCodeLimit); }

    qint32 Artist() const { return p_.Artist; }
    void SetArtist(qint32 key) { Set(&ItemProps::Artist, key); }
    qint32 Category() const { return p_.Category; }
    void SetCategory(qint32 key) { Set(&ItemProps::Category, key); }
    qint32 SubCategory() const { return p_.SubCategory; }
    void SetSubCategory(qint32 key) { Set(&ItemProps::SubCategory, key); }
    qint32 Medium() const { return p_.Medium; }
    void SetMedium(qint32 key) { Set(&ItemProps::Medium, key); }
    qint32 Location() const { return p_.Location; }
    void SetLocation(qint32 key) { Set(&ItemProps::Location, key); }

    QString GeneralNotes() const { return p_.GeneralNotes.trimmed(); }
    void SetGeneralNotes(const QString& text) { Set(&ItemProps::GeneralNotes, text); }
    QString HistoryNotes() const { return p_.HistoryNotes.trimmed(); }
    void SetHistoryNotes(const QString& text) { Set(&ItemProps::HistoryNotes, text); }
    QString SaleDetails() const { return p_.SaleDetails.trimmed(); }
    void SetSaleDetails(const QString& text) { Set(&ItemProps::SaleDetails, text); }
    // Returned as held.
    QString DimensionsDetails() const { return p_.DimensionsDetails; }
    void SetDimensionsDetails(const QString& text) { Set(&ItemProps::DimensionsDetails, text); }

    // A date key "YYYYMMDD" for a spotting occasion, free text otherwise.
    QString OriginalDate() const { return p_.OriginalDate.trimmed(); }
    void SetOriginalDate(const QString& text) { Set(&ItemProps::OriginalDate, text); }
    bool OriginalDateAnnual() const { return p_.OriginalDateAnnual; }
    void SetOriginalDateAnnual(bool annual) { Set(&ItemProps::OriginalDateAnnual, annual); }

    double DimensionsHeight() const { return p_.DimensionsHeight; }
    void SetDimensionsHeight(double value) { Set(&ItemProps::DimensionsHeight, value); }
    double DimensionsWidth() const { return p_.DimensionsWidth; }
    void SetDimensionsWidth(double value) { Set(&ItemProps::DimensionsWidth, value); }
    double DimensionsDepth() const { return p_.DimensionsDepth; }
    void SetDimensionsDepth(double value) { Set(&ItemProps::DimensionsDepth, value); }
    QString DimensionsUnits() const { return p_.DimensionsUnits.toUpper(); }
    // Only the first character is kept: "cm" is held as "C".
    void SetDimensionsUnits(const QString& units) {
        Set(&ItemProps::DimensionsUnits, units.left(1).toUpper());
    }

    // Carried for the item form; the row's own Signed and Signage columns are
    // neither read nor written here.
    bool Signed() const { return p_.Signed; }
    void SetSigned(bool value) { Set(&ItemProps::Signed, value); }
    QString Signage() const { return p_.Signage; }
    void SetSignage(const QString& text) { Set(&ItemProps::Signage, text); }

    bool Archived() const { return p_.Archived; }
    void SetArchived(bool archived) { Set(&ItemProps::Archived, archived); }

    // True for an empty number and when no other item, in any collection,
    // carries the same number.
    bool IsInventoryNumberUnique() const;

    // A key with no row leaves the object as it was. The media and valuation
    // flags are accepted for the callers' sake; the lists themselves are
    // filled by their own classes.
    void Load(qint32 id, bool withMedia = false, bool withValuations = false);

private:
    void SaveRow() override;
    void DeleteRow() override;
};
