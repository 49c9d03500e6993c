/*
 * Builds AppError values and the shortcuts for its common cases. The message handed to
 * std::runtime_error follows the same rule as Text(), so what() and Text() agree.
 */
#include "core/AppError.h"

// The base class is initialised first, so the description and source are read before they are
// moved into the fields.
AppError::AppError(int number, QString source, QString description)
    : std::runtime_error((description.isEmpty() ? source : description).toStdString()),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

QString AppError::Text() const {
    return description_.isEmpty() ? source_ : description_;
}

AppError AppError::NotSupported() {
    return AppError(kObjectDoesNotSupportAction, QStringLiteral("Gaugemark"),
                    QStringLiteral("Object doesn't support this action"));
}

// The description stays empty, so Text() and what() show the source.
AppError AppError::StringTooLong(const QString& source) {
    return AppError(kStringTooLong, source, QString());
}

AppError AppError::DuplicateKey() {
    return AppError(kDuplicateKey, QStringLiteral("Gaugemark"),
                    QStringLiteral("This key is already associated with an element of this "
                                   "collection"));
}

AppError AppError::Database(const QString& message) {
    return AppError(kDatabase, QStringLiteral("Database"), message);
}
