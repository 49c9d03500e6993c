#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWebEngineView>
#include <functional>

class CHTMLEvent;
class HtmlPage;
class QWebChannel;

// The program's browser view: shows a local page file from the home folder
// (frames and pictures included) and lets the program fill and read it.
//
// Everything is asynchronous. LoadPage starts a load; PageReady follows. Calls
// made before the page is ready wait for it and then run in order, so a
// caller may load a page and fill it straight away.
//
// Elements are named by frame and id. frame -1 is the page's own document,
// 0, 1, 2 ... the documents of its frames (window.frames[n]).
//
// Links: the view follows none. Every link the user clicks arrives as
// NavigationRequested and is cancelled; a link whose href is a bare fragment
// ("#add", "#edt000007") arrives as the frame's address with that fragment.
//
// Events: AttachHandlers makes an element report clicks, keys and the loss of
// focus through ElementClicked, ElementKeyPressed and ElementBlurred (the
// page talks back over a web channel to a CHTMLEvent relay).
class HtmlView : public QWebEngineView {
    Q_OBJECT
public:
    enum Event { Click = 1, Key = 2, Blur = 4 };
    using Done = std::function<void(bool found)>;
    using Result = std::function<void(const QVariant& value)>;

    explicit HtmlView(QWidget* parent = nullptr);

    // filePath: a page file on disk.
    void LoadPage(const QString& filePath);
    QUrl PageUrl() const { return pageUrl_; }
    // Loading, or loaded and not yet able to talk back.
    bool IsBusy() const { return !ready_; }
    HtmlPage* Page() const { return page_; }

    void SetInnerHtml(int frame, const QString& id, const QString& html, Done done = {});
    void SetInnerText(int frame, const QString& id, const QString& text, Done done = {});
    // colour: any CSS colour, e.g. "#D8E4D6".
    void SetBackgroundColour(int frame, const QString& id, const QString& colour, Done done = {});
    void SetVisible(int frame, const QString& id, bool visible, Done done = {});
    void SetChecked(int frame, const QString& id, bool checked, Done done = {});
    void SetBorderStyle(int frame, const QString& id, const QString& style, Done done = {});
    // A property of the element ("value", "checked", "innerText" ...); an
    // invalid variant when the element is missing.
    void ReadProperty(int frame, const QString& id, const QString& property, Result result);
    void ReadDocumentTitle(int frame, Result result);
    void AttachHandlers(int frame, const QString& id, int events, Done done = {});
    // Runs a script in the page's own document once the page is ready.
    void RunScript(const QString& script, Result result = {});

    // A JavaScript string literal of text, safe to put into a script.
    static QString JsString(const QString& text);

Q_SIGNALS:
    void PageReady(bool ok);
    void NavigationRequested(const QUrl& url);
    void ElementClicked(int frame, const QString& id);
    void ElementKeyPressed(int frame, const QString& id, int keyCode);
    void ElementBlurred(int frame, const QString& id);

private:
    void WhenReady(std::function<void()> action);
    void OnLoadFinished(bool ok);
    void OnChannelReady();
    void Finish(bool ok);
    void ElementScript(int frame, const QString& id, const QString& body, Done done);

    HtmlPage* page_ = nullptr;
    QWebChannel* channel_ = nullptr;
    CHTMLEvent* relay_ = nullptr;
    QUrl pageUrl_;
    bool ready_ = false;
    bool loadedOk_ = false;
    bool channelReady_ = false;
    bool loadDone_ = false;
    QList<std::function<void()>> pending_;
};
