// The Levenberg–Marquardt fit of a sum of peaks: the normal equations of the free
// parameters, the damped steps, and the convergence test on χ².
#include "ext/peak_fit.h"

#include <cmath>

namespace vexo::ext {
namespace {

constexpr int kN = kMaxParameters;
// A χ² this small against Σy² leaves residuals at the rounding of the values: the data are
// matched exactly, and no step can lower χ² by a meaningful fraction any more.
constexpr double kExactFit = 1e-20;
using Vector = std::array<double, kN>;
using Matrix = std::array<double, kN * kN>;

bool IsValid(double v) {
    return v > VEXOEXT_INVALID_LIMIT;
}

// The model value of one peak at x and its derivatives by intensity, position and width.
double PeakTerms(PeakModel model, const double* p, double x, double* d) {
    double a = p[0], w = p[2];
    double c = (x - p[1]) / w;
    if (model == PeakModel::Gaussian) {
        double e = std::exp(-c * c);
        d[0] = e;
        d[1] = 2.0 * a * e * c / w;
        d[2] = 2.0 * a * e * c * c / w;
        return a * e;
    }
    double f = 1.0 / (c * c + 1.0);
    d[0] = f;
    d[1] = 2.0 * a * f * f * c / w;
    d[2] = 2.0 * a * f * f * c * c / w;
    return a * f;
}

// The state of one fit: the parameters, the free ones, and the normal equations at them.
class PeakFitter {
  public:
    PeakFitter(PeakModel model, int peaks, int count, const double* x, const double* y)
        : model_(model), parameters_(peaks * kPeakParameters), count_(count), x_(x), y_(y) {}

    // Takes the start vector and the free flags and evaluates the equations there.
    void Start(const Vector& start, const std::array<std::int16_t, kN>& freeFlags) {
        a_ = start;
        free_ = 0;
        for (int k = 0; k < parameters_; ++k) {
            if (freeFlags[static_cast<std::size_t>(k)] != 0) index_[At(free_++)] = k;
        }
        chiSquare_ = Evaluate(a_, alpha_, beta_);
        sumOfSquares_ = 0;
        for (int i = 0; i < count_; ++i) {
            if (IsValid(x_[i]) && IsValid(y_[i])) sumOfSquares_ += y_[i] * y_[i];
        }
    }

    // One damped step: solves (α with its diagonal × (1 + λ)) δ = β and keeps a + δ when it
    // lowers χ² (λ × 0.1), else keeps a (λ × 10). False when the system cannot be solved.
    bool Step() {
        Vector delta{};
        if (free_ > 0) {
            Matrix damped = alpha_;
            for (int j = 0; j < free_; ++j) damped[At(j * free_ + j)] *= 1.0 + lambda_;
            if (GAUSSJORDAN(free_, damped.data(), beta_.data(), delta.data()) != 1) return false;
        }
        Vector trial = a_;
        for (int j = 0; j < free_; ++j) trial[At(index_[At(j)])] += delta[At(j)];
        Matrix trialAlpha{};
        Vector trialBeta{};
        double trialChiSquare = Evaluate(trial, trialAlpha, trialBeta);
        if (trialChiSquare < chiSquare_) {
            lambda_ *= 0.1;
            a_ = trial;
            alpha_ = trialAlpha;
            beta_ = trialBeta;
            chiSquare_ = trialChiSquare;
        } else {
            lambda_ *= 10.0;
        }
        return true;
    }

    double ChiSquare() const { return chiSquare_; }
    // Σy² over the points the fit uses.
    double SumOfSquares() const { return sumOfSquares_; }
    const Vector& Parameters() const { return a_; }

  private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }

    // α, β (free parameters only, no weights) and χ² at the parameters `p`, over the points
    // whose X and Y are valid.
    double Evaluate(const Vector& p, Matrix& alpha, Vector& beta) const {
        alpha.fill(0.0);
        beta.fill(0.0);
        double chiSquare = 0;
        Vector d{};
        for (int i = 0; i < count_; ++i) {
            if (!IsValid(x_[i]) || !IsValid(y_[i])) continue;
            double model = 0;
            for (int k = 0; k < parameters_; k += kPeakParameters)
                model += PeakTerms(model_, &p[At(k)], x_[i], &d[At(k)]);
            double residual = y_[i] - model;
            for (int j = 0; j < free_; ++j) {
                double dj = d[At(index_[At(j)])];
                for (int k = 0; k <= j; ++k) alpha[At(j * free_ + k)] += dj * d[At(index_[At(k)])];
                beta[At(j)] += dj * residual;
            }
            chiSquare += residual * residual;
        }
        for (int j = 0; j < free_; ++j) {
            for (int k = 0; k < j; ++k) alpha[At(k * free_ + j)] = alpha[At(j * free_ + k)];
        }
        return chiSquare;
    }

    PeakModel model_;
    int parameters_;
    int count_;
    const double* x_;
    const double* y_;
    Vector a_{};
    std::array<int, kN> index_{};
    int free_ = 0;
    double lambda_ = 0.001;
    Matrix alpha_{};
    Vector beta_{};
    double chiSquare_ = 0;
    double sumOfSquares_ = 0;
};

}  // namespace

bool FitPeaks(PeakModel model, PeakSettings& settings, int count, const double* x,
              const double* y) {
    int peaks = PeakCount(settings);
    Vector start = settings.initialValues;
    for (int peak = 0; peak < peaks; ++peak) {
        double& width = start[ParameterIndex(peak, VEXOEXT_PEAK_WIDTH)];
        width = ModelWidth(model, width);
    }
    PeakFitter fitter(model, peaks, count, x, y);
    fitter.Start(start, settings.freeFlags);
    double startChiSquare = fitter.ChiSquare();
    if (!fitter.Step()) return false;
    double tolerance = settings.tolerance * 0.01;
    double exactLimit = kExactFit * fitter.SumOfSquares();
    double oldChiSquare = fitter.ChiSquare();
    bool converged = oldChiSquare < startChiSquare && oldChiSquare <= exactLimit;
    for (int step = 0; !converged && step < kMaxPeakFitSteps && fitter.Step(); ++step) {
        double chiSquare = fitter.ChiSquare();
        if (!(chiSquare < oldChiSquare)) continue;
        converged = chiSquare <= exactLimit || 1.0 - chiSquare / oldChiSquare < tolerance;
        oldChiSquare = chiSquare;
    }
    if (!converged) return false;
    const Vector& fitted = fitter.Parameters();
    for (int k = 0; k < peaks * kPeakParameters; ++k)
        settings.fittedValues[static_cast<std::size_t>(k)] = fitted[static_cast<std::size_t>(k)];
    return true;
}

double PeakValue(PeakModel model, const double* p, double x) {
    double d[kPeakParameters];
    return PeakTerms(model, p, x, d);
}

void FillPeakCurve(PeakModel model, const PeakSettings& settings, int curve, int sampleCount,
                   const double* abscissae, double* ordinates) {
    int peaks = PeakCount(settings);
    int first = curve < peaks ? curve : 0;
    int last = curve < peaks ? curve + 1 : peaks;
    for (int i = 0; i < sampleCount; ++i) {
        if (!IsValid(abscissae[i])) {
            ordinates[i] = VEXOEXT_MISSING_VALUE;
            continue;
        }
        double value = 0;
        for (int peak = first; peak < last; ++peak)
            value +=
                PeakValue(model, &settings.fittedValues[ParameterIndex(peak, 0)], abscissae[i]);
        ordinates[i] = std::isfinite(value) ? value : VEXOEXT_MISSING_VALUE;
    }
}

}  // namespace vexo::ext
