// The command "エクスポート(&X)..." of "ﾌｧｲﾙ(&F)": the export dialog, then the
// same export path as the command line's --export.
#pragma once

namespace vexo {

class CurveProvider;
class GraphSet;
class Services;

// Runs the dialog "EXPORT" on the choices last used and, on OK, exports the
// current graph or all graphs to the chosen file (the filter's extension added
// when the name has none of the three), then remembers the choices. Returns
// true when a file was written; failures have been reported.
bool RunExportCommand(GraphSet& set, Services& services, CurveProvider* curves);

}  // namespace vexo
