/*
 * Drives the media window and its add-photograph dialog through their public click handlers. It
 * checks the photo list, the stored rows and the change events that result. Each window test
 * builds a TestHome, then a frmMedia bound to one item with SetChattel, and adds photographs
 * through Add, which runs the dialog and flushes deferred deletions. Default photographs are
 * checked twice: as ticks in the list through Entries, and as rows in the Photographs table
 * through StoredDefaults. The last two tests call ThumbnailLoader and BuildImagesSection directly,
 * without a window.
 */
#include <QtTest>

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "TestHome.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "display/ItemImagesSection.h"
#include "media/CPhotographs.h"
#include "media/PhotoAlbum.h"
#include "media/frmAddPhoto.h"
#include "media/frmMedia.h"
#include "widgets/ThumbnailLoader.h"

namespace {
// QImage::save picks the format from the file name's suffix. On failure the function returns an
// empty string instead of the path.
QString WriteImage(const QTemporaryDir& dir, const QString& name, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// File chooser for tests: it returns the fixed answer and records each request, so tests can check
// the title and filter a window asked with.
struct Chooser {
    QString answer;
    QStringList asked;  // title + " | " + filter of every call
    // The lambda captures this, so the Chooser must outlive the window holding the function.
    // Changing answer between calls changes what the next call returns.
    FileChooser Fn() {
        return [this](QWidget*, const QString& title, const QString& filter) {
            asked.append(title + " | " + filter);
            return answer;
        };
    }
};

// Finds the photo list by object name; findChild returns null if there is no such child.
QTreeWidget* List(frmMedia& media) {
    return media.findChild<QTreeWidget*>("lstPhotos");
}

// The name must belong to a QLineEdit child, because the result of findChild is dereferenced
// without a check.
QString Text(QWidget& window, const char* name) {
    return window.findChild<QLineEdit*>(name)->text();
}

// Title and tick of every entry, in list order ("*" marks the ticked ones).
QStringList Entries(frmMedia& media) {
    QStringList out;
    QTreeWidget* list = List(media);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* e = list->topLevelItem(i);
        // For example, Cab unticked followed by Driver's side ticked gives {"Cab", "Driver's
        // side*"}.
        out.append(e->text(0) + (e->checkState(0) == Qt::Checked ? "*" : ""));
    }
    return out;
}

// Returns the first top-level entry whose first column equals title exactly, case included, or
// null when none matches.
QTreeWidgetItem* Entry(frmMedia& media, const QString& title) {
    QTreeWidget* list = List(media);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == title) {
            return list->topLevelItem(i);
        }
    }
    return nullptr;
}

// Reads default flags from the database rather than from the list, so a test can tell a ticked box
// apart from a stored default.
QList<qint32> StoredDefaults(qint32 item) {
    QList<qint32> ids;
    for (Recordset rs = App().Db().OpenRecordset(
             "SELECT ID FROM Photographs WHERE ChattelID = ? AND DefaultPhoto = 1", {item});
         !rs.AtEnd(); rs.MoveNext()) {
        ids.append(rs.Field(0).toInt());
    }
    return ids;
}

// Opens the add dialog from the window, fills in the title, optionally browses to path, and
// applies. If the dialog did not accept, it is rejected so it closes. It returns whether the
// dialog accepted. An empty path skips browsing.
bool Add(frmMedia& media, const QString& title, const QString& path = QString()) {
    frmAddPhoto* dialog = media.AddPhoto();
    dialog->findChild<QLineEdit*>("txtTitle")->setText(title);
    if (!path.isEmpty()) {
        dialog->SetFileChooser([path](QWidget*, const QString&, const QString&) { return path; });
        dialog->cmdBrowse_Click();
    }
    dialog->cmdApply_Click();
    const bool accepted = dialog->result() == QDialog::Accepted;
    if (!accepted) {
        dialog->reject();
    }
    // Runs pending deferred deletions at once, so objects scheduled with deleteLater are gone
    // before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return accepted;
}

