#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

// Waiting that keeps the browser engine fed. QTest's waits sleep in slices
// whenever the queue is empty, and the engine's messages then wait for the
// next slice; these run a real event loop, which wakes the moment anything
// arrives, until the condition holds or the time is up.

// Windows closed by the caller go first: a nested loop never deletes what
// was scheduled for deletion at the caller's level.
inline void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// True once done() holds; false when timeoutMs passed first.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
    DeleteClosed();
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return done();
}

// True once sender emits signal (after this call); false on time-out.
template <class Sender, class Signal>
bool WaitForSignal(const Sender* sender, Signal signal, int timeoutMs = 20000) {
    bool fired = false;
    QEventLoop loop;
    const QMetaObject::Connection connection = QObject::connect(sender, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return fired;
}

// Runs the event loop for about ms without sleeping, for the rare case where
// there is nothing to wait for but the queue must drain.
inline void Pump(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
