// Marker samples drawn through the Qt surface.
#include "dialogs/qt/marker_samples.h"

#include <algorithm>

#include "render/markers.h"
#include "render/qt/qt_surface.h"

namespace vexo {
namespace {

struct Sample {
    int plotType = 0;
    Colour markerColour = kBlack;
    int brushStyle = 0;
    int hatch = 0;
    int lineType = 0;
    Colour lineColour = kBlack;
};

// One pixel wide lines, a marker a quarter of the item high and a line across
// the rectangle: the sizes of the records are page units and would not fit.
void Paint(QPainter& painter, const QRect& rect, const Sample& sample) {
    // Pixel centres, so that the one-pixel lines of the sample stay sharp.
    painter.save();
    painter.translate(0.5, 0.5);
    {
        QtSurface surface(painter);
        const QPoint centre = rect.center();
        const int half = std::max(2, rect.height() / 4);
        const int plotType =
            sample.plotType >= 0 && sample.plotType < kPlotTypeCount ? sample.plotType : 0;
        DrawMarkerSample(surface, plotType, centre.x(), centre.y(), half, sample.markerColour,
                         sample.brushStyle, sample.hatch, 0, std::clamp(sample.lineType, 0, 6),
                         std::max(1, rect.width() / 2 - 1), std::max(4, rect.width() / 4),
                         sample.lineColour);
    }
    painter.restore();
}

}  // namespace

void PaintEntrySample(QPainter& painter, const QRect& rect, const DataEntry& entry) {
    Paint(painter, rect,
          {entry.plotType, entry.markerColor, entry.markerBrush.style, entry.markerBrush.hatch,
           entry.lineType, entry.line.color});
}

void PaintCurveSample(QPainter& painter, const QRect& rect, const DataEntry& entry) {
    Paint(painter, rect, {0, kBlack, 0, 0, entry.curveLineType, entry.curveLine.color});
}

void PaintDotSample(QPainter& painter, const QRect& rect, const Dot& dot) {
    Paint(painter, rect,
          {dot.plotType, dot.dotColor, dot.brush.style, dot.brush.hatch, dot.lineType,
           dot.lineColor});
}

void PaintPlotTypeSample(QPainter& painter, const QRect& rect, int plotType) {
    Paint(painter, rect, {plotType, kBlack, 0, 0, 0, kBlack});
}

}  // namespace vexo