// Both the add dialog and the media window are expected to show this message when a chosen path is
// over the limit.
const QString kPathError = "File name path cannot be greater than 255 characters.";
}  // namespace

// QtTest runs each private slot as one test, in declaration order.
class TestUiPhotos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowOpensOnItsStartTab();
    void addDialogFlow();
    void addDialogRefusesLongPaths();
    void tickingMovesTheOnlyDefault();
    void applyWritesFieldsButNotAStaleDefault();
    void removePassesTheDefault();
    void browseOnTabAndMissingFiles();
    void thumbnailsFitAndAreDecodedScaled();
    void imagesSectionSkipsUnreadableFiles();
};

// The start tab set before show decides the current tab. With no photograph selected, the photo
// buttons must be disabled.
void TestUiPhotos::windowOpensOnItsStartTab() {
    TestHome home;
    frmMedia media;
    media.SetChattel(1);
    media.SetStartTab(frmMedia::ClipsTab);
    media.show();
    auto* tabs = media.findChild<QTabWidget*>("tabMedia");
    QCOMPARE(media.windowTitle(), QString("Media"));
    QCOMPARE(tabs->tabText(0), QString("PHOTOS"));
    // The cast is needed because currentIndex returns int and QCOMPARE needs both sides to have
    // the same type.
    QCOMPARE(tabs->currentIndex(), static_cast<int>(frmMedia::ClipsTab));
    QCOMPARE(tabs->tabText(2), QString("CLIPS"));
    // Nothing selected: nothing to apply, remove or browse for.
    for (const char* name : {"cmdPhotoApply", "cmdPhotoRemove", "cmdBrowsePhoto"}) {
        QVERIFY2(!media.findChild<QWidget*>(name)->isEnabled(), name);
    }
}

// Covers the full add path: the browse request, stored fields with their "(none)" placeholders,
// one change event carrying the item number, the duplicate-title check within an item, and title
// reuse across items.
void TestUiPhotos::addDialogFlow() {
    TestHome home;
    QTemporaryDir dir;
    const QString jpg = WriteImage(dir, "front.jpg", {40, 30});
    frmMedia media;
    Chooser chooser{jpg, {}};
    media.SetFileChooser(chooser.Fn());
    media.SetChattel(5);
    media.show();
    // The spy is attached before the first add, so its count starts at zero.
    QSignalSpy changed(&AppEvents::Instance(), &AppEvents::PhotographsChanged);

    frmAddPhoto* dialog = media.AddPhoto();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("Add Photograph"));
    dialog->findChild<QLineEdit*>("txtTitle")->setText("Driver's side");
    dialog->cmdBrowse_Click();
    QCOMPARE(chooser.asked, QStringList({"Open Item Image | Image Files (*.bmp *.gif *.jpg)"}));
    QCOMPARE(Text(*dialog, "txtPath"), jpg);
    dialog->cmdApply_Click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 5);
    // The first photograph of an item becomes its default and shows ticked.
    QCOMPARE(Entries(media), QStringList({"Driver's side*"}));

    CPhotographs photos;
    photos.Load(5);
    const CPhotograph* first = photos.Item(1);
    QCOMPARE(first->Title(), QString("Driver's side"));
    QCOMPARE(first->Notes(), QString("(none)"));
    QCOMPARE(first->PhotoDescription(), QString("(none)"));
    QCOMPARE(first->Path(), jpg);

    // The same title again is refused and the dialog stays open.
    QVERIFY(!Add(media, "driver's side"));
    QCOMPARE(MessageService::Instance().History().last().title, QString("Information"));
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("The title for this photograph already exists for this item."));
    // The refused add wrote no row, so item 5 still has exactly one photograph.
    QCOMPARE(CPhotographs::Count2(5), 1);

    // A second photograph is not the default; the first keeps it.
    QVERIFY(Add(media, "Cab"));
    // Entries are listed by title in alphabetical order, so Cab, added later, comes first.
    QCOMPARE(Entries(media), QStringList({"Cab", "Driver's side*"}));

    // Another item may use the same title.
    media.SetChattel(6);
    QVERIFY(Add(media, "Driver's side"));
    QCOMPARE(Entries(media), QStringList({"Driver's side*"}));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiPhotos::addDialogRefusesLongPaths() {
    TestHome home;
    frmAddPhoto dialog;
    // fits is 1 + 254 = 255 characters and is accepted. tooLong is 256 characters and is refused,
    // and the field keeps the earlier 255-character path.
    const QString fits = "/" + QString(254, 'p');
    const QString tooLong = fits + "q";
    dialog.SetFileChooser([&](QWidget*, const QString&, const QString&) { return fits; });
    dialog.cmdBrowse_Click();
    QCOMPARE(Text(dialog, "txtPath"), fits);
    dialog.SetFileChooser([&](QWidget*, const QString&, const QString&) { return tooLong; });
    dialog.cmdBrowse_Click();
    QCOMPARE(Text(dialog, "txtPath"), fits);
    QCOMPARE(MessageService::Instance().History().last().title, QString("Path Error"));
    QCOMPARE(MessageService::Instance().History().last().text, kPathError);
    // Cancelling the file dialog keeps the path.
    dialog.SetFileChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    dialog.cmdBrowse_Click();
    QCOMPARE(Text(dialog, "txtPath"), fits);
}

