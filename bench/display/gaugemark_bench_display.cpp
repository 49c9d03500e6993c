// Times the building of one item page: 25 items, each with a 3000 x 2000
// default photograph.
//
//   gaugemark-bench-display           prints one line per measure
//   gaugemark-bench-display --smoke   two runs, checking only that the page is whole
//
// Each line reads NAME ms=<median> floor_ms=<median> ratio=<ms/floor>:
//   DisplayPage_cold  the page with an empty thumbnail cache (every picture
//                     read from its file); floor: reading the 25 pictures
//                     scaled to the box and nothing else
//   DisplayPage_warm  the page again, every thumbnail already cached; floor:
//                     the page's two queries (items, shown values)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchTiming.h"

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"
#include "display/HtmlItemPage.h"
#include "display/ScrollerSettings.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "display/ThumbnailCache.h"
#include "widgets/ThumbnailLoader.h"

namespace {

// The count every check compares the page against; it matches the 25 written as NoItems in the
// collection's System row by Generate.
constexpr int kItems = 25;
// The size of every generated photograph, far larger than any thumbnail box, so each picture has
// to be decoded and scaled down.
const QSize kPicture(3000, 2000);

// Set by any failed Check and never cleared, so one failed condition makes main return 1 while the
// remaining measures still run and print.
bool failed = false;

// Reports the failure and carries on instead of exiting, so a run with a failed check still prints
// every timing line.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        failed = true;
    }
}

// A photograph-like picture: smooth gradients with detail, so that the file
// is as large as a camera's and decoding it costs what a real one does.
QImage BasePicture() {
    // Format_RGB32 stores one QRgb per pixel, which is why each scan line can be written as a QRgb
    // array below.
    QImage image(kPicture, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The noise lies in 0..22; for x=1, y=0 it is 7919 % 23 = 7.
            const int noise = (x * 7919 + y * 104729) % 23;
            // The mask only matters near the far edges, where gradient plus noise passes 255: at
            // x=2999 red is 249 plus up to 22.
            line[x] = qRgb((x / 12 + noise) & 0xFF, (y / 8 + noise * 2) & 0xFF,
                           ((x + y) / 20 + noise) & 0xFF);
        }
    }
    return image;
}

// What main needs after generation: the new collection's ID to make it current, and the photograph
// paths the cold floor reads directly.
struct Data {
    qint32 collection = 0;
    QStringList pictures;
};

// Builds one collection of kItems items in App().Db(), each with one default photograph written
// into folder. LastInsertId is read right after the insert it belongs to, so the collection,
// category and item IDs are each taken before the next insert.
Data Generate(const QString& folder) {
    Data data;
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Collections (CollectionName, CollectionType, DateAdded) VALUES "
        "('Locomotives', 3, '20240302')");
    data.collection = static_cast<qint32>(db.LastInsertId());
    // Copies the Captions rows stored under CollectionID 3 to the new collection, so the page has
    // captions for its fields.
    db.Execute(
        "INSERT INTO Captions (FieldName, Caption, CollectionID) SELECT FieldName, Caption, ? "
        "FROM Captions WHERE CollectionID = 3",
        {data.collection});
    // The new collection's settings take their colours from the collection-0 System row, with
    // thumbnails shown, 25 per page and InventoryNumber as the subtitle field. Its ThumbnailX and
    // ThumbnailY of 0 match the 0, 0 that main passes to ThumbnailBox.
    db.Execute(
        "INSERT INTO System (CollectionID, HTMLScroller, SubTitleField, DefaultWidth, NoItems, "
        "ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, "
        "S_TextColor, S_BorderColor) SELECT ?, 1, 'InventoryNumber', 0, 25, 1, 0, 0, 1, "
        "S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor FROM System WHERE "
        "CollectionID = 0",
        {data.collection});
    // Three fields shown in each block, in OrderBy order; only Category and GeneralNotes get
    // values in the items below.
    db.Execute(
        "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES ('Category', ?, 0), "
        "('Medium', ?, 1), ('GeneralNotes', ?, 2)",
        {data.collection, data.collection, data.collection});
    db.Execute("INSERT INTO Category (Category, CollectionID) VALUES ('Steam', ?)",
               {data.collection});
    // Every item goes into this one category.
    const qint64 category = db.LastInsertId();
    const QImage base = BasePicture();
    for (int i = 0; i < kItems; ++i) {
        QImage picture = base;
        QPainter painter(&picture);
        // A rectangle that moves 100 px right and 50 px down per item, so no two files are alike:
        // item 0 covers x 100..700, y 300..700, and item 24 starts at x 2500, running past the
        // 3000 px edge.
        painter.fillRect(100 + i * 100, 300 + i * 50, 600, 400, QColor::fromHsv(i * 14, 200, 200));
        painter.end();
        // Files are numbered from 1, so the first is photo1.jpg, the name main checks never
        // appears in the page.
        const QString path = QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i + 1));
        Check(picture.save(path, "JPG", 90), "the photograph is written");
        data.pictures << path;
        db.Execute(
            "INSERT INTO Items (CollectionID, Title, InventoryNumber, Category, GeneralNotes) "
            "VALUES (?, ?, ?, ?, ?)",
            {data.collection, QStringLiteral("Locomotive %1").arg(i + 1, 2, 10, QLatin1Char('0')),
             QStringLiteral("INV-%1").arg(i + 1), category,
             QStringLiteral("Built at the works; overhauled twice.")});
        // LastInsertId still holds the item just inserted, because no other insert runs between
        // the two.
        db.Execute(
            "INSERT INTO Photographs (ChattelID, Title, Path, DefaultPhoto) VALUES (?, 'Side', "
            "?, 1)",
            {db.LastInsertId(), path});
    }
    return data;
}

