#pragma once
// A small SVG line chart: one panel per series stacked over a shared time
// axis, each with its own (optionally logarithmic) value axis.
#include <string>
#include <vector>

struct ChartSeries {
    std::string title;
    std::string colour;
    bool logarithmic = false;
    std::vector<double> values;
};

struct Chart {
    std::string title;
    std::string timeLabel;
    std::vector<double> times;
    std::vector<ChartSeries> series;
};

std::string RenderSvg(const Chart& chart);
