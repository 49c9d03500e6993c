/*
 * Hosts an HtmlPage and bridges it to the program. Two injected scripts do this work: one turns
 * bare-fragment link clicks into navigations the page can refuse, and one opens a web channel
 * through which page handlers call the CHTMLEvent relay. The view counts as ready only when the
 * load has finished and the relay has sent Ready, or when the load has failed. Until then every
 * script request waits in pending_, and Finish runs the queue in order. Element helpers build
 * small scripts that find a document by frame index through window.__gm.doc and an element by id,
 * quoting text with JsString.
 */
#include "widgets/HtmlView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "widgets/CHTMLEvent.h"
#include "widgets/HtmlPage.h"

namespace {
// Bare-fragment links would only scroll their own document, which the page
// never reports; they are sent as navigations the page can see and refuse.
const char kCommandLinks[] = R"JS(
(function () {
  document.addEventListener('click', function (e) {
    var a = e.target && e.target.closest ? e.target.closest('a[href]') : null;
    if (!a) { return; }
    var href = a.getAttribute('href');
    if (!href || href.charAt(0) !== '#' || href.length < 2) { return; }
    e.preventDefault();
    var base = location.href.split('#')[0].split('?')[0];
    location.href = base + '?gm-command#' + href.substring(1);
  }, true);
})();
)JS";

// The page's side of the relay; calls made before the channel is open wait.
const char kChannelSetup[] = R"JS(
(function () {
  if (window.__gm) { return; }
  var gm = { relay: null, queue: [] };
  gm.call = function (name, args) {
    if (gm.relay) { gm.relay[name].apply(gm.relay, args); } else { gm.queue.push([name, args]); }
  };
  gm.doc = function (frame) {
    if (frame < 0) { return document; }
    var w = window.frames[frame];
    try { return w ? w.document : null; } catch (e) { return null; }
  };
  window.__gm = gm;
  new QWebChannel(qt.webChannelTransport, function (channel) {
    gm.relay = channel.objects.relay;
    gm.queue.forEach(function (q) { gm.relay[q[0]].apply(gm.relay, q[1]); });
    gm.queue = [];
    gm.relay.Ready();
  });
})();
)JS";

// Injected into the main JavaScript world, so globals such as window.__gm are shared with the page
// and with scripts sent through runJavaScript.
QWebEngineScript Script(const QString& name, const QString& source,
                        QWebEngineScript::InjectionPoint point, bool subFrames) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(point);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(subFrames);
    return script;
}

// If this resource cannot be read, QWebChannel stays undefined in the page and the relay never
// sends Ready. A successful load then never becomes ready.
QString ChannelLibrary() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}  // namespace

HtmlView::HtmlView(QWidget* parent) : QWebEngineView(parent) {
    page_ = new HtmlPage(this);
    setPage(page_);
    relay_ = new CHTMLEvent(this);
    channel_ = new QWebChannel(this);
    channel_->registerObject(QStringLiteral("relay"), relay_);
    page_->setWebChannel(channel_);
    setContextMenuPolicy(Qt::NoContextMenu);

    QWebEngineScriptCollection& scripts = page_->scripts();
    // The channel script runs once, at DocumentReady, in the top document only; frames are reached
    // from there through window.frames. The link script runs at document creation in every frame,
    // so clicks inside frames are caught as well.
    scripts.insert(Script(QStringLiteral("gm-channel"),
                          ChannelLibrary() + QString::fromLatin1(kChannelSetup),
                          QWebEngineScript::DocumentReady, false));
    scripts.insert(Script(QStringLiteral("gm-command-links"), QString::fromLatin1(kCommandLinks),
                          QWebEngineScript::DocumentCreation, true));

    connect(page_, &HtmlPage::NavigationRequested, this, &HtmlView::NavigationRequested);
    connect(page_, &QWebEnginePage::loadFinished, this, &HtmlView::OnLoadFinished);
    connect(relay_, &CHTMLEvent::ChannelReady, this, &HtmlView::OnChannelReady);
    connect(relay_, &CHTMLEvent::Clicked, this, &HtmlView::ElementClicked);
    connect(relay_, &CHTMLEvent::KeyPressed, this, &HtmlView::ElementKeyPressed);
    connect(relay_, &CHTMLEvent::Blurred, this, &HtmlView::ElementBlurred);
}

// Resetting the flags makes later calls wait for the new page. AllowLoad must come before load so
// that the page accepts this navigation.
void HtmlView::LoadPage(const QString& filePath) {
    ready_ = false;
    loadDone_ = false;
    channelReady_ = false;
    pageUrl_ = QUrl::fromLocalFile(filePath);
    page_->AllowLoad(pageUrl_);
    page_->load(pageUrl_);
}

// Only the first loadFinished after LoadPage counts. A failed load finishes at once because no
// Ready will follow; a successful load also waits for OnChannelReady unless that signal came
// first.
void HtmlView::OnLoadFinished(bool ok) {
    if (ready_ || loadDone_) {
        return;
    }
    loadDone_ = true;
    loadedOk_ = ok;
    if (!ok || channelReady_) {
        Finish(ok);
    }
}

// Load and channel can complete in either order; whichever comes second calls Finish.
void HtmlView::OnChannelReady() {
    channelReady_ = true;
    if (loadDone_ && !ready_) {
        Finish(loadedOk_);
    }
}

