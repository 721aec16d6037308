// The command line's analysis report: a render without output that keeps
// what each analysis computed, listed as text or as JSON.
#include "app/report.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <map>
#include <ostream>

#include "analysis/dialog_text.h"
#include "analysis/external_analysis.h"
#include "analysis/linear_fit.h"
#include "analysis/result_dialog.h"
#include "data/data_values.h"
#include "ext/vexoext_block.h"
#include "graphset/graph_set.h"
#include "platform/encoding.h"
#include "platform/file_paths.h"
#include "render/curve_provider.h"
#include "render/painting.h"
#include "render/qt/qt_text_measurer.h"
#include "surface/surface.h"

namespace vexo {
namespace {

// Renders each graph onto a surface that draws nothing, with a recording provider put between the
// renderer and the analyses, and then prints what was computed. WriteReport runs the steps in that
// order, because the writers only read: curves and point counts come from the provider's map,
// coefficients and validity from the entries themselves. The JSON writer uses both sources, the
// text writer only the entries. The map is keyed by graph address and entry index, so the graphs
// must stay where they are between rendering and writing.
constexpr int kSigmaIndex = 10;
// Sigma and the correlation share the coefficients array with the fitted values, in the two slots
// after indices 0 … 9.
constexpr int kCorrelationIndex = 11;

bool IsLeastSquaresKind(Kind kind) {
    switch (kind) {
        case Kind::Polynomial:
        case Kind::Exponential:
        case Kind::Logarithmic:
        case Kind::Power:
        case Kind::General:
            return true;
        default:
            return false;
    }
}

bool IsExternalKind(Kind kind) {
    return kind == Kind::ExternalDrawn || kind == Kind::ExternalHidden;
}

// The upper bound is inclusive, so a degree of 2 lists three coefficients. The clamp to 9 keeps a
// larger degree from running into the sigma slot at index 10, and a negative one still gives index
// 0.
int LastCoefficient(const DataEntry& entry) {
    if (entry.kind == Kind::General) return kConstantCount - 1;
    return std::clamp<int>(entry.degree, 0, 9);
}

// What one analysed entry gave during the render.
struct Computed {
    std::size_t points = 0;
    std::vector<CurveBlock> curves;
};

// Passes every request to the analyses and keeps a copy of what they return.
class KeepingCurveProvider final : public CurveProvider {
  public:
    explicit KeepingCurveProvider(CurveProvider& inner) : inner_(inner) {}
    std::vector<CurveBlock> ComputeCurves(Graph& graph, int entryIndex, std::vector<double>& x,
                                          std::vector<double>& y, Services& services) override {
        // A repeated request for the same entry overwrites the earlier record, so the last
        // computation is the one reported.
        Computed& computed = kept[{&graph, entryIndex}];
        // Counted before the call, since the analysis receives x and y by non-const reference and
        // could change their length.
        computed.points = x.size();
        computed.curves = inner_.ComputeCurves(graph, entryIndex, x, y, services);
        // The renderer gets its own copy, and the record stays untouched whatever is done with the
        // returned blocks.
        return computed.curves;
    }
    std::map<std::pair<const Graph*, int>, Computed> kept;

