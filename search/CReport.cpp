#include "search/CReport.h"

CReport::CReport(QString name, QString description)
    : name_(std::move(name)), description_(std::move(description)) {}

void CReport::SetSQL(const QString& sql, const QVariantList& params) {
    sql_ = sql;
    params_ = params;
}
