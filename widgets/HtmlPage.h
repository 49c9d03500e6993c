#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A page that never follows a link by itself: every navigation the program
// did not start is reported through NavigationRequested and cancelled, so the
// program decides what a link means. The frames of a page being loaded are
// let through.
class HtmlPage : public QWebEnginePage {
    Q_OBJECT
public:
    // The query that marks a "#command" link turned into a navigation.
    static inline const QString kCommandQuery = QStringLiteral("gm-command");

    explicit HtmlPage(QObject* parent = nullptr);

    // The next main-frame navigation to this address is the program's own.
    void AllowLoad(const QUrl& url);
    bool IsLoading() const { return loading_; }

Q_SIGNALS:
    // url as the link gave it; a "#command" link arrives as the frame's
    // address with the command as its fragment.
    void NavigationRequested(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;

private:
    QUrl allowed_;
    bool loading_ = false;
};
