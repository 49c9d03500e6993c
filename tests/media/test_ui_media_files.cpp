/*
 * Drives the media window's documents and clips tabs through their named controls. A Desktop
 * object takes the place of the file dialog and the system file opener by recording every request.
 * Media builds the window for item kItem and adds entries through the add dialog exactly as a user
 * would. LastMessage reads the newest MessageService entry so tests can check what the user was
 * told. Each test builds a TestHome and, where files are needed, a QTemporaryDir for real files on
 * disk.
 */
#include <QtTest>

#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "ControlInput.h"
#include "TestHome.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "media/CClips.h"
#include "media/CDocuments.h"
#include "media/frmMedia.h"

namespace {
// Item whose media every test adds and checks.
constexpr qint32 kItem = 5;

// Stands in for the file dialog and the desktop.
struct Desktop {
    // Path handed back by every file dialog; tests set it before clicking a browse button.
    QString chosen;
    QStringList asked;    // title + " | " + filter of every file dialog
    // Returned for every path asked about; left empty, it tells the window no program is
    // associated.
    QString association;  // the program for any type; empty: none
    // URLs passed to the opener, in call order; the opener always reports success.
    QList<QUrl> opened;
    // The lambda keeps a pointer to this Desktop, so the Desktop must outlive the window it is
    // installed in.
    FileChooser Chooser() {
        return [this](QWidget*, const QString& title, const QString& filter) {
            asked.append(title + " | " + filter);
            return chosen;
        };
    }
    // The first function answers which program opens a path; the second records the URL it is
    // asked to open.
    FileLauncher Launcher() {
        return {[this](const QString&) { return association; },
                [this](const QUrl& url) {
                    opened.append(url);
                    return true;
                }};
    }
};

// Writes four bytes so the file really exists, and returns the full path, which tests use as the
// chosen path and the expected stored path.
QString Touch(const QTemporaryDir& dir, const QString& name) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write("data");
    return file.fileName();
}

// Gives "title: text" of the newest message, or an empty string when none was shown.
QString LastMessage() {
    const auto& history = MessageService::Instance().History();
    return history.isEmpty() ? QString() : history.last().title + ": " + history.last().text;
}

// Headings and titles of a list, children indented.
QStringList Entries(QTreeWidget* list) {
    // Only two levels are read, headings and their direct children.
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = list->topLevelItem(i);
        out.append(top->text(0));
        for (int c = 0; c < top->childCount(); ++c) {
            out.append("  " + top->child(c)->text(0));
        }
    }
    return out;
}

struct Media {
    // Declared before window, so it is built first and destroyed last, which keeps the captured
    // pointer valid for the window's whole life.
    Desktop desktop;
    frmMedia window;
    explicit Media(int tab) {
        // The chooser and launcher are installed before the item is set and the window shown.
        window.SetFileChooser(desktop.Chooser());
        window.SetLauncher(desktop.Launcher());
        window.SetChattel(kItem);
        window.SetStartTab(tab);
        window.show();
    }
    // Picks the documents or clips tab object from whichever tab index is current.
    MediaFilesTab* Tab() {
        return window.findChild<QTabWidget*>("tabMedia")->currentIndex() == frmMedia::DocumentsTab
                   ? window.Documents()
                   : window.Clips();
    }
    QTreeWidget* List(const char* name) { return Control<QTreeWidget>(&window, name); }
    // Adds through the add dialog; true when it was accepted.
    bool Add(const char* addButton, const QString& title, const QString& path) {
        // Set before the click, so the dialog's browse button receives this path.
        desktop.chosen = path;
        Click(&window, addButton);
        frmAddMedia* dialog = Tab()->AddDialog();
        Type(dialog, "txtTitle", title);
        Click(dialog, "cmdBrowse");
        Click(dialog, "cmdApply");
        // The dialog reports Accepted only when applying succeeded. A refused dialog is rejected
        // here so it closes before the next Add.
        const bool accepted = dialog->result() == QDialog::Accepted;
        if (!accepted) {
            dialog->reject();
        }
        // Runs any pending deleteLater deletions now, since the test never enters an event loop
        // that would do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return accepted;
    }
};
}  // namespace

// The media window's documents and clips tabs, driven through their controls.
class TestUiMediaFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addingDocuments();
    void longPathsAreRefused();
    void clipsGoUnderTheirKind();
    void openingFiles();
    void removeAsksFirst();
};

