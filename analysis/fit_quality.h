// The quality figures every least-squares fit stores after its coefficients:
// the standard deviation σ of the residuals and the correlation |r|.
#pragma once

#include <vector>

namespace vexo {

// Collects (model value, observed value) pairs of the points a fit used.
class FitQuality {
  public:
    void Add(double model, double observed) {
        models_.push_back(model);
        observed_.push_back(observed);
    }
    int Count() const { return static_cast<int>(models_.size()); }
    // σ = √(SSE/n) with SSE = Σ(ŷ − y)²; 0 without points.
    double Sigma() const;
    // |r| = √|SSR/(SSR + SSE)| with SSR = Σ(ŷ − mean ŷ)²; a fit without any
    // variation to explain (SSR + SSE = 0, every residual zero) gives 1.
    double Correlation() const;

  private:
    std::vector<double> models_;
    std::vector<double> observed_;
};

}  // namespace vexo
