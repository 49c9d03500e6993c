#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away home folder with a fresh database opened as the shared
// connection, and the message service answering from a script.
class TestHome {
public:
    explicit TestHome(bool openDatabase = true);
    ~TestHome();
    QString Path() const { return dir_.path(); }
    QString DatabasePath() const;

private:
    QTemporaryDir dir_;
};