void TestUiMediaFiles::addingDocuments() {
    TestHome home;
    QTemporaryDir dir;
    Media media(frmMedia::DocumentsTab);
    // Tab index 1 carries the "DOCUMENTS" label.
    QCOMPARE(media.window.findChild<QTabWidget*>("tabMedia")->tabText(1), QString("DOCUMENTS"));
    const QString receipt = Touch(dir, "receipt.pdf");
    QVERIFY(media.Add("cmdAddDoc", "Owner's receipt", receipt));
    // Exactly one file dialog was opened, with this title and filter.
    QCOMPARE(media.desktop.asked, QStringList({"Open Document | Document Files (*.*)"}));
    QCOMPARE(Entries(media.List("lstDocuments")), QStringList({"Owner's receipt"}));
    // The new entry is selected, with "(none)" for what was left empty.
    QCOMPARE(Control<QLineEdit>(&media.window, "txtDocTitle")->text(), QString("Owner's receipt"));
    QCOMPARE(Control<QLineEdit>(&media.window, "txtDocType")->text(), QString("(none)"));
    QCOMPARE(Control<QLineEdit>(&media.window, "txtDocDescription")->text(), QString("(none)"));
    QCOMPARE(Control<QLineEdit>(&media.window, "txtDocPath")->text(), receipt);

    // The same title in other letters is refused for this item only.
    QVERIFY(!media.Add("cmdAddDoc", "OWNER'S RECEIPT", receipt));
    QCOMPARE(LastMessage(),
             QString("Information: The title for this document already exists for this item."));
    // Still one document for kItem after the refusal; then the same title is accepted for kItem +
    // 1.
    QCOMPARE(CDocuments::Count2(kItem), 1);
    media.window.SetChattel(kItem + 1);
    QVERIFY(media.Add("cmdAddDoc", "Owner's receipt", receipt));
    QCOMPARE(CDocuments::Count2(kItem + 1), 1);

    // Type and description are changed on the tab.
    Type(&media.window, "txtDocType", "Receipt");
    Type(&media.window, "txtDocDescription", "Bought at the swapmeet");
    Click(&media.window, "cmdDocApply");
    // A fresh load reads the table, so these values prove cmdDocApply saved the edits.
    CDocuments saved;
    saved.Load(kItem + 1);
    QCOMPARE(saved.Item(1)->DocumentType(), QString("Receipt"));
    QCOMPARE(saved.Item(1)->Description(), QString("Bought at the swapmeet"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiMediaFiles::longPathsAreRefused() {
    TestHome home;
    Media media(frmMedia::ClipsTab);
    // "/" plus 251 characters plus ".wav" gives 256, one past the 255 allowed.
    media.desktop.chosen = "/" + QString(251, 'p') + ".wav";  // 256 characters
    Click(&media.window, "cmdAddClip");
    frmAddMedia* dialog = media.Tab()->AddDialog();
    QCOMPARE(dialog->windowTitle(), QString("Add Audio/Video Clip"));
    Click(dialog, "cmdBrowse");
    // Only the dialog title part before " | " is compared here.
    QCOMPARE(media.desktop.asked.value(0).section(" | ", 0, 0), QString("Open Audio/Video Image"));
    QCOMPARE(LastMessage(),
             QString("Path Error: File name path cannot be greater than 255 characters."));
    // The refused path is not put into the path field.
    QCOMPARE(Control<QLineEdit>(dialog, "txtPath")->text(), QString());
    dialog->reject();
}

void TestUiMediaFiles::clipsGoUnderTheirKind() {
    TestHome home;
    QTemporaryDir dir;
    Media media(frmMedia::ClipsTab);
    QVERIFY(media.Add("cmdAddClip", "Whistle", Touch(dir, "whistle.WAV")));
    QVERIFY(media.Add("cmdAddClip", "Run past", Touch(dir, "run past.mp3")));
    QVERIFY(media.Add("cmdAddClip", "Cab ride", Touch(dir, "cab ride.mkv")));
    // The part of the first dialog request after " | " is the filter, which must list all eight
    // patterns.
    const QString filter = media.desktop.asked.value(0).section(" | ", 1);
    for (const char* pattern :
         {"*.avi", "*.mov", "*.wav", "*.mp3", "*.ogg", "*.flac", "*.mp4", "*.mkv"}) {
        QVERIFY2(filter.contains(pattern), pattern);
    }
    // Clips sit under an Audio or Video heading by extension, and ".WAV" in capitals still counts
    // as audio. Within a heading they keep the order they were added, not title order, which would
    // put "Run past" first.
    QCOMPARE(Entries(media.List("lstClips")),
             QStringList({"Audio", "  Whistle", "  Run past", "Video", "  Cab ride"}));
    // A file that is neither audio nor video is refused on the tab; a video
    // file moves an audio clip to the video heading when applied.
    media.List("lstClips")->setCurrentItem(media.List("lstClips")->topLevelItem(0)->child(0));
    media.desktop.chosen = Touch(dir, "notes.txt");
    Click(&media.window, "cmdBrowseClip");
    QCOMPARE(LastMessage(), QString("Information: Please choose the correct type (audio or "
                                    "video)\n\nThe file type you have selected is not recognised"));
    // A known video extension is accepted; applying it moves Whistle under Video, still ahead of
    // Cab ride.
    media.desktop.chosen = Touch(dir, "whistle.mp4");
    Click(&media.window, "cmdBrowseClip");
    Click(&media.window, "cmdClipApply");
    QCOMPARE(Entries(media.List("lstClips")),
             QStringList({"Audio", "  Run past", "Video", "  Whistle", "  Cab ride"}));
    QCOMPARE(Control<QLineEdit>(&media.window, "txtClipTitle")->text(), QString("Whistle"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiMediaFiles::openingFiles() {
    TestHome home;
    QTemporaryDir dir;
    // The path mixes a non-ASCII letter, double quotes, an apostrophe and an ampersand; the URL
    // sent out must map back to exactly this path.
    QVERIFY(QDir(dir.path()).mkpath("Über die \"Rampe\""));
    const QString awkward = Touch(dir, "Über die \"Rampe\"/Owner's manual & notes.pdf");
    Media media(frmMedia::DocumentsTab);
    QVERIFY(media.Add("cmdAddDoc", "Manual", awkward));
    // No program for the file: the warning, and nothing started.
    Click(&media.window, "cmdDocLaunch");
    QCOMPARE(LastMessage(), QString("Warning: Unable to open selected file\n\nCheck the file name, "
                                    "path and the document has an associated application "
                                    "installed on your machine."));
    QVERIFY(media.desktop.opened.isEmpty());
    // With one, the file goes to the desktop as it is named on disk.
    media.desktop.association = "viewer.desktop";
    Click(&media.window, "cmdDocLaunch");
    QCOMPARE(media.desktop.opened.size(), 1);
    QCOMPARE(media.desktop.opened.first().toLocalFile(), awkward);
    // A clip whose file has gone cannot be opened.
    media.window.findChild<QTabWidget*>("tabMedia")->setCurrentIndex(frmMedia::ClipsTab);
    const QString gone = Touch(dir, "gone.wav");
    QVERIFY(media.Add("cmdAddClip", "Gone", gone));
    // The file is deleted after the clip is saved, so opening fails with the shorter warning and
    // the opened list stays at one even though a program is associated.
    QFile::remove(gone);
    Click(&media.window, "cmdClipLaunch");
    QCOMPARE(LastMessage(), QString("Warning: Unable to open selected file"));
    QCOMPARE(media.desktop.opened.size(), 1);
}

void TestUiMediaFiles::removeAsksFirst() {
    TestHome home;
    QTemporaryDir dir;
    Media media(frmMedia::DocumentsTab);
    QVERIFY(media.Add("cmdAddDoc", "Receipt", Touch(dir, "r.pdf")));
    // After "No", the document is still counted; after "Yes" it is gone, the list is empty and the
    // remove button is disabled.
    MessageService::Instance().QueueAnswer("No");
    Click(&media.window, "cmdDocRemove");
    QCOMPARE(LastMessage(),
             QString("Confirmation: Are you sure you wish to remove this document?"));
    QCOMPARE(CDocuments::Count2(kItem), 1);
    MessageService::Instance().QueueAnswer("Yes");
    Click(&media.window, "cmdDocRemove");
    QCOMPARE(CDocuments::Count2(kItem), 0);
    QVERIFY(Entries(media.List("lstDocuments")).isEmpty());
    QVERIFY(!Control<QWidget>(&media.window, "cmdDocRemove")->isEnabled());
}

QTEST_MAIN(TestUiMediaFiles)
#include "test_ui_media_files.moc"
