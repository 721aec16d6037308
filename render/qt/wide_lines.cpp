// The wide line rasteriser: per segment and row, the pixels near the segment
// get the coverage of their distance to it, kept as the maximum over all
// segments; one blend per pixel at the end.
#include "render/qt/wide_lines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace vexo {

namespace {

// (source · α + target · (255 − α)) / 255 per channel, rounded; two channels
// at a time in the lanes of one word.
std::uint32_t Blend(std::uint32_t source, std::uint32_t target, std::uint32_t alpha) {
    // Two channels share one 32-bit word, 16 bits each. A lane holds at most 255 · 255 = 65025, so
    // neither the sum nor the rounding carries into its neighbour.
    const std::uint32_t keep = 255 - alpha;
    std::uint32_t rb = (source & 0x00FF00FFu) * alpha + (target & 0x00FF00FFu) * keep;
    // Adding v >> 8 and 128 before the shift divides by 255 with rounding. Source 200 over target
    // 100 at alpha 128 gives v = 38300, then (38300 + 149 + 128) >> 8 = 150.
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((source >> 8) & 0x00FF00FFu) * alpha + ((target >> 8) & 0x00FF00FFu) * keep;
    // Alpha and green were shifted down for the product, so their results already lie in the high
    // byte of each lane and only need masking, not shifting back.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return rb | ag;
}

// floor and ceil without a library call (the baseline x86-64 has no rounding
// instruction); arguments are within the int range.
int Floor(double v) {
    // The cast truncates towards zero, which is wrong for negative fractions only: −2.3 becomes
    // −2, and as v is below that, the result is −3.
    const int i = static_cast<int>(v);
    return v < i ? i - 1 : i;
}

int Ceil(double v) {
    const int i = static_cast<int>(v);
    return v > i ? i + 1 : i;
}

}  // namespace

void WideLineRasteriser::Draw(PixelBuffer target, std::span<const PixelPoint> points,
                              double halfWidth, std::uint32_t colour, PixelRect clip) {
    if (points.empty() || target.bits == nullptr) return;
    thin_ = halfWidth < 1.0;
    halfWidth_ = thin_ ? std::max(halfWidth, 0.125) : halfWidth;
    if (!thin_) PrepareRamp();
    const double reach = halfWidth_ + 1.0;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const PixelPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    area_.left = std::max({clip.left, 0, clampInt(std::floor(x0 - reach))});
    area_.top = std::max({clip.top, 0, clampInt(std::floor(y0 - reach))});
    area_.right = std::min({clip.right, target.width, clampInt(std::ceil(x1 + reach))});
    area_.bottom = std::min({clip.bottom, target.height, clampInt(std::ceil(y1 + reach))});
    if (area_.left >= area_.right || area_.top >= area_.bottom) return;
    width_ = area_.right - area_.left;
    const int rows = area_.bottom - area_.top;
    // Every cell is 0 between calls: Composite clears what it used.
    const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(rows);
    if (thin_ && samples_.size() < 8 * cells + 8) samples_.resize(8 * cells + 8, 0);
    if (!thin_ && coverage_.size() < cells) coverage_.resize(cells, 0);
    spanLeft_.assign(static_cast<std::size_t>(rows), INT_MAX);
    spanRight_.assign(static_cast<std::size_t>(rows), INT_MIN);
    if (thin_) {
        CoverThinLine(points);
    } else {
        if (points.size() == 1) CoverSegment(points[0], points[0]);
        for (std::size_t i = 1; i < points.size(); ++i) CoverSegment(points[i - 1], points[i]);
    }
    Composite(target, colour);
}

// Tabulates coverage by squared distance, so that CoverSegment needs no square root per pixel. For
// r = 2 the ramp runs from d² = 2.25 to 6.25 with scale 255.75; a pixel centre at distance 2 has
// d² = 4, index 447 and coverage 128, about half.
void WideLineRasteriser::PrepareRamp() {
    // Polylines of the same width reuse the table; the initial −1 matches no half-width that gets
    // here.
    if (rampFor_ == halfWidth_) return;
    rampFor_ = halfWidth_;
    const double r = halfWidth_;
    outer_ = r + 0.5;
    inner2_ = r > 0.5 ? (r - 0.5) * (r - 0.5) : 0.0;
    const double outer2 = outer_ * outer_;
    rampScale_ = (kRampSteps - 1) / (outer2 - inner2_);
    for (int i = 0; i < kRampSteps; ++i) {
        const double d = std::sqrt(inner2_ + i / rampScale_);
        ramp_[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::clamp(outer_ - d, 0.0, 1.0) * 255.0 + 0.5);
    }
}

