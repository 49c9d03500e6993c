/*
 * Each slot re-emits its arguments unchanged as the matching signal, so listeners connect to
 * signals instead of the channel's slots.
 */
#include "widgets/CHTMLEvent.h"

void CHTMLEvent::Click(int frame, const QString& id) {
    Q_EMIT Clicked(frame, id);
}

void CHTMLEvent::Key(int frame, const QString& id, int keyCode) {
    Q_EMIT KeyPressed(frame, id, keyCode);
}

void CHTMLEvent::Blur(int frame, const QString& id) {
    Q_EMIT Blurred(frame, id);
}

void CHTMLEvent::Ready() {
    Q_EMIT ChannelReady();
}
