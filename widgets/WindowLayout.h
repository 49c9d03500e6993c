#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QMainWindow;

// Where the main window was and how its details area was divided, kept in
// the home folder between runs. The layout belongs to a screen rather than
// to the catalogue, so it stays out of the database.
class WindowLayout {
public:
    explicit WindowLayout(const QString& homeFolder);

    // False when nothing was remembered yet, or the home folder is unknown.
    bool RestoreGeometry(QMainWindow* window) const;
    void SaveGeometry(const QMainWindow* window);

    // The widths of the navigator, the item page and the form, or an empty
    // list.
    QList<int> DetailsSizes() const;
    void SaveDetailsSizes(const QList<int>& sizes);

private:
    QString file_;
};