  private:
    // Not owned: the wrapped provider must outlive this object.
    CurveProvider& inner_;
};

std::string Number(double value) {
    // JSON has no notation for infinity or NaN, so these and the missing-value marker all become
    // null.
    if (!std::isfinite(value) || !IsValidValue(value)) return "null";
    char buffer[40];
    // Seventeen significant digits are enough to read back the identical double, at the price of
    // forms such as 0.10000000000000001 for 0.1. to_chars always writes a decimal point, whatever
    // the locale.
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return error == std::errc() ? std::string(buffer, end) : "null";
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    // The bytes must be unsigned: as signed chars, the bytes of a multi-byte UTF-8 character would
    // be negative, pass the test for control characters below and be escaped one by one. As it is
    // they are copied unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A value of a curve in axis space back in data units.
double FromAxisSpace(double u, int scaleType) {
    if (!IsValidValue(u)) return MISSING_VALUE;
    // Undoes the axis transformation: types 1 and 3 hold log10 values, so u = 2 gives 100; types 2
    // and 4 hold reciprocals, so u = 0.5 gives 2. Other types are already in data units.
    switch (scaleType) {
        case 1:
        case 3:
            return std::pow(10.0, u);
        case 2:
        case 4:
            // A reciprocal of zero has no finite data value, so the point counts as missing.
            return std::fabs(u) > 1e-100 ? 1 / u : MISSING_VALUE;
        default:
            return u;
    }
}

void WriteCurve(std::ostream& out, const Graph& graph, const DataEntry& entry,
                const std::vector<CurveBlock>& curves) {
    // Only spline curves are converted back; the blocks of other kinds are written as they come.
    const bool axisSpace = entry.kind == Kind::Spline;
    const int xType = graph.axes[entry.xOnU ? kAxisU : kAxisX].scaleType;
    const int yType = graph.axes[entry.yOnR ? kAxisR : kAxisY].scaleType;
    out << "\"curve\": [";
    // Declared outside both loops because the points of all blocks go into one array, and a comma
    // is needed between blocks too.
    bool first = true;
    for (const CurveBlock& block : curves) {
        // A block stores all its x values and then all its y values: with six numbers p is 3, and
        // point 0 is made of elements 0 and 3.
        const std::size_t p = block.size() / 2;
        for (std::size_t i = 0; i < p; ++i) {
            double x = block[i], y = block[p + i];
            if (axisSpace) {
                x = FromAxisSpace(x, xType);
                y = FromAxisSpace(y, yType);
            }
            out << (first ? "" : ", ");
            first = false;
            // If either coordinate is missing, the whole point becomes a single null instead of a
            // pair with a hole in it.
            if (!IsValidValue(x) || !IsValidValue(y)) {
                out << "null";
            } else {
                out << "[" << Number(x) << ", " << Number(y) << "]";
            }
        }
    }
    out << "]";
}

void WriteCoefficients(std::ostream& out, const DataEntry& entry) {
    out << "\"coefficients\": {";
    for (int k = 0; k <= LastCoefficient(entry); ++k) {
        const double value = entry.coefficients[static_cast<std::size_t>(k)];
        // Polynomial coefficients are named by power (a0, a1, a2), those of the other kinds by
        // letter, so k = 2 gives "c".
        const std::string name = entry.kind == Kind::Polynomial
                                     ? "a" + std::to_string(k)
                                     : std::string(1, static_cast<char>('a' + k));
        out << (k ? ", " : "") << Quoted(name) << ": " << Number(value);
    }
    out << "}, \"sigma\": " << Number(entry.coefficients[kSigmaIndex])
        << ", \"r\": " << Number(entry.coefficients[kCorrelationIndex]);
}

// A polynomial fit's well-conditioned form: Σ scaledCoefficients[k]·t^k with
// t = (x − centre)/scale evaluates it without the loss of the powers of x.
void WriteScaledForm(std::ostream& out, const DataEntry& entry) {
    // The form may be absent even for a polynomial; then nothing is written. The leading comma
    // belongs to this function, so the caller needs no separator that could be left dangling.
    const ScaledFit* form = CurrentScaledFit(entry);
    if (entry.kind != Kind::Polynomial || form == nullptr) return;
    out << ", \"centre\": " << Number(form->centre) << ", \"scale\": " << Number(form->scale)
        << ", \"scaledCoefficients\": [";
    for (int k = 0; k < LinearModelTerms(entry); ++k)
        out << (k ? ", " : "") << Number(form->coefficients[static_cast<std::size_t>(k)]);
    out << "]";
}

// The fitted peaks of an external analysis as the extension library holds them.
void WritePeaks(std::ostream& out, DataEntry& entry) {
    auto* block = std::get_if<ExternalBlock>(&entry.analysisBlock);
    // An entry whose variant holds some other block gives a null handle of length zero, and the
    // library is still asked.
    const VexoExtBlock handle =
        block != nullptr ? ExternalBlockHandle(block->bytes) : VexoExtBlock{nullptr, 0};
    double values[VEXOEXT_MAX_PEAKS * VEXOEXT_PEAK_PARAMETERS];
    // The last argument is the capacity in doubles, not in peaks. A result of zero or less leaves
    // the array empty, as the loop does not run.
    const int peaks = EXTERNALANALYZEPEAKS(entry.analysisName.c_str(), &handle, values,
                                           VEXOEXT_MAX_PEAKS * VEXOEXT_PEAK_PARAMETERS);
    out << "\"peaks\": [";
    for (int peak = 0; peak < peaks; ++peak) {
        // The parameters of one peak lie side by side, so each peak starts VEXOEXT_PEAK_PARAMETERS
        // doubles after the one before.
        const double* p = values + peak * VEXOEXT_PEAK_PARAMETERS;
        out << (peak ? ", " : "") << "{\"intensity\": " << Number(p[VEXOEXT_PEAK_INTENSITY])
            << ", \"position\": " << Number(p[VEXOEXT_PEAK_POSITION])
            << ", \"fwhm\": " << Number(p[VEXOEXT_PEAK_WIDTH]) << "}";
    }
    out << "]";
}

// `computed` is null when the render never asked for this entry's curves; the entry is then listed
// with 0 points and an empty curve.
void WriteJsonEntry(std::ostream& out, Graph& graph, int index, const Computed* computed) {
    DataEntry& entry = graph.entry(index);
    out << "        {\"index\": " << index + 1
        << ", \"file\": " << Quoted(Cp932ToUtf8(entry.fileName.view()))
        << ", \"points\": " << (computed ? computed->points : 0)
        << ", \"kind\": " << static_cast<int>(entry.kind)
        << (entry.kind == Kind::Spline ? ", \"splineType\": " : ", \"degree\": ") << entry.degree
        << ", \"valid\": " << (entry.resultValid ? "true" : "false");
    // Without a valid result the coefficients are left out altogether, so a reader should test
    // "valid" before looking for them.
    if (entry.resultValid && IsLeastSquaresKind(entry.kind)) {
        out << ", ";
        WriteCoefficients(out, entry);
        WriteScaledForm(out, entry);
    }
    if (entry.resultValid && IsExternalKind(entry.kind)) {
        out << ", ";
        WritePeaks(out, entry);
    }
    out << ", ";
    WriteCurve(out, graph, entry, computed ? computed->curves : std::vector<CurveBlock>{});
    out << "}";
}

void WriteJson(std::ostream& out, GraphSet& set, const KeepingCurveProvider& keeper) {
    out << "{\n  \"graphs\": [\n";
    for (int g = 0; g < set.Count(); ++g) {
        Graph& graph = set.At(g);
        out << "    {\"index\": " << g + 1
            << ", \"file\": " << Quoted(Cp932ToUtf8(graph.fileName.view())) << ", \"entries\": [";
        bool first = true;
        for (int i = 0; i < graph.entryCount(); ++i) {
            // Skipped entries still count in the index: if the second of three has no computed
            // curves, the others appear as 1 and 3.
            if (!HasComputedCurves(graph.entry(i).kind)) continue;
            // Finds a record only if At returns the very object that was rendered, as the key is
            // its address.
            auto found = keeper.kept.find({&graph, i});
            out << (first ? "\n" : ",\n");
            first = false;
            WriteJsonEntry(out, graph, i, found == keeper.kept.end() ? nullptr : &found->second);
        }
        // With no entry listed the bracket closes on the same line, giving "[]".
        out << (first ? "]}" : "\n    ]}") << (g + 1 < set.Count() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
}

void WriteText(std::ostream& out, GraphSet& set) {
    for (int g = 0; g < set.Count(); ++g) {
        Graph& graph = set.At(g);
        for (int i = 0; i < graph.entryCount(); ++i) {
            const DataEntry& entry = graph.entry(i);
            // Splines have curves but no result lines, so they appear in the JSON document only.
            if (!IsLeastSquaresKind(entry.kind) && !IsExternalKind(entry.kind)) continue;
            out << Cp932ToUtf8(entry.fileName.view()) << "\n";
            const std::vector<std::string> lines = ResultLines(graph, i);
            // The kind test above leaves an invalid result as the only reason ResultLines returns
            // early with nothing.
            if (lines.empty()) out << "失敗しました\n";
            for (const std::string& line : lines) out << line << "\n";
            out << "\n";
        }
    }
}

}  // namespace

std::vector<std::string> ResultLines(Graph& graph, int entryIndex) {
    DataEntry& entry = graph.entry(entryIndex);
    const bool external = IsExternalKind(entry.kind);
    if (!entry.resultValid || !(external || IsLeastSquaresKind(entry.kind))) return {};
    // The library's lines are fetched for external kinds only; least-squares kinds pass an empty
    // list to the overload that puts the lines together.
    return ResultLines(entry, EntryModelText(entry),
                       external ? ExternalResultLines(entry) : std::vector<std::string>{});
}

void WriteReport(GraphSet& set, Services& services, CurveProvider& curves, std::ostream& out,
                 bool json) {
    KeepingCurveProvider keeper(curves);
    BodyRenderOptions options;
    options.curves = &keeper;
    for (const auto& graph : set.Graphs()) {
        // Each graph gets a fresh surface, so no drawing state passes from one to the next.
        NullSurface surface(QtReferenceMeasurer());
        RenderGraph(*graph, services, surface, options);
    }
    // Counts and indices are written by the stream: in the classic locale,
    // whatever the caller's stream was imbued with.
    const std::locale previous = out.imbue(std::locale::classic());
    if (json) {
        WriteJson(out, set, keeper);
    } else {
        WriteText(out, set);
    }
    out.imbue(previous);
}

}  // namespace vexo
