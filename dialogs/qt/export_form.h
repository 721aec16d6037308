// The form of the export dialog "EXPORT": Qt's own save dialog (translated,
// not the desktop's) with the PNG, SVG and PDF filters, and below it the PNG
// resolution and the choice of the current graph or all graphs.
#pragma once

namespace vexo {

// The object names of the controls added to the save dialog, for the tests.
inline constexpr const char* kExportDpiName = "exportDpi";
inline constexpr const char* kExportCurrentName = "exportCurrent";
inline constexpr const char* kExportAllName = "exportAll";

void RegisterExportForm();

}  // namespace vexo