// Raises the coverage of the pixels around one segment. Each row is first narrowed to the columns
// the segment can reach, then the distance from each pixel centre decides.
void WideLineRasteriser::CoverSegment(PixelPoint a, PixelPoint b) {
    const double outer = outer_;
    const double outer2 = outer * outer;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // With length zero the inverse of 0 forces t to 0 below, so distances are taken to the point
    // itself.
    const double inverse = length2 > 0 ? 1.0 / length2 : 0.0;
    const double inverseDy = dy != 0 ? 1.0 / dy : 0.0;
    // Pixel centres sit at row + 0.5, hence the − 0.5 when a y bound is turned into a row number;
    // the columns below are found the same way.
    const int rowFirst = std::max(area_.top, Ceil(std::min(a.y, b.y) - outer - 0.5));
    const int rowLast = std::min(area_.bottom - 1, Floor(std::max(a.y, b.y) + outer - 0.5));
    for (int row = rowFirst; row <= rowLast; ++row) {
        const double yc = row + 0.5;
        // The part of the segment within `outer` of this row's centre line.
        double t0 = 0, t1 = 1;
        if (dy != 0) {
            // Solves for the parameters at which the segment enters and leaves the band of yc ±
            // outer. A rising segment yields them in reverse, hence the swap. Without this cut a
            // long diagonal would test its full width in every row.
            t0 = (yc - outer - a.y) * inverseDy;
            t1 = (yc + outer - a.y) * inverseDy;
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::max(t0, 0.0), t1 = std::min(t1, 1.0);
            if (t0 > t1) continue;
        }
        const double xa = a.x + t0 * dx, xb = a.x + t1 * dx;
        const int first = std::max(area_.left, Ceil(std::min(xa, xb) - outer - 0.5));
        const int last = std::min(area_.right - 1, Floor(std::max(xa, xb) + outer - 0.5));
        if (first > last) continue;
        const std::size_t rowIndex = static_cast<std::size_t>(row - area_.top);
        std::uint8_t* cells = coverage_.data() + rowIndex * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(first - area_.left);
        const double py = yc - a.y;
        double px = first + 0.5 - a.x;
        bool touched = false;
        for (int column = first; column <= last; ++column, px += 1.0, ++cells) {
            // Projects the pixel centre onto the segment. Clamping t to the end points is what
            // makes the caps round.
            const double t = std::clamp((px * dx + py * dy) * inverse, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            const double d2 = ex * ex + ey * ey;
            // This test also bounds the table index: below outer2 it stays under kRampSteps.
            if (d2 >= outer2) continue;
            // The larger coverage is kept rather than a sum, so overlapping segments and shared
            // joints do not darken.
            const std::uint8_t c =
                d2 <= inner2_ ? 255 : ramp_[static_cast<std::size_t>((d2 - inner2_) * rampScale_)];
            *cells = std::max(*cells, c);
            touched = true;
        }
        if (touched) {
            // The span records the columns tested, not just those inked; Composite skips the cells
            // that are still 0.
            spanLeft_[rowIndex] = std::min(spanLeft_[rowIndex], first);
            spanRight_[rowIndex] = std::max(spanRight_[rowIndex], last);
        }
    }
}

// Thin lines: the capsule of a segment is the band of half-width r around it
// together with the discs at its two ends. The bands are covered per segment,
// their edges stepped from sub-row to sub-row (no division or square root per
// sub-row), and a joint's disc once for both its segments and only where
// neither band reaches: the half of the disc towards a neighbour lies in that
// neighbour's band (or, for a segment shorter than r, in the next disc), so
// the disc of a joint that goes straight on is almost empty and that of a
// spike half a disc.

namespace {

// The samples of one pixel's eight sub-rows as one word: byte k sub-row k,
// bit j of it sub-column j.
int CountSamples(std::uint64_t w) {
    w -= (w >> 1) & 0x5555555555555555u;
    w = (w & 0x3333333333333333u) + ((w >> 2) & 0x3333333333333333u);
    w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((w * 0x0101010101010101u) >> 56);
}

}  // namespace

namespace {

// Sets sample columns c0 … c1 of one sub-row, `bytes` its byte of the pixel
// of c0. A span of one or two pixels, as near-vertical bands and small discs
// have, is written without a branch: the second byte takes nothing when the
// span is one pixel (the array has a word to spare after its last pixel).
constexpr std::array<std::uint8_t, 8> kFromColumn = {0xFF, 0xFE, 0xFC, 0xF8,
                                                     0xF0, 0xE0, 0xC0, 0x80};
constexpr std::array<std::uint8_t, 8> kToColumn = {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0xFF};

inline void SetSamples(std::uint8_t* bytes, int c0, int c1) {
    const int n = (c1 >> 3) - (c0 >> 3);
    const unsigned firstBits = kFromColumn[static_cast<std::size_t>(c0 & 7)];
    const unsigned lastBits = kToColumn[static_cast<std::size_t>(c1 & 7)];
    if (n < 2) {
        const unsigned more = 0u - static_cast<unsigned>(n);  // all ones for two pixels
        bytes[0] |= static_cast<std::uint8_t>(firstBits & (lastBits | more));
        bytes[8] |= static_cast<std::uint8_t>(lastBits & more);
    } else {
        bytes[0] |= static_cast<std::uint8_t>(firstBits);
        for (int p = 1; p < n; ++p) bytes[8 * p] = 0xFF;
        bytes[8 * n] |= static_cast<std::uint8_t>(lastBits);
    }
}

}  // namespace

// Sets the samples between x = left and x = right (pixels) of one sub-row.
// A pixel's samples are eight bytes, one a sub-row (bit j: sub-column j), so
// that a span is its two end bytes and whole bytes between, and a near-
// vertical segment stays within a word or two a pixel row.
[[gnu::always_inline]] inline void WideLineRasteriser::MarkSpan(int subRow, double left,
                                                                double right) {
    const int c0 = std::max(area_.left * 8, Ceil(left * 8 - 0.5));
    const int c1 = std::min(area_.right * 8 - 1, Floor(right * 8 - 0.5));
    if (c0 > c1) return;
    const std::size_t rowIndex = static_cast<std::size_t>((subRow >> 3) - area_.top);
    const int p0 = c0 >> 3, p1 = c1 >> 3;
    std::uint8_t* bytes =
        samples_.data() +
        (rowIndex * static_cast<std::size_t>(width_) + static_cast<std::size_t>(p0 - area_.left)) *
            8 +
        static_cast<std::size_t>(subRow & 7);
    SetSamples(bytes, c0, c1);
    spanLeft_[rowIndex] = std::min(spanLeft_[rowIndex], p0);
    spanRight_[rowIndex] = std::max(spanRight_[rowIndex], p1);
}

void WideLineRasteriser::CoverThinLine(std::span<const PixelPoint> points) {
    Offset back;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint c = points[i];
        Offset ahead;
        if (i + 1 < points.size()) {
            ahead.x = points[i + 1].x - c.x, ahead.y = points[i + 1].y - c.y;
            ahead.length = std::sqrt(ahead.x * ahead.x + ahead.y * ahead.y);
        }
        CoverThinJoint(c, back, ahead);
        if (ahead.length > 0) CoverThinBand(c, points[i + 1], ahead.length);
        back = {-ahead.x, -ahead.y, ahead.length};
    }
}

