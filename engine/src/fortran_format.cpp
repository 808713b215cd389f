#include "fortran_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kavno::engine::ff {

std::string rep(char c, int n) { return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string(); }

std::string X(int n) { return rep(' ', n); }

std::string fit(const std::string& text, int w) {
  if (w <= 0) return {};
  if (static_cast<int>(text.size()) > w) return rep('*', w);
  return rep(' ', w - static_cast<int>(text.size())) + text;
}

std::string left(const std::string& text, int w) {
  if (static_cast<int>(text.size()) >= w) return text.substr(0, static_cast<size_t>(std::max(w, 0)));
  return text + rep(' ', w - static_cast<int>(text.size()));
}

std::string F(double value, int w, int d) {
  if (!std::isfinite(value)) return rep('*', w);
  char buf[512];
  // %.*f rounds the binary value to nearest, as the report expects.
  std::snprintf(buf, sizeof buf, "%.*f", d, value);
  std::string s(buf);
  if (d == 0) s += '.';  // Fortran keeps the decimal point of an F w.0 field
  // A leading zero before the point is optional: drop it when it alone would overflow.
  if (static_cast<int>(s.size()) > w) {
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  }
  return fit(s, w);
}

std::string E(double value, int w, int d) {
  if (!std::isfinite(value)) return rep('*', w);
  // Scale to a mantissa 0.1 <= m < 1 after rounding to d digits.
  std::string digits;
  int exponent = 0;
  bool negative = std::signbit(value) && value != 0.0;
  double a = std::fabs(value);
  if (a == 0.0) {
    digits = rep('0', d);
  } else {
    char buf[64];
    // %.{d-1}e gives d significant digits, correctly rounded: "1.23e+01" -> 0.123E+02.
    std::snprintf(buf, sizeof buf, "%.*e", d > 0 ? d - 1 : 0, a);
    std::string s(buf);
    size_t epos = s.find('e');
    exponent = std::atoi(s.c_str() + epos + 1) + 1;
    for (size_t i = 0; i < epos; ++i)
      if (s[i] >= '0' && s[i] <= '9') digits += s[i];
    if (d == 0) digits.clear();
  }
  std::string out = negative ? "-0." : "0.";
  out += digits;
  int ae = std::abs(exponent);
  char ebuf[16];
  if (ae <= 99) std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', ae);
  else std::snprintf(ebuf, sizeof ebuf, "%c%03d", exponent < 0 ? '-' : '+', ae);  // 0.123+100
  out += ebuf;
  if (static_cast<int>(out.size()) > w) {
    if (out.rfind("0.", 0) == 0) out.erase(0, 1);
    else if (out.rfind("-0.", 0) == 0) out.erase(1, 1);
  }
  return fit(out, w);
}

std::string I(long long value, int w) { return fit(std::to_string(value), w); }

}  // namespace kavno::engine::ff
