// The SVG that QSvgGenerator writes of what a test draws through QtSurface.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QSvgGenerator>
#include <functional>

#include "render/qt/qt_surface.h"

namespace vexo::testing {

// A picture of `size` pixels whose user units span `viewBox`.
inline QByteArray SvgOf(QSize size, QRect viewBox, const std::function<void(QtSurface&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(viewBox);
    {
        QPainter painter(&svg);
        QtSurface surface(painter);
        draw(surface);
    }
    return bytes;
}

}  // namespace vexo::testing