// The disc of radius r around c without the halves towards `back` and
// `ahead` (offsets from c to the neighbouring points; a zero offset, at an
// end of the line or a repeated point, takes nothing away).
void WideLineRasteriser::CoverThinJoint(PixelPoint c, Offset back, Offset ahead) {
    const double r = halfWidth_;
    // A sample counts as beside a neighbour's band only this far (pixels)
    // into it, so that rounding leaves no gap at the seam.
    constexpr double kSeam = 1e-6;
    double top = -r, bottom = r;
    // What is left of the disc is q · v < kSeam · |v| (q from c) for both
    // offsets v: for v.x ≠ 0 a bound on x − c.x of offset − dy · slope, from
    // the left for v.x < 0 and from the right for v.x > 0 (one that does not
    // apply stays far off); for v.x = 0 the rows alone.
    struct Cut {
        double slope = 0, offset = 0;
    };
    std::array<Cut, 2> lefts{{{0, -1e300}, {0, -1e300}}}, rights{{{0, 1e300}, {0, 1e300}}};
    std::size_t k = 0;
    for (const Offset& v : {back, ahead}) {
        if (v.length == 0) continue;
        // The half-disc facing away from v reaches r on that side and
        // r·|v.x|/|v| on the other.
        const double across = r * std::abs(v.x) / v.length + kSeam;
        if (v.y > 0) bottom = std::min(bottom, across);
        if (v.y < 0) top = std::max(top, -across);
        if (v.x < 0) lefts[k] = {v.y / v.x, kSeam * v.length / v.x};
        if (v.x > 0) rights[k] = {v.y / v.x, kSeam * v.length / v.x};
        ++k;
    }
    if (top > bottom) return;
    const int first = std::max(area_.top * 8, Ceil((c.y + top) * 8 - 0.5));
    const int last = std::min(area_.bottom * 8 - 1, Floor((c.y + bottom) * 8 - 0.5));
    for (int subRow = first; subRow <= last; ++subRow) {
        const double dy = (subRow + 0.5) / 8 - c.y;
        const double h2 = r * r - dy * dy;
        if (h2 < 0) continue;
        const double h = std::sqrt(h2);
        const double left = std::max(
            {-h, lefts[0].offset - dy * lefts[0].slope, lefts[1].offset - dy * lefts[1].slope});
        const double right = std::min(
            {h, rights[0].offset - dy * rights[0].slope, rights[1].offset - dy * rights[1].slope});
        if (left <= right) MarkSpan(subRow, c.x + left, c.x + right);
    }
}

