#pragma once

#include <QPointer>
#include <QString>

#include "widgets/Section.h"

class QWebEngineView;

// The WWW view: the web links page the program lays into the home folder,
// and any address another view chose to show.
class WebLinksSection : public Section {
    Q_OBJECT
public:
    using Section::Section;

    QWidget* View(QWidget* parent) override;
    void Load(const QString& address);
    QString Address() const { return address_; }

private:
    QPointer<QWidget> host_;
    QPointer<QWebEngineView> browser_;
    QString address_;
};
