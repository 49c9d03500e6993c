#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "collections/CollectionCommands.h"
#include "widgets/Section.h"

class CommandTable;
class CurrentItemEditor;
class ItemNavigator;
class PagesMenu;
class QComboBox;
class QDialog;
class QMenu;
class QSplitter;
struct ItemPageContent;
class uscHTMLScroller;
class uscItemForm;

// The open collection: the navigator of its pages, the item page and the
// item form, and every tool that works on the collection or its items.
class DetailsSection : public Section {
    Q_OBJECT
public:
    // "Yes", "No" or "Cancel", as the main window asks about unsaved edits.
    using SaveQuestion = std::function<QString()>;

    // The toolbar's order box and the Pages menu belong to the window; this
    // view fills them and follows them.
    DetailsSection(QComboBox* orderBy, QMenu* pages, SaveQuestion saveQuestion,
                   QObject* parent = nullptr);
    ~DetailsSection() override;

    QWidget* View(QWidget* parent) override;
    void RegisterCommands(CommandTable& commands) override;
    // Nothing may act on a collection that is not shown, and the next one
    // opens unfiltered.
    void Left() override;

    // Rebuilds the item list of the current collection and its pages; opens
    // the first page when asked.
    void OrganiseItems(bool showFirstPage);
    void ChangePage(const QString& key, bool chooseFirst = true);
    // A page chosen in the navigator or the Pages menu: opened once the user
    // has been asked about the item being edited.
    void PageChosen(const QString& key);
    // The page before (-1) or after (1) the open one, as if chosen.
    void StepPage(int step);
    // Opens the page of the item list that holds the item and chooses it
    // there, without rebuilding the list; nothing when it is not listed.
    void ShowListedItem(qint32 itemId);
    // Rebuilds the list, opens the item's page and chooses the item there.
    void ShowItem(qint32 itemId);
    // The item page and the item form, made on first use.
    uscHTMLScroller* Scroller();
    uscItemForm* ItemForm();
    ItemNavigator* Navigator();
    const ItemPageContent& OpenPageContent() const { return *openPage_; }
    void ChangeToMainMode();
    void FillOrderBy();
    void EnableMenus();
    void DisableMenus();
    void SetHasItems(bool hasItems);
    // The widths of the navigator, the item page and the form as the user
    // last divided them; empty until known.
    const QList<int>& DetailsSizes() const { return detailsSizes_; }

Q_SIGNALS:
    // The form that asks about unsaved edits is ready.
    void ItemEditorMade(CurrentItemEditor* editor);

private:
    QWidget* Window();
    void RegisterItemTools(CommandTable& commands);
    void RegisterListTools(CommandTable& commands);
    void OnCollectionChosen();
    void OnCaptionsChanged();
    void SetConfigureCaptions();
    void OpenLookupEditor(const QString& table);
    QDialog* OpenMakerLibrary();
    void EnsureItemViews();
    void OnItemSaved();
    void OnItemRemoved();
    void OpenMedia(qint32 itemId, int startTab = 0);
    void ShowFullScreen(qint32 photographId);
    void ApplyFilter();
    void OrderByChosen(int index);
    void SetSortDirection(const QString& direction);
    void ShowWebDisplayTicked();
    void SwitchWebDisplay();
    void LayOutDetails();
    // Chooses the item on the page that holds it, the list read again first
    // when asked, with the window held still meanwhile.
    void ChooseItem(qint32 itemId, bool readList);

    QComboBox* orderBy_;
    QMenu* pages_;
    PagesMenu* pagesMenu_ = nullptr;
    SaveQuestion saveQuestion_;
    CommandTable* commands_ = nullptr;
    std::unique_ptr<CollectionCommands> collectionCommands_;
    QPointer<QSplitter> details_;
    ItemNavigator* navigator_ = nullptr;
    QWidget* scrollerHost_ = nullptr;
    QWidget* formHost_ = nullptr;
    QPointer<uscHTMLScroller> scroller_;
    QPointer<uscItemForm> itemForm_;
    std::unique_ptr<ItemPageContent> openPage_;
    QList<int> detailsSizes_;
};
