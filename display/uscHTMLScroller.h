#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "display/HtmlItemPage.h"

class HtmlView;
class ThumbnailCache;
struct ItemPageContent;

// The items of the open page of the item list as one generated page: a header
// with the collection's name and count, then one block per item. Clicking a
// block's title, thumbnail or "choose" link selects it (red border) once the
// main window agrees to leave the item being edited.
//
// The main window fills it with ShowPage (or ClearHTML, AddItem for each
// entry, FinishHTML), answers the save question through SetSaveQuestion and
// loads the item named by ItemClicked into the item form.
class uscHTMLScroller : public QWidget {
    Q_OBJECT
public:
    // Returns "Yes", "No" or "Cancel"; "Cancel" keeps the current selection.
    using SaveQuestion = std::function<QString()>;

    explicit uscHTMLScroller(QWidget* parent = nullptr);
    ~uscHTMLScroller() override;

    // Reloads the settings and the display fields and starts a new page with
    // the header; also tells the window its title and whether the item menus
    // apply.
    void ClearHTML();
    // Writes the page; with chooseFirst the first item is selected (no scroll).
    void FinishHTML(bool chooseFirst);
    // Selects an item as if its block had been clicked; unless noScroll, the
    // page scrolls to it.
    void ForceChooseItem(qint32 itemId, bool noScroll);
    void ForceResize();
    // Loads the page file for the screen width; calls made before it has
    // loaded wait for it.
    void Initialise();
    void SetDefault() {}
    // Writes the page text without selecting anything.
    void ShowHTML();
    void SetSubTitleField(const QString& fieldName);
    // The page background in the colour scheme's scroller colour.
    void UpdateColors();
    // picturePath: the item's default photograph, empty when it has none.
    void AddItem(qint32 itemId, const QString& title, const QString& picturePath = QString());
    // The thumbnail markup of one item.
    QString BuildImage(qint32 itemId, const QString& picturePath);

    // ClearHTML, one AddItem per entry in order, FinishHTML.
    void ShowPage(const ItemPageContent& page, bool chooseFirst);
    void SetSaveQuestion(SaveQuestion question) { saveQuestion_ = std::move(question); }

    // The selected item, 0 when none.
    qint32 SelectedItem() const;
    const QString& PageHtml() const { return html_; }
    const HtmlItemPage& Page() const { return page_; }
    HtmlView* Browser() const { return brwWebBrowser_; }

    // A link of the page, as the browser reports it.
    void HandleNavigation(const QUrl& url);

Q_SIGNALS:
    // The user (or ForceChooseItem) selected an item.
    void ItemClicked(qint32 itemId);
    // The main window's title for the page shown.
    void TitleChanged(const QString& title);
    // Whether the commands that need an item apply (not sent while a
    // selection is being forced).
    void ItemMenusEnabled(bool enabled);
    // The page text is in the browser.
    void PageShown();

private:
    void Navigate(const QString& target);
    void SetBlockBorder(const QString& id6, const QString& colour);
    void WritePage(bool chooseFirst);
    QString TemplateFile() const;

    HtmlView* brwWebBrowser_ = nullptr;
    std::unique_ptr<ThumbnailCache> thumbnails_;
    HtmlItemPage page_;
    QString html_;
    QString selected_;  // six digits, empty when none
    QString pageFile_;
    SaveQuestion saveQuestion_;
};
