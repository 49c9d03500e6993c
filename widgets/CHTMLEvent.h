#pragma once

#include <QObject>
#include <QString>

// The relay a page's scripts call through the web channel when an element the
// program watches is clicked, gets a key or loses the focus. HtmlView turns
// these into its own signals.
class CHTMLEvent : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public Q_SLOTS:
    void Click(int frame, const QString& id);
    void Key(int frame, const QString& id, int keyCode);
    void Blur(int frame, const QString& id);
    // The page's end of the channel is open.
    void Ready();

Q_SIGNALS:
    void Clicked(int frame, const QString& id);
    void KeyPressed(int frame, const QString& id, int keyCode);
    void Blurred(int frame, const QString& id);
    void ChannelReady();
};
