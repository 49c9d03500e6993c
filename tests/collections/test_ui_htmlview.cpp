/*
 * Checks HtmlView against a two-frame page written into a temporary folder. The tests cover
 * element writes and reads addressed by frame index and element id, including calls queued before
 * the page is ready. They also cover link clicks that are reported through NavigationRequested
 * without leaving the page, and click, key and blur handlers that report back through signals.
 * Asynchronous results arrive in callbacks or signals, so each check waits with WaitUntil or a
 * spy.
 */
#include <QtTest>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "PageScript.h"
#include "widgets/HtmlView.h"

namespace {
// QVERIFY returns from this void helper on failure, so a file that cannot be opened is never
// written.
void Write(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Lets tests pass the view by reference to the pointer-taking Eval.
QVariant Eval(HtmlView& view, const QString& script) {
    return Eval(&view, script);
}

}  // namespace

class TestHtmlView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void elementsAcrossFrames();
    void linksAreReportedNotFollowed();
    void eventsComeBack();

private:
    QTemporaryDir dir_;
    QString page_;
};

void TestHtmlView::initTestCase() {
    // The frameset holds frame 0, a.htm, and frame 1, b.htm. b.htm has the input, target div and
    // links the tests use.
    page_ = dir_.filePath("frames.htm");
    Write(page_,
          "<html><head><title>Top</title></head><frameset rows='30,*'>"
          "<frame src='a.htm'><frame src='b.htm'></frameset></html>");
    Write(dir_.filePath("a.htm"), "<html><body><div id='x'>first</div></body></html>");
    Write(dir_.filePath("b.htm"),
          "<html><head><title>Second</title></head><body><input id='txtA' value='v1'>"
          "<div id='target'></div><a id='cmd' href='#edt000042'>edit</a>"
          "<a id='away' href='C000042'>open</a></body></html>");
}

void TestHtmlView::elementsAcrossFrames() {
    HtmlView view;
    QSignalSpy ready(&view, &HtmlView::PageReady);
    view.LoadPage(page_);
    // Queued before the page is ready; runs when it is.
    bool found = false;
    bool called = false;
    // The text mixes quotes and U+2028, characters that would end or break a JavaScript string
    // literal if passed through unescaped. The later read checks they arrive unchanged.
    view.SetInnerHtml(1, "target", "<b id='made'>it's \"quoted\" \u2028</b>", [&](bool f) {
        found = f;
        called = true;
    });
    // The view reports busy while the load and the queued write are still pending.
    QVERIFY(view.IsBusy());
    QVERIFY(WaitUntil([&] { return called; }, 30000));
    QVERIFY(found);
    // PageReady fires once for the whole frameset, with true as its argument.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().first().toBool(), true);
    QCOMPARE(Eval(view, "window.frames[1].document.getElementById('made').textContent").toString(),
             QString("it's \"quoted\" \u2028"));

    QVariant value;
    bool read = false;
    view.ReadProperty(1, "txtA", "value", [&](const QVariant& v) {
        value = v;
        read = true;
    });
    QVERIFY(WaitUntil([&] { return read; }));
    QCOMPARE(value.toString(), QString("v1"));
    QVariant title;
    read = false;
    view.ReadDocumentTitle(1, [&](const QVariant& v) {
        title = v;
        read = true;
    });
    QVERIFY(WaitUntil([&] { return read; }));
    QCOMPARE(title.toString(), QString("Second"));

    called = false;
    // An id absent from frame 0 reports false through the callback rather than failing silently.
    view.SetInnerText(0, "missing", "x", [&](bool f) {
        found = f;
        called = true;
    });
    QVERIFY(WaitUntil([&] { return called; }));
    QVERIFY(!found);
}

void TestHtmlView::linksAreReportedNotFollowed() {
    HtmlView view;
    QSignalSpy ready(&view, &HtmlView::PageReady);
    QSignalSpy links(&view, &HtmlView::NavigationRequested);
    view.LoadPage(page_);
    QVERIFY(ready.wait(30000));
    QVERIFY(links.isEmpty());  // the page's own frames are not links
    Eval(view, "window.frames[1].document.getElementById('cmd').click()");
    QVERIFY(WaitUntil([&] { return links.count() == 1; }, 20000));
    // A fragment link is reported with its fragment intact and no query added.
    const QUrl command = links.takeFirst().first().toUrl();
    QCOMPARE(command.fragment(), QString("edt000042"));
    QVERIFY(command.query().isEmpty());
    Eval(view, "window.frames[1].document.getElementById('away').click()");
    // takeFirst emptied the spy, so a count of one again means the second link was reported.
    QVERIFY(WaitUntil([&] { return links.count() == 1; }, 20000));
    QVERIFY(links.first().first().toUrl().toString().endsWith("/C000042"));
    // Still the same page.
    QCOMPARE(Eval(view, "window.frames[1].document.getElementById('txtA').value").toString(),
             QString("v1"));
}

void TestHtmlView::eventsComeBack() {
    HtmlView view;
    // Shown and activated so the input can really take and lose focus for the blur event.
    view.resize(400, 300);
    view.show();
    view.activateWindow();
    QSignalSpy ready(&view, &HtmlView::PageReady);
    view.LoadPage(page_);
    QVERIFY(ready.wait(30000));
    QSignalSpy clicks(&view, &HtmlView::ElementClicked);
    QSignalSpy keys(&view, &HtmlView::ElementKeyPressed);
    QSignalSpy blurs(&view, &HtmlView::ElementBlurred);
    bool attached = false;
    view.AttachHandlers(1, "txtA", HtmlView::Click | HtmlView::Key | HtmlView::Blur,
                        [&](bool f) { attached = f; });
    view.AttachHandlers(1, "txtA", HtmlView::Click);  // never twice
    QVERIFY(WaitUntil([&] { return attached; }));
    Eval(view,
         "(function(){var e=window.frames[1].document.getElementById('txtA');e.click();"
         "e.dispatchEvent(new KeyboardEvent('keydown',{keyCode:13}));e.focus();e.blur();})()");
    // Each kind of event arrives once.
    QVERIFY(WaitUntil([&] { return clicks.count() == 1; }, 20000));
    QVERIFY(WaitUntil([&] { return keys.count() == 1; }, 20000));
    QVERIFY(WaitUntil([&] { return blurs.count() == 1; }, 20000));
    // Click signals carry the frame index and then the element id. Key signals carry the key code
    // as their third argument.
    QCOMPARE(clicks.first().at(0).toInt(), 1);
    QCOMPARE(clicks.first().at(1).toString(), QString("txtA"));
    QCOMPARE(keys.first().at(2).toInt(), 13);
}

QTEST_MAIN(TestHtmlView)
#include "test_ui_htmlview.moc"
