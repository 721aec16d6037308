// Wide solid polylines drawn straight into 32-bit pixels: the union of the
// round-capped segments, its coverage taken once per pixel, so that a dense
// line that overlaps itself thousands of times inks each pixel only once.
// Written here rather than taken from cairo: on ten noisy spectra of 32000
// points cairo 1.16 strokes the same ink (within 0.4 %) in 1.7 s, this in
// 0.12 s, and it needs no library (bench_dense_lines).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vexo {

// A point in device pixels (pixel (i, j) covers [i, i + 1) × [j, j + 1)).
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// A rectangle of whole pixels, right and bottom excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// 32-bit pixels of an image: 0xAARRGGBB words, `stride` bytes from row to row.
// The alpha byte is treated as premultiplied (an opaque colour blends alike
// onto RGB32, ARGB32_Premultiplied and opaque ARGB32 pixels).
struct PixelBuffer {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Draws polylines of a given half-width: each pixel's coverage is that of the
// union of the capsules around the segments, the colour then blended once with
// it. Lines two pixels wide or more take the coverage of their distance to
// the nearest segment (a one-pixel linear ramp at the edge), exact at the
// edges of a line and within 1 % in dense bands. Thinner lines, where a pixel
// of a dense band is often covered by several capsules and by none of them
// alone, take the share of 8 × 8 samples of the pixel that lie inside the
// union instead: exact at the samples, and (the discs at the joints drawn only
// where the bands leave them, the inner rows of a band in a fixed-point loop)
// no dearer than the ramp. The object keeps its coverage rows between calls so
// that many short polylines stay cheap.
class WideLineRasteriser {
  public:
    // `points` in device pixels; `halfWidth` at least 1/8 (thinner lines fall
    // between the samples); `colour` 0xRRGGBB, drawn opaque; nothing outside
    // `clip` (within the buffer) is touched.
    void Draw(PixelBuffer target, std::span<const PixelPoint> points, double halfWidth,
              std::uint32_t colour, PixelRect clip);

  private:
    static constexpr int kRampSteps = 1024;
    // The coverage by squared distance for the current half-width.
    void PrepareRamp();
    void CoverSegment(PixelPoint a, PixelPoint b);
    // An offset from a point of a line to its neighbour, and its length.
    struct Offset {
        double x = 0, y = 0, length = 0;
    };
    void CoverThinLine(std::span<const PixelPoint> points);
    void CoverThinJoint(PixelPoint centre, Offset back, Offset ahead);
    void CoverThinBand(PixelPoint a, PixelPoint b, double length);
    void MarkBandInside(int first, int last, double centre, double half, double slope);
    void MarkSpan(int subRow, double left, double right);
    void CompositeSamples(std::uint32_t* pixels, std::size_t row, int left, int right,
                          std::uint32_t source);
    void Composite(PixelBuffer target, std::uint32_t colour);

    // The coverage of the rows of the area being drawn, 0 … 255, and for each
    // row the span of pixels written (left > right when none).
    std::vector<std::uint8_t> coverage_;
    // Thin lines: the samples inside, eight bytes a pixel (one a sub-row), bit
    // j of a byte the pixel's sub-column j.
    std::vector<std::uint8_t> samples_;
    bool thin_ = false;
    std::vector<int> spanLeft_;
    std::vector<int> spanRight_;
    PixelRect area_;
    int width_ = 0;
    double halfWidth_ = 0;
    // Coverage 255 within inner2_ of the segment, 0 beyond outer_ (+ 0.5 of the
    // half-width), between them ramp_ indexed by (d² − inner2_) · rampScale_.
    double rampFor_ = -1;
    double outer_ = 0;
    double inner2_ = 0;
    double rampScale_ = 0;
    std::array<std::uint8_t, kRampSteps> ramp_{};
};

}  // namespace vexo
