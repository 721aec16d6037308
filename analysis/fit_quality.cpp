// σ and |r| of a fit.
#include "analysis/fit_quality.h"

#include <cmath>

namespace vexo {
namespace {

double SumOfSquaredErrors(const std::vector<double>& models, const std::vector<double>& observed) {
    double sse = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
        double e = models[i] - observed[i];
        sse += e * e;
    }
    return sse;
}

}  // namespace

double FitQuality::Sigma() const {
    if (models_.empty()) return 0;
    // Divides by the number of points, not by the degrees of freedom: residuals 3 and 4 give
    // √(25/2), about 3.54.
    return std::sqrt(SumOfSquaredErrors(models_, observed_) / static_cast<double>(models_.size()));
}

double FitQuality::Correlation() const {
    if (models_.empty()) return 0;
    double mean = 0;
    for (double v : models_) mean += v;
    // The mean is that of the model values, not the observed ones. Models 1 and 3 against
    // observations 1 and 4 give SSR 2, SSE 1 and |r| = √(2/3), about 0.82.
    mean /= static_cast<double>(models_.size());
    double ssr = 0;
    for (double v : models_) ssr += (v - mean) * (v - mean);
    double sse = SumOfSquaredErrors(models_, observed_);
    if (ssr + sse == 0) return 1;
    return std::sqrt(std::fabs(ssr / (ssr + sse)));
}

}  // namespace vexo
