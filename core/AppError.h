#pragma once

#include <QString>
#include <stdexcept>

// The one error type that travels from record objects and the database layer
// up to a procedure's error boundary. It carries what the error window and the
// log need: a number, a source and a description.
class AppError : public std::runtime_error {
public:
    static constexpr int kObjectDoesNotSupportAction = 445;
    // Application errors start at 0x80040000; over-long text is 1001 above it.
    static constexpr int kStringTooLong = static_cast<int>(0x800403E9u);
    static constexpr int kDuplicateKey = 457;
    static constexpr int kDatabase = 3000;
    // A database file refused at open because it is damaged (a backup may
    // bring it back).
    static constexpr int kDatabaseDamaged = 3001;

    AppError(int number, QString source, QString description);

    int Number() const { return number_; }
    const QString& Source() const { return source_; }
    const QString& Description() const { return description_; }
    // What the user is shown: the description, or the source when an error
    // was raised without a description of its own.
    QString Text() const;

    static AppError NotSupported();
    static AppError StringTooLong(const QString& source = QStringLiteral("String Value too long"));
    static AppError DuplicateKey();
    static AppError Database(const QString& message);

private:
    int number_;
    QString source_;
    QString description_;
};
