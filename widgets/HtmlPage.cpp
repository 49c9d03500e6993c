/*
 * Implements a web page that cancels any navigation the program did not announce. AllowLoad stores
 * the address without its fragment and sets loading_, which loadFinished clears.
 * acceptNavigationRequest lets that one main-frame load through, lets subframes load while
 * loading_ is set, and reports every other request through NavigationRequested.
 */
#include "widgets/HtmlPage.h"

#include <QUrlQuery>
#include <QWebEngineSettings>

#include "core/ErrorHandling.h"

HtmlPage::HtmlPage(QObject* parent) : QWebEnginePage(parent) {
    // Local pages are made of local frames and show local pictures; nothing
    // of theirs may reach out to the network.
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    connect(this, &QWebEnginePage::loadFinished, this, [this] { loading_ = false; });
}

void HtmlPage::AllowLoad(const QUrl& url) {
    allowed_ = url.adjusted(QUrl::RemoveFragment);
    loading_ = true;
}

bool HtmlPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const bool linkClicked = type == NavigationTypeLinkClicked;
    // The stored address is cleared on use, so a later navigation to the same page is reported. A
    // clicked link never counts as the program's own load.
    if (isMainFrame && !allowed_.isEmpty() && url.adjusted(QUrl::RemoveFragment) == allowed_ &&
        !linkClicked) {
        allowed_.clear();
        return true;
    }
    // Subframes of the loading page pass unless they are clicked links or carry the command marker
    // query.
    if (!isMainFrame && loading_ && !linkClicked && url.query() != kCommandQuery) {
        return true;
    }
    QUrl reported = url;
    // The marker query is removed so that the receiver sees the frame's address with the command
    // fragment; for example, page.html?gm-command#add arrives as page.html#add.
    if (url.query() == kCommandQuery) {
        reported.setQuery(QString());
    }
    Q_EMIT NavigationRequested(reported);
    return false;
}

void HtmlPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                        int lineNumber, const QString& sourceId) {
    // Page script errors are ours to know about, not the user's.
    if (level == ErrorMessageLevel) {
        TraceMessage(QStringLiteral("HtmlPage"), QStringLiteral("Script"),
                     QStringLiteral("%1:%2 %3").arg(sourceId).arg(lineNumber).arg(message));
    }
}
