#include "plot/PlotNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kavno {

std::string PlotNumberText(long double value, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  digits = std::clamp(digits, 1, 30);

  // Round once to `digits` significant digits; to_chars never looks at the locale.
  char buf[96];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
  const std::string sci(buf, res.ptr);  // d.ddddde+XX
  const std::size_t ePos = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  std::string mantissa;
  for (std::size_t i = 0; i < ePos; ++i)
    if (sci[i] != '.') mantissa += sci[i];
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out = value < 0 ? "-" : "";
  const bool plain = exponent >= -4 && exponent + 1 <= digits;
  if (plain) {
    if (exponent < 0) {
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
      const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
      if (mantissa.size() <= intDigits) {
        out += mantissa + std::string(intDigits - mantissa.size(), '0');
      } else {
        out += mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
      }
    }
  } else {
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += "E" + std::to_string(exponent);
  }
  return out;
}

}  // namespace kavno
