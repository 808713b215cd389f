#include "tz_curve_set.h"

namespace kavno::engine {

std::vector<float> PlaceTzCurveDepths(const TzProfile& profile) {
  std::vector<float> depths;
  depths.reserve(profile.layers.size() * kTzCurvesPerLayer);
  for (size_t i = 0; i < profile.layers.size(); ++i) {
    const TzLayerBounds& layer = profile.layers[i];
    float c1 = layer.top;
    const float c3 = (layer.top + layer.bottom) / 2.0f;
    const float c2 = (c1 + c3) / 2.0f;
    const float c5 = layer.bottom - 0.01f;
    const float c4 = (c3 + c5) / 2.0f;
    // Below the first layer the top bound is the last step of the layer above; the layer's own
    // first step lies one foot lower.
    if (i > 0) c1 = layer.top + 12.01f;
    depths.insert(depths.end(), {c1, c2, c3, c4, c5});
  }
  return depths;
}

float TzTransferAt(const std::vector<TzCurve>& curves, float x, float w) {
  if (curves.empty()) return 0.0f;
  for (size_t k = 0; k < curves.size(); ++k) {
    const TzCurve& c = curves[k];
    if (c.depth == x) return CurveValue(c.points, w);
    if (c.depth > x) {
      if (k == 0) return CurveValue(c.points, w);
      // The curve before k is neither at nor below x, so it lies above x: the span is positive.
      const TzCurve& above = curves[k - 1];
      const float upper = CurveValue(above.points, w);
      const float lower = CurveValue(c.points, w);
      return upper + (lower - upper) * (x - above.depth) / (c.depth - above.depth);
    }
  }
  return CurveValue(curves.back().points, w);
}

}  // namespace kavno::engine
