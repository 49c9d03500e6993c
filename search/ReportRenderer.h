#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "search/ReportDocument.h"
#include "search/ReportHtml.h"

class CReport;
class QWebEnginePage;
class ReportPictures;

// Renders a filled report to PDF: reads its rows, writes the page with its
// pictures scaled, lets a browser page deal it out into sheets with the date
// and page numbers in each footer, and prints it. The work is in steps on
// the one thread, the event loop running between them, so a window stays
// alive and a long report can be cancelled. The same filled document gives
// the RTF.
class ReportRenderer : public QObject {
    Q_OBJECT
public:
    explicit ReportRenderer(QObject* parent = nullptr);
    ~ReportRenderer() override;

    void SetPaper(const ReportPaper& paper) { paper_ = paper; }
    const ReportPaper& Paper() const { return paper_; }
    // Starts; Finished follows, also on failure or cancelling.
    void Render(const CReport& report, const QString& pdfPath);
    // Prints a page file as it is (no dealing out), as the yardstick the
    // whole render is measured against.
    void PrintPageFile(const QString& htmlPath, const QString& pdfPath);
    void Cancel();
    bool IsRunning() const { return running_; }

    const ReportDocument& Document() const { return doc_; }
    // The page file of the last render, kept until the next one.
    QString PageFile() const { return pageFile_; }
    int PageCount() const { return pages_; }
    // The RTF of the last render's document; empty before one.
    QByteArray Rtf();

    // Renders and waits in a local event loop; false with error filled on
    // failure. For the command line and for tests.
    static bool RenderToFile(const CReport& report, const QString& pdfPath, QString* error,
                             const ReportPaper& paper = ReportPaper::ForLocale());

Q_SIGNALS:
    void Progress(const QString& step, int percent);
    void Finished(bool ok, const QString& error);

private:
    void Fail(const QString& error);
    void Done(bool ok, const QString& error);
    void LoadFinished(bool ok);
    void Paginated(const QVariant& sheets);
    void Printed(const QString& path, bool ok);

    ReportPaper paper_ = ReportPaper::ForLocale();
    ReportDocument doc_;
    std::unique_ptr<ReportPictures> pictures_;
    QPointer<QWebEnginePage> page_;
    QString pdfPath_;
    QString pageFile_;
    int pages_ = 0;
    bool paginate_ = true;
    bool running_ = false;
    bool cancelled_ = false;
};