// The band of half-width r around a–b (`length` apart).
void WideLineRasteriser::CoverThinBand(PixelPoint a, PixelPoint b, double length) {
    const double r = halfWidth_;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = length * length;
    // The band is a rectangle: its corners stand r · |dx| / L above and below
    // the ends.
    const double overhang = r * std::abs(dx) / length;
    const double yLow = std::min(a.y, b.y) - overhang, yHigh = std::max(a.y, b.y) + overhang;
    const int first = std::max(area_.top * 8, Ceil(yLow * 8 - 0.5));
    const int last = std::min(area_.bottom * 8 - 1, Floor(yHigh * 8 - 0.5));
    if (first > last) return;
    if (dy == 0) {
        // Horizontal: the band is a rectangle.
        const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        for (int subRow = first; subRow <= last; ++subRow)
            if (std::abs((subRow + 0.5) / 8 - a.y) <= r) MarkSpan(subRow, left, right);
        return;
    }
    // Within r of the line: x ∈ centre ± half, centre moving by dx/dy a row.
    const double slope = dx / dy;
    const double half = r * length / std::abs(dy);
    auto centreAt = [&](int subRow) { return a.x + ((subRow + 0.5) / 8 - a.y) * slope; };
    // Between the rows overhang inside the ends, the ends do not cut the band;
    // there, if the band stays inside the area, a plain loop sets its samples.
    int inner0 = std::max(first, Ceil((yLow + 2 * overhang) * 8 - 0.5));
    int inner1 = std::min(last, Floor((yHigh - 2 * overhang) * 8 - 0.5));
    const bool insideArea =
        std::min(a.x, b.x) - r >= area_.left && std::max(a.x, b.x) + r < area_.right;
    if (!insideArea || inner0 > inner1) inner0 = last + 1, inner1 = last;
    if (inner0 <= inner1) MarkBandInside(inner0, inner1, centreAt(inner0), half, slope);
    // Beside the segment: 0 ≤ (x − ax)·dx + (y − ay)·dy ≤ L², bounds moving
    // by −dy/dx a row (a vertical segment's are the rows between its ends).
    const double y0 = (first + 0.5) / 8 - a.y;  // the first sub-row, relative to a
    double low = -1e300, high = 1e300, boundStep = 0;
    if (dx != 0) {
        boundStep = -dy / dx / 8;
        const double u = a.x - y0 * dy / dx, v = a.x + (length2 - y0 * dy) / dx;
        low = std::min(u, v), high = std::max(u, v);
    }
    double centre = centreAt(first);
    const double centreStep = slope / 8;
    const double along0 = std::min(a.y, b.y), along1 = std::max(a.y, b.y);
    for (int subRow = first; subRow <= last; ++subRow) {
        if (subRow == inner0) {
            const int skip = inner1 + 1 - inner0;
            subRow += skip, centre += skip * centreStep, low += skip * boundStep,
                high += skip * boundStep;
            if (subRow > last) break;
        }
        double left = std::max(centre - half, low), right = std::min(centre + half, high);
        if (dx == 0) {
            const double y = (subRow + 0.5) / 8;
            if (y < along0 || y > along1) left = 1, right = 0;
        }
        if (left <= right) MarkSpan(subRow, left, right);
        centre += centreStep, low += boundStep, high += boundStep;
    }
}

