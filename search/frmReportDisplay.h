#pragma once

#include <QDialog>
#include <QTemporaryDir>
#include <functional>

#include "search/ReportViewer.h"

class CReport;
class QComboBox;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSpinBox;
class ReportRenderer;

// The report viewer: shows a report's pages as pages, prints them through
// the desktop's print dialog, exports them as PDF or RTF, and mails them.
// The report is rendered while the window is up, with progress and a way to
// cancel.
class frmReportDisplay : public QDialog, public ReportViewer {
    Q_OBJECT
public:
    static inline const QString kExportFilter =
        QStringLiteral("Portable Document Format (*.pdf);;Rich Text Format (*.rtf)");

    // Asks where to save; returns the path (empty when cancelled) and the
    // chosen filter. A test answers in place of the dialog.
    using SaveChooser =
        std::function<QString(QWidget* parent, const QString& filter, QString* selectedFilter)>;
    // Starts a program with its arguments; false when it could not start.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    // Lets the user pick a printer; false when cancelled.
    using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

    explicit frmReportDisplay(QWidget* parent = nullptr);
    ~frmReportDisplay() override;

    // Renders the report and shows it over its parent, which it keeps from
    // input until the user closes it; returns at once. The report is read
    // before this returns, so it may go.
    void ShowReport(CReport& report) override;
    // Starts rendering without the modal showing; Rendered follows.
    void Load(const CReport& report);
    bool IsReady() const { return ready_; }
    int PageCount() const;
    QString PdfFile() const;

    void SetSaveChooser(SaveChooser chooser) { chooseSave_ = std::move(chooser); }
    void SetLauncher(Launcher launcher) { launch_ = std::move(launcher); }
    void SetPrinterChooser(PrinterChooser chooser) { choosePrinter_ = std::move(chooser); }
    // Where the mail composer is looked for; empty means the program search path.
    void SetMailProgram(const QString& program) { mailProgram_ = program; }

    void cmdExport_Click();
    void cmdMail_Click();
    void cmdPrint_Click();

Q_SIGNALS:
    void Rendered(bool ok);

private:
    void RenderFinished(bool ok, const QString& error);
    void ShowPage(int page);
    void SetBusy(bool busy);
    bool WriteRtf(const QString& path);

    ReportRenderer* renderer_;
    QTemporaryDir work_;
    QPdfDocument* document_;
    QPdfView* view_;
    QPushButton* cmdPrint_;
    QPushButton* cmdExport_;
    QPushButton* cmdMail_;
    QPushButton* cmdClose_;
    QPushButton* cmdCancel_;
    QSpinBox* txtPage_;
    QLabel* lblPageCount_;
    QComboBox* cmbZoom_;
    QProgressBar* prgRender_;
    QLabel* lblProgress_;
    SaveChooser chooseSave_;
    Launcher launch_;
    PrinterChooser choosePrinter_;
    QString mailProgram_;
    QString title_;
    bool ready_ = false;
};
