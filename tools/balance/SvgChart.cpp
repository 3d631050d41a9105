/*
 * Builds an SVG document as one string, from the title down to the time labels. RenderSvg derives
 * the height from the number of series, makes one time axis and hands it to Panel for each series,
 * while Panel makes its own value axis. Axis works in both directions: Share turns data into a
 * position and ValueAt turns a tick position back into a label. SVG y grows downwards, so value
 * shares are flipped before they are drawn.
 */
#include "tools/balance/SvgChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
// Layout sizes in SVG user units. The plot is 1000 - 90 - 30 = 880 wide, the left margin holds the
// value labels, and kGap has to leave room for the title of the next panel.
constexpr double kWidth = 1000;
constexpr double kPanelHeight = 220;
constexpr double kLeft = 90;
constexpr double kRight = 30;
constexpr double kTop = 80;
constexpr double kGap = 40;
constexpr double kBottom = 50;
constexpr int kTicks = 5;
constexpr double kTitleRaise = 8;

struct Axis {
    double lowest = 0;
    double highest = 1;
    bool logarithmic = false;

    // Values below 1 count as 1 on a logarithmic axis, so zero lands on the bottom edge instead of
    // at minus infinity.
    double Scaled(double value) const { return logarithmic ? std::log10(std::max(value, 1.0)) : value; }
    // 0 at the lowest value, 1 at the highest.
    double Share(double value) const {
        const double span = Scaled(highest) - Scaled(lowest);
        return span <= 0 ? 0 : (Scaled(value) - Scaled(lowest)) / span;
    }
    // The inverse of Share. On a logarithmic axis from 1 to 10000 the middle tick reads 100, not
    // 5000.
    double ValueAt(double share) const {
        const double scaled = Scaled(lowest) + share * (Scaled(highest) - Scaled(lowest));
        return logarithmic ? std::pow(10.0, scaled) : scaled;
    }
};

// A linear axis starts at zero, whatever the smallest value is; a logarithmic one starts at the
// smallest value, but not below 1. The top is at least one above the bottom, so constant data
// still has a span, and no data gives 0 to 1.
Axis AxisFor(const std::vector<double>& values, bool logarithmic) {
    Axis axis;
    axis.logarithmic = logarithmic;
    if (values.empty()) return axis;
    axis.lowest = logarithmic ? std::max(1.0, *std::min_element(values.begin(), values.end())) : 0.0;
    axis.highest = std::max(axis.lowest + 1, *std::max_element(values.begin(), values.end()));
    return axis;
}

// Shortens tick labels: 999 stays 999, 1500 becomes 1.5K and 15000 becomes 15K. The limit of five
// steps keeps the index inside the suffix table.
std::string Compact(double value) {
    static constexpr const char* kSuffixes[] = {"", "K", "M", "G", "T", "P"};
    int step = 0;
    while (std::fabs(value) >= 1000 && step < 5) {
        value /= 1000;
        ++step;
    }
    return fmt::format("{:.{}f}{}", value, value < 10 && step > 0 ? 1 : 0, kSuffixes[step]);
}

// Covers text placed between tags; quotes pass through unchanged, so the result is not meant for
// attribute values.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

void Panel(std::string& svg, const Chart& chart, const ChartSeries& series, double top, const Axis& time) {
    const double plotWidth = kWidth - kLeft - kRight;
    const Axis value = AxisFor(series.values, series.logarithmic);
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#fbfaf7" stroke="#999"/>)", kLeft, top,
                       plotWidth, kPanelHeight);
    svg +=
        fmt::format(R"(<text x="{}" y="{}" font-size="15" font-weight="bold" fill="{}">{}{}</text>)", kLeft,
                    top - kTitleRaise, series.colour, Escape(series.title), series.logarithmic ? " (log scale)" : "");
    for (int i = 0; i <= kTicks; ++i) {
        const double share = static_cast<double>(i) / kTicks;
        // A share of 0 is the bottom edge of the panel, hence 1 - share.
        const double y = top + kPanelHeight * (1 - share);
        svg += fmt::format(R"(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="#ddd"/>)", kLeft, y, kLeft + plotWidth, y);
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="12" text-anchor="end">{}</text>)", kLeft - 6, y + 4,
                           Compact(value.ValueAt(share)));
    }
    std::string points;
    // Stops at the shorter of the two lists, so a series with fewer values than times ends early.
    for (std::size_t i = 0; i < chart.times.size() && i < series.values.size(); ++i) {
        points += fmt::format("{:.1f},{:.1f} ", kLeft + plotWidth * time.Share(chart.times[i]),
                              top + kPanelHeight * (1 - value.Share(series.values[i])));
    }
    svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="2" points="{}"/>)", series.colour, points);
}
}  // namespace

std::string RenderSvg(const Chart& chart) {
    const double height = kTop + chart.series.size() * (kPanelHeight + kGap) + kBottom;
    const double plotWidth = kWidth - kLeft - kRight;
    const Axis time = AxisFor(chart.times, false);
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif">)", kWidth, height);
    svg += fmt::format(R"(<rect width="100%" height="100%" fill="white"/>)");
    svg +=
        fmt::format(R"(<text x="{}" y="32" font-size="20" font-weight="bold">{}</text>)", kLeft, Escape(chart.title));
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        Panel(svg, chart, chart.series[i], kTop + i * (kPanelHeight + kGap), time);
    }
    // The last panel has no gap below it, so one gap comes off. Four series give 80 + 4 * 260 - 40
    // = 1080, the bottom edge of the last panel.
    const double axisY = kTop + chart.series.size() * (kPanelHeight + kGap) - kGap;
    for (int i = 0; i <= kTicks * 2; ++i) {
        const double share = static_cast<double>(i) / (kTicks * 2);
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="12" text-anchor="middle">{}</text>)",
                           kLeft + plotWidth * share, axisY + 18, fmt::format("{:.1f}", time.ValueAt(share)));
    }
    svg += fmt::format(R"(<text x="{}" y="{}" font-size="13" text-anchor="middle">{}</text>)", kLeft + plotWidth / 2,
                       axisY + 38, Escape(chart.timeLabel));
    svg += "</svg>\n";
    return svg;
}
