/*
 * Builds a placeholder view on the first call to View: a frame with an escaped heading and a
 * wrapped explanation. Later calls return the same widget.
 */
#include "widgets/NotYetSection.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

NotYetSection::NotYetSection(const QString& name, const QString& title, const QString& text,
                             QObject* parent)
    : Section(parent), name_(name), title_(title), text_(text) {}

QWidget* NotYetSection::View(QWidget* parent) {
    if (view_) {
        return view_;
    }
    auto* view = new QFrame(parent);
    view->setObjectName(name_);
    // The main window's style sheet gives such views their quiet background.
    view->setProperty("class", QStringLiteral("NotYet"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(48, 48, 48, 48);
    // The title is escaped because it goes into rich text. text_ is passed to the label as it
    // stands, so the label may treat it as rich text.
    layout->addWidget(new QLabel(QStringLiteral("<h2>%1</h2>").arg(title_.toHtmlEscaped()), view));
    auto* body = new QLabel(text_, view);
    body->setWordWrap(true);
    layout->addWidget(body);
    layout->addStretch(1);
    view_ = view;
    return view_;
}
