#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class HtmlView;
#include "collections/CollectionsPage.h"
#include "collections/frmCollection.h"

// The collections page inside the main window: the collections of one
// section with links to open, add, edit and remove them.
//
// The main window calls ShowSection when a section button is pressed (or
// PopulateCollections after it has rebuilt App().Collections itself) and
// listens to CollectionOpened, or to AppEvents::CollectionChosen, which
// follows from the same click once the collection is current and its
// captions are loaded.
class uscCollections : public QWidget {
    Q_OBJECT
public:
    explicit uscCollections(QWidget* parent = nullptr);

    // Makes the section current (CurrentCollectionType), rebuilds the list
    // and shows it. section: 0 inventories, 1 layouts, 2 spotting.
    void ShowSection(int section);
    // Shows App().Collections under the section's words.
    void PopulateCollections(int section);

    qint32 CollectionID() const { return collectionId_; }
    bool Cancelled() const { return cancelled_; }
    bool ShowCloseOption() const { return showCloseOption_; }
    void SetShowCloseOption(bool show) { showCloseOption_ = show; }
    // The page as frmCollections shows it: its own wording, links and
    // welcome question. Set before the first PopulateCollections.
    void SetOwnWindow(bool ownWindow) { ownWindow_ = ownWindow; }

    HtmlView* Browser() const { return brwWebBrowser_; }
    // The text last written into the page.
    const QString& PageHtml() const { return html_; }
    // The collection window the page has open, if any.
    frmCollection* CollectionWindow() const { return collectionWindow_; }

    // A link of the page, as the browser reports it.
    void HandleLink(const QUrl& url);

    // The size an image file is shown at on the page; invalid when it cannot
    // be read.
    static QSize SetCorrectPictureRatio(const QString& path);

Q_SIGNALS:
    void CollectionOpened(qint32 collectionId);
    // The main window's title for the section shown.
    void TitleChanged(const QString& title);
    // The page shows the latest list.
    void Populated();
    // The "close" and "help" links, which only the window's page offers.
    void CloseRequested();
    void HelpRequested();
    // The first collection was saved from the welcome question.
    void FirstCollectionAdded();

private:
    void EnsurePage();
    void OnPageReady(bool ok);
    void WriteHtml();
    void OfferFirstCollection();
    void OpenCollectionWindow(qint32 editId, bool welcomed = false);
    void OpenFromLink(qint32 id);
    void Repopulate();

    HtmlView* brwWebBrowser_ = nullptr;
    QPointer<frmCollection> collectionWindow_;
    QString html_;
    QString pageFile_;
    int section_ = 0;
    qint32 collectionId_ = 0;
    bool cancelled_ = false;
    bool showCloseOption_ = false;
    bool ownWindow_ = false;
};