void HtmlView::Finish(bool ok) {
    ready_ = true;
    Q_EMIT PageReady(ok);
    // The queue is moved out before it runs. An action that calls LoadPage then queues its work
    // into the fresh pending_ for the next page, not into the list being run.
    const QList<std::function<void()>> actions = std::move(pending_);
    pending_.clear();
    for (const auto& action : actions) {
        action();
    }
}

void HtmlView::WhenReady(std::function<void()> action) {
    if (ready_) {
        action();
    } else {
        pending_.append(std::move(action));
    }
}

// For example, the text a"b becomes the JSON ["a\"b"], which yields the literal "a\"b" with its
// quotes.
QString HtmlView::JsString(const QString& text) {
    // A one-element JSON array is a valid script literal; strip the brackets.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // Line and paragraph separators end a script line in older engines.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

// Without a result callback the script runs with no reply.
void HtmlView::RunScript(const QString& script, Result result) {
    WhenReady([this, script, result] {
        if (result) {
            page_->runJavaScript(script, [result](const QVariant& v) { result(v); });
        } else {
            page_->runJavaScript(script);
        }
    });
}

// done receives false when __gm, the document or the element is missing, and true after body has
// run. A frame whose document cannot be read gives null through the try in __gm.doc, so it also
// reports false.
void HtmlView::ElementScript(int frame, const QString& id, const QString& body, Done done) {
    const QString script =
        QStringLiteral(
            "(function(){var d=window.__gm?window.__gm.doc(%1):null;if(!d)return false;"
            "var e=d.getElementById(%2);if(!e)return false;%3;return true;})()")
            .arg(frame)
            .arg(JsString(id), body);
    RunScript(script, [done](const QVariant& v) {
        if (done) {
            done(v.toBool());
        }
    });
}

void HtmlView::SetInnerHtml(int frame, const QString& id, const QString& html, Done done) {
    ElementScript(frame, id, QStringLiteral("e.innerHTML=") + JsString(html), std::move(done));
}

void HtmlView::SetInnerText(int frame, const QString& id, const QString& text, Done done) {
    ElementScript(frame, id, QStringLiteral("e.innerText=") + JsString(text), std::move(done));
}

void HtmlView::SetBackgroundColour(int frame, const QString& id, const QString& colour, Done done) {
    ElementScript(frame, id, QStringLiteral("e.style.backgroundColor=") + JsString(colour),
                  std::move(done));
}

// Uses CSS visibility, so a hidden element keeps its space in the layout.
void HtmlView::SetVisible(int frame, const QString& id, bool visible, Done done) {
    ElementScript(frame, id,
                  QStringLiteral("e.style.visibility=") +
                      (visible ? QStringLiteral("'visible'") : QStringLiteral("'hidden'")),
                  std::move(done));
}

void HtmlView::SetChecked(int frame, const QString& id, bool checked, Done done) {
    ElementScript(
        frame, id,
        QStringLiteral("e.checked=") + (checked ? QStringLiteral("true") : QStringLiteral("false")),
        std::move(done));
}

void HtmlView::SetBorderStyle(int frame, const QString& id, const QString& style, Done done) {
    ElementScript(frame, id, QStringLiteral("e.style.borderStyle=") + JsString(style),
                  std::move(done));
}

// The property is read by name as a JavaScript property, so names such as innerText work. A
// missing document or element returns undefined, which reaches the callback as an invalid
// QVariant.
void HtmlView::ReadProperty(int frame, const QString& id, const QString& property, Result result) {
    RunScript(QStringLiteral("(function(){var d=window.__gm?window.__gm.doc(%1):null;"
                             "var e=d?d.getElementById(%2):null;return e?e[%3]:undefined;})()")
                  .arg(frame)
                  .arg(JsString(id), JsString(property)),
              std::move(result));
}

void HtmlView::ReadDocumentTitle(int frame, Result result) {
    RunScript(QStringLiteral("(function(){var d=window.__gm?window.__gm.doc(%1):null;"
                             "return d?d.title:undefined;})()")
                  .arg(frame),
              std::move(result));
}

// events is a mask of Event values; for example, Click|Blur = 5 adds the click and blur listeners.
// The element's __gmOn bits record what is already attached. Each listener sends the frame and id,
// plus the key code for keys, to the relay's Click, Key or Blur method through window.__gm.call,
// which queues the call while the channel is closed.
void HtmlView::AttachHandlers(int frame, const QString& id, int events, Done done) {
    // Each kind of handler is attached once, however often this is called.
    const QString body =
        QStringLiteral(
            "var f=%1,i=%2,k=%3;e.__gmOn=e.__gmOn||0;"
            "if((k&1)&&!(e.__gmOn&1))e.addEventListener('click',function(){window.__gm.call("
            "'Click',[f,i]);});"
            "if((k&2)&&!(e.__gmOn&2))e.addEventListener('keydown',function(ev){window.__gm.call("
            "'Key',[f,i,ev.keyCode]);});"
            "if((k&4)&&!(e.__gmOn&4))e.addEventListener('blur',function(){window.__gm.call("
            "'Blur',[f,i]);});"
            "e.__gmOn|=k")
            .arg(frame)
            .arg(JsString(id))
            .arg(events);
    ElementScript(frame, id, body, std::move(done));
}