// Sub-rows first … last of a band whose ends do not reach them and whose
// samples lie inside the area: centre ± half, the centre `centre` on the
// first and moving by slope / 8 a sub-row; each pixel row's span widened once.
// The edges step in fixed point (32 bits of fraction, in samples).
void WideLineRasteriser::MarkBandInside(int first, int last, double centre, double half,
                                        double slope) {
    constexpr double kOne = 4294967296.0;  // 2^32
    constexpr std::int64_t kFraction = (std::int64_t{1} << 32) - 1;
    std::int64_t x0 = static_cast<std::int64_t>(((centre - half) * 8 - 0.5) * kOne);
    std::int64_t x1 = static_cast<std::int64_t>(((centre + half) * 8 - 0.5) * kOne);
    const auto step = static_cast<std::int64_t>(slope * kOne);
    // Locals, since the stores through bytes could otherwise alias the members.
    std::uint8_t* const samples = samples_.data();
    const std::ptrdiff_t left = area_.left, width = width_;
    int subRow = first;
    while (subRow <= last) {
        const std::ptrdiff_t rowIndex = (subRow >> 3) - area_.top;
        const int rowEnd = std::min(last, subRow | 7);
        // The edges move linearly, so the row's span is that of its end sub-rows.
        const std::int64_t end0 = x0 + (rowEnd - subRow) * step,
                           end1 = x1 + (rowEnd - subRow) * step;
        const int spanLeft = static_cast<int>((std::min(x0, end0) + kFraction) >> 35);
        const int spanRight = static_cast<int>(std::max(x1, end1) >> 35);
        spanLeft_[static_cast<std::size_t>(rowIndex)] =
            std::min(spanLeft_[static_cast<std::size_t>(rowIndex)], spanLeft);
        spanRight_[static_cast<std::size_t>(rowIndex)] =
            std::max(spanRight_[static_cast<std::size_t>(rowIndex)], spanRight);
        const std::ptrdiff_t row = (rowIndex * width - left) * 8;  // + 8 · pixel + sub-row
        for (; subRow <= rowEnd; ++subRow, x0 += step, x1 += step) {
            const auto c0 = static_cast<int>((x0 + kFraction) >> 32);
            const auto c1 = static_cast<int>(x1 >> 32);
            if (c0 > c1) continue;
            SetSamples(samples + (row + (c0 >> 3) * 8 + (subRow & 7)), c0, c1);
        }
    }
}

// One pixel row of samples: each pixel's word counted and cleared.
void WideLineRasteriser::CompositeSamples(std::uint32_t* pixels, std::size_t row, int left,
                                          int right, std::uint32_t source) {
    std::uint8_t* words =
        samples_.data() +
        (row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(left - area_.left)) * 8;
    for (int x = left; x <= right; ++x, words += 8) {
        std::uint64_t w;
        std::memcpy(&w, words, 8);
        if (w == 0) continue;
        std::memset(words, 0, 8);
        const auto n = static_cast<std::uint32_t>(CountSamples(w));
        pixels[x] = n == 64 ? source : Blend(source, pixels[x], (n * 255 + 32) / 64);
    }
}

void WideLineRasteriser::Composite(PixelBuffer target, std::uint32_t colour) {
    const std::uint32_t source = 0xFF000000u | (colour & 0xFFFFFFu);
    const int rows = area_.bottom - area_.top;
    for (int r = 0; r < rows; ++r) {
        const int left = spanLeft_[static_cast<std::size_t>(r)];
        const int right = spanRight_[static_cast<std::size_t>(r)];
        if (left > right) continue;
        auto* pixels = reinterpret_cast<std::uint32_t*>(
            target.bits + static_cast<std::ptrdiff_t>(area_.top + r) * target.stride);
        if (thin_) {
            CompositeSamples(pixels, static_cast<std::size_t>(r), left, right, source);
            continue;
        }
        // Only the wide path keeps coverage cells; the thin path's array is empty.
        std::uint8_t* cells =
            coverage_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width_);
        for (int x = left; x <= right; ++x) {
            std::uint8_t& cell = cells[x - area_.left];
            if (cell == 0) continue;
            pixels[x] = cell == 255 ? source : Blend(source, pixels[x], cell);
            cell = 0;
        }
    }
}

}  // namespace vexo
