#include <QtTest>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "../itemform/ItemFormFixture.h"
#include "DisplayFixture.h"
#include "PageScript.h"
#include "TestHome.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/HomeFolder.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "media/PhotoAlbum.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "widgets/HtmlView.h"

// Pictures whose file names would break out of the page's markup, and the
// policy every page of ours carries against what markup brings with it.
namespace {
// Ends a single-quoted src early on a page that splices the path in: the
// broken address fails to load and the handler would run.
const QString kHostile = "x'onerror='document.title=1'y.png";

QString WritePicture(const QTemporaryDir& dir, const QString& name) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor("#6b8fb3"));
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// A script over every picture of a frame's document: "natural width,title" per
// picture, once all of them have finished loading; empty before.
QString Pictures(HtmlView* view, int frame) {
    return Eval(view,
                QString("(function(){var d=window.frames[%1].document;var l=d.images;"
                        "for(var i=0;i<l.length;i++){if(!l[i].complete)return '';}"
                        "return Array.from(l).map(function(i){return i.naturalWidth+','+"
                        "(i.hasAttribute('onerror')?'handler':'');}).join(' ')+' | '+d.title;})()")
                    .arg(frame))
        .toString();
}

// Tries, in every document of the view, an inline handler, a script from a
// file beside the pages, the channel library from the program's resources and
// a script from another host. Each document reports "inline,file,qrc,foreign".
const char kProbe[] = R"JS(
(function () {
  var docs = [document];
  for (var i = 0; i < window.frames.length; i++) { docs.push(window.frames[i].document); }
  window.__probes = docs.map(function (d) {
    var r = { inline: 'no', file: '', qrc: '', foreign: '', blocked: [] };
    d.addEventListener('securitypolicyviolation', function (e) { r.blocked.push(e.effectiveDirective); });
    d.defaultView.__inlineRan = function () { r.inline = 'ran'; };
    var img = d.createElement('img');
    img.setAttribute('onerror', '__inlineRan()');
    img.src = 'no-such-picture.gif';
    function load(src, key) {
      var s = d.createElement('script');
      s.addEventListener('load', function () { r[key] = 'loaded'; });
      s.addEventListener('error', function () { r[key] = 'refused'; });
      s.src = src;
      (d.head || d.documentElement).appendChild(s);
    }
    load('probe.js', 'file');
    load('qrc:///qtwebchannel/qwebchannel.js', 'qrc');
    load('http://127.0.0.1:9/foreign.js', 'foreign');
    return r;
  });
  return docs.length;
})()
)JS";

// Once every script of the probe has loaded or been refused and both
// refusals were reported (or the time is up).
QStringList ProbeResults(HtmlView* view) {
    const QString read =
        "(window.__probes||[]).map(function(r){return [r.inline,r.file,r.qrc,r.foreign,"
        "r.blocked.slice().sort().join('+')].join(',');})";
    WaitUntil(
        [&] {
            return Eval(view,
                        "(window.__probes||[]).every(function(r){return r.file&&r.qrc&&"
                        "r.foreign&&r.blocked.length>=2;})")
                .toBool();
        },
        10000);
    return Eval(view, read).toStringList();
}

void WriteProbeScript() {
    for (const char* folder : {"openweb1024/form", "openweb800/form"}) {
        QFile file(QDir(App().HomeFolder).filePath(QString(folder) + "/probe.js"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("window.__probeScriptRan = true;\n");
    }
}
}  // namespace

class TestPageSafety : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void collectionsPageThumbnail();
    void itemFormPictures();
    void everyPageRefusesInlineAndForeignScripts();
};

void TestPageSafety::collectionsPageThumbnail() {
    TestHome home;
    QTemporaryDir pictures;
    const QString path = WritePicture(pictures, kHostile);
    QVERIFY(!path.isEmpty());
    App().Db().Execute(
        "INSERT INTO Collections (ID, CollectionName, CollectionType, DateAdded, ThumbPath) "
        "VALUES (7, 'Quotes', 4, '20240302', ?)",
        {path});
    App().ScreenWidthClass = 1024;
    HomeFolder::LayResources(home.Path());
    uscCollections view;
    view.resize(900, 700);
    view.show();
    QSignalSpy populated(&view, &uscCollections::Populated);
    view.ShowSection(0);
    QVERIFY(populated.wait(20000));
    QString shown;
    QVERIFY(WaitUntil([&] { return !(shown = Pictures(view.Browser(), 2)).isEmpty(); }));
    // The picture shows, and nothing of its name became a handler.
    QCOMPARE(shown, QString("40, | "));
}

void TestPageSafety::itemFormPictures() {
    TestHome home;
    UseCollection();
    QTemporaryDir pictures;
    const qint32 item = NewItem("Loco");
    for (const QString& name : {kHostile, QString("a#b.png"), QString("c?d.png")}) {
        QVERIFY(PhotoAlbum::Add(item, name, {}, {}, WritePicture(pictures, name)) > 0);
    }
    App().ScreenWidthClass = 1024;
    HomeFolder::LayResources(home.Path());
    uscItemForm form;
    form.resize(900, 700);
    form.show();
    form.Initialise();
    QVERIFY(form.LoadItem(item));
    QString shown;
    QVERIFY(WaitUntil([&] {
        shown = Pictures(form.ItemWB(), 1);
        return shown.count(',') == 3;
    }));
    // All three show, in title order, and the page keeps its own title.
    QCOMPARE(shown, QString("40, 40, 40, | VARNHOLTLEDGERSPRO"));
}

void TestPageSafety::everyPageRefusesInlineAndForeignScripts() {
    TestHome home;
    App().ScreenWidthClass = 1024;
    App().CurrentFilter = std::make_unique<CFilter>();
    HomeFolder::LayResources(home.Path());
    WriteProbeScript();
    const qint32 item =
        display_fixture::AddItem(display_fixture::AddCollection("Engines", 5), "Loco");

    uscCollections collections;
    QSignalSpy populated(&collections, &uscCollections::Populated);
    collections.ShowSection(0);
    QVERIFY(populated.wait(20000));
    uscItemForm form;
    form.Initialise();
    QVERIFY(form.LoadItem(item));
    uscHTMLScroller scroller;
    scroller.Initialise();
    QSignalSpy shown(&scroller, &uscHTMLScroller::PageShown);
    ItemList().OrganiseItems(false);
    scroller.ShowPage(ItemList().FetchChattels(1, ItemList().Count()), false);
    QVERIFY(shown.wait(20000));

    const struct {
        const char* page;
        HtmlView* view;
        int documents;
    } views[] = {{"collections page", collections.Browser(), 4},
                 {"item form", form.ItemWB(), 3},
                 {"item page", scroller.Browser(), 1}};
    for (const auto& v : views) {
        QCOMPARE(Eval(v.view, kProbe).toInt(), v.documents);
        const QStringList results = ProbeResults(v.view);
        QCOMPARE(results.size(), v.documents);
        for (const QString& result : results) {
            // No inline handler runs (and the refusal is the policy's); our
            // own file and resource scripts load; another host's does not.
            QVERIFY2(result == "no,loaded,loaded,refused,script-src-attr+script-src-elem",
                     qPrintable(QString("%1: %2").arg(v.page, result)));
        }
    }
}

QTEST_MAIN(TestPageSafety)
#include "test_ui_page_safety.moc"
