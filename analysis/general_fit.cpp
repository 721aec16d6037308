// Levenberg–Marquardt fit of a user function: the normal equations from the
// function's values and derivatives over the points, and the damped steps.
#include "analysis/general_fit.h"

#include <array>
#include <cmath>

#include "analysis/curve_sampler.h"
#include "analysis/dialog_text.h"
#include "analysis/fit_messages.h"
#include "analysis/fit_quality.h"
#include "data/data_values.h"
#include "expr/expression.h"
#include "ext/vexoext.h"
#include "platform/services.h"

namespace vexo {
namespace {

using Parameters = std::array<double, kConstantCount>;

const GeneralFitBlock* BlockOf(const DataEntry& entry) {
    return std::get_if<GeneralFitBlock>(&entry.analysisBlock);
}

// α, β and χ² of one parameter vector, over `count` usable points.
struct NormalEquations {
    std::vector<double> alpha;  // p × p, row by row
    std::vector<double> beta;   // p
    double chiSquare = 0;
    int count = 0;
};

// The work arrays of one fit and the evaluations over the data points.
class FitWork {
  public:
    FitWork(Graph& graph, int entryIndex, const GeneralFitBlock& block, std::span<const double> x,
            std::span<const double> y)
        : graph_(graph),
          entryIndex_(entryIndex),
          block_(block),
          x_(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(std::min(x.size(), y.size()))),
          y_(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(x_.size())),
          xs_(x_),
          ys_(y_),
          model_(x_.size()),
          shifted_(x_.size()) {}

    int PointCount() const { return static_cast<int>(x_.size()); }

    // Evaluates f at `a` into the model array; afterwards ConstantUsed tells
    // which parameters f refers to.
    bool EvaluateModel(const Parameters& a) {
        SetUserConstants(a);
        return Evaluate(block_.function, model_);
    }

    // Chooses the fitted parameters: free and referred to by f (call right
    // after EvaluateModel).
    void ChooseFitted() {
        for (int k = 0; k < kConstantCount; ++k)
            if (block_.freeFlags[static_cast<std::size_t>(k)] != 0 && ConstantUsed(k))
                fitted_.push_back(k);
        derivatives_.assign(fitted_.size(), std::vector<double>(x_.size()));
    }
    const std::vector<int>& Fitted() const { return fitted_; }

    // f and its derivatives at `a`, summed into α, β and χ² over the points
    // where x, y, f and every derivative are valid.
    bool Coefficients(const Parameters& a, NormalEquations& eq) {
        if (!EvaluateModel(a)) return false;
        for (std::size_t j = 0; j < fitted_.size(); ++j)
            if (!Derivative(a, fitted_[j], derivatives_[j])) return false;
        Accumulate(eq);
        return true;
    }

    const std::vector<double>& Model() const { return model_; }
    const std::vector<double>& X() const { return x_; }
    const std::vector<double>& Y() const { return y_; }

  private:
    bool Evaluate(const ExpressionText& text, std::vector<double>& out) {
        // An assignment « x=… » writes the arrays: give every evaluation the data.
        if (text.view().find('=') != std::string_view::npos) {
            xs_ = x_;
            ys_ = y_;
        }
        return EvaluateExpression(nullptr, &graph_, PointCount(), xs_.data(), ys_.data(),
                                  out.data(), text.view(), false, entryIndex_);
    }

    // df/da_k from its text, or numerically by a forward difference.
    bool Derivative(const Parameters& a, int k, std::vector<double>& out) {
        const ExpressionText& text = block_.derivatives[static_cast<std::size_t>(k)];
        if (!text.empty()) return Evaluate(text, out);
        double h = 0.001 * a[static_cast<std::size_t>(k)];
        if (std::fabs(h) < 1e-10) h = 0.1;
        Parameters shifted = a;
        shifted[static_cast<std::size_t>(k)] += h;
        SetUserConstants(shifted);
        bool ok = Evaluate(block_.function, shifted_);
        SetUserConstants(a);
        if (!ok) return false;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = IsValidValue(shifted_[i]) && IsValidValue(model_[i])
                         ? (shifted_[i] - model_[i]) / h
                         : MISSING_VALUE;
        return true;
    }

