// What every display-less command works with: services that write messages
// to standard error, a graph set without windows with a temporary directory
// of its own, and the analyses' curve provider.
#pragma once

#include <memory>
#include <string>

#include "analysis/analysis_curves.h"
#include "graphset/graph_set.h"
#include "platform/headless_services.h"

namespace vexo {

class CommandSession {
  public:
    // `messages` receives the "caption: text" lines (standard error unless given).
    CommandSession();
    explicit CommandSession(std::ostream& messages);
    ~CommandSession();
    CommandSession(const CommandSession&) = delete;
    CommandSession& operator=(const CommandSession&) = delete;

    // Opens `nativePath` (a graph, combined or Plotek file, named as on the
    // command line: UTF-8, or code page 932 bytes) into the set;
    // false when it could not be read (the reason has been reported). What
    // else is reported meanwhile (a data file not found) is a warning: the
    // graph is there without it.
    bool Open(const std::string& nativePath);

    HeadlessServices services;
    HeadlessGraphSetView view;
    GraphSet set;
    AnalysisCurveProvider curves;

  private:
    std::string tempDirectory_;  // native; removed with what was extracted into it
};

}  // namespace vexo