// Ticking an entry makes it the only default and unticks the rest. Unticking the current default
// is reverted, both in the list and in the table.
void TestUiPhotos::tickingMovesTheOnlyDefault() {
    TestHome home;
    frmMedia media;
    media.SetChattel(2);
    QVERIFY(Add(media, "Alone"));
    // The spy is created after the first add, so it counts only the two later adds and the move.
    QSignalSpy changed(&AppEvents::Instance(), &AppEvents::PhotographsChanged);
    // A lone photograph stays ticked whatever the user does.
    Entry(media, "Alone")->setCheckState(0, Qt::Unchecked);
    QCOMPARE(Entries(media), QStringList({"Alone*"}));
    QCOMPARE(StoredDefaults(2).size(), 1);

    QVERIFY(Add(media, "Bogie"));
    QVERIFY(Add(media, "Coupling"));
    Entry(media, "Bogie")->setCheckState(0, Qt::Checked);
    QCOMPARE(Entries(media), QStringList({"Alone", "Bogie*", "Coupling"}));
    CPhotographs photos;
    photos.Load(2);
    QCOMPARE(StoredDefaults(2), QList<qint32>({photos.Item("PBogie")->ID()}));
    QCOMPARE(changed.count(), 3);  // two added, one default moved

    // Unticking the default leaves it the default.
    Entry(media, "Bogie")->setCheckState(0, Qt::Unchecked);
    QCOMPARE(Entries(media), QStringList({"Alone", "Bogie*", "Coupling"}));
    QCOMPARE(StoredDefaults(2), QList<qint32>({photos.Item("PBogie")->ID()}));
}

// The form is loaded while Front is still the default, then Rear takes the default. Applying
// Front's edits must save its notes and description without writing back its old default flag.
void TestUiPhotos::applyWritesFieldsButNotAStaleDefault() {
    TestHome home;
    frmMedia media;
    media.SetChattel(3);
    QVERIFY(Add(media, "Front"));
    QVERIFY(Add(media, "Rear"));
    // Open the default photograph, then make the other one the default.
    List(media)->setCurrentItem(Entry(media, "Front"));
    QCOMPARE(media.SelectedPhotograph()->Title(), QString("Front"));
    QCOMPARE(Text(media, "txtPhotoNotes"), QString("(none)"));
    Entry(media, "Rear")->setCheckState(0, Qt::Checked);

    media.findChild<QLineEdit*>("txtPhotoNotes")->setText("Smokebox door open");
    media.findChild<QLineEdit*>("txtPhotoDescription")->setText("Tom's shot");
    QSignalSpy changed(&AppEvents::Instance(), &AppEvents::PhotographsChanged);
    media.cmdPhotoApply_Click();
    QCOMPARE(changed.count(), 1);
    // After apply, the selected photograph is still in editing mode.
    QVERIFY(media.SelectedPhotograph()->IsEditing());
    // Column 1 of the list shows the description.
    QCOMPARE(Entry(media, "Front")->text(1), QString("Tom's shot"));

    CPhotographs photos;
    photos.Load(3);
    QCOMPARE(photos.Item("PFront")->Notes(), QString("Smokebox door open"));
    QCOMPARE(photos.Item("PFront")->PhotoDescription(), QString("Tom's shot"));
    QCOMPARE(StoredDefaults(3), QList<qint32>({photos.Item("PRear")->ID()}));
    QCOMPARE(Entries(media), QStringList({"Front", "Rear*"}));
}

