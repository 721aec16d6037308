// Deferred SVG polylines: placeholders out, the lines' points in.
#include "render/qt/svg_polylines.h"

#include <charconv>
#include <string>

namespace vexo {
namespace {

// Six digits, so that the generator writes it whole (it rounds to six).
constexpr int kPlaceholderX = -999999;

// The points attribute the generator writes for a placeholder.
std::string PlaceholderText(std::size_t line) {
    const std::string y = std::to_string(line);
    return "points=\"" + std::to_string(kPlaceholderX) + "," + y + " " +
           std::to_string(kPlaceholderX + 1) + "," + y + " \"";
}

void AppendPoints(QByteArray& out, std::span<const SurfacePoint> points) {
    out.append("points=\"");
    char number[32];
    for (const SurfacePoint& p : points) {
        char* end = std::to_chars(number, number + sizeof number, p.x).ptr;
        *end++ = ',';
        end = std::to_chars(end, number + sizeof number, p.y).ptr;
        *end++ = ' ';
        out.append(number, end - number);
    }
    out.append('"');
}

}  // namespace

std::array<QPoint, 2> SvgPolylines::Defer(std::span<const SurfacePoint> points) {
    const int line = static_cast<int>(lines_.size());
    lines_.emplace_back(points.begin(), points.end());
    return {QPoint(kPlaceholderX, line), QPoint(kPlaceholderX + 1, line)};
}

std::optional<QByteArray> SvgPolylines::Resolve(const QByteArray& svg) const {
    std::size_t bytes = static_cast<std::size_t>(svg.size());
    for (const auto& line : lines_) bytes += 16 * line.size();
    QByteArray out;
    out.reserve(static_cast<qsizetype>(bytes));
    qsizetype from = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string placeholder = PlaceholderText(i);
        const qsizetype at = svg.indexOf(placeholder.c_str(), from);
        if (at < 0) return std::nullopt;
        out.append(svg.constData() + from, at - from);
        AppendPoints(out, lines_[i]);
        from = at + static_cast<qsizetype>(placeholder.size());
    }
    // A placeholder written twice, or one left over, would draw a stray line.
    if (svg.indexOf(("points=\"" + std::to_string(kPlaceholderX) + ",").c_str(), from) >= 0)
        return std::nullopt;
    out.append(svg.constData() + from, svg.size() - from);
    return out;
}

}  // namespace vexo
