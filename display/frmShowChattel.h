#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// One photograph filling the screen, with zoom. The picture is read no
// larger than twice the screen, so a huge file does not fill the memory.
class frmShowChattel : public QWidget {
    Q_OBJECT
public:
    // The frame around the picture is this much larger on each side.
    static constexpr int kFrame = 15;

    explicit frmShowChattel(QWidget* parent = nullptr);

    // Reads the picture and shows the window full screen; false (and an
    // empty window) when the file cannot be read.
    bool ShowFullScreenImage(const QString& path);
    // Reads the picture and fits it into the window without showing it.
    bool LoadPicture(const QString& path);

    void ZoomIn();
    void ZoomOut();
    // Where the picture is drawn now.
    QRect PictureRect() const { return pictureRect_; }
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitToWindow();
    void Centre();
    QRect Area() const;

    QImage picture_;
    QSize shownSize_;
    QRect pictureRect_;
    bool zoomed_ = false;
    QWidget* bar_ = nullptr;
};
