#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Held for the whole run so that a second start on the same home folder can
// tell that the program is already running.
class InstanceLock {
public:
    enum class Outcome { Acquired, HeldByLiveProcess, Failed };

    explicit InstanceLock(const QString& homeFolder);
    // Only a lock that a live process holds means "already running"; a lock
    // file that cannot be made or read is a failure, described by ErrorText().
    Outcome Acquire(int waitMs = 0);
    bool IsHeld() const { return held_; }
    void Release();
    QString Path() const { return path_; }
    QString ErrorText() const { return error_; }

private:
    bool HeldByLiveProcess() const;

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
    QString error_;
};
