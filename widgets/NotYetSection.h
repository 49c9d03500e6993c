#pragma once

#include <QString>

#include "widgets/Section.h"

// A view whose subsystem is not built yet: it says so, and offers nothing
// that could pretend to work.
class NotYetSection : public Section {
    Q_OBJECT
public:
    NotYetSection(const QString& name, const QString& title, const QString& text,
                  QObject* parent = nullptr);

    QWidget* View(QWidget* parent) override;

private:
    QString name_;
    QString title_;
    QString text_;
    QWidget* view_ = nullptr;
};
