#include "soil_defaults.h"

#include <algorithm>
#include <cmath>

namespace kavno::engine {

namespace {
constexpr float kAtmospherePsf = 2116.8f;
constexpr float kFeetToMetres = 0.3048f;
}  // namespace

float defaultAlpha(float cu) {
  const float r = cu / kAtmospherePsf;
  if (r <= 1.5f) return 0.55f;
  if (r < 2.5f) return 0.55f - 0.1f * (r - 1.5f);
  return 0.55f;  // very stiff clay: back to 0.55, not 0.45
}

float defaultSandBeta(float z, float n) {
  float beta = 1.5f - 0.135f * std::sqrt(z);
  if (n > 0.0f && n < 15.0f) beta *= n / 15.0f;
  return beta;
}

float limitSideCoefficient(float c) { return std::clamp(c, 0.25f, 1.2f); }

float gravellySandBeta(float z) {
  float beta = 2.0f - 0.15f * std::pow(kFeetToMetres * z, 0.75f);
  return std::clamp(beta, 0.25f, 1.8f);
}

float gravelBeta(float z) {
  float beta = 3.4f * std::exp(-0.085f * kFeetToMetres * z);
  return std::clamp(beta, 0.25f, 3.0f);
}

float defaultNc(int code, float z, float dstart) {
  float nc = 6.0f * (1.0f + 0.2f * z / dstart);
  return std::min(nc, code == kShale ? 7.0f : 9.0f);
}

void fillSoilDefaults(LayerSlot& layer, float dstart) {
  const int code = layer.code;
  if (!isSoilCode(code)) return;
  const bool clayOrShale = code == kClay || code == kShale;
  const float depth[2] = {layer.top, layer.bottom};

  if (layer.coef[0] < kNoCoefficient && layer.coef[1] < kNoCoefficient) {
    layer.defaultCoef = true;
    for (int end = 0; end < 2; ++end) {
      float c = layer.coef[end];
      if (clayOrShale) c = defaultAlpha(layer.cu[end]);
      else if (code == kSand && layer.sideMethod == 2) c = defaultSandBeta(depth[end], layer.blows[end]);
      // A sand layer with the K method and no K ends up with K = 0.25 here.
      if (!clayOrShale) c = limitSideCoefficient(c);
      if (code == kGravellySand) c = gravellySandBeta(depth[end]);
      if (code == kGravel) c = gravelBeta(depth[end]);
      layer.coef[end] = c;
    }
  }

  if (clayOrShale && layer.nc[0] < kNoCoefficient && layer.nc[1] < kNoCoefficient) {
    for (int end = 0; end < 2; ++end) layer.nc[end] = defaultNc(code, depth[end], dstart);
  }
}

}  // namespace kavno::engine
