#include "media/CDocument.h"

#include "core/AppError.h"

void CDocument::SetDocumentType(const QString& type) {
    RequireEditing();
    // This field has always named itself as the source of its overflow.
    if (type.size() > kTypeWidth) {
        throw AppError(AppError::kStringTooLong, QStringLiteral("DocumentType"),
                       QStringLiteral("String value too long"));
    }
    SetTypeText(type);
}
