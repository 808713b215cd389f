// Text of a real number for legends and captions of the graphs.
#pragma once

#include <string>

namespace kavno {

// General number format with at most `digits` significant digits: trailing zeros and an
// unneeded decimal point removed; plain notation when the rounded value is at least 0.0001 in
// magnitude and has no more than `digits` digits before the point, otherwise a mantissa, "E",
// a minus sign only for negative exponents and the exponent without leading zeros (1.5E-6).
// Always a full stop as decimal separator, whatever the locale.
std::string PlotNumberText(long double value, int digits);

}  // namespace kavno
