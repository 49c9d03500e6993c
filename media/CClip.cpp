/*
 * A clip's kind comes from its file's MIME type: KindOf gives "A" only for audio types, and
 * BeforeSave applies it on every write.
 */
#include "media/CClip.h"

#include <QMimeDatabase>

namespace {
QString MimeName(const QString& path) {
    return QMimeDatabase().mimeTypeForFile(path.trimmed()).name();
}
}  // namespace

CClip::CClip(QObject* parent) : MediaFile(kTable, 1, parent) {
    // A new clip starts as audio, and MediaFile::Fill keeps this value when no row is found.
    p_.Type = kAudio;
}

QString CClip::KindOf(const QString& path) {
    return MimeName(path).startsWith(QLatin1String("audio/")) ? kAudio : kVideo;
}

bool CClip::IsAudioOrVideo(const QString& path) {
    const QString name = MimeName(path);
    return name.startsWith(QLatin1String("audio/")) || name.startsWith(QLatin1String("video/"));
}

void CClip::BeforeSave() {
    p_.Type = KindOf(Path());
}
