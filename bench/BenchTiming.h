#pragma once

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

// The measuring tools every benchmark here uses.

// One line of the output: the median of ours and of its floor, and the
// ratio it is meant to keep to (0 when it has none).
struct Measure {
    QString name;
    double ms;
    double floorMs;
    double goal = 0;
};

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

inline double TimeMs(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1.0e6;
}
