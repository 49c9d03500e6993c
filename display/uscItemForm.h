#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "widgets/CurrentItemEditor.h"

class CItem;
class HtmlView;
class ItemFormModel;
struct ItemFormContent;

// The item form: the current item's fields on a page set shown in the
// browser view ItemWB. Changes made on the page go into the item at once;
// Apply saves them. The main window owns the apply button and the order-by
// list and follows ApplyStateChanged; the windows behind the page's links
// are the main window's too, asked for through the *Requested signals.
class uscItemForm : public QWidget, public CurrentItemEditor {
    Q_OBJECT
public:
    // Frames of the page set.
    static constexpr int kTopFrame = 0;
    static constexpr int kDetailFrame = 1;

    explicit uscItemForm(QWidget* parent = nullptr);
    ~uscItemForm() override;

    // Saves the item after CheckConstraints; true when it was saved.
    bool Apply();
    // True from the start of Initialise until the page was first filled.
    bool BlankItemForm() const { return blank_; }
    void DisableEverything();
    void EnableEverything();
    bool ForceApply() { return Apply(); }
    void SetRefreshScroller(bool refresh);
    // Writes the current collection's captions into the labels.
    void PopulateCaptionSet();
    void SetFrameSetSize();
    // The saved change shows on the item page, which must be built again.
    bool TitleOrGenreChanged() const;
    bool CheckConstraints();
    void EnableApply(bool enabled);
    // Shows the blank page set of the current collection type, loading it
    // only when the type needs other pages than those shown.
    void Initialise();
    void mobjHTML_MainApply() { Apply(); }
    // The drop-downs of the lookup lists; call after a list was edited.
    void PopulateData();
    void PopulateArtist();
    void PopulateCategory();
    void PopulateLocation();
    void PopulateSubCategory();
    void PopulateMedium();
    void UpdateColors();
    void UpdateTitlePage() { Initialise(); }
    // Loads the item (with its media), opens its edit and shows it; false
    // when it could not be loaded.
    bool LoadItem(qint32 id);
    // Shows an item already open for editing; the form keeps it.
    void Use(std::unique_ptr<CItem> item);
    // Reads the item from the database again and shows it (after a window
    // behind one of the links changed it).
    void ReloadItem();
    // Shows the summary again (after a window behind one of its links wrote
    // rows of the item's own), leaving unsaved changes in the fields alone.
    void RefreshSummary();
    void PopulateForm();
    CItem* GetCurrentChattel() const;
    bool ApplyEnabled() const;

    HtmlView* ItemWB() const { return view_; }
    // The page is loaded and nothing is waiting to be written into it.
    bool IsIdle() const;

    // CurrentItemEditor
    bool HasCurrentItem() const override;
    bool CurrentItemChanged() const override;
    QString CurrentItemTitle() const override;
    bool SaveCurrentItem() override { return Apply(); }
    void CancelCurrentItemChanges() override;
    void RestartEditing() override;

Q_SIGNALS:
    // True while there are unsaved changes: btnApply follows it, cmbOrderBy
    // the opposite.
    void ApplyStateChanged(bool enabled);
    // After a save, in this order: the saved archived state, then the
    // notification on which the main window reads TitleOrGenreChanged.
    void ItemApplied(bool archived);
    void ItemSaved();
    // The page's links to other windows (the current item's key where one
    // belongs).
    void ValuationsRequested(qint32 itemId);
    // The same link on a layout, an occasion or a spotted item: the items
    // linked to it.
    void LinkedItemsRequested(qint32 itemId);
    void MediaRequested(qint32 itemId);
    void CostsRequested(qint32 itemId);
    void SearchRequested();
    void CaptionsRequested();
    void FullScreenRequested(qint32 photographId);
    // Everything asked of the page so far has been written.
    void PageWritten();

private:
    void Write(const ItemFormContent& content);
    void WriteLookup(const QString& fieldName);
    void BuildSectionHeaders();
    void BindFields();
    void BindDetailsPage();
    void OnPageReady(bool ok);
    void OnNavigation(const QUrl& url);
    void OnElementEvent(int frame, const QString& id);
    void Run(const QString& script);
    void Done();
    // The drop-downs of a large collection's lookups take long to build and
    // write: opening a collection lets the window show its first page first.
    void PopulateDataSoon();

    HtmlView* view_ = nullptr;
    ItemFormModel* model_ = nullptr;
    QString formFolder_;
    QString pageFile_;
    QString topPage_;
    bool blank_ = true;
    bool pageReady_ = false;
    int pending_ = 0;
    bool dataQueued_ = false;
};
