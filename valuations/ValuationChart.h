#pragma once

#include <QChartView>
#include <QDate>
#include <QList>

#include "core/Money.h"

// An item's valuations over time: fixed values as points, ranges as bars from
// lower to upper, the present valuation marked. With nothing to draw it says
// so; a single valuation gets room around it.
class ValuationChart : public QChartView {
    Q_OBJECT
public:
    struct Point {
        QDate date;
        Money amount;
        Money upper;
        bool isRange = false;
        bool present = false;
    };

    explicit ValuationChart(QWidget* parent = nullptr);

    void SetValuations(const QList<Point>& points);
    // The item's valuations (variance entries left out), read afresh.
    void LoadForChattel(qint32 chattelId);
};
