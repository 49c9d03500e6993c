/*
 * Shows a splash-style window with a caption and a progress bar running from 0 to 100.
 * SetPercentage moves the bar, records each requested value for Shown() and pumps the event loop.
 * AddToPercentage steps the bar on from its current value.
 */
#include "widgets/frmLoading.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmLoading::frmLoading(QWidget* parent) : QWidget(parent, Qt::SplashScreen) {
    setObjectName(QStringLiteral("frmLoading"));
    setWindowTitle(QStringLiteral("Gaugemark"));
    auto* layout = new QVBoxLayout(this);
    lblCaption_ = new QLabel(QStringLiteral("Loading Gaugemark..."), this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblCaption_);
    panProgress_ = new QProgressBar(this);
    panProgress_->setObjectName(QStringLiteral("panProgress"));
    panProgress_->setRange(0, 100);
    panProgress_->setValue(0);
    layout->addWidget(panProgress_);
    resize(360, 90);
}

void frmLoading::SetCaption(const QString& caption) {
    lblCaption_->setText(caption);
}

void frmLoading::SetPercentage(int percentage) {
    panProgress_->setValue(percentage);
    // The requested value is recorded in order, including repeats.
    shown_.append(percentage);
    // Lets the window repaint while the caller's long synchronous work keeps the event loop busy.
    QApplication::processEvents();
}

void frmLoading::AddToPercentage(int increment) {
    // An increment that would pass 100 is dropped, not clamped: at 95, adding 10 leaves the bar at
    // 95 and records nothing.
    if (panProgress_->value() + increment < 101) {
        SetPercentage(panProgress_->value() + increment);
    }
}

int frmLoading::Percentage() const {
    return panProgress_->value();
}
