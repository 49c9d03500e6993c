/*
 * Times two report renders to PDF for TimeReports: a long list with no pictures, and a summary
 * with one photograph per item. Both use collections that MakeItems adds to the open database, so
 * it must run before TimeReport reads the collection. Each run renders through a ReportRenderer
 * and saves the sheets its browser page still holds as an HTML file. It then prints that file
 * again as the floor, so the ratio shows what the report adds before the printing itself. Results
 * come back as medians, with the first run kept apart, and page counts and file size are read back
 * from the PDF.
 */
#include "ReportMeasures.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <cstdio>

#include "BenchCheck.h"
#include "BenchTiming.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "core/Transaction.h"
#include "core/modDatabase.h"
#include "search/CReports.h"
#include "search/ReportCatalogue.h"
#include "search/ReportRenderer.h"

namespace {

// The new collection's ID is read before the caption insert, which would change LastInsertId; the
// captions are copied from those stored under collection 0.
qint32 AddCollection(Connection& db, const QString& name) {
    db.Execute("INSERT INTO Collections (CollectionName, CollectionType) VALUES (?, 0)", {name});
    const auto id = static_cast<qint32>(db.LastInsertId());
    db.Execute(
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT ?, FieldName, Caption FROM Captions WHERE CollectionID = 0",
        {id});
    return id;
}

// A photograph-like picture, so the file weighs what a camera's does.
QString MakePhotograph(const QString& folder) {
    QImage image(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Blue takes three times the noise, up to 66 above its gradient before the mask.
            const int noise = (x * 7919 + y * 104729) % 23;
            line[x] = qRgb((x / 12 + noise) & 0xFF, (y / 8 + noise * 2) & 0xFF,
                           ((x + y) / 20 + noise * 3) & 0xFF);
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("photo.jpg"));
    image.save(path, "JPEG", 92);
    return path;
}

// An empty photo gives a List collection with no photographs; otherwise each item gets its own
// copy of photo as its default photograph. Every insert runs in one transaction, committed at the
// end.
qint32 MakeItems(Connection& db, int count, const QString& photo, const QString& folder) {
    const qint32 collection = AddCollection(db, photo.isEmpty() ? "List" : "Pictures");
    Transaction tx(db);
    for (int i = 0; i < count; ++i) {
        db.Execute(
            "INSERT INTO Items (CollectionID, Title, InventoryNumber, GeneralNotes, "
            "HistoryNotes, DimensionsHeight) VALUES (?, ?, ?, ?, ?, ?)",
            {collection, QString("Locomotive %1").arg(i, 5, 10, QChar('0')),
             QString("N%1").arg(i, 5, 10, QChar('0')),
             QString("Boxed, with the certificate and the original packing; item %1.").arg(i),
             "Bought at the swapmeet; serviced twice.", 1.5 + i % 7});
        const qint64 item = db.LastInsertId();
        db.Execute(
            "INSERT INTO ValuationHistory (ChattelID, ValuationDate, ValuationPresent, "
            "Amount) VALUES (?, '20240101', 1, ?)",
            {item, 100.25 + i});
        if (!photo.isEmpty()) {
            // A file of its own for each item, so no picture is scaled twice.
            const QString copy = QDir(folder).filePath(QString("photo%1.jpg").arg(i));
            // QFile::copy does not overwrite a file already there, so an existing photoN.jpg in
            // folder is kept as it is.
            QFile::copy(photo, copy);
            db.Execute(
                "INSERT INTO Photographs (ChattelID, Title, Path, DefaultPhoto) "
                "VALUES (?, 'Side view', ?, 1)",
                {item, copy});
        }
    }
    tx.Commit();
    return collection;
}

struct Result {
    double coldMs = 0;  // the first run: every picture decoded and scaled
    // ms and floorMs are medians over all runs, the first one included.
    double ms = 0;
    double floorMs = 0;
    // Taken from the renderer on the last run, then compared with the PDF read back.
    int pages = 0;
    qint64 bytes = 0;
};

// Runs a local event loop until the renderer emits Finished, returns its success flag and prints a
// failure's message. Finished must arrive through the event loop, after this connection is made.
bool Wait(ReportRenderer& renderer) {
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&renderer, &ReportRenderer::Finished, &loop, [&](bool done, const QString& e) {
        ok = done;
        if (!done) {
            std::fprintf(stderr, "render failed: %s\n", qPrintable(e));
        }
        loop.quit();
    });
    loop.exec();
    return ok;
}