// Removal asks for confirmation. Once confirmed, the default passes to the next entry, the
// selection is cleared, and the picture file stays on disk.
void TestUiPhotos::removePassesTheDefault() {
    TestHome home;
    QTemporaryDir dir;
    const QString file = WriteImage(dir, "a.bmp", {8, 8});
    frmMedia media;
    media.SetChattel(4);
    QVERIFY(Add(media, "A", file));
    QVERIFY(Add(media, "B"));
    QVERIFY(Add(media, "C"));
    List(media)->setCurrentItem(Entry(media, "A"));

    // QueueAnswer presets the reply to the next confirmation, so both the No and Yes branches run
    // without user input.
    MessageService::Instance().QueueAnswer("No");
    media.cmdPhotoRemove_Click();
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("Are you sure you wish to remove this photograph?"));
    QCOMPARE(MessageService::Instance().History().last().title, QString("Confirmation"));
    // Answering No removes nothing, so all three photographs remain.
    QCOMPARE(CPhotographs::Count2(4), 3);

    // The default is first in the list; the next photograph inherits it.
    MessageService::Instance().QueueAnswer("Yes");
    media.cmdPhotoRemove_Click();
    QCOMPARE(Entries(media), QStringList({"B*", "C"}));
    QCOMPARE(StoredDefaults(4).size(), 1);
    QVERIFY(media.SelectedPhotograph() == nullptr);
    QVERIFY(QFile::exists(file));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// A photograph whose file is missing shows an empty picture. Browsing puts the new path into the
