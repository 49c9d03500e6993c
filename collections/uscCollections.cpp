/*
 * Shows the current section's collections as HTML inside an HtmlView and turns the page's links
 * into actions. PopulateCollections builds the markup from App().Collections, loads the page file
 * only when it changes, and writes the section heading and body into it. When the page reports it
 * has loaded, the user is asked to add a first collection if none exist yet. Link clicks go to
 * HandleLink, which opens the collection window (one at a time) or removes or opens a collection.
 * When the window closes with changes, the list is rebuilt and the other views are told.
 */
#include "collections/uscCollections.h"

#include <QDir>
#include <QImageReader>
#include <QVBoxLayout>

#include "collections/CCollection.h"
#include "collections/CCollections.h"
#include "collections/CollectionsPage.h"
#include "collections/frmCollection.h"
#include "collections/modCollections.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"
#include "widgets/HtmlView.h"

namespace {
const char kModule[] = "uscCollections";
}

uscCollections::uscCollections(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("uscCollections"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    brwWebBrowser_ = new HtmlView(this);
    brwWebBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
    layout->addWidget(brwWebBrowser_);
    // Every navigation the page asks for is handled here, and each finished page load triggers
    // OnPageReady.
    connect(brwWebBrowser_, &HtmlView::NavigationRequested, this, &uscCollections::HandleLink);
    connect(brwWebBrowser_, &HtmlView::PageReady, this, &uscCollections::OnPageReady);
}

QSize uscCollections::SetCorrectPictureRatio(const QString& path) {
    // QImageReader reads only the image header for the size. An unreadable file gives an invalid
    // size and hence an empty QSize.
    const QSize size = QImageReader(path).size();
    return size.isValid() ? ::SetCorrectPictureRatio(size) : QSize();
}

void uscCollections::ShowSection(int section) {
    Guarded(kModule, "ShowSection", [this, section] {
        // This must be set before GetCollections, which loads the collections of
        // CurrentCollectionType.
        App().CurrentCollectionType = section;
        GetCollections();
        PopulateCollections(section);
    });
}

void uscCollections::PopulateCollections(int section) {
    Guarded(kModule, "PopulateCollections", [this, section] {
        // Kept for WriteHtml, which takes the heading words from the section last populated.
        section_ = section;
        Q_EMIT TitleChanged(SectionTitle(section));
        // The list is loaded here only when there is none, so a list the main window has just
        // rebuilt is used as it stands.
        if (!App().Collections) {
            GetCollections();
        }
        html_ = BuildCollectionsHtml(
            *App().Collections, section, SystemColor(false, 4),
            [](const QString& path) { return QImageReader(path).size(); },
            CollectionsPageHost{ownWindow_, showCloseOption_});
        EnsurePage();
        WriteHtml();
    });
}

void uscCollections::EnsurePage() {
    const QString folder = App().ScreenWidthClass >= 1024 ? QStringLiteral("openweb1024")
                                                          : QStringLiteral("openweb800");
    const QString file =
        QDir(App().HomeFolder).filePath(folder + QStringLiteral("/form/ycdefault.htm"));
    // The page is reloaded only when the path changes, which happens on the first call or when the
    // screen width class crosses 1024. Each reload fires OnPageReady again.
    if (file != pageFile_) {
        pageFile_ = file;
        brwWebBrowser_->LoadPage(file);
    }
}

void uscCollections::WriteHtml() {
    QString words = WordsForSection(section_).plural.trimmed();
    // " inventories" becomes "Inventories", and " spotting groups" becomes "Spotting groups".
    words[0] = words[0].toUpper();
    // Calls made while the page loads wait for it inside the view.
    brwWebBrowser_->SetInnerText(0, QStringLiteral("sectiontitle"), words);
    brwWebBrowser_->SetInnerHtml(2, QStringLiteral("mainbody"), html_,
                                 [this](bool) { Q_EMIT Populated(); });
}

void uscCollections::OnPageReady(bool ok) {
    if (!ok) {
        ReportError(QString::fromLatin1(kModule), QStringLiteral("Form_Load"),
                    QStringLiteral("The page %1 could not be loaded.").arg(pageFile_));
        return;
    }
    // The welcome question is asked after every successful page load, not only the first one.
    OfferFirstCollection();
}

void uscCollections::OfferFirstCollection() {
    Guarded(kModule, "brwWebBrowser_DocumentComplete", [this] {
        // The layouts collection comes with the database, so "none yet" means
        // none of the user's own.
        Recordset rs =
            App().Db().OpenRecordset(QStringLiteral("SELECT ID FROM Collections WHERE ID <> ?"),
                                     {CCollection::kLayoutsCollectionID});
        // Any collection of the user's own means no welcome question.
        if (!rs.AtEnd()) {
            return;
        }
        // The recordset is closed before the message is shown, so it is not held open while the
        // question waits for the user.
        rs.Close();
        const QString word =
            ownWindow_ ? QStringLiteral("a collection") : QStringLiteral("an inventory");
        const QString answer = MessageService::Instance().ShowMessage(
            QStringLiteral("Welcome to ") + kAppTitle,
            QStringLiteral("To start using ") + kAppTitle + QStringLiteral(" you need to add ") +
                word + QStringLiteral(".\r\n\r\nDo you want to add ") + word +
                QStringLiteral(" now?"),
            QString(), false, false, true, true);
        if (answer == QStringLiteral("OK")) {
            TraceMessage(QString::fromLatin1(kModule), QStringLiteral("OfferFirstCollection"),
                         QStringLiteral("Add a collection"));
            // welcomed is set so that saving from this window emits FirstCollectionAdded.
            OpenCollectionWindow(0, true);
        }
    });
}

void uscCollections::HandleLink(const QUrl& url) {
    Guarded(kModule, "brwWebBrowser_BeforeNavigate2", [this, &url] {
        const QString link = url.toString();
        const int hash = link.indexOf(QLatin1Char('#'));
        if (hash >= 0) {
            // A fragment such as "#edt000012" splits into the verb "edt" and the six characters
            // after it, which give 12. Characters that are not a number give 0, which "add"
            // ignores anyway.
            const QString command = link.mid(hash + 1);
            const QString verb = command.left(3);
            const qint32 id = command.mid(3, 6).toInt();
            if (verb == QStringLiteral("add")) {
                TraceMessage(QString::fromLatin1(kModule), QStringLiteral("HandleLink"),
                             QStringLiteral("Add a collection"));
                OpenCollectionWindow(0);
            } else if (verb == QStringLiteral("edt")) {
                OpenCollectionWindow(id);
            } else if (verb == QStringLiteral("rem")) {
                if (RemoveCollection(id)) {
                    PopulateCollections(App().CurrentCollectionType);
                }
            }
            return;
        }
        // Without ownWindow_, links ending in "close" or "help" are not handled here and fall
        // through to the collection-link check.
        if (ownWindow_ && link.endsWith(QStringLiteral("close"))) {
            Q_EMIT CloseRequested();
            return;
        }
        if (ownWindow_ && link.endsWith(QStringLiteral("help"))) {
            Q_EMIT HelpRequested();
            return;
        }
        // A link ending in, say, "C000042" opens collection 42. If the rest does not convert to a
        // number, the click does nothing.
        const QString tail = link.right(7);
        if (tail.startsWith(QLatin1Char('C'))) {
            bool ok = false;
            const qint32 id = tail.mid(1).toInt(&ok);
            if (ok) {
                OpenFromLink(id);
            }
        }
    });
}

void uscCollections::OpenFromLink(qint32 id) {
    AppState& app = App();
    // IsLoading brackets the whole open and is reset after the guarded block.
    app.IsLoading = true;
    Guarded(kModule, "OpenCollection", [this, id, &app] {
        collectionId_ = id;
        app.NoCollectionChosen = false;
        CCollection collection;
        collection.Load(id);
        // The section follows the opened collection's own type, so the title and captions match
        // it.
        app.CurrentCollectionType = collection.CollectionType();
        OpenCollection(id);
        // This comes after OpenCollection, which has already emitted AppEvents::CollectionChosen.
        Q_EMIT CollectionOpened(id);
    });
    app.IsLoading = false;
}

void uscCollections::OpenCollectionWindow(qint32 editId, bool welcomed) {
    // Only one collection window can be open at a time. QPointer becomes null once the window is
    // deleted on close, which re-enables opening.
    if (collectionWindow_) {
        collectionWindow_->raise();
        return;
    }
    auto* window = new frmCollection(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // editId 0 leaves the window without a collection, which means adding a new one.
    if (editId != 0) {
        auto collection = std::make_unique<CCollection>();
        collection->Load(editId);
        window->SetCollection(std::move(collection));
    }
    connect(window, &QDialog::finished, this, [this, window, welcomed] {
        if (window->ChangesMade()) {
            Repopulate();
            if (welcomed) {
                Q_EMIT FirstCollectionAdded();
            }
        }
    });
    collectionWindow_ = window;
    // open() shows the window modally but returns at once. The result arrives through finished.
    window->open();
}

void uscCollections::Repopulate() {
    Guarded(kModule, "Repopulate", [this] {
        GetCollections();
        PopulateCollections(App().CurrentCollectionType);
        Q_EMIT AppEvents::Instance().CollectionsChanged();
    });
}
