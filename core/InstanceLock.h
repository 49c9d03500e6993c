#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Held for the whole run so that a second start on the same home folder can
// tell that the program is already running.
class InstanceLock {
public:
    explicit InstanceLock(const QString& homeFolder);
    bool TryAcquire();
    bool IsHeld() const { return held_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};