// What the scroller does for a page: the list's page, the settings and
// fields, and the page text with its thumbnails.
QString BuildPage(ThumbnailCache& cache) {
    // Fetches rows 1 through Count, so the whole list forms this one page; with 25 items that is
    // the 25 entries the checks expect.
    const ItemPageContent content = ItemList().FetchChattels(1, ItemList().Count());
    HtmlItemPage page;
    // Clear takes the stored scroller settings and the collection's HTML fields before any item is
    // added.
    page.Clear(ScrollerSettings::Load(), HtmlItemPage::FetchHTMLLinks(App().CurrentCollectionID),
               QStringLiteral("Locomotives"), ItemList().Count(), false, App().ScreenWidthClass);
    page.SetSubTitleField(content.SubTitleField);
    for (const ItemEntry& entry : content.Entries) {
        page.AddItem(entry.ID, entry.Caption, entry.PicturePath);
    }
    // Finish asks the cache for each thumbnail through this callback, so the cache passed in
    // decides whether the photograph is read or a file already in the cache folder.
    return page.Finish(
        [&cache](const QString& path, const QSize& box) { return cache.For(path, box); });
}

// A floor of 0 prints a ratio of 0 instead of dividing by zero.
void Print(const char* name, double ms, double floorMs) {
    std::printf("%s ms=%.2f floor_ms=%.2f ratio=%.2f\n", name, ms, floorMs,
                floorMs > 0 ? ms / floorMs : 0.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    // Smoke mode keeps two runs, enough to exercise every check, instead of seven for the medians.
    const int runs = smoke ? 2 : 7;

    // The database and the thumbnail cache both live in this temporary folder.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    MessageService::Instance().SetScripted(true);
    App().HomeFolder = home.path();
    App().ChattelsConnection = OpenDatabaseFile(QDir(home.path()).filePath(kDatabaseFileName));
    App().CurrentFilter = std::make_unique<CFilter>();
    // The width class feeds both the page's Clear call and the thumbnail box size.
    App().ScreenWidthClass = 1024;

    const Data data = Generate(home.path());
    App().CurrentCollectionID = data.collection;
    App().CurrentCollectionType = 3;
    // The list must be organised before BuildPage, which reads its Count and fetches its entries.
    Check(ItemList().OrganiseItems(true), "the list is built");
    Check(ItemList().Count() == kItems, "every item is listed");

    // The same box the page asks its thumbnails for, so the cold floor scales each picture to the
    // same size.
    const QSize box = ScrollerSettings::ThumbnailBox(0, 0, App().ScreenWidthClass, QSize());
    const QString cacheFolder = QDir(home.path()).filePath(QStringLiteral("cache/thumbnails"));

    std::vector<double> cold, coldFloor;
    for (int i = 0; i < runs; ++i) {
        // Removing the cache folder before each run makes every thumbnail be read from its
        // photograph again.
        QDir(cacheFolder).removeRecursively();
        ThumbnailCache cache(cacheFolder);
        QString html;
        cold.push_back(TimeMs([&] { html = BuildPage(cache); }));
        Check(html.count(QStringLiteral("class=\"thumb\"")) == kItems,
              "every block has its thumbnail");
        Check(html.count(QStringLiteral("/cache/thumbnails/")) == kItems,
              "every thumbnail is read from the cache folder");
        // photo1.jpg would appear only if a photograph's own path, not a cached thumbnail, were
        // put into the page.
        Check(!html.contains(QStringLiteral("photo1.jpg")), "no page shows a photograph whole");
        // The floor loads the same 25 pictures at the same box without the database or the page,
        // so the ratio shows what the page adds to the decoding.
        coldFloor.push_back(TimeMs([&] {
            for (const QString& path : data.pictures) {
                Check(!ThumbnailLoader::Load(path, box).isNull(), "the picture is read");
            }
        }));
    }
    Print("DisplayPage_cold", Median(cold), Median(coldFloor));

    ThumbnailCache warmCache(cacheFolder);
    // One untimed build fills the cache folder, so every timed build below finds its thumbnails on
    // disk.
    BuildPage(warmCache);
    std::vector<double> warm, warmFloor;
    // IDs in list order, gathered once outside the timing so the warm floor times only its two
    // queries.
    QList<qint32> ids;
    for (const CItemDesc& item : ItemList().Items()) {
        ids << item.ItemID;
    }
    const QList<DisplayField> fields = HtmlItemPage::FetchHTMLLinks(data.collection);
    for (int i = 0; i < runs; ++i) {
        // A fresh cache object: only the files on disk are warm.
        ThumbnailCache cache(cacheFolder);
        QString html;
        warm.push_back(TimeMs([&] { html = BuildPage(cache); }));
        Check(html.count(QStringLiteral("/cache/thumbnails/")) == kItems,
              "every thumbnail comes from the cache");
        warmFloor.push_back(TimeMs([&] {
            // The page's own two queries: the entries, then the shown values with the subtitle
            // field Generate set.
            const ItemPageContent content = ItemList().FetchChattels(1, kItems);
            const auto values =
                HtmlItemPage::ReadValues(ids, fields, QStringLiteral("InventoryNumber"));
            Check(content.Entries.size() == kItems && values.size() == kItems,
                  "the queries see every item");
        }));
    }
    Print("DisplayPage_warm", Median(warm), Median(warmFloor));

    // The connection is closed before main returns and home removes the temporary folder holding
    // the database file.
    App().ChattelsConnection.reset();
    return failed ? 1 : 0;
}