// form and the preview. A too-long path is refused without changes, and applying stores the
// browsed path.
void TestUiPhotos::browseOnTabAndMissingFiles() {
    TestHome home;
    QTemporaryDir dir;
    const QString picture = WriteImage(dir, "new.jpg", {400, 300});
    frmMedia media;
    Chooser chooser{picture, {}};
    media.SetFileChooser(chooser.Fn());
    media.SetChattel(7);
    QVERIFY(Add(media, "Gone", dir.filePath("missing.jpg")));
    List(media)->setCurrentItem(Entry(media, "Gone"));
    auto* pic = media.findChild<QLabel*>("picPhoto");
    QVERIFY(pic->pixmap().isNull());

    media.cmdBrowsePhoto_Click();
    QCOMPARE(chooser.asked.last(),
             QString("Open Photograph Image | Image Files (*.bmp *.gif *.jpg)"));
    QCOMPARE(Text(media, "txtPhotoPath"), picture);
    // The 400x300 picture is shown at 240x180, which keeps its 4:3 shape.
    QCOMPARE(pic->pixmap().size(), QSize(240, 180));
    // 1 + 255 = 256 characters, one over the limit.
    chooser.answer = "/" + QString(255, 'x');
    media.cmdBrowsePhoto_Click();
    QCOMPARE(MessageService::Instance().History().last().text, kPathError);
    // The refused path leaves the selected photograph pointing at picture.
    QCOMPARE(media.SelectedPhotograph()->Path(), picture);

    media.cmdPhotoApply_Click();
    // Reloading the row from the database confirms that apply stored the browsed path.
    CPhotograph stored;
    stored.Load(media.SelectedPhotograph()->ID());
    QCOMPARE(stored.Path(), picture);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiPhotos::thumbnailsFitAndAreDecodedScaled() {
    struct Fit {
        QSize picture, box, expected;
    };
    // Worked cases: 1000x300 in 175x265 gives width 175 and height 300*175/1000 = 52.5, rounded to
    // 53. 600x1000 in 100x265 first fits the height, giving 159x265. That is still wider than 100,
    // so width becomes 100 and height 1000*100/600 = 166.7, rounded to 167.
    const Fit fits[] = {
        {{100, 50}, {175, 265}, {100, 50}},     // smaller: not enlarged
        {{400, 800}, {175, 265}, {133, 265}},   // taller: height first, 132.5 rounds up
        {{1000, 300}, {175, 265}, {175, 53}},   // wider only
        {{600, 1000}, {100, 265}, {100, 167}},  // taller, then still too wide
    };
    for (const Fit& f : fits) {
        QCOMPARE(ThumbnailLoader::FitInBox(f.picture, f.box), f.expected);
    }

    QTemporaryDir dir;
    const QString big = WriteImage(dir, "big.jpg", {4000, 3000});
    QFile empty(dir.filePath("empty.jpg"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile junk(dir.filePath("junk.jpg"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // A missing file, an empty file, a file that is not an image and an empty name must each give
    // a null image and an invalid size.
    for (const QString& bad :
         {dir.filePath("missing.jpg"), empty.fileName(), junk.fileName(), QString()}) {
        QVERIFY(ThumbnailLoader::Load(bad, {240, 180}).isNull());
        QVERIFY(!ThumbnailLoader::PictureSize(bad).isValid());
    }
    QCOMPARE(ThumbnailLoader::PictureSize(big), QSize(4000, 3000));

    // With too little memory allowed to hold the whole picture, only a
    // picture decoded at thumbnail size can come back.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(8);
    const QImage thumb = ThumbnailLoader::Load(big, {240, 180});
    QImageReader::setAllocationLimit(limit);
    QCOMPARE(thumb.size(), QSize(240, 180));
}

// Only photographs with readable files appear. B's file is gone and C has no path, so the table
// holds A and D, captioned #1 and #4. Titles are HTML-escaped.
void TestUiPhotos::imagesSectionSkipsUnreadableFiles() {
    TestHome home;
    QTemporaryDir dir;
    const QString tall = WriteImage(dir, "tall.bmp", {100, 530});
    const QString small = WriteImage(dir, "small's.bmp", {20, 10});
    const qint32 a = PhotoAlbum::Add(9, "A <first>", {}, {}, tall);
    PhotoAlbum::Add(9, "B", {}, {}, dir.filePath("gone.bmp"));
    PhotoAlbum::Add(9, "C no path", {}, {}, {});
    const qint32 d = PhotoAlbum::Add(9, "D's", {}, {}, small);
    CPhotographs photos;
    photos.Load(9);
    const QString html = BuildImagesSection(photos);
    // Pictures by file address, escaped for the attribute.
    const QString escapedSmall = "file://" + QString(small).replace("'", "&#39;");
    // The 100x530 picture is shown at 50x265, because 100*265/530 = 50 fits the height. The 20x10
    // picture keeps its size.
    QCOMPARE(html, QString("<table width=200 border=0><tr><td>"
                           "<a id=fsc%1 border=0 href='fullscreen.htm'><img id=image1 width=50 "
                           "height=265 border=1 src='%2'></a><div id=image1caption "
                           "class=bodytext>#1: A &lt;first&gt;</div><br>"
                           "<a id=fsc%3 border=0 href='fullscreen.htm'><img id=image4 width=20 "
                           "height=10 border=1 src='%4'></a><div id=image1caption "
                           "class=bodytext>#4: D&#39;s</div><br>"
                           "</td></tr></table>")
                       .arg(a)
                       .arg("file://" + tall)
                       .arg(d)
                       .arg(escapedSmall));

    // An item with no photographs gives an empty string, not an empty table.
    CPhotographs none;
    none.Load(10);
    QCOMPARE(BuildImagesSection(none), QString());
}

QTEST_MAIN(TestUiPhotos)
#include "test_ui_photos.moc"
