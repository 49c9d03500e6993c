#pragma once

#include <QString>
#include <QVariantList>

#include "search/ReportLayout.h"

class Connection;

// One report of the report set: what it is called, the rows it shows (the
// caller's SQL and bound values) and the layout the viewer draws.
class CReport {
public:
    CReport(QString name, QString description);

    const QString& Name() const { return name_; }
    const QString& Description() const { return description_; }
    ReportLayout& Report() { return layout_; }

    Connection* SQLConnectionObject = nullptr;
    QString CustomDate;
    qint32 CollectionID = 0;
    bool UseSearchForm = false;
    QString ItemsSelected;
    QString SQLInventoryWhereClause;
    QString AscDesc = QStringLiteral("ASC");
    QString FormColor;

    void SetSQL(const QString& sql, const QVariantList& params = {});
    void SetInventorySQL(const QString& sql, const QVariantList& params = {}) {
        SetSQL(sql, params);
    }
    const QString& SQL() const { return sql_; }
    const QVariantList& SQLParameters() const { return params_; }
    // The custom inventory asks its options in a form of its own; until that
    // form exists there is nothing to prepare or cancel.
    void InitialiseInventoryForm() { cancelled_ = false; }
    bool Cancel() const { return cancelled_; }

private:
    QString name_;
    QString description_;
    ReportLayout layout_;
    QString sql_;
    QVariantList params_;
    bool cancelled_ = false;
};
