/*
 * Displays a rendered report as a PDF in a QPdfView, with page and zoom controls, and exports,
 * mails and prints it. Load asks ReportRenderer to write report.pdf into a per-window temporary
 * directory. Its Progress signal drives the busy row, and Finished arrives in RenderFinished,
 * which loads the PDF into document_, sets ready_ and emits Rendered. ready_ gates the actions:
 * SetBusy enables print, export, mail and the page box only when the window is not busy and ready_
 * is set. The save dialog, program launcher and printer dialog are replaceable std::function
 * members, which default to the helpers in the anonymous namespace.
 */
#include "search/frmReportDisplay.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "search/CReport.h"
#include "search/ReportRenderer.h"
#include "widgets/FirstFieldFocus.h"

namespace {
const char kModule[] = "frmReportDisplay";
// Must match the PDF entry of kExportFilter exactly, because cmdExport_Click compares the chosen
// filter with it to pick PDF over RTF.
const QString kPdfFilter = QStringLiteral("Portable Document Format (*.pdf)");

// selected receives the filter line the user picked in the dialog.
QString AskSaveFile(QWidget* parent, const QString& filter, QString* selected) {
    // The overwrite question is ours, asked the same way on every desktop.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Report"), QString(), filter,
                                        selected, QFileDialog::DontConfirmOverwrite);
}

// The program runs apart from this process; false means it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

// exec blocks in its own event loop until the user decides; the choices are stored in printer.
bool AskPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}
}  // namespace

frmReportDisplay::frmReportDisplay(QWidget* parent)
    : QDialog(parent),
      renderer_(new ReportRenderer(this)),
      work_(QDir::tempPath() + QStringLiteral("/gaugemark-view-XXXXXX")),
      document_(new QPdfDocument(this)),
      chooseSave_(&AskSaveFile),
      launch_(&StartProgram),
      choosePrinter_(&AskPrinter) {
    setObjectName(QStringLiteral("frmReportDisplay"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Report Display"));
    resize(900, 760);
    auto* layout = new QVBoxLayout(this);

    auto* tools = new QHBoxLayout;
    cmdPrint_ = Button(this, "cmdPrint", QStringLiteral("&Print..."));
    cmdExport_ = Button(this, "cmdExport", QStringLiteral("&Export..."));
    cmdMail_ = Button(this, "cmdMail", QStringLiteral("&Mail..."));
    tools->addWidget(cmdPrint_);
    tools->addWidget(cmdExport_);
    tools->addWidget(cmdMail_);
    tools->addStretch(1);
    auto* lblPage = new QLabel(QStringLiteral("Page"), this);
    txtPage_ = new QSpinBox(this);
    txtPage_->setObjectName(QStringLiteral("txtPage"));
    // Stays at 1..1 until a successful render widens it in RenderFinished.
    txtPage_->setRange(1, 1);
    lblPage->setBuddy(txtPage_);
    lblPageCount_ = new QLabel(this);
    lblPageCount_->setObjectName(QStringLiteral("lblPageCount"));
    cmbZoom_ = new QComboBox(this);
    cmbZoom_->setObjectName(QStringLiteral("cmbZoom"));
    // The item data encodes the zoom: 0 means fit to width, -1 means whole page, and a positive
    // value is a factor ("150%" stores 1.5). The lambda connected to currentIndexChanged decodes
    // it.
    cmbZoom_->addItem(QStringLiteral("Fit Width"), 0.0);
    cmbZoom_->addItem(QStringLiteral("Whole Page"), -1.0);
    for (int percent : {50, 75, 100, 150, 200}) {
        cmbZoom_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    }
    tools->addWidget(lblPage);
    tools->addWidget(txtPage_);
    tools->addWidget(lblPageCount_);
    tools->addSpacing(12);
    tools->addWidget(cmbZoom_);
    cmdClose_ = Button(this, "cmdClose", QStringLiteral("&Close"));
    tools->addSpacing(12);
    tools->addWidget(cmdClose_);
    layout->addLayout(tools);

    auto* progress = new QHBoxLayout;
    lblProgress_ = new QLabel(this);
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    prgRender_ = new QProgressBar(this);
    prgRender_->setObjectName(QStringLiteral("prgRender"));
    prgRender_->setRange(0, 100);
    cmdCancel_ = Button(this, "cmdCancel", QStringLiteral("C&ancel"));
    progress->addWidget(lblProgress_, 1);
    progress->addWidget(prgRender_, 2);
    progress->addWidget(cmdCancel_);
    layout->addLayout(progress);

    view_ = new QPdfView(this);
    view_->setObjectName(QStringLiteral("ARViewer1"));
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setDocument(document_);
    layout->addWidget(view_, 1);

    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCancel_, &QPushButton::clicked, renderer_, &ReportRenderer::Cancel);
    connect(cmdExport_, &QPushButton::clicked, this, &frmReportDisplay::cmdExport_Click);
    connect(cmdMail_, &QPushButton::clicked, this, &frmReportDisplay::cmdMail_Click);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmReportDisplay::cmdPrint_Click);
    connect(renderer_, &ReportRenderer::Progress, this, [this](const QString& step, int percent) {
        lblProgress_->setText(step + QStringLiteral("..."));
        prgRender_->setValue(percent);
    });
    connect(renderer_, &ReportRenderer::Finished, this, &frmReportDisplay::RenderFinished);
    // The spin box counts from 1 and the navigator from 0, so entering 3 jumps to page index 2.
    connect(txtPage_, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page - 1); });
    connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this](int page) {
        // Blocking signals stops setValue from firing valueChanged, which would send the navigator
        // back to the page it is already reporting.
        const QSignalBlocker block(txtPage_);
        txtPage_->setValue(page + 1);
    });
    connect(cmbZoom_, &QComboBox::currentIndexChanged, this, [this] {
        const double zoom = cmbZoom_->currentData().toDouble();
        if (zoom == 0) {
            view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        } else if (zoom < 0) {
            view_->setZoomMode(QPdfView::ZoomMode::FitInView);
        } else {
            view_->setZoomMode(QPdfView::ZoomMode::Custom);
            view_->setZoomFactor(zoom);
        }
    });
    // With ready_ still false, this hides the progress row and disables the actions until a render
    // succeeds.
    SetBusy(false);
    for (QPushButton* b : {cmdPrint_, cmdExport_, cmdMail_}) {
        b->setEnabled(false);
    }
}

