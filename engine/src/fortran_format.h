// Fixed-column field formatting of the engine's report texts (Fw.d, Ew.d, Iw, nX).
// A value too wide for its field prints as w asterisks, as the report layouts expect.
#pragma once

#include <string>

namespace kavno::engine::ff {

// Fw.d: fixed point, right-justified in w characters, d decimals (F5.0 prints "  30.").
std::string F(double value, int w, int d);
// Ew.d: right-justified 0.ddd mantissa with exponent letter, sign and two digits: "0.123E+02".
std::string E(double value, int w, int d);
// Iw: integer right-justified in w characters.
std::string I(long long value, int w);
// nX: n blanks.
std::string X(int n);
// Text right-justified in w characters, or w asterisks when it does not fit.
std::string fit(const std::string& text, int w);
// Text left-justified and blank-padded to w characters (longer text is cut).
std::string left(const std::string& text, int w);
// n copies of c.
std::string rep(char c, int n);

}  // namespace kavno::engine::ff
