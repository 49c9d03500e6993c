#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The rules a record currently breaks, by name, in the order they broke.
class BrokenRules : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void RuleBroken(const QString& rule, bool isBroken, const QString& description = QString());
    qint16 Count() const { return static_cast<qint16>(rules_.size()); }
    QString BrokenRulesString(bool withBullets) const;

Q_SIGNALS:
    void BrokenRule();
    void NoBrokenRules();

private:
    QStringList rules_;
    QStringList descriptions_;
};
