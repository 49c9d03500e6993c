#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "ui/CollectionCommands.h"
#include "widgets/CommandTable.h"

class QAction;
class QDialog;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QWebEngineView;
class CurrentItemEditor;
class ItemNavigator;
class QSplitter;
struct ItemPageContent;
class frmSplash;
class Section;
class uscCollections;
class uscHTMLScroller;
class uscItemForm;

// The one top-level window: the sections down the left, one view at a time on
// the right, and the named tools of the menus and toolbar. It dispatches; the
// work lives with the pieces it calls.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kSectionCount = 8;
    static inline const QString kSectionCaptions[kSectionCount] = {
        QStringLiteral("Inventory"), QStringLiteral("Layouts"),  QStringLiteral("Spotting"),
        QStringLiteral("Diary"),     QStringLiteral("Contacts"), QStringLiteral("WWW"),
        QStringLiteral("Help"),      QStringLiteral("Exit")};
    enum Section { Inventory, Layouts, Spotting, Diary, Contacts, WWW, Help, Exit };
    enum View { HomeView, CollectionsView, DetailsView, DiaryView, ContactsView, WebLinksView };
    static constexpr int kViewCount = WebLinksView + 1;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    bool LoadComplete() const { return loadComplete_; }
    // The welcome text exactly as composed, line breaks included.
    const QString& Welcome() const { return welcome_; }
    int CurrentSection() const { return currentSection_; }
    View CurrentView() const;
    CommandTable& Commands() { return commands_; }
    // The section shows its view at view from now on, in place of any
    // section there before; the window owns it and relays its requests.
    void AddSection(View view, ::Section* section);

    void SetItemEditor(CurrentItemEditor* editor) { itemEditor_ = editor; }
    // "Yes", "No" or "Cancel"; "No" when nothing needs saving.
    QString CheckIfItemNeedsSaved();
    // A tool of the menus or toolbar, by name. Ignored while loading or busy.
    void Dispatch(const QString& toolName);
    void SectionClicked(int index);
    frmSplash* ShowAbout();

    void EnableMenus();
    void DisableMenus();
    void EnableNoItemsMenus();
    void DisableNoItemsMenus();

    // Notifications from the contacts view.
    void EmailClicked(const QString& address);
    void WebSiteClicked(const QString& address);
    QString WebLinksAddress() const;

    static QString HelpFilePath();

    // The details area: rebuilds the item list of the current collection and
    // its pages; opens the first page when asked.
    void OrganiseItems(bool showFirstPage);
    void ChangePage(const QString& key, bool chooseFirst = true);
    // Opens the page of the item list that holds the item and chooses it
    // there, without rebuilding the list; nothing when it is not listed.
    void ShowListedItem(qint32 itemId);
    // The item page and the item form of the details area, made on first use.
    uscHTMLScroller* Scroller();
    uscItemForm* ItemForm();
    void ChangeToMainMode();
    // Lays out the details area for the collection and rebuilds its list.
    void SetMainMode();
    void FillOrderBy();
    // Shows or hides the item page beside the form, for this and later runs.
    void SwtichWebDisplay();
    ItemNavigator* Navigator() const { return navigator_; }
    // The collections page of a section (0 inventories, 1 layouts, 2 spotting).
    void ShowCollectionsPage(int section);
    uscCollections* CollectionsPage();
    // The page last opened, as the item display will show it.
    const ItemPageContent& OpenPageContent() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void ShowUnactionedReminders();
    QWidget* BuildSectionPanel();
    QWidget* BuildHomePage();
    QWidget* BuildDetailsArea();
    void RebuildPagesMenu();
    void OrderByChosen(int index);
    void OnCollectionChosen(qint32 collectionId);
    void OnCaptionsChanged();
    void SetConfigureCaptions();
    void OpenLookupEditor(const QString& table);
    QDialog* OpenMakerLibrary();
    void EnsureItemViews();
    void OnItemSaved();
    void OpenMedia(qint32 itemId, int startTab = 0);
    void ShowFullScreen(qint32 photographId);
    void DeleteCurrentItem();
    // Rebuilds the list, opens the item's page and chooses the item there.
    void ShowItem(qint32 itemId);
    // The current view's own question, then the save question; false keeps
    // the user where they are.
    bool MayLeave();
    // The section's view of the chosen button; the user was asked already.
    void EnterSection(int index);
    void OpenCollectionOf(int section, qint32 collectionId);
    void MarkSection(int index);
    void OpenItem(qint32 collectionId, qint32 itemId);
    QWidget* NewHost(const QString& name);
    void BuildMenus();
    void BuildToolbar();
    void RegisterHandlers();
    QAction* AddTool(QMenu* menu, const QString& name, const QString& caption);
    QMenu* AddMenu(const QString& name, const QString& caption);
    // Leaves the view shown for view; nothing when it is shown already.
    void ShowView(View view);
    void EnterView(View view);
    void LayOutDetails();
    void ShowWebDisplayTicked();
    // Narrowing goes, the chosen order stays.
    void ClearFilter();
    void OpenHelp();
    void SetSortDirection(const QString& direction);
    QWebEngineView* WebLinks();

    CommandTable commands_;
    struct Hosted {
        ::Section* section = nullptr;
        QWidget* host = nullptr;
        bool made = false;
    };
    std::array<Hosted, kViewCount> hosted_{};
    CollectionCommands collectionCommands_{commands_};
    CurrentItemEditor* itemEditor_ = nullptr;
    bool loadComplete_ = false;
    int currentSection_ = -1;
    QString welcome_;
    QLabel* lblName_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QWidget* webLinksHost_ = nullptr;
    QWidget* collectionsHost_ = nullptr;
    QPointer<uscCollections> uscCollections1_;
    QPointer<uscHTMLScroller> scroller_;
    QPointer<uscItemForm> itemForm_;
    QPointer<QWebEngineView> uscOpening1_;
    QString webLinksAddress_;
    QToolBar* toolbar_ = nullptr;
    QComboBox* cmbOrderBy_ = nullptr;
    std::array<QPushButton*, kSectionCount> cmdButton_{};
    ItemNavigator* navigator_ = nullptr;
    QSplitter* details_ = nullptr;
    QWidget* scrollerHost_ = nullptr;
    QWidget* formHost_ = nullptr;
    QMenu* mnuPages_ = nullptr;
    std::unique_ptr<ItemPageContent> openPage_;
    // The details area as the user last divided it; empty until known.
    QList<int> detailsSizes_;
};
