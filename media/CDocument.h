#pragma once

#include "media/MediaFile.h"

// A document of an item: any file (a receipt, a certificate, a manual) with a
// free description of what kind of document it is.
class CDocument : public MediaFile {
    Q_OBJECT
public:
    static constexpr int kTypeWidth = 125;
    static inline const QString kTable = QStringLiteral("Documents");

    explicit CDocument(QObject* parent = nullptr) : MediaFile(kTable, kTypeWidth, parent) {}

    QString DocumentType() const { return TypeText(); }
    void SetDocumentType(const QString& type);
};
