// Running the user's editor under Qt: the main window disabled but painted
// while the edit runs, the file watched for writes, and for a launcher (which
// returns at once) a box that stays until the user ends the edit.
#pragma once

#include <QWidget>

#include "platform/services.h"

namespace vexo {

// Runs `request` with `owner` (may be null) disabled meanwhile; afterwards
// the owner is enabled again and gets the focus.
EditorResult RunEditorProcess(const EditorRequest& request, QWidget* owner);

}  // namespace vexo
