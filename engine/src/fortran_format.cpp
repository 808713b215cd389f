#include "fortran_format.h"

#include <charconv>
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
  // Rounds the binary value to nearest, as the report expects; to_chars is exact, fast and
  // never follows the locale.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, d);
  std::string s = res.ec == std::errc() ? std::string(buf, res.ptr) : std::string(static_cast<size_t>(w) + 1, '*');
  if (d == 0) s += '.';  // Fortran keeps the decimal point of an F w.0 field
  // A leading zero before the point is optional: drop it when it alone would overflow.
  if (static_cast<int>(s.size()) > w) {
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  }
  return fit(s, w);
}

std::string E(double value, int w, int d) {
  if (!std::isfinite(value) || d < 0 || d > 30) return rep('*', w);
  // Mantissa 0.ddd with d digits, correctly rounded: to_chars gives "1.23e+01" for 0.123E+02.
  char digits[40];
  int ndigits = 0;
  int exponent = 0;
  const bool negative = std::signbit(value) && value != 0.0;
  const double a = std::fabs(value);
  if (a == 0.0) {
    for (; ndigits < d; ++ndigits) digits[ndigits] = '0';
  } else if (d > 0) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, d - 1);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') digits[ndigits++] = *p;
    int e = 0;
    bool eneg = false;
    if (p < res.ptr) ++p;  // 'e'
    if (p < res.ptr && (*p == '-' || *p == '+')) eneg = *p++ == '-';
    for (; p < res.ptr; ++p) e = e * 10 + (*p - '0');
    exponent = (eneg ? -e : e) + 1;
  } else {
    exponent = static_cast<int>(std::floor(std::log10(a))) + 1;
  }
  char out[64];
  int n = 0;
  if (negative) out[n++] = '-';
  out[n++] = '0';
  out[n++] = '.';
  for (int i = 0; i < ndigits; ++i) out[n++] = digits[i];
  const int ae = exponent < 0 ? -exponent : exponent;
  if (ae <= 99) {
    out[n++] = 'E';
    out[n++] = exponent < 0 ? '-' : '+';
    out[n++] = static_cast<char>('0' + ae / 10);
    out[n++] = static_cast<char>('0' + ae % 10);
  } else {  // three exponent digits take the place of the letter: 0.123+100
    out[n++] = exponent < 0 ? '-' : '+';
    out[n++] = static_cast<char>('0' + ae / 100 % 10);
    out[n++] = static_cast<char>('0' + ae / 10 % 10);
    out[n++] = static_cast<char>('0' + ae % 10);
  }
  int from = 0;
  if (n > w) {  // the leading zero is optional
    if (!negative) from = 1;
    else {
      out[1] = '-';
      from = 1;
    }
  }
  const int len = n - from;
  if (len > w) return rep('*', w);
  std::string result(static_cast<size_t>(w), ' ');
  std::copy(out + from, out + n, result.begin() + (w - len));
  return result;
}

std::string I(long long value, int w) { return fit(std::to_string(value), w); }

}  // namespace kavno::engine::ff
