/*
 * Checks HomeFolder's two jobs. LayResources fills a home folder with per-width page folders, help
 * and images, without overwriting a page the user has already edited. Resolve takes the home path
 * from GAUGEMARK_HOME, and Ensure creates that folder without read access for other users.
 */
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "core/HomeFolder.h"

class TestHomeFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laysPagesForEveryWidthAndKeepsUserFiles();
    void homeComesFromTheEnvironment();
};

void TestHomeFolder::laysPagesForEveryWidthAndKeepsUserFiles() {
    QTemporaryDir dir;
    // A user-edited page is written before the resources are laid; its content must survive the
    // copy.
    const QString edited = dir.filePath("openweb800/form/ycmain.htm");
    QDir().mkpath(QFileInfo(edited).absolutePath());
    QFile file(edited);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    HomeFolder::LayResources(dir.path());
    for (const char* page : {"openweb1024/form/ycdefault.htm", "openweb800/form/ycdefault.htm",
                             "openweb800/form/maindetail.htm", "openweb1024/form/spotsfrtop.htm",
                             "openweb1024/form/ycmain.htm", "openweb1024/form/ycsizes.css",
                             "Help/index.html", "Schemes/Splash.jpg"}) {
        QVERIFY2(QFile::exists(dir.filePath(page)), page);
    }
    // Pages go only into the width-named folders; no plain openweb folder is left behind.
    QVERIFY(!QFile::exists(dir.filePath("openweb")));
    // Laid copies must be writable by their owner so the user can edit them later.
    QVERIFY(QFile(dir.filePath("openweb1024/form/ycmain.htm")).permissions() & QFile::WriteOwner);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
}

void TestHomeFolder::homeComesFromTheEnvironment() {
    QTemporaryDir dir;
    // The variable names a folder two levels below one that does not exist yet, so Ensure has to
    // create the missing parents.
    qputenv("GAUGEMARK_HOME", dir.filePath("nested/home").toUtf8());
    QCOMPARE(HomeFolder::Resolve(), dir.filePath("nested/home"));
    QVERIFY(HomeFolder::Ensure(HomeFolder::Resolve()));
    QVERIFY(QFileInfo(HomeFolder::Resolve()).isDir());
    // The folder Ensure creates grants no read access to other users.
    QVERIFY(!(QFile::permissions(HomeFolder::Resolve()) & QFile::ReadOther));
}

QTEST_GUILESS_MAIN(TestHomeFolder)
#include "test_home_folder.moc"
