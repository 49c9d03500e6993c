// Times what the user of a large collection waits for in the main window.
//
//   gaugemark-bench-window           100,000 items (4,000 pages of 25)
//   gaugemark-bench-window --smoke   a small collection and two runs, checking
//                                    only that each journey ends on its page
//
// Each line reads NAME ms=<median> floor_ms=<median> ratio=<ms/floor>:
//   OpenCollection_100k  from the collection's link on the collections page
//                        to its first page of items shown in the browser view
//   ChangeOrder_100k     from choosing another order in the order-by list to
//                        the first page of that order shown
// The floor of each is measured in the same runs: the list's bare query, the
// page's bare query, and writing the very same page text into a browser view
// of the same page file.
//
// Runs headless on the offscreen platform unless told otherwise. Waiting is a
// real event loop until the page's signal arrives: the browser engine starves
// in a loop that sleeps.

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "BareQuery.h"
#include "BenchDatabase.h"
#include "BenchTiming.h"
#include "collections/ItemNavigator.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "ui/frmMain.h"
#include "widgets/HtmlView.h"

namespace {

constexpr int kTimeoutMs = 60000;
bool failed = false;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        failed = true;
    }
}

// Starts the action, handing it the call that ends the wait, and runs the
// event loop until that call (or the time is up); the milliseconds from the
// start of the action.
double TimeUntilDone(const std::function<void(const std::function<void()>& done)>& action) {
    bool finished = false;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    action([&finished, &loop] {
        finished = true;
        loop.quit();
    });
    if (!finished) {
        timeout.start(kTimeoutMs);
        loop.exec();
    }
    Check(finished, "the page arrives in time");
    return static_cast<double>(timer.nsecsElapsed()) / 1.0e6;
}

// As TimeUntilDone, until sender emits signal.
template <class Sender, class Signal>
double TimeUntil(const Sender* sender, Signal signal, const std::function<void()>& action) {
    QMetaObject::Connection connection;
    const double ms = TimeUntilDone([&](const std::function<void()>& done) {
        connection = QObject::connect(sender, signal, sender, [done] { done(); });
        action();
    });
    QObject::disconnect(connection);
    return ms;
}

// Lets what a journey left running (the item form filling in, the engine
// painting) finish before the next one is timed.
void Settle(frmMain& main) {
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        const bool idle = main.ItemForm()->IsIdle() && !main.Scroller()->Browser()->IsBusy();
        if ((idle && timer.elapsed() > 200) || timer.elapsed() > kTimeoutMs) {
            loop.quit();
        }
    });
    check.start();
    loop.exec();
}

// The floor's browser view: the item page's own file, loaded once, into
// which a page text is written as the item page writes its own.
class FloorView {
public:
    FloorView() {
        view_.resize(800, 700);
        view_.show();
        const QString folder = App().ScreenWidthClass >= 1024 ? QStringLiteral("openweb1024")
                                                              : QStringLiteral("openweb800");
        TimeUntil(&view_, &HtmlView::PageReady, [this, &folder] {
            view_.LoadPage(
                QDir(App().HomeFolder).filePath(folder + QStringLiteral("/form/htmlscroller.htm")));
        });
    }

    double Write(const QString& html) {
        return TimeUntilDone([this, &html](const std::function<void()>& done) {
            view_.SetInnerHtml(-1, QStringLiteral("mainbody"), html, [done](bool found) {
                Check(found, "the floor's page has its body");
                done();
            });
        });
    }

private:
    HtmlView view_;
};

// What the window cannot do without: the list's statement for an order and
// the first page's statement, both bare, and the page text shown in a view.
class Floor {
public:
    explicit Floor(FloorView& view) : view_(view) {}

    double Measure(int orderBy, const QString& html) {
        BareQuery list(App().Db().Handle(), CItemList::ListStatement(orderBy, false, QString()));
        BareQuery page(App().Db().Handle(), CItemList::PageStatement());
        QByteArray keys = "[";
        const int last = std::min(ItemList().Count(), ItemList().PageSize());
        for (int p = 1; p <= last; ++p) {
            keys += (p > 1 ? "," : "") + QByteArray::number(ItemList().Item(p).ItemID);
        }
        keys += ']';
        int rows = 0;
        int entries = 0;
        double ms = TimeMs([&] {
            rows = list.Run(
                [](sqlite3_stmt* s) { sqlite3_bind_int64(s, 1, App().CurrentCollectionID); });
        });
        ms += TimeMs([&] {
            entries = page.Run([&keys](sqlite3_stmt* s) {
                sqlite3_bind_text(s, 1, keys.constData(), static_cast<int>(keys.size()),
                                  SQLITE_STATIC);
            });
        });
        Check(rows == ItemList().Count(), "the window lists every row of the bare query");
        Check(entries == last, "the page shows every item of its bare query");
        return ms + view_.Write(html);
    }

private:
    FloorView& view_;
};

