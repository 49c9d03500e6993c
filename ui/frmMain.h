#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>

#include "collections/CollectionsSection.h"
#include "collections/DetailsSection.h"
#include "widgets/CommandTable.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;
class ContactsSection;
class CurrentItemEditor;
class WebLinksSection;
class frmSplash;
class Section;
class SectionPanel;

// The one top-level window: the sections down the left, one view at a time on
// the right, and the named tools of the menus and toolbar. It dispatches; the
// views are sections beside their subsystems, each with its own tools.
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

    // Lets other programs show the address book and ask what the user
    // picked in it, over the desktop's session bus.
    void OfferContactsOnBus();

    // Notifications from the other views.
    void EmailClicked(const QString& address);
    void WebSiteClicked(const QString& address);
    QString WebLinksAddress() const;

    static QString HelpFilePath();

    // The collection views, as the sections that own them offer them.
    CollectionsSection& Collections() { return *collections_; }
    DetailsSection& Details() { return *Made(DetailsView, details_); }
    uscCollections* CollectionsPage() { return Made(CollectionsView, collections_)->Page(); }
    uscHTMLScroller* Scroller() { return Details().Scroller(); }
    uscItemForm* ItemForm() { return Details().ItemForm(); }
    ItemNavigator* Navigator() { return Details().Navigator(); }
    const ItemPageContent& OpenPageContent() const { return details_->OpenPageContent(); }
    void ChangeToMainMode() { Details().ChangeToMainMode(); }
    void FillOrderBy() { details_->FillOrderBy(); }
    void EnableMenus() { details_->EnableMenus(); }
    void DisableMenus() { details_->DisableMenus(); }
    void EnableNoItemsMenus() { details_->SetHasItems(true); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void ShowUnactionedReminders();
    QWidget* BuildHomePage();
    void BuildMenus();
    void BuildToolbar();
    void RegisterHandlers();
    void AddSections();
    QAction* AddTool(QMenu* menu, const QString& name, const QString& caption,
                     QKeySequence::StandardKey key = QKeySequence::UnknownKey);
    QMenu* AddMenu(const QString& name, const QString& caption);
    // Leaves the view shown for view; nothing when it is shown already.
    void ShowView(View view);
    void EnterView(View view);
    // The section's view is in its place in the window, shown or not, so
    // that nothing in it starts outside the window.
    void MakeView(View view);
    template <class T>
    T* Made(View view, T* section) {
        MakeView(view);
        return section;
    }
    // The current view's own question, then the save question; false keeps
    // the user where they are.
    bool MayLeave();
    // The section's view of the chosen button; the user was asked already.
    void EnterSection(int index);
    void MarkSection(int index);
    void OpenItem(qint32 collectionId, qint32 itemId);
    void OpenHelp();

    struct Hosted {
        ::Section* section = nullptr;
        QWidget* host = nullptr;
        bool made = false;
    };
    CommandTable commands_;
    std::array<Hosted, kViewCount> hosted_{};
    CollectionsSection* collections_ = nullptr;
    DetailsSection* details_ = nullptr;
    WebLinksSection* webLinks_ = nullptr;
    QPointer<ContactsSection> contacts_;
    CurrentItemEditor* itemEditor_ = nullptr;
    bool loadComplete_ = false;
    int currentSection_ = -1;
    QString welcome_;
    SectionPanel* panel_ = nullptr;
    QLabel* lblName_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QComboBox* cmbOrderBy_ = nullptr;
    QMenu* mnuPages_ = nullptr;
};
