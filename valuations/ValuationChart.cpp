/*
 * Draws an item's valuation history as a Qt chart: fixed amounts appear as dots, ranges as thick
 * vertical bars, and present valuations as larger squares on top. LoadForChattel turns CValuations
 * into Point values, and SetValuations rebuilds the whole chart from them, so each call replaces
 * the chart shown. The constructor starts with an empty list, which shows the "No valuations yet"
 * title.
 */
#include "valuations/ValuationChart.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "core/TextRoutines.h"
#include "valuations/CValuations.h"

namespace {
// Chart positions only: amounts are drawn, never computed with, as floating
// point.
double Plotted(Money amount) {
    return static_cast<double>(amount.Units()) / static_cast<double>(Money::kScale);
}

qreal Time(const QDate& date) {
    // The date-time axis works in milliseconds since the epoch, so every x value goes through this
    // conversion, and the axis range uses the same startOfDay.
    return static_cast<qreal>(date.startOfDay().toMSecsSinceEpoch());
}
}  // namespace

ValuationChart::ValuationChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chtValuations"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(180);
    SetValuations({});
}

void ValuationChart::LoadForChattel(qint32 chattelId) {
    CValuations valuations;
    valuations.LoadForChattel(chattelId);
    QList<Point> points;
    for (const CValuation* v : valuations) {
        const QDate date = DateFromKey(v->ValuationDate());
        // Variance entries and dates that do not parse are left off; the order of the points does
        // not matter, because SetValuations finds the first and last dates itself.
        if (v->IsVarianceEntry() || !date.isValid()) {
            continue;
        }
        points.append({date, v->Amount(), v->AmountUpper(), v->IsRange(), v->ValuationPresent()});
    }
    SetValuations(points);
}

void ValuationChart::SetValuations(const QList<Point>& points) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (points.isEmpty()) {
        chart->setTitle(QStringLiteral("No valuations yet"));
        chart->legend()->hide();
        setChart(chart);
        return;
    }
    chart->setTitle(QStringLiteral("Value over time"));
    auto* fixed = new QScatterSeries;
    fixed->setName(QStringLiteral("Fixed value"));
    fixed->setObjectName(QStringLiteral("serFixed"));
    fixed->setMarkerSize(9);
    auto* present = new QScatterSeries;
    present->setName(QStringLiteral("Present valuation"));
    present->setObjectName(QStringLiteral("serPresent"));
    present->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    present->setMarkerSize(14);
    present->setColor(QColor(0xe0, 0xb6, 0x4a));
    QList<QLineSeries*> ranges;
    QDate first = points.first().date;
    QDate last = first;
    // Seeded from the first point so the minimum and maximum below need no sentinel values.
    double low = Plotted(points.first().amount);
    double high = low;
    for (const Point& p : points) {
        first = qMin(first, p.date);
        last = qMax(last, p.date);
        const double lower = Plotted(p.amount);
        const double upper = p.isRange ? Plotted(p.upper) : lower;
        low = qMin(low, lower);
        high = qMax(high, upper);
        if (p.isRange) {
            auto* bar = new QLineSeries;
            bar->setObjectName(QStringLiteral("serRange"));
            bar->setName(QStringLiteral("Range"));
            bar->append(Time(p.date), lower);
            bar->append(Time(p.date), upper);
            QPen pen = bar->pen();
            pen.setWidth(5);
            bar->setPen(pen);
            ranges.append(bar);
        } else {
            fixed->append(Time(p.date), lower);
        }
        if (p.present) {
            // A present range is drawn at its midpoint: 1000 to 1500 puts the square at 1250.
            present->append(Time(p.date), (lower + upper) / 2);
        }
    }
    for (QLineSeries* bar : ranges) {
        chart->addSeries(bar);
    }
    // One legend entry for all the range bars.
    for (qsizetype i = 1; i < ranges.size(); ++i) {
        // Every bar is its own series with the same name, so without this the legend would list
        // Range once per bar.
        chart->legend()->markers(ranges[i]).value(0)->setVisible(false);
    }
    chart->addSeries(fixed);
    chart->addSeries(present);

    // A lone date or amount still gets room around it.
    if (first == last) {
        first = first.addMonths(-1);
        last = last.addMonths(1);
    }
    // The margin is ten percent of the spread on each side, so 100 to 300 gives an axis of 80 to
    // 320. A single amount of 500 gives 450 to 550, a single amount of zero gives a margin of 1,
    // and the lower end never drops below zero.
    const double margin = high > low ? (high - low) * 0.1 : qMax(1.0, high * 0.1);
    auto* dates = new QDateTimeAxis;
    dates->setObjectName(QStringLiteral("axDate"));
    dates->setFormat(QStringLiteral("MMM yyyy"));
    dates->setRange(first.startOfDay(), last.startOfDay());
    auto* amounts = new QValueAxis;
    amounts->setObjectName(QStringLiteral("axAmount"));
    amounts->setRange(qMax(0.0, low - margin), high + margin);
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(amounts, Qt::AlignLeft);
    // Axes are attached only after every series has been added, because attachAxis needs the
    // series to be in the chart.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(dates);
        series->attachAxis(amounts);
    }
    setChart(chart);
}
