// Reader of the NIST StRD reference files for the fit tests: the observations
// (y first, then x), the certified parameters and the two starting vectors.
#pragma once

#include <cmath>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace vexo::testing {

struct NistData {
    std::vector<double> x, y;
    std::vector<double> certified;  // B0 … Bk or b1 … bp
    std::vector<double> start1, start2;
};

inline NistData ReadNist(const std::string& name) {
    NistData data;
    std::ifstream file(std::string(VEXO_REFDATA) + "/nist/" + name + ".dat");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    const std::regex dataLines(R"(Data\s*\(lines\s+(\d+)\s+to\s+(\d+)\))");
    const std::regex linear(R"(^\s*B\d+\s+(\S+)\s+\S+)");
    const std::regex nonlinear(R"(^\s*b\d+\s*=\s*(\S+)\s+(\S+)\s+(\S+)\s+\S+)");
    std::size_t first = 0, last = 0;
    std::smatch m;
    for (const std::string& line : lines) {
        if (first == 0 && std::regex_search(line, m, dataLines)) {
            first = std::stoul(m[1]);
            last = std::stoul(m[2]);
        } else if (std::regex_search(line, m, nonlinear)) {
            data.start1.push_back(std::stod(m[1]));
            data.start2.push_back(std::stod(m[2]));
            data.certified.push_back(std::stod(m[3]));
        } else if (std::regex_search(line, m, linear)) {
            data.certified.push_back(std::stod(m[1]));
        }
    }
    for (std::size_t k = first; k >= 1 && k <= last && k <= lines.size(); ++k) {
        double y = 0, x = 0;
        if (std::sscanf(lines[k - 1].c_str(), "%lf %lf", &y, &x) == 2) {
            data.y.push_back(y);
            data.x.push_back(x);
        }
    }
    return data;
}

// The log relative error of an estimate (the absolute one for a certified 0),
// 15 for an exact match.
inline double LogRelativeError(double estimate, double certified) {
    double error = certified == 0 ? std::fabs(estimate)
                                  : std::fabs(estimate - certified) / std::fabs(certified);
    if (error == 0) return 15;
    return std::min(15.0, -std::log10(error));
}

}  // namespace vexo::testing