    void Accumulate(NormalEquations& eq) const {
        const std::size_t p = fitted_.size();
        eq.alpha.assign(p * p, 0.0);
        eq.beta.assign(p, 0.0);
        eq.chiSquare = 0;
        eq.count = 0;
        std::array<double, kConstantCount> d{};
        for (std::size_t i = 0; i < x_.size(); ++i) {
            if (!IsValidValue(x_[i]) || !IsValidValue(y_[i]) || !IsValidValue(model_[i])) continue;
            bool valid = true;
            for (std::size_t j = 0; j < p && valid; ++j) {
                d[j] = derivatives_[j][i];
                valid = IsValidValue(d[j]);
            }
            if (!valid) continue;
            const double residual = y_[i] - model_[i];
            for (std::size_t j = 0; j < p; ++j) {
                for (std::size_t k = 0; k <= j; ++k) eq.alpha[j * p + k] += d[j] * d[k];
                eq.beta[j] += d[j] * residual;
            }
            eq.chiSquare += residual * residual;
            ++eq.count;
        }
        for (std::size_t j = 0; j < p; ++j)
            for (std::size_t k = 0; k < j; ++k) eq.alpha[k * p + j] = eq.alpha[j * p + k];
    }

    Graph& graph_;
    int entryIndex_;
    const GeneralFitBlock& block_;
    std::vector<double> x_, y_;    // the data
    std::vector<double> xs_, ys_;  // what the evaluator sees as x and y
    std::vector<double> model_, shifted_;
    std::vector<int> fitted_;
    std::vector<std::vector<double>> derivatives_;  // one per fitted parameter
};

enum class StepResult { Lowered, Raised, Stalled, Failed };

// One damped step from `a`: solve (α with its diagonal times 1 + λ) δ = β and
// try a + δ. A trial is taken only when it lowers χ² without losing points.
StepResult TryStep(FitWork& work, Parameters& a, NormalEquations& current, double& lambda,
                   double& relativeChange) {
    const std::vector<int>& fitted = work.Fitted();
    const std::size_t p = fitted.size();
    std::vector<double> damped = current.alpha;
    for (std::size_t j = 0; j < p; ++j) damped[j * p + j] *= 1 + lambda;
    std::vector<double> delta(p);
    if (GAUSSJORDAN(static_cast<int>(p), damped.data(), current.beta.data(), delta.data()) != 1)
        return StepResult::Failed;
    Parameters trial = a;
    bool moved = false;
    for (std::size_t j = 0; j < p; ++j) {
        double& value = trial[static_cast<std::size_t>(fitted[j])];
        const double before = value;
        value += delta[j];
        moved = moved || value != before;
    }
    // A step too small to change any parameter: the minimum is reached to
    // the precision of the numbers.
    if (!moved) return StepResult::Stalled;
    NormalEquations next;
    if (!work.Coefficients(trial, next)) return StepResult::Failed;
    if (next.count >= current.count && next.chiSquare < current.chiSquare) {
        relativeChange = 1 - next.chiSquare / current.chiSquare;
        lambda *= 0.1;
        a = trial;
        current = std::move(next);
        return StepResult::Lowered;
    }
    lambda *= 10;
    return StepResult::Raised;
}

void ShowProgress(Services& services, int step, double chiSquare) {
    services.SetStatusText(1, std::to_string(step) + ": chi^2= " + FormatDialogNumber(chiSquare));
}

// Runs the steps from the initial values; true when the fit converged, with
// `a` the fitted parameters and `used` the parameters f refers to.
bool RunFit(FitWork& work, const GeneralFitBlock& block, Services& services, Parameters& a,
            std::array<bool, kConstantCount>& used) {
    if (work.PointCount() == 0 || !work.EvaluateModel(a)) return false;
    for (int k = 0; k < kConstantCount; ++k) used[static_cast<std::size_t>(k)] = ConstantUsed(k);
    work.ChooseFitted();
    double percent = std::fabs(block.tolerance);
    if (!(percent >= 0.01)) percent = 0.01;  // NaN too
    const double tolerance = percent * 0.01;
    NormalEquations current;
    if (!work.Coefficients(a, current) || current.count == 0) return false;
    double lambda = 0.01;
    for (int step = 1; step <= kMaxFitSteps; ++step) {
        // Nothing to fit, or nothing left to lower: done.
        if (work.Fitted().empty() || current.chiSquare == 0) return true;
        double change = 1;
        StepResult result = TryStep(work, a, current, lambda, change);
        if (result == StepResult::Failed) return false;
        ShowProgress(services, step, current.chiSquare);
        if (result == StepResult::Stalled) return true;
        if (result == StepResult::Lowered && change < tolerance) return true;
    }
    return false;
}

// Stores the fitted parameters, σ and |r| (f evaluated at the final values).
bool StoreResult(DataEntry& entry, FitWork& work, const Parameters& a,
                 const std::array<bool, kConstantCount>& used) {
    if (!work.EvaluateModel(a)) return false;
    FitQuality quality;
    const std::vector<double>& model = work.Model();
    for (int i = 0; i < work.PointCount(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (IsValidValue(work.X()[k]) && IsValidValue(work.Y()[k]) && IsValidValue(model[k]))
            quality.Add(model[k], work.Y()[k]);
    }
    for (std::size_t k = 0; k < kConstantCount; ++k)
        entry.coefficients[k] = used[k] ? a[k] : MISSING_VALUE;
    entry.coefficients[10] = quality.Sigma();
    entry.coefficients[11] = quality.Correlation();
    return true;
}

bool Fit(Graph& graph, int entryIndex, std::span<const double> x, std::span<const double> y,
         Services& services) {
    DataEntry& entry = graph.entry(entryIndex);
    const GeneralFitBlock* block = BlockOf(entry);
    if (block == nullptr) return false;
    Parameters a = block->initialValues;
    for (std::size_t k = 0; k < kConstantCount; ++k) entry.coefficients[k] = a[k];
    FitWork work(graph, entryIndex, *block, x, y);
    std::array<bool, kConstantCount> used{};
    if (!RunFit(work, *block, services, a, used)) return false;
    return StoreResult(entry, work, a, used);
}

Parameters StoredParameters(const DataEntry& entry) {
    Parameters a{};
    for (std::size_t k = 0; k < kConstantCount; ++k) a[k] = entry.coefficients[k];
    return a;
}

}  // namespace

std::optional<std::vector<double>> FitGeneralFunction(Graph& graph, int entryIndex,
                                                      std::span<const double> x,
                                                      std::span<const double> y,
                                                      Services& services) {
    DataEntry& entry = graph.entry(entryIndex);
    if (entry.recomputePending) {
        entry.resultValid = 0;
        if (!Fit(graph, entryIndex, x, y, services)) {
            ReportFitFailure(entry, services);
            return std::nullopt;
        }
        entry.resultValid = 1;
    }
    const GeneralFitBlock* block = BlockOf(entry);
    if (!entry.resultValid || block == nullptr) return std::nullopt;
    std::vector<double> curve = MakeCurveBlock(entry, 0);
    const std::size_t p = curve.size() / 2;
    std::vector<double> xs(curve.begin(), curve.begin() + static_cast<std::ptrdiff_t>(p));
    std::vector<double> ys(p, 0.0);
    SetUserConstants(StoredParameters(entry));
    if (!EvaluateExpression(&services, &graph, static_cast<int>(p), xs.data(), ys.data(),
                            curve.data() + p, block->function.view(), true, entryIndex))
        return std::nullopt;
    return curve;
}

double EvaluateGeneralFunction(Graph& graph, int entryIndex, double x) {
    const DataEntry& entry = graph.entry(entryIndex);
    const GeneralFitBlock* block = BlockOf(entry);
    if (!entry.resultValid || block == nullptr) return INVALID_LIMIT;
    SetUserConstants(StoredParameters(entry));
    double xs = x, ys = 0, result = 0;
    if (!EvaluateExpression(nullptr, &graph, 1, &xs, &ys, &result, block->function.view(), false,
                            entryIndex))
        return INVALID_LIMIT;
    return IsValidValue(result) ? result : INVALID_LIMIT;
}

}  // namespace vexo
