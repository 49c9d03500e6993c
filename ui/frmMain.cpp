#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/modGeneral.h"
#include "diary/CReminders.h"
#include "ui/UnloadAllForms.h"
#include "ui/frmSplash.h"

namespace {
const char kModule[] = "frmMain";

const char kStyle[] = R"(
#SectionPanel { background: #1f3b2d; }
#SectionPanel QPushButton {
    color: #f3efe2; background: transparent; border: none; border-left: 4px solid transparent;
    padding: 10px 14px; text-align: left; font-size: 11pt;
}
#SectionPanel QPushButton:hover:enabled { background: #2d5240; }
#SectionPanel QPushButton:checked { background: #3b6b53; border-left-color: #e0b64a; }
#SectionPanel QPushButton:disabled { color: #7f9487; }
#SectionBrand { color: #e0b64a; font-size: 15pt; font-weight: bold; padding: 16px 14px 12px; }
#picWelcome { background: #f6f3ea; }
#lblName { color: #23302a; font-size: 13pt; }
)";
}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildSectionPanel());
    views_ = new QStackedWidget(central);
    views_->setObjectName(QStringLiteral("views"));
    views_->addWidget(BuildHomePage());
    layout->addWidget(views_, 1);
    setCentralWidget(central);
    setStyleSheet(QString::fromLatin1(kStyle));
    BuildMenus();
    resize(1024, 720);
    Form_Load();
}

QWidget* frmMain::BuildSectionPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SectionPanel"));
    panel->setFixedWidth(170);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(2);
    auto* brand = new QLabel(QStringLiteral("Gaugemark"), panel);
    brand->setObjectName(QStringLiteral("SectionBrand"));
    layout->addWidget(brand);
    for (int i = 0; i < kSectionCount; ++i) {
        auto* button = new QPushButton(kSectionCaptions[i], panel);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        button->setCheckable(i != Help && i != Exit);
        button->setCursor(Qt::PointingHandCursor);
        // Sections are switched on as the views behind them arrive; a button
        // with nothing behind it stays off rather than pretend.
        button->setEnabled(i == Exit);
        connect(button, &QPushButton::clicked, this, [this, i] { SectionClicked(i); });
        cmdButton_[static_cast<size_t>(i)] = button;
        if (i == Help) {
            layout->addStretch(1);
        }
        layout->addWidget(button);
    }
    return panel;
}

QWidget* frmMain::BuildHomePage() {
    auto* page = new QFrame(this);
    page->setObjectName(QStringLiteral("picWelcome"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(48, 48, 48, 48);
    auto* imgSplash = new QLabel(page);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setText(QStringLiteral(
        "<div style='font-size:28pt; font-weight:bold; color:#1f3b2d'>Gaugemark</div>"
        "<div style='font-size:11pt; color:#6b5a2e'>The railway collector's catalogue</div>"));
    layout->addWidget(imgSplash);
    layout->addSpacing(24);
    lblName_ = new QLabel(page);
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    lblName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblName_);
    layout->addStretch(1);
    return page;
}

QAction* frmMain::AddAction(QMenu* menu, const QString& name, const QString& caption) {
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, name] { Dispatch(name); });
    return action;
}

void frmMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    AddAction(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddAction(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About Gaugemark..."));
}

void frmMain::Form_Load() {
    Guarded(kModule, "Form_Load", [this] {
        setWindowTitle(kAppTitle);
        welcome_ = WelcomeText();
        lblName_->setText(QString(welcome_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        ShowUnactionedReminders();
        loadComplete_ = true;
    });
}

void frmMain::ShowUnactionedReminders() {
    Guarded(kModule, "ShowUnactionedReminders", [this] {
        welcome_ = WithReminderNotice(welcome_, CReminders::CountDue(QDate::currentDate()));
        lblName_->setText(QString(welcome_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
}

QString frmMain::CheckIfItemNeedsSaved() {
    return GuardedOr(kModule, "CheckIfItemNeedsSaved", QStringLiteral("No"),
                     [] { return QStringLiteral("No"); });
}

void frmMain::Dispatch(const QString& toolName) {
    AppState& app = App();
    if (app.IsLoading || app.IsBusy) {
        return;
    }
    app.IsBusy = true;
    Guarded(kModule, "ActiveBar1_ToolClick", [this, &toolName, &app] {
        if (toolName == QStringLiteral("mnuFileExit")) {
            if (CheckIfItemNeedsSaved() == QStringLiteral("Cancel")) {
                return;
            }
            app.IsBusy = false;
            close();
        } else if (toolName == QStringLiteral("mnuHelpAbout")) {
            ShowAbout();
        }
    });
    app.IsBusy = false;
}

void frmMain::SectionClicked(int index) {
    Guarded(kModule, "cmdButton_Click", [this, index] {
        if (App().IsLoading || App().IsBusy || index == currentSection_) {
            return;
        }
        if (CheckIfItemNeedsSaved() == QStringLiteral("Cancel")) {
            return;
        }
        if (index == Exit) {
            close();
        }
    });
}

frmSplash* frmMain::ShowAbout() {
    auto* about = new frmSplash(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    connect(about, &frmSplash::SaveQuestionNeeded, this,
            [this](QString* answer) { *answer = CheckIfItemNeedsSaved(); });
    connect(about, &QDialog::finished, this, [this, about] {
        if (about->BackupLaunched()) {
            close();
        }
    });
    about->open();
    return about;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (App().IsLoading || App().IsBusy) {
        event->ignore();
        return;
    }
    if (CheckIfItemNeedsSaved() == QStringLiteral("Cancel")) {
        event->ignore();
        return;
    }
    UnloadAllForms();
    event->accept();
    QCoreApplication::quit();
}
