// Marker samples in owner-drawn list items: the renderer's DrawMarkerSample drawn
// through the Qt surface onto an item's painter, in the item's pixels.
#pragma once

#include <QPainter>
#include <QRect>

#include "document/graph_model.h"

namespace vexo {

// The sample of a data entry (its plot type, marker colour and brush, line
// type and line colour), centred in `rect`.
void PaintEntrySample(QPainter& painter, const QRect& rect, const DataEntry& entry);
// The line of an entry's analysis curve (its curve line type and colour),
// centred in `rect`.
void PaintCurveSample(QPainter& painter, const QRect& rect, const DataEntry& entry);
// The sample of a dot (its plot type, dot colour, brush, line type and colour);
// the shapes 29 … 32 show their line alone.
void PaintDotSample(QPainter& painter, const QRect& rect, const Dot& dot);
// The marker of `plotType` alone, black on white (the plot-type lists).
void PaintPlotTypeSample(QPainter& painter, const QRect& rect, int plotType);

}  // namespace vexo
