/*
 * Builds the About dialog: a picture from the home folder's scheme files, a title, the build text,
 * a clickable support address, and buttons for OK and for starting the backup utility. The backup
 * button runs a fixed sequence: it asks the owner through SaveQuestionNeeded, asks the user to
 * confirm the shutdown, locates the utility, starts it detached, and then closes the dialog with
 * BackupLaunched set. The dialog only records a launch; shutting the program down is left to
 * whoever reads BackupLaunched after the dialog returns.
 */
#include "ui/frmSplash.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/modGeneral.h"
#include "widgets/FormColour.h"

namespace {
const char kModule[] = "frmSplash";
}

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("About Gaugemark"));
    TraceEntry(QString::fromLatin1(kModule), QStringLiteral("Form_Load"));
    auto* layout = new QVBoxLayout(this);

    // A missing or unreadable picture gives a null pixmap, which switches to the framed
    // placeholder label below.
    QPixmap picture(QDir(App().HomeFolder).filePath(QStringLiteral("Schemes/Splash.jpg")));
    if (!picture.isNull()) {
        auto* imgSplash = new QLabel(this);
        imgSplash->setObjectName(QStringLiteral("imgSplash"));
        // The picture is only ever scaled down: a 1000-pixel-wide picture is drawn 480 wide, while
        // a 300-pixel one stays 300.
        imgSplash->setPixmap(
            picture.scaledToWidth(qMin(picture.width(), 480), Qt::SmoothTransformation));
        layout->addWidget(imgSplash, 0, Qt::AlignCenter);
    } else {
        auto* noImage = new QLabel(QStringLiteral("No image available"), this);
        noImage->setObjectName(QStringLiteral("lblNoImage"));
        noImage->setAlignment(Qt::AlignCenter);
        noImage->setMinimumSize(320, 120);
        noImage->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(noImage);
    }

    auto* title = new QLabel(QStringLiteral("<b style='font-size:16pt'>Gaugemark</b>"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* lblVersion = new QLabel(VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblVersion);
    auto* lblDetails =
        new QLabel(QStringLiteral("<a href='mailto:%1'>%1</a>").arg(kSupportEmail), this);
    lblDetails->setObjectName(QStringLiteral("lblDetails"));
    lblDetails->setAlignment(Qt::AlignCenter);
    // Without this flag the anchor is drawn but clicks never reach linkActivated.
    lblDetails->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(lblDetails, &QLabel::linkActivated, this, &frmSplash::lblDetails_Click);
    layout->addWidget(lblDetails);

    auto* buttons = new QHBoxLayout;
    auto* cmdBackup = new QPushButton(QStringLiteral("&Backup / Restore..."), this);
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    connect(cmdBackup, &QPushButton::clicked, this, &frmSplash::cmdBackup_Click);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cmdBackup);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    ApplyFormColour(this);
}

QString frmSplash::VersionText() {
    return QStringLiteral("Build %1.%2.%3")
        .arg(GAUGEMARK_VERSION_MAJOR)
        .arg(GAUGEMARK_VERSION_MINOR)
        .arg(GAUGEMARK_VERSION_PATCH);
}

QString frmSplash::BackupProgramPath() {
    // Installed beside the program; a copy in the home folder serves where
    // there is none.
    const QString name = QStringLiteral("GMKBackKVRN");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // The home-folder path is returned even when nothing is there; cmdBackup_Click checks that the
    // file exists before starting it.
    return QFileInfo(beside).isExecutable() ? beside : QDir(App().HomeFolder).filePath(name);
}

void frmSplash::lblDetails_Click() {
    Guarded(kModule, "lblDetails_Click",
            [] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + kSupportEmail)); });
}

void frmSplash::cmdBackup_Click() {
    Guarded(kModule, "cmdBackup_Click", [this] {
        // Starts as "No", so with no slot connected to SaveQuestionNeeded the backup goes ahead;
        // only a slot that sets "Cancel" stops it.
        QString answer = QStringLiteral("No");
        Q_EMIT SaveQuestionNeeded(&answer);
        if (answer == QStringLiteral("Cancel")) {
            return;
        }
        MessageService& messages = MessageService::Instance();
        // Any answer other than "Yes", including closing the box, abandons the backup with nothing
        // changed.
        if (messages.ShowMessage(
                QStringLiteral("Warning"),
                QStringLiteral("The backup/restore utility requires Gaugemark to be shut down. "
                               "If you continue, Gaugemark will be shut down.") +
                    QStringLiteral("\r\n") + QStringLiteral("Do you wish to continue?"),
                QString(), true, true, false, false) != QStringLiteral("Yes")) {
            return;
        }
        const QString program = BackupProgramPath();
        const QFileInfo info(program);
        // Kept apart from the start attempt so the message below can tell a missing program
        // ("found") from one that failed to launch ("started").
        const bool present = info.exists() && info.isExecutable();
        if (!present ||
            !QProcess::startDetached(program, {QStringLiteral("--home"), App().HomeFolder},
                                     App().HomeFolder)) {
            messages.Notify(QStringLiteral("Path Error"),
                            QStringLiteral("The backup/restore utility %1 could not be %2. "
                                           "Gaugemark will keep running.")
                                .arg(QDir::toNativeSeparators(program),
                                     present ? QStringLiteral("started") : QStringLiteral("found")),
                            MessagePresenter::Icon::Warning);
            return;
        }
        // Set before done() so that BackupLaunched already reads true when the caller's exec
        // returns Accepted.
        backupLaunched_ = true;
        hide();
        done(QDialog::Accepted);
    });
}
