#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "display/ItemFormMarkup.h"

class CItem;

// What the item form's page must show, in the order it must be written:
// drop-downs are built before their values are chosen.
struct ItemFormContent {
    QList<QPair<QString, QString>> html;    // element id -> markup (escaped)
    QList<QPair<QString, QString>> text;    // element id -> plain text
    QList<QPair<QString, QString>> values;  // input or select id -> value
    QList<QPair<QString, bool>> checked;    // check box or radio id
    QList<QPair<QString, bool>> visible;    // element id -> shown
};

// The item form without its page: which input shows which item field, how a
// value typed into the page goes back into the item, the checks before a
// save, and whether there are unsaved changes. The form's view turns the
// content into page writes and the page's events into FieldChanged.
class ItemFormModel : public QObject {
    Q_OBJECT
public:
    explicit ItemFormModel(QObject* parent = nullptr);
    ~ItemFormModel() override;

    // Loads the item with its media and opens its edit; false (after the
    // error window) when it cannot be loaded.
    bool LoadItem(qint32 id);
    // Takes over an item already open for editing.
    void Use(std::unique_ptr<CItem> item);
    void Clear();
    CItem* GetCurrentChattel() const { return item_.get(); }

    // Everything the details page shows for the current item but the
    // pictures of the images section, which the view builds.
    ItemFormContent PopulateForm();
    // The drop-downs of the lookup lists and units, showing the item's
    // choices when there is an item.
    ItemFormContent ListsContent() const;
    // A field holds something other than what is stored: a changed value, or
    // typed text that is no number or date.
    bool HasUnsavedChanges() const;
    // The valuation area and the labels among labelIds ("l_..." ids).
    ItemFormContent CaptionContent(const QStringList& labelIds) const;
    // The summary area alone: counts, present valuation, notes.
    ItemFormContent Summary() const {
        ItemFormContent c;
        SummaryContent(c);
        return c;
    }
    // The four section headers, following the apply state.
    ItemFormContent SectionHeaders() const;
    // What a title row shows for the item (a spotting occasion's date).
    QString TitleText() const;
    static QString LabelText(const QString& labelId);

    // A page input changed: value as the page holds it, checked for check
    // boxes and radio buttons.
    void FieldChanged(const QString& elementId, const QString& value, bool checked);

    bool CheckConstraints();
    // Saves the item when the checks pass; true when it was saved.
    bool Apply();
    void EnableApply(bool enabled);
    bool ApplyEnabled() const { return applyEnabled_; }

    // Whether the saved change shows on the item page, which must then be
    // built again.
    void SetRefreshScroller(bool refresh) { refreshScroller_ = refresh; }
    bool TitleOrGenreChanged() const { return refreshScroller_; }

Q_SIGNALS:
    void ApplyStateChanged(bool enabled);
    // After a save: first with the saved archived state, then without.
    void ItemApplied(bool archived);
    void ItemSaved();

private:
    // Shows or hides the inputs that only some collection types have.
    static void TypedVisibility(ItemFormContent& content);
    // The texts the date and dimension inputs are given for the item.
    void RememberShown();
    // The input still holds the text the form wrote into it.
    bool ShowsStoredValue(const QString& fieldName, const QString& value) const;
    void CheckDimension(const QString& fieldName, const QString& value);
    void CheckOriginalDate(const QString& value);
    bool IsDisplayField(const QString& fieldName) const;
    void SummaryContent(ItemFormContent& content) const;

    std::unique_ptr<CItem> item_;
    // Texts of the dimension and date inputs as typed: a value that is not a
    // number or a date stays out of the item and is refused at the save.
    QHash<QString, QString> typed_;
    // What those inputs were given, and the stored value behind it.
    struct Shown {
        QString text;
        QVariant value;
    };
    QHash<QString, Shown> shown_;
    bool applyEnabled_ = false;
    bool refreshScroller_ = false;
};
