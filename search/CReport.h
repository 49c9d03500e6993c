#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "search/ReportLayout.h"

class Connection;

// One report of the report set: what it is called, the rows it shows (the
// caller's SQL and bound values) and the layout the viewer draws.
class CReport {
public:
    // How the rows become pages. Reports whose data has no window to enter it
    // yet are listed, but cannot be shown.
    enum class Kind {
        Summary,
        // The summary with the items linked to each: a layout's models, an
        // occasion's sightings, a spotted item's sightings.
        LayoutSummary,
        SpottingSummary,
        SpottedSummary,
        Detail,
        List,
        Library,
        CustomInventory,
        Costs,
        ValuationHistory,
        CurrentValuation,
        Diary,
        Contacts,
        NotAvailable
    };

    CReport(QString name, QString description, Kind kind, bool pictures,
            const ReportLayout::Design& design);

    const QString& Name() const { return name_; }
    const QString& Description() const { return description_; }
    Kind ReportKind() const { return kind_; }
    bool Available() const { return kind_ != Kind::NotAvailable; }
    bool ShowsPictures() const { return pictures_; }
    ReportLayout& Report() { return layout_; }
    const ReportLayout& Report() const { return layout_; }

    Connection* SQLConnectionObject = nullptr;
    QString CustomDate;
    qint32 CollectionID = 0;
    bool UseSearchForm = false;
    bool ItemsSelected = false;
    QString SQLInventoryWhereClause;
    QVariantList InventoryWhereParameters;
    QString AscDesc = QStringLiteral("ASC");
    QString FormColor;
    // The custom inventory's columns, in print order.
    QStringList InventoryFields;
    QStringList InventoryCaptions;

    void SetSQL(const QString& sql, const QVariantList& params = {});
    // The custom inventory's own query: its select and from texts, to which
    // the where clause and the order are added.
    void SetInventorySQL(const QString& selectAndFrom);
    const QString& SQL() const { return sql_; }
    const QVariantList& SQLParameters() const { return params_; }
    void InitialiseInventoryForm() { cancelled_ = false; }
    // The caller is done with the report; a render still running stops.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }

private:
    QString name_;
    QString description_;
    Kind kind_;
    bool pictures_;
    ReportLayout layout_;
    QString sql_;
    QVariantList params_;
    bool cancelled_ = false;
};