frmReportDisplay::~frmReportDisplay() {
    // Cancels the render and closes the PDF before the members go, so the temporary directory
    // work_ is removed with the file no longer open.
    renderer_->Cancel();
    document_->close();
}

int frmReportDisplay::PageCount() const {
    // Reports 0 until a render has loaded successfully.
    return ready_ ? document_->pageCount() : 0;
}

QString frmReportDisplay::PdfFile() const {
    // The same path serves as the renderer's output, the file document_ loads, and the source of
    // PDF export.
    return QDir(work_.path()).filePath(QStringLiteral("report.pdf"));
}

// The progress row shows only while busy; the actions need both not busy and ready_.
void frmReportDisplay::SetBusy(bool busy) {
    lblProgress_->setVisible(busy);
    prgRender_->setVisible(busy);
    cmdCancel_->setVisible(busy);
    for (QPushButton* b : {cmdPrint_, cmdExport_, cmdMail_}) {
        b->setEnabled(!busy && ready_);
    }
    txtPage_->setEnabled(!busy && ready_);
}

void frmReportDisplay::Load(const CReport& report) {
    Guarded(kModule, "Load", [&] {
        // Cleared and closed first, so neither the view nor the actions show the previous report
        // while the new one renders.
        ready_ = false;
        document_->close();
        // When the report's lblReportTitle is empty, the window keeps its current title, and mail
        // falls back to "Report" as the subject.
        title_ = report.Report().TextOf(QStringLiteral("lblReportTitle"));
        if (!title_.isEmpty()) {
            setWindowTitle(QStringLiteral("Report Display - ") + title_);
        }
        // An unavailable report is never rendered; Rendered(false) still fires, so a listener gets
        // an answer either way.
        if (!report.Available()) {
            MessageService::Instance().Notify(
                QStringLiteral("Information"),
                QStringLiteral("The report \"%1\" is not available yet.").arg(report.Name()),
                MessagePresenter::Icon::Information);
            Q_EMIT Rendered(false);
            return;
        }
        SetBusy(true);
        renderer_->Render(report, PdfFile());
    });
}

void frmReportDisplay::ShowReport(CReport& report) {
    // Only an available report opens the window; an unavailable one goes to Load, which notifies
    // the user while the window stays hidden.
    if (report.Available()) {
        open();
    }
    Load(report);
}

void frmReportDisplay::RenderFinished(bool ok, const QString& error) {
    Guarded(kModule, "RenderFinished", [&] {
        // ready_ needs both the renderer's success and a load of the file with no error.
        ready_ = ok && document_->load(PdfFile()) == QPdfDocument::Error::None;
        SetBusy(false);
        if (ready_) {
            const int pages = document_->pageCount();
            // qMax keeps the spin box range valid: a document of 0 pages gets the range 1..1 and
            // the label "of 0".
            txtPage_->setRange(1, qMax(1, pages));
            lblPageCount_->setText(QStringLiteral("of %1").arg(pages));
            ShowPage(0);
        } else if (!error.isEmpty() && error != QLatin1String("The report was cancelled.")) {
            lblPageCount_->clear();
            ReportError(QString::fromLatin1(kModule), QStringLiteral("ShowReport"), error);
        }
        // Emitted on every outcome, including cancel and failure.
        Q_EMIT Rendered(ready_);
    });
}

void frmReportDisplay::ShowPage(int page) {
    // Ignores requests made before a render is ready and page indices outside the document; the
    // current zoom factor is kept.
    if (ready_ && page >= 0 && page < document_->pageCount()) {
        view_->pageNavigator()->jump(page, QPointF(), view_->zoomFactor());
    }
}

