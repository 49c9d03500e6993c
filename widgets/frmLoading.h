#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QProgressBar;

// The small window that shows how far start-up, or a long step of it, has got.
class frmLoading : public QWidget {
    Q_OBJECT
public:
    explicit frmLoading(QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    void SetPercentage(int percentage);
    void AddToPercentage(int increment);
    int Percentage() const;
    // Every value shown, in order, so a run can be checked afterwards.
    const QList<int>& Shown() const { return shown_; }

private:
    QLabel* lblCaption_;
    QProgressBar* panProgress_;
    QList<int> shown_;
};
