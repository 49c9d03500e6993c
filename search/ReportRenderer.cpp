/*
 * Takes a report from data to PDF in stages on the one thread, linked by signals. Render builds
 * the document, reporting progress and pumping events per row, and writes the HTML, fetching
 * pictures through PumpingPictures. It saves the HTML as report.html in the pictures' temporary
 * folder and loads it into a QWebEnginePage. LoadFinished runs the pagination script, Paginated
 * takes the sheet count and asks for the PDF, and Printed, a failure or a cancel ends in Done,
 * which clears running_ and emits Finished. Progress runs from 0 to 29 for rows and from 30 to 60
 * for pictures, then reaches 60, 80 and 100.
 */
#include "search/ReportRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include "core/AppError.h"
#include "core/AppState.h"
#include "search/CReport.h"
#include "search/ReportBuilder.h"
#include "search/ReportPictures.h"
#include "search/ReportRtf.h"

namespace {
// If the resource cannot be opened, an empty script runs and yields no number, so Paginated
// reports that the pages could not be laid out.
QString Script() {
    QFile file(QStringLiteral(":/reports/paginate.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Between picture decodes and every few rows the window gets its events.
class PumpingPictures : public ReportPictureSource {
public:
    // cancelled is a reference to the renderer's own flag, so a Cancel handled while events are
    // pumped is seen at the next picture. total is clamped to 1 so the percentage never divides by
    // zero.
    PumpingPictures(ReportPictures& inner, ReportRenderer& renderer, const bool& cancelled,
                    int total)
        : inner_(inner), renderer_(renderer), cancelled_(cancelled), total_(qMax(1, total)) {}
    ReportPicture Picture(const QString& path, const QByteArray& data) override {
        if (cancelled_) {
            return {};
        }
        ++done_;
        // With 10 pictures, the fifth reports 30 + 30 * 5 / 10 = 45. qMin holds the value at 60 if
        // more pictures are asked for than were counted.
        Q_EMIT renderer_.Progress(QStringLiteral("Preparing pictures"),
                                  30 + 30 * qMin(done_, total_) / total_);
        // Only non-input events are handled here, so the window keeps repainting while clicks and
        // keys wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // After a cancel, the remaining pictures come back empty with ok false, and the writers
        // skip them.
        return inner_.Picture(path, data);
    }

private:
    ReportPictures& inner_;
    ReportRenderer& renderer_;
    const bool& cancelled_;
    int total_;
    int done_ = 0;
};

// Counts every Picture element in the document, which sets the scale for the picture progress.
int PictureCount(const ReportDocument& doc) {
    int n = 0;
    for (const ReportBlock& block : doc.blocks) {
        for (const ReportElement& e : block.elements) {
            n += e.kind == ReportElement::Kind::Picture ? 1 : 0;
        }
    }
    return n;
}
}  // namespace

ReportRenderer::ReportRenderer(QObject* parent) : QObject(parent) {}

// page_ is a QPointer, so it is already null if the page was destroyed elsewhere.
ReportRenderer::~ReportRenderer() {
    if (page_) {
        delete page_;
    }
}

// Cancelling only sets the flag and stops a page that is loading. Each later stage checks the flag
// and ends with Finished(false).
void ReportRenderer::Cancel() {
    cancelled_ = true;
    if (running_ && page_) {
        page_->triggerAction(QWebEnginePage::Stop);
    }
}

void ReportRenderer::Render(const CReport& report, const QString& pdfPath) {
    running_ = true;
    cancelled_ = false;
    paginate_ = true;
    pages_ = 0;
    pdfPath_ = pdfPath;
    try {
        Q_EMIT Progress(QStringLiteral("Reading the rows"), 0);
        // Called for each row. Every 25 rows it reports progress, capped at 29 so reading never
        // passes the pictures' 30 (500 rows give 20), and pumps events. Returning false asks the
        // builder to stop.
        doc_ = ReportBuilder::Build(report, [this](int rows) {
            if (rows % 25 == 0) {
                Q_EMIT Progress(QStringLiteral("Reading the rows (%1)").arg(rows),
                                qMin(29, rows / 25));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            return !cancelled_;
        });
        if (doc_.cancelled || cancelled_) {
            Done(false, QStringLiteral("The report was cancelled."));
            return;
        }
        // Each render gets a new picture source. Replacing the old one deletes its temporary
        // folder, including the previous report.html.
        pictures_ =
            std::make_unique<ReportPictures>(ReportPictures::DefaultCache(App().HomeFolder));
        // The picture files and the page file share this folder, so without it nothing can be
        // written.
        if (!QDir(pictures_->Folder()).exists()) {
            Fail(QStringLiteral("No folder for the report's pictures could be made."));
            return;
        }
        PumpingPictures pumping(*pictures_, *this, cancelled_, PictureCount(doc_));
        // Pictures are fetched while the HTML is written, so this step covers the 30 to 60 part of
        // the progress.
        const QString html = ReportHtml::Write(doc_, paper_, pumping);
        if (cancelled_) {
            Done(false, QStringLiteral("The report was cancelled."));
            return;
        }
        pageFile_ = QDir(pictures_->Folder()).filePath(QStringLiteral("report.html"));
        QFile file(pageFile_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(html.toUtf8()) < 0) {
            Fail(
                QStringLiteral("The report page could not be written: %1").arg(file.errorString()));
            return;
        }
        file.close();
    } catch (const AppError& error) {
        Fail(error.Description());
        return;
    } catch (const std::exception& error) {
        Fail(QString::fromLocal8Bit(error.what()));
        return;
    }
    Q_EMIT Progress(QStringLiteral("Laying out the pages"), 60);
    // The page is made once and reused, so its signals are connected only once and each load gives
    // a single LoadFinished.
    if (!page_) {
        page_ = new QWebEnginePage(this);
        // The page may read local files so it can show the picture files beside it, but it may not
        // fetch anything remote.
        page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        connect(page_, &QWebEnginePage::loadFinished, this, &ReportRenderer::LoadFinished);
        connect(page_, &QWebEnginePage::pdfPrintingFinished, this, &ReportRenderer::Printed);
    }
    // Loading is asynchronous, so Render returns here and LoadFinished carries the work on.
    page_->load(QUrl::fromLocalFile(pageFile_));
}

// paginate_ is false here, so LoadFinished skips the script, Paginated receives an empty value,
// and a page count of 0 is accepted.
void ReportRenderer::PrintPageFile(const QString& htmlPath, const QString& pdfPath) {
    running_ = true;
    cancelled_ = false;
    paginate_ = false;
    pdfPath_ = pdfPath;
    pageFile_ = htmlPath;
    if (!page_) {
        page_ = new QWebEnginePage(this);
        page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        connect(page_, &QWebEnginePage::loadFinished, this, &ReportRenderer::LoadFinished);
        connect(page_, &QWebEnginePage::pdfPrintingFinished, this, &ReportRenderer::Printed);
    }
    page_->load(QUrl::fromLocalFile(htmlPath));
}

// Signals that arrive after the work has ended are ignored.
void ReportRenderer::LoadFinished(bool ok) {
    if (!running_) {
        return;
    }
    if (cancelled_) {
        Done(false, QStringLiteral("The report was cancelled."));
        return;
    }
    if (!ok) {
        Fail(QStringLiteral("The report page could not be loaded."));
        return;
    }
    if (!paginate_) {
        Paginated(QVariant());
        return;
    }
    // The result arrives later; the QPointer guard skips the call if the renderer has been
    // destroyed by then.
    page_->runJavaScript(Script(), [guard = QPointer<ReportRenderer>(this)](const QVariant& r) {
        if (guard) {
            guard->Paginated(r);
        }
    });
}

void ReportRenderer::Paginated(const QVariant& sheets) {
    if (!running_) {
        return;
    }
    if (cancelled_) {
        Done(false, QStringLiteral("The report was cancelled."));
        return;
    }
    // The script's result is the sheet count. A non-number converts to 0, which counts as a
    // failure only when paginating.
    pages_ = sheets.toInt();
    if (paginate_ && pages_ < 1) {
        Fail(QStringLiteral("The report pages could not be laid out."));
        return;
    }
    Q_EMIT Progress(QStringLiteral("Printing %1 pages").arg(pages_), 80);
    // Zero margins give the printed page the whole sheet, with the paper size taken from the
    // chosen paper.
    const QPageSize size(paper_.letter ? QPageSize::Letter : QPageSize::A4);
    page_->printToPdf(pdfPath_, QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void ReportRenderer::Printed(const QString& path, bool ok) {
    // Only the print asked for by the current run is handled; a finish for any other path is
    // ignored.
    if (!running_ || path != pdfPath_) {
        return;
    }
    if (!ok) {
        Fail(QStringLiteral("The report could not be written to %1.")
                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    Q_EMIT Progress(QStringLiteral("Done"), 100);
    Done(true, QString());
}

void ReportRenderer::Fail(const QString& error) {
    Done(false, error);
}

// Every path out of a run ends here, so Finished is emitted exactly once per ended run.
void ReportRenderer::Done(bool ok, const QString& error) {
    running_ = false;
    Q_EMIT Finished(ok, error);
}

// Uses the document from the last Render. A picture source is made if none exists, and after a
// render its table supplies the pictures already prepared.
QByteArray ReportRenderer::Rtf() {
    if (!pictures_) {
        pictures_ =
            std::make_unique<ReportPictures>(ReportPictures::DefaultCache(App().HomeFolder));
    }
    return ReportRtf::Write(doc_, paper_, *pictures_);
}

bool ReportRenderer::RenderToFile(const CReport& report, const QString& pdfPath, QString* error,
                                  const ReportPaper& paper) {
    ReportRenderer renderer;
    renderer.SetPaper(paper);
    bool result = false;
    bool finished = false;
    QEventLoop loop;
    connect(&renderer, &ReportRenderer::Finished, &loop, [&](bool ok, const QString& text) {
        result = ok;
        finished = true;
        if (error) {
            *error = text;
        }
        loop.quit();
    });
    renderer.Render(report, pdfPath);
    // Render can finish before returning, for example on a cancel, a build error or a write
    // failure. Finished has then already fired, and exec would wait forever.
    if (!finished) {
        loop.exec();
    }
    return result;
}
