#include "ui/WebLinksSection.h"

#include <QDir>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "core/AppState.h"

QWidget* WebLinksSection::View(QWidget* parent) {
    // Made on first use: the web engine is too heavy to start for a user who
    // never opens this page.
    if (!host_) {
        host_ = new QWidget(parent);
        host_->setObjectName(QStringLiteral("WebLinksHost"));
        auto* layout = new QVBoxLayout(host_);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new QWebEngineView(host_);
        browser_->setObjectName(QStringLiteral("uscOpening1"));
        layout->addWidget(browser_);
        browser_->load(QUrl::fromLocalFile(
            QDir(App().HomeFolder).filePath(QStringLiteral("Help/weblinks.html"))));
    }
    return host_;
}

void WebLinksSection::Load(const QString& address) {
    address_ = QUrl::fromUserInput(address).toString();
    browser_->load(QUrl(address_));
}
