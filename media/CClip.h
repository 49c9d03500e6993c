#pragma once

#include "media/MediaFile.h"

// An audio ("A") or video ("V") clip of an item. Its kind always follows its
// file: it is set from the file's type whenever the clip is saved.
class CClip : public MediaFile {
    Q_OBJECT
public:
    static inline const QString kTable = QStringLiteral("Clips");
    static inline const QString kAudio = QStringLiteral("A");
    static inline const QString kVideo = QStringLiteral("V");

    explicit CClip(QObject* parent = nullptr);

    QString ClipType() const { return TypeText(); }
    void SetClipType(const QString& type) { SetTypeText(type); }
    bool IsAudio() const { return ClipType() == kAudio; }

    // "A" for a file whose type (by its name, and its content when it exists)
    // is audio, "V" for anything else.
    static QString KindOf(const QString& path);
    // Whether the file is audio or video at all.
    static bool IsAudioOrVideo(const QString& path);

private:
    void BeforeSave() override;
};
