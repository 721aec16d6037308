// The font chooser on a font record of the graph: the record's LOGFONT fields
// handed to the chooser and the chosen ones written back.
#pragma once

#include "document/graph_model.h"

namespace vexo {

class Services;

// The font chooser on `font` with `colour`. On OK `font` takes the chosen
// fields (its face name in code page 932) and the chosen colour is returned;
// on Cancel both stay as they were.
Colour ChooseRecordFont(Services& services, FontRecord& font, Colour colour);

}  // namespace vexo
