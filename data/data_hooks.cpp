// The installed evaluator and abscissa sampler of the data reader.
#include "data/data_hooks.h"

#include <utility>

namespace vexo {

namespace {
// Holds the two installed callables in function-local statics, created on first use, so installing
// works even during static initialisation. A later install replaces the earlier one, and
// references already handed out by the getters see the change.
ValueTransformer& TransformerSlot() {
    static ValueTransformer transformer;
    return transformer;
}
CurveAbscissaeSampler& SamplerSlot() {
    static CurveAbscissaeSampler sampler;
    return sampler;
}
}  // namespace

void InstallValueTransformer(ValueTransformer transformer) {
    TransformerSlot() = std::move(transformer);
}
const ValueTransformer& InstalledValueTransformer() {
    return TransformerSlot();
}

void InstallCurveAbscissaeSampler(CurveAbscissaeSampler sampler) {
    SamplerSlot() = std::move(sampler);
}
const CurveAbscissaeSampler& InstalledCurveAbscissaeSampler() {
    return SamplerSlot();
}

}  // namespace vexo