// For each run, prepares the named report, times the full render to name.pdf, saves the laid-out
// sheets and times printing them to name-floor.pdf.
Result TimeReport(const QString& name, qint32 collection, bool pictures, int runs,
                  const QString& folder) {
    std::vector<double> full, floor;
    Result result;
    const QString pdf = QDir(folder).filePath(name + ".pdf");
    const QString floorPdf = QDir(folder).filePath(name + "-floor.pdf");
    for (int i = 0; i < runs; ++i) {
        CReports set;
        ReportCatalogue::Choice choice;
        choice.selected = name;
        choice.title = "Gaugemark - " + name;
        choice.hidePictures = !pictures;
        // Only Summary starts each item on a new page, which is why TimeReports expects one page
        // per picture item.
        choice.newPage = name == QLatin1String("Summary");
        choice.sortCode = 8;
        CReport* report = ReportCatalogue::Prepare(set, choice, collection, 0);
        ReportRenderer renderer;
        bool ok = false;
        full.push_back(TimeMs([&] {
            renderer.Render(*report, pdf);
            ok = Wait(renderer);
        }));
        Check(ok, "the report is rendered");
        result.pages = renderer.PageCount();
        // The same sheets again, printed as they are.
        const QString laidOut = QDir(folder).filePath(name + "-sheets.html");
        {
            QEventLoop loop;
            // The renderer's page still holds the sheets it printed.
            auto* page = renderer.findChild<QWebEnginePage*>();
            ok = false;
            // Without a page, ok stays false and the check below reports it.
            if (page) {
                page->runJavaScript(
                    QStringLiteral("document.documentElement.outerHTML"),
                    [&](const QVariant& html) {
                        QFile file(laidOut);
                        ok = file.open(QIODevice::WriteOnly) &&
                             file.write("<!DOCTYPE html>\n" + html.toString().toUtf8()) > 0;
                        loop.quit();
                    });
                loop.exec();
            }
        }
        Check(ok, "the laid-out page is saved");
        ReportRenderer plain;
        floor.push_back(TimeMs([&] {
            plain.PrintPageFile(laidOut, floorPdf);
            ok = Wait(plain);
        }));
        Check(ok, "the floor page is printed");
        QPdfDocument floorDoc;
        // Equal page counts show the floor printed the same sheets, not a different layout.
        Check(floorDoc.load(floorPdf) == QPdfDocument::Error::None &&
                  floorDoc.pageCount() == renderer.PageCount(),
              "the floor prints the same sheets");
    }
    // The first run is the cold one; in the summary every picture is decoded and scaled there.
    result.coldMs = full.front();
    result.ms = Median(full);
    result.floorMs = Median(floor);
    // Size and page count come from the last run's PDF, which each run overwrites.
    result.bytes = QFileInfo(pdf).size();
    QPdfDocument doc;
    Check(doc.load(pdf) == QPdfDocument::Error::None, "the PDF reads back");
    Check(doc.pageCount() == result.pages, "the PDF has the pages dealt out");
    return result;
}
}  // namespace

// Runs the list measure, then the pictures measure, writing the PDFs, sheets and photograph copies
// into folder.
void TimeReports(const QString& folder, bool smoke) {
    const int runs = smoke ? 1 : 5;
    const int listItems = smoke ? 60 : 1000;
    const int pictureItems = smoke ? 3 : 100;
    Connection& db = App().Db();

    const qint32 list = MakeItems(db, listItems, {}, folder);
    const Result listed = TimeReport("List", list, false, runs, folder);
    // More than one page shows the list was dealt over several sheets.
    Check(listed.pages > 1, "the list runs over several pages");
    std::printf("Report_List_%d ms=%.1f floor_ms=%.1f ratio=%.2f goal<=1.50 pages=%d bytes=%lld\n",
                listItems, listed.ms, listed.floorMs, listed.ms / listed.floorMs, listed.pages,
                static_cast<long long>(listed.bytes));

    // The photograph is made once, then copied per item by MakeItems.
    const qint32 pictures = MakeItems(db, pictureItems, MakePhotograph(folder), folder);
    const Result summary = TimeReport("Summary", pictures, true, runs, folder);
    Check(summary.pages == pictureItems, "one page per item");
    // Integer division: for 100 items and 25,000,000 bytes this is 250,000, within the
    // 307,200-byte limit checked below.
    const qint64 perPicture = summary.bytes / pictureItems;
    Check(perPicture <= 300 * 1024, "a picture adds at most 300 KB");
    std::printf(
        "Report_Summary_pics_%d ms=%.1f floor_ms=%.1f ratio=%.2f goal<=1.50 cold_ms=%.1f "
        "pages=%d bytes=%lld bytes_per_picture=%lld\n",
        pictureItems, summary.ms, summary.floorMs, summary.ms / summary.floorMs, summary.coldMs,
        summary.pages, static_cast<long long>(summary.bytes), static_cast<long long>(perPicture));
    std::fflush(stdout);
}