struct Result {
    std::vector<double> ours, floor;
};

void Print(const char* name, const Result& r) {
    const double ms = Median(r.ours);
    const double floorMs = Median(r.floor);
    std::printf("%s ms=%.1f floor_ms=%.1f ratio=%.2f\n", name, ms, floorMs,
                floorMs > 0 ? ms / floorMs : 0.0);
    std::fflush(stdout);
}

// The window shows the first page of the list in its order.
void CheckFirstPage(frmMain& main) {
    Check(main.Scroller()->Page().FirstItem() == ItemList().Item(1).ItemID,
          "the first page of the list is shown");
    Check(main.Navigator()->Keys().size() == ItemList().Pages().size(),
          "the navigator offers every page");
    Check(main.Navigator()->SelectedKey() == ItemList().Pages().first().Key,
          "the navigator marks the first page");
}

Result OpenCollection(frmMain& main, Floor& floor, qint32 collection, int runs) {
    Result r;
    uscCollections* page = main.CollectionsPage();
    for (int i = 0; i < runs; ++i) {
        // As the user comes to it: from the collections page of the section.
        TimeUntil(page, &uscCollections::Populated, [&main] {
            if (main.CurrentView() == frmMain::DetailsView) {
                main.findChild<QAction*>(QStringLiteral("btnCollections"))->trigger();
            } else {
                main.SectionClicked(frmMain::Inventory);
            }
        });
        if (i > 0) {
            Settle(main);
        }
        // The collection's link, as the browser reports its click.
        const QUrl link(QStringLiteral("file:///C%1").arg(collection, 6, 10, QLatin1Char('0')));
        const double ms = TimeUntil(main.Scroller(), &uscHTMLScroller::PageShown,
                                    [page, &link] { page->HandleLink(link); });
        CheckFirstPage(main);
        Settle(main);
        // The first open also makes the item views: a cost paid once a run.
        if (i > 0) {
            r.ours.push_back(ms);
            r.floor.push_back(floor.Measure(CFilter::Title, main.Scroller()->PageHtml()));
        }
    }
    return r;
}

Result ChangeOrder(frmMain& main, Floor& floor, int runs) {
    Result r;
    auto* orderBy = main.findChild<QComboBox*>(QStringLiteral("cmbOrderBy"));
    for (int i = 0; i < runs; ++i) {
        const int code = i % 2 == 0 ? CFilter::Artist : CFilter::Title;
        const int index = orderBy->findData(code);
        Check(index >= 0, "the order is offered");
        const double ms = TimeUntil(main.Scroller(), &uscHTMLScroller::PageShown, [&] {
            // What the list does when the user picks an entry.
            orderBy->setCurrentIndex(index);
            Q_EMIT orderBy->activated(index);
        });
        CheckFirstPage(main);
        Settle(main);
        r.ours.push_back(ms);
        r.floor.push_back(floor.Measure(code, main.Scroller()->PageHtml()));
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(home.errorString()));
        return 2;
    }
    MessageService::Instance().SetScripted(true);
    AppState& state = App();
    state.HomeFolder = home.path();
    HomeFolder::LayResources(home.path());
    state.ChattelsConnection = OpenDatabaseFile(QDir(home.path()).filePath(kDatabaseFileName));
    state.CurrentFilter = std::make_unique<CFilter>();
    state.ScreenWidthClass = 1280;
    state.UseHTMLDisplay = true;

    BenchSizes sizes;
    if (smoke) {
        sizes = BenchSizes{2000, 50, 100, 10};
    }
    QElapsedTimer generation;
    generation.start();
    const BenchDatabase data = GenerateBenchDatabase(state.Db(), sizes);
    std::fprintf(stderr, "generated %d items in %.0f ms\n", sizes.items + sizes.otherItems,
                 static_cast<double>(generation.elapsed()));
    // The captions a new collection of its type gets, which the order-by
    // list offers.
    state.Db().Execute(QStringLiteral("INSERT INTO Captions (CollectionID, FieldName, Caption) "
                                      "SELECT ?, FieldName, Caption FROM Captions WHERE "
                                      "CollectionID = (SELECT CollectionType FROM Collections "
                                      "WHERE ID = ?)"),
                       {data.collectionId, data.collectionId});

    const int runs = smoke ? 2 : 7;
    FloorView floorView;
    Floor floor(floorView);
    frmMain main;
    main.resize(1400, 900);
    main.show();
    main.activateWindow();

    const Result open = OpenCollection(main, floor, data.collectionId, runs + 1);
    const Result order = ChangeOrder(main, floor, runs);
    Check(MessageService::Instance().Errors().isEmpty(), "no error was reported");
    Print("OpenCollection_100k", open);
    Print("ChangeOrder_100k", order);

    state.ChattelsConnection.reset();
    return failed ? 1 : 0;
}
