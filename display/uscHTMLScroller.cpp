/*
 * Turns the item list's current page into one generated page shown in an HtmlView, one block per
 * item with a thumbnail. ClearHTML starts the page from stored settings, collection name, item
 * count and value; AddItem adds entries; FinishHTML or ShowHTML has WritePage build the whole page
 * and put it into the view's "mainbody" element. Clicks come back through HandleNavigation, which
 * Navigate turns into a red border on the chosen block and an ItemClicked signal. selected_ holds
 * the six-digit id of the bordered block so the previous one can be reset.
 */
#include "display/uscHTMLScroller.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "collections/CCollection.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/modDatabase.h"
#include "display/ThumbnailCache.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "valuations/CollectionValue.h"
#include "widgets/HtmlView.h"

namespace {
const char kModule[] = "uscHTMLScroller";

// "choose" and six digits: the only link a block carries.
QString ChosenId(const QString& target) {
    // Anchored only at the end: "choose000123" and "xchoose000123" both give "000123", while
    // "choose0001234" gives nothing.
    static const QRegularExpression choose(QStringLiteral("choose(\\d{6})$"));
    const QRegularExpressionMatch match = choose.match(target);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString Colour(const QString& stored, const QString& fallback) {
    // A stored value NormalisedColour rejects gives the fallback; an accepted one gets a leading
    // "#".
    const QString colour = ScrollerSettings::NormalisedColour(stored);
    return colour.isEmpty() ? fallback : QStringLiteral("#") + colour;
}
}  // namespace

uscHTMLScroller::uscHTMLScroller(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("uscHTMLScroller"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    brwWebBrowser_ = new HtmlView(this);
    brwWebBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
    layout->addWidget(brwWebBrowser_);
    connect(brwWebBrowser_, &HtmlView::NavigationRequested, this,
            &uscHTMLScroller::HandleNavigation);
}

uscHTMLScroller::~uscHTMLScroller() = default;

QString uscHTMLScroller::TemplateFile() const {
    // Any width class of 1024 or more, 1280 included, uses the 1024 folder; smaller ones use the
    // 800 folder.
    const QString folder = App().ScreenWidthClass >= 1024 ? QStringLiteral("openweb1024")
                                                          : QStringLiteral("openweb800");
    return QDir(App().HomeFolder).filePath(folder + QStringLiteral("/form/htmlscroller.htm"));
}

void uscHTMLScroller::Initialise() {
    Guarded(kModule, "Initialise", [this] {
        // Each call replaces the thumbnail cache with a fresh one.
        thumbnails_ =
            std::make_unique<ThumbnailCache>(ThumbnailCache::DefaultFolder(App().HomeFolder));
        const QString file = TemplateFile();
        TraceMessage(QString::fromLatin1(kModule), QStringLiteral("Initialise"),
                     QStringLiteral("About to load scroller page"));
        // The page file is loaded only when the path differs from the last one, so a repeat call
        // keeps the loaded page.
        if (file != pageFile_) {
            pageFile_ = file;
            brwWebBrowser_->LoadPage(file);
        }
        TraceMessage(QString::fromLatin1(kModule), QStringLiteral("Initialise"),
                     QStringLiteral("About to set the backcolor"));
        // Without an open database there is no stored colour to read, so the background is left as
        // it is.
        if (App().HasDb()) {
            brwWebBrowser_->SetBackgroundColour(
                -1, QStringLiteral("mainbody"),
                Colour(SystemValue(false, QStringLiteral("S_BackColor")).toString(),
                       QStringLiteral("white")));
        }
    });
}

void uscHTMLScroller::ClearHTML() {
    Guarded(kModule, "ClearHTML", [this] {
        AppState& app = App();
        const ScrollerSettings settings = ScrollerSettings::Load();
        const QList<DisplayField> fields = HtmlItemPage::FetchHTMLLinks(app.CurrentCollectionID);
        CCollection collection;
        collection.Load(app.CurrentCollectionID);
        // The count covers the whole list; 0 turns the item menus off and marks that no items are
        // listed.
        const int count = ItemList().Count();
        // A missing filter counts as not filtered.
        const bool filtered = app.CurrentFilter && app.CurrentFilter->FilterActive();
        // Layouts and spotting collections have members and sightings, not values.
        const int type = app.CurrentCollectionType;
        const QString worth = type == 1 || type == 2 || type == 3
                                  ? QString()
                                  : CollectionValue::Of(app.CurrentCollectionID).Text();
        page_.Clear(settings, fields, collection.CollectionName(), count, filtered,
                    app.ScreenWidthClass, worth);
        html_.clear();
        selected_.clear();
        Q_EMIT TitleChanged(HtmlItemPage::WindowTitle(app.CurrentCollectionType,
                                                      collection.CollectionName(), filtered));
        // While a selection is being forced the menus and NoItemsListed keep their state.
        if (!app.IsForcingSelection) {
            Q_EMIT ItemMenusEnabled(count >= 1);
            app.NoItemsListed = count < 1;
        }
    });
}

void uscHTMLScroller::SetSubTitleField(const QString& fieldName) {
    page_.SetSubTitleField(fieldName);
}

void uscHTMLScroller::AddItem(qint32 itemId, const QString& title, const QString& picturePath) {
    Guarded(kModule, "AddItem", [&] { page_.AddItem(itemId, title, picturePath); });
}

QString uscHTMLScroller::BuildImage(qint32 itemId, const QString& picturePath) {
    return Guarded(kModule, "BuildImage", [&] {
        // A path of only spaces counts as no picture; without a cache the thumbnail stays default.
        const bool hasPicture = !picturePath.trimmed().isEmpty();
        PageThumbnail thumb;
        if (hasPicture && thumbnails_) {
            thumb = thumbnails_->For(picturePath, page_.ThumbnailBox());
        }
        return HtmlItemPage::ImageMarkup(itemId, hasPicture, thumb, page_.ThumbnailBox());
    });
}

void uscHTMLScroller::FinishHTML(bool chooseFirst) {
    Guarded(kModule, "FinishHTML", [this, chooseFirst] { WritePage(chooseFirst); });
}

void uscHTMLScroller::ShowHTML() {
    Guarded(kModule, "ShowHTML", [this] { WritePage(false); });
}

void uscHTMLScroller::WritePage(bool chooseFirst) {
    // Created here when Initialise has never run, so the page can still be built with thumbnails.
    if (!thumbnails_) {
        thumbnails_ =
            std::make_unique<ThumbnailCache>(ThumbnailCache::DefaultFolder(App().HomeFolder));
    }
    ThumbnailCache* cache = thumbnails_.get();
    // Built in full before anything is written, so a failure leaves the
    // previous page in place.
    const QString html = page_.Finish(
        [cache](const QString& path, const QSize& box) { return cache->For(path, box); });
    html_ = html;
    if (pageFile_.isEmpty()) {
        // A page written before Initialise loads the template first.
        Initialise();
    }
    // The background comes from the settings read by ClearHTML, white when they hold no usable
    // colour.
    brwWebBrowser_->SetBackgroundColour(
        -1, QStringLiteral("mainbody"),
        Colour(page_.Settings().BackColor, QStringLiteral("white")));
    brwWebBrowser_->SetInnerHtml(-1, QStringLiteral("mainbody"), html_,
                                 [this](bool) { Q_EMIT PageShown(); });
    // Selecting the first item runs without scrolling, and only when the page has items.
    if (chooseFirst && page_.ItemCount() > 0) {
        ForceChooseItem(page_.FirstItem(), true);
    }
}

void uscHTMLScroller::ShowPage(const ItemPageContent& content, bool chooseFirst) {
    // Must come first: it resets the page and selection that AddItem and FinishHTML build on.
    ClearHTML();
    // Clearing reads the stored sub-title field; the list's copy wins.
    SetSubTitleField(content.SubTitleField);
    for (const ItemEntry& entry : content.Entries) {
        AddItem(entry.ID, entry.Caption, entry.PicturePath);
    }
    FinishHTML(chooseFirst);
}

void uscHTMLScroller::ForceChooseItem(qint32 itemId, bool noScroll) {
    Guarded(kModule, "ForceChooseItem", [this, itemId, noScroll] {
        AppState& app = App();
        // Restored afterwards: a selection forced outside a page fill must
        // not leave the item form deaf to the user.
        const bool wasForcing = app.IsForcingSelection;
        app.IsForcingSelection = true;
        const QString id6 = HtmlItemPage::Id6(itemId);
        // Goes through the same path as a click, so the save question is asked and ItemClicked is
        // sent.
        Navigate(QStringLiteral("choose") + id6);
        if (!noScroll) {
            // Scrolls to the block's "R"-prefixed element; the id is quoted through JsString.
            brwWebBrowser_->RunScript(
                QStringLiteral("(function(){var e=document.getElementById(%1);"
                               "if(e){e.scrollIntoView();}})()")
                    .arg(HtmlView::JsString(QStringLiteral("R") + id6)));
        }
        app.IsForcingSelection = wasForcing;
    });
}

void uscHTMLScroller::HandleNavigation(const QUrl& url) {
    Guarded(kModule, "HandleNavigation", [this, &url] {
        // Only the last path segment matters, so a link of any folder naming a choose target
        // selects.
        const QString target = QFileInfo(url.path()).fileName();
        if (!ChosenId(target).isEmpty()) {
            Navigate(target);
            return;
        }
        // Fragments starting with "R" name a block's anchor; the view scrolls to it by script.
        if (url.hasFragment() && url.fragment().startsWith(u'R')) {
            brwWebBrowser_->RunScript(
                QStringLiteral("(function(){var e=document.getElementById(%1);"
                               "if(e){e.scrollIntoView();}})()")
                    .arg(HtmlView::JsString(url.fragment())));
        }
        // Everything else, the placeholder picture included, does nothing.
    });
}

void uscHTMLScroller::Navigate(const QString& target) {
    const QString id6 = ChosenId(target);
    if (id6.isEmpty()) {
        return;
    }
    // Without a save question set the selection always proceeds; only "Cancel" stops it before any
    // border changes.
    if (saveQuestion_ && saveQuestion_() == QStringLiteral("Cancel")) {
        return;
    }
    // The previous block returns to the settings' border colour, black when none is usable.
    if (!selected_.isEmpty()) {
        SetBlockBorder(selected_, Colour(page_.Settings().BorderColor, QStringLiteral("black")));
    }
    selected_ = id6;
    SetBlockBorder(selected_, QStringLiteral("red"));
    // The id converts as a number, so "000123" is sent as 123.
    Q_EMIT ItemClicked(id6.toInt());
}

void uscHTMLScroller::SetBlockBorder(const QString& id6, const QString& colour) {
    brwWebBrowser_->RunScript(
        QStringLiteral("(function(){var e=document.getElementById(%1);"
                       "if(e){e.style.borderColor=%2;e.style.borderWidth='2px';}})()")
            .arg(HtmlView::JsString(QStringLiteral("T") + id6), HtmlView::JsString(colour)));
}

qint32 uscHTMLScroller::SelectedItem() const {
    // Empty means no selection and gives 0.
    return selected_.isEmpty() ? 0 : selected_.toInt();
}

void uscHTMLScroller::ForceResize() {
    brwWebBrowser_->resize(size());
}

void uscHTMLScroller::UpdateColors() {
    Guarded(kModule, "UpdateColors", [this] {
        brwWebBrowser_->SetBackgroundColour(-1, QStringLiteral("mainbody"),
                                            Colour(SystemColor(false, 5), QStringLiteral("white")));
    });
}
