// A graph set as the fuzz targets drive it: headless, on scripted services,
// without the template graph, keeping its files in one folder.
#pragma once

#include <string>

#include "graphset/graph_set.h"
#include "platform/scripted_services.h"

namespace vexo::fuzz {

struct FuzzGraphSet {
    // A set with no graph yet; its name and temporary files go into `folder`.
    explicit FuzzGraphSet(const std::string& folder) : set(services, view, folder + "/vexowin") {
        set.templateFlag = false;
        set.tempDirectory = folder + "/";
    }
    ScriptedServices services;
    HeadlessGraphSetView view;
    GraphSet set;
};

}  // namespace vexo::fuzz
