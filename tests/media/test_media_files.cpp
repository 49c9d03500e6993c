/*
 * Tests CDocument and CClip as records with no window involved. Edits run in a BeginEdit/ApplyEdit
 * cycle. Text longer than the field widths is refused with kStringTooLong, and stored text is
 * padded to the column width but read back trimmed. A clip's audio or video type is decided by its
 * file extension on save. Title checks are scoped per item and per kind of record.
 */
#include <QtTest>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "media/CClips.h"
#include "media/CDocuments.h"

namespace {
// Turns a thrown AppError into its number plus "source / description". It gives 0 and an empty
// string when nothing is thrown, and lets any other exception pass through.
std::pair<int, QString> Raised(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& e) {
        return {e.Number(), e.Source() + " / " + e.Description()};
    }
    return {0, QString()};
}

// One full edit cycle. The ID is read after ApplyEdit, when the saved row has one.
qint32 AddClip(qint32 item, const QString& title, const QString& path) {
    CClip clip;
    clip.BeginEdit();
    clip.SetChattelID(item);
    clip.SetTitle(title);
    clip.SetPath(path);
    clip.ApplyEdit();
    return clip.ID();
}
}  // namespace

// Documents and clips as records: widths, kinds and titles.
class TestMediaFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentLimits();
    void textIsStoredPaddedAndReadTrimmed();
    void clipKindFollowsTheFile_data();
    void clipKindFollowsTheFile();
    void titlesAreUniquePerItemAndKind();
};

// Widths checked: title 50, description 255, path 255, document type 125. One character over each
// limit raises kStringTooLong.
void TestMediaFiles::documentLimits() {
    TestHome home;
    CDocument d;
    d.BeginEdit();
    const QString tooLong = "String Value too long / ";
    QCOMPARE(Raised([&] { d.SetTitle(QString(51, 'x')); }).first, AppError::kStringTooLong);
    QCOMPARE(Raised([&] { d.SetDescription(QString(256, 'x')); }).first, AppError::kStringTooLong);
    QCOMPARE(Raised([&] { d.SetPath(QString(256, 'x')); }).first, AppError::kStringTooLong);
    QCOMPARE(
        Raised([&] { d.SetDocumentType(QString(126, 'x')); }),
        std::make_pair(AppError::kStringTooLong, QString("DocumentType / String value too long")));
    // Both values are exactly at their limits, so nothing is raised.
    QCOMPARE(Raised([&] {
                 d.SetTitle(QString(50, 'x'));
                 d.SetDocumentType(QString(125, 'x'));
             }).first,
             0);
}

// The 14-character title is stored as 50 characters, the column width, and the loaded copy
// compares equal to the unpadded text.
void TestMediaFiles::textIsStoredPaddedAndReadTrimmed() {
    TestHome home;
    CDocument d;
    d.BeginEdit();
    d.SetChattelID(2);
    d.SetTitle("Owner's manual");
    d.SetDocumentType("Manual");
    d.SetDescription("(none)");
    d.SetPath("/home/me/Docs/owner's manual.pdf");
    d.ApplyEdit();
    QCOMPARE(
        App().Db().Scalar("SELECT length(Title) FROM Documents WHERE ID = ?", {d.ID()}).toInt(),
        50);
    CDocuments list;
    list.Load(2);
    QCOMPARE(list.Count(), 1);
    // The list is keyed by CDocuments::KeyFor of the record ID, not by position.
    const CDocument* back = list.Item(CDocuments::KeyFor(d.ID()));
    QCOMPARE(back->Title(), QString("Owner's manual"));
    QCOMPARE(back->DocumentType(), QString("Manual"));
    QCOMPARE(back->Path(), QString("/home/me/Docs/owner's manual.pdf"));
    QCOMPARE(CDocuments::Count2(2), 1);
    // A new clip starts as audio.
    QCOMPARE(CClip().ClipType(), QString("A"));
}

// The extension is compared without regard to case, so "WHISTLE.WAV" is audio. Any extension not
// on the audio list, including .txt, ends up as video.
void TestMediaFiles::clipKindFollowsTheFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    for (const char* audio : {"whistle.wav", "WHISTLE.WAV", "run past.mp3", "bell.ogg",
                              "chuff.flac", "/mnt/Züge/Dampf 'live'.m4a"}) {
        QTest::newRow(audio) << QString::fromUtf8(audio) << "A";
    }
    for (const char* video : {"cab ride.avi", "shed.mov", "run.mp4", "night.mkv", "notes.txt"}) {
        QTest::newRow(video) << QString::fromUtf8(video) << "V";
    }
}

void TestMediaFiles::clipKindFollowsTheFile() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    TestHome home;
    CClip clip;
    clip.BeginEdit();
    clip.SetChattelID(1);
    clip.SetTitle("clip");
    // Whatever kind was chosen, the file decides when the clip is saved.
    clip.SetClipType(kind == "A" ? "V" : "A");
    clip.SetPath(path);
    clip.ApplyEdit();
    QCOMPARE(clip.ClipType(), kind);
    QCOMPARE(App().Db().Scalar("SELECT Type FROM Clips WHERE ID = ?", {clip.ID()}).toString(),
             kind);
}

void TestMediaFiles::titlesAreUniquePerItemAndKind() {
    TestHome home;
    AddClip(1, "Driver's view", "a.mp4");
    // The title match ignores case and trailing spaces, is limited to item 1, and does not reach
    // documents.
    QVERIFY(CClips::TitleExists(1, "driver's VIEW "));
    QVERIFY(!CClips::TitleExists(2, "Driver's view"));
    QVERIFY(!CDocuments::TitleExists(1, "Driver's view"));
}

QTEST_GUILESS_MAIN(TestMediaFiles)
#include "test_media_files.moc"
