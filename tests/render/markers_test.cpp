// Marker shapes and the marker brush: the calls each plot type makes, the
// half-painted markers, and which colour and style the interior takes.
#include "render/markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "surface/recording_surface.h"

namespace vexo {
namespace {

// Draws markers at a fixed centre on a recording surface and compares the calls, either as whole
// transcript lines or as the arguments of one kind of call. The size passed is half the marker's
// width, so 100 around x = 1000 spans 900 to 1100. The brush tests need no surface, as MarkerBrush
// just returns the brush, and the sample test covers a line and its marker together.
std::vector<std::string> Drawn(int type, int s) {
    RecordingSurface surface;
    DrawMarker(surface, type, 1000, 2000, s);
    return surface.TranscriptLines();
}

TEST(MarkerTest, ShapesOfThePlotTypes) {
    // Triangles are placed by their centroid, 124 above and 62 below. The diamond reaches 142,
    // about 100 times the root of 2, which gives it nearly the area of the square. In types 15, 16
    // and 18 the same shape follows at half size, and types outside the known range draw nothing.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {}},
        {2, {"Ellipse 900 1900 1100 2100"}},
        {3, {"Polygon 3 1000 1876 1108 2062 892 2062"}},
        {6, {"Rectangle 900 1900 1100 2100"}},
        {7, {"Polygon 3 1000 2124 1108 1938 892 1938"}},
        {9, {"Polygon 4 858 2000 1000 1858 1142 2000 1000 2142"}},
        {11,
         {"MoveTo 1000 1900", "LineTo 1000 2100", "MoveTo 900 2000", "LineTo 1100 2000"}},
        {13, {"Rectangle 967 1900 1033 2100"}},
        {15,
         {"Polygon 3 1000 1876 1108 2062 892 2062", "Polygon 3 1000 1938 1054 2031 946 2031"}},
        {16, {"Rectangle 900 1900 1100 2100", "Rectangle 950 1950 1050 2050"}},
        {18,
         {"Polygon 4 858 2000 1000 1858 1142 2000 1000 2142",
          "Polygon 4 929 2000 1000 1929 1071 2000 1000 2071"}},
        {24, {"MoveTo 900 2100", "LineTo 1100 1900"}},
        {25, {"MoveTo 900 1900", "LineTo 1100 2100"}},
        {26, {"Rectangle 900 1967 1100 2033"}},
        {28, {"MoveTo 900 2100", "LineTo 1100 1900"}},
        {29, {}},
        {-1, {}},
    };
    for (const auto& [type, lines] : cases) EXPECT_EQ(Drawn(type, 100), lines) << type;
}

TEST(MarkerTest, HalfFilledMarkersPaintTheirLeftHalfWhite) {
    RecordingSurface surface;
    DrawMarker(surface, 21, 1000, 2000, 100);
    auto rects = surface.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].args, (std::vector<int>{900, 1900, 1000, 2100}));
    auto brushes = surface.Find(SurfaceCall::Brush);
    ASSERT_GE(brushes.size(), 1u);
    // The full square is painted with the brush already selected, so the first brush recorded is
    // the white one for the left half.
    EXPECT_NE(brushes[0].line.find("0xFFFFFF"), std::string::npos);
    surface.Clear();
    DrawMarker(surface, 19, 1000, 2000, 100);
    auto chords = surface.Find(SurfaceCall::Chord);
    ASSERT_EQ(chords.size(), 1u);
    // After the box come two points on the vertical through the centre, top then bottom; a chord
    // runs counterclockwise between them and so covers the left side.
    EXPECT_EQ(chords[0].args, (std::vector<int>{900, 1900, 1100, 2100, 1000, 1900, 1000, 2100}));
}

TEST(MarkerTest, HugeSizesStayInRange) {
    RecordingSurface surface;
    for (int type = 0; type <= 28; ++type)
        DrawMarker(surface, type, 30000, 30000, 32767 * 32767 / 200);
    EXPECT_GT(surface.Size(), 0u);
}

TEST(MarkerBrushTest, FilledTypesTakeTheMarkerColour) {
    const Colour marker = 0x0000FF, fill = 0x00FF00;
    SurfaceBrush b = MarkerBrush(2, marker, 0, 0, fill);
    EXPECT_EQ(b.style, BrushStyle::Solid);
    EXPECT_EQ(b.colour, marker);
    b = MarkerBrush(1, marker, 0, 0, fill);
    EXPECT_EQ(b.colour, fill);
    // Hatched: kept for filled types, made solid in the fill colour for the others.
    b = MarkerBrush(27, marker, 2, 3, fill);
    EXPECT_EQ(b.style, BrushStyle::Hatched);
    EXPECT_EQ(b.hatch, HatchStyle::BDiagonal);
    EXPECT_EQ(b.colour, marker);
    b = MarkerBrush(5, marker, 2, 3, fill);
    EXPECT_EQ(b.style, BrushStyle::Solid);
    EXPECT_EQ(b.colour, fill);
    // Style 1 gives a hollow marker, whatever colours are passed.
    EXPECT_EQ(MarkerBrush(6, marker, 1, 0, fill).style, BrushStyle::Null);
}

TEST(MarkerSampleTest, LineThenMarkerWithWhiteFill) {
    RecordingSurface surface;
    DrawMarkerSample(surface, 5, 1000, 2000, 100, 0x0000FF, 0, 0, 40, 2, 500, 200, 0x00FF00);
    const auto lines = surface.TranscriptLines();
    // A dashed line (period 200, on 100) over 1000 units, then the square.
    EXPECT_EQ(surface.Count(SurfaceCall::LineTo), 5u);
    // The line reaches 500 to either side of the centre, so it starts at 1000 - 500, and five
    // periods of 200 fill its length.
    EXPECT_EQ(surface.Find(SurfaceCall::MoveTo)[0].args, (std::vector<int>{500, 2000}));
    auto rects = surface.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    auto brushes = surface.Find(SurfaceCall::Brush);
    ASSERT_GE(brushes.size(), 1u);
    // Type 5 does not take the marker colour inside, and in a sample its interior is white.
    EXPECT_NE(brushes[0].line.find("0xFFFFFF"), std::string::npos);
}

}  // namespace
}  // namespace vexo