bool frmReportDisplay::WriteRtf(const QString& path) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was. A failure throws, naming the path in native form;
    // success always returns true.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(renderer_->Rtf()) < 0 || !file.commit()) {
        throw std::runtime_error(QStringLiteral("The report could not be written to %1: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())
                                     .toStdString());
    }
    return true;
}

void frmReportDisplay::cmdExport_Click() {
    Guarded(kModule, "cmdExport_Click", [&] {
        if (!ready_) {
            return;
        }
        QString filter;
        QString path = chooseSave_(this, kExportFilter, &filter);
        if (path.isEmpty()) {
            return;
        }
        // Any filter other than the PDF one, an empty one included, means RTF.
        const bool pdf = filter == kPdfFilter;
        // An extension is added only when none was typed: "summary" with the PDF filter becomes
        // "summary.pdf", while "summary.txt" is kept and written in the chosen format.
        if (QFileInfo(path).suffix().isEmpty()) {
            path += pdf ? QStringLiteral(".pdf") : QStringLiteral(".rtf");
        }
        // The dialog was told not to confirm overwrites, so the question is asked here, after the
        // suffix is added, on the real path; only the exact answer "Yes" goes on.
        if (QFile::exists(path) &&
            MessageService::Instance().ShowMessage(
                QStringLiteral("Warning."),
                QStringLiteral("File already exists. Overwrite existing file?"), QString(), true,
                true, false, false) != QLatin1String("Yes")) {
            return;
        }
        if (pdf) {
            // PDF export copies the rendered file byte for byte through QSaveFile, under the same
            // no-partial-file rule as WriteRtf.
            QFile source(PdfFile());
            QSaveFile target(path);
            if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
                target.write(source.readAll()) < 0 || !target.commit()) {
                throw std::runtime_error(QStringLiteral("The report could not be written to %1.")
                                             .arg(QDir::toNativeSeparators(path))
                                             .toStdString());
            }
        } else {
            WriteRtf(path);
        }
    });
}

void frmReportDisplay::cmdMail_Click() {
    Guarded(kModule, "cmdMail_Click", [&] {
        if (!ready_) {
            return;
        }
        // The RTF goes to a fixed name, Report.rtf, in the reports folder under HomeFolder, so
        // each mail replaces the previous file. mkpath also succeeds when the folder already
        // exists.
        const QString folder = QDir(App().HomeFolder).filePath(QStringLiteral("reports"));
        if (!QDir().mkpath(folder)) {
            throw std::runtime_error(QStringLiteral("The folder %1 could not be made.")
                                         .arg(QDir::toNativeSeparators(folder))
                                         .toStdString());
        }
        const QString path = QDir(folder).filePath(QStringLiteral("Report.rtf"));
        WriteRtf(path);
        // findExecutable searches PATH and returns empty when xdg-email is not found.
        const QString program = mailProgram_.isEmpty()
                                    ? QStandardPaths::findExecutable(QStringLiteral("xdg-email"))
                                    : mailProgram_;
        const QStringList arguments = {QStringLiteral("--subject"),
                                       title_.isEmpty() ? QStringLiteral("Report") : title_,
                                       QStringLiteral("--attach"), path};
        // Whether no program was found or it failed to start, the user is told where the saved
        // file is, so the report can still be sent by hand.
        if (program.isEmpty() || !launch_(program, arguments)) {
            MessageService::Instance().Notify(
                QStringLiteral("Information"),
                QStringLiteral("No mail program could be opened. The report was saved as %1; "
                               "attach it to a message in your mail program.")
                    .arg(QDir::toNativeSeparators(path)),
                MessagePresenter::Icon::Information);
        }
    });
}

void frmReportDisplay::cmdPrint_Click() {
    Guarded(kModule, "cmdPrint_Click", [&] {
        if (!ready_) {
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title_);
        // Offers the whole document as the default range in the print dialog.
        printer.setFromTo(1, document_->pageCount());
        if (!choosePrinter_(printer, this)) {
            return;
        }
        // A page bound of 0 means no range was set. For a 10-page document with 3 to 12 chosen:
        // from is 3, to is min(12, 10) = 10, and the loop prints indices 2 through 9.
        int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
        int to = printer.toPage() > 0 ? printer.toPage() : document_->pageCount();
        to = qMin(to, document_->pageCount());
        QPainter painter;
        if (!painter.begin(&printer)) {
            throw std::runtime_error("The printer could not be started.");
        }
        for (int page = from - 1; page < to; ++page) {
            // A new sheet is started between pages, never before the first.
            if (page > from - 1) {
                printer.newPage();
            }
            const QRect area = painter.viewport();
            const QSizeF points = document_->pagePointSize(page);
            // Each page is scaled to fit the printable viewport, keeping its aspect ratio, and
            // drawn from the top-left. For example, a 595×842-point page in a 4800×6600 viewport
            // scales by min(8.07, 7.84), giving about 4664×6600.
            const QSize size = points.scaled(area.size(), Qt::KeepAspectRatio).toSize();
            painter.drawImage(QRect(area.topLeft(), size), document_->render(page, size));
        }
        painter.end();
    });
}
