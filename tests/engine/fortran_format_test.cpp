// Field formatting of the report: expected texts follow the Fortran edit descriptors.
#include "fortran_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ff = kavno::engine::ff;

struct FCase {
  double v;
  int w, d;
  const char* expected;
};

TEST(FortranFormat, FixedPoint) {
  const FCase cases[] = {
      {2.6, 9, 3, "    2.600"},      {0.5, 9, 3, "    0.500"},     {-0.5, 6, 3, "-0.500"},
      {-0.5, 5, 3, "-.500"},         {123.456, 10, 1, "     123.5"}, {30.0, 5, 0, "  30."},
      {29.6, 5, 0, "  30."},         {12345.0, 5, 1, "*****"},      {1e10, 9, 2, "*********"},
      {0.125, 6, 2, "  0.12"},       {0.0, 8, 2, "    0.00"},      {99.995, 8, 2, "  100.00"},
      {-12.25, 8, 2, "  -12.25"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ff::F(c.v, c.w, c.d), c.expected) << c.v << " F" << c.w << "." << c.d;
  }
}

TEST(FortranFormat, Exponential) {
  const FCase cases[] = {
      {12.3, 10, 3, " 0.123E+02"},   {-0.05, 10, 3, "-0.500E-01"}, {0.0, 10, 3, " 0.000E+00"},
      {1e10, 10, 3, " 0.100E+11"},   {0.9996, 10, 3, " 0.100E+01"}, {1.0, 10, 3, " 0.100E+01"},
      {-1234.5, 9, 3, "-.123E+04"},  {123456.0, 17, 4, "       0.1235E+06"},
      {1e-5, 10, 3, " 0.100E-04"},   {5e120, 10, 3, " 0.500+121"},  {-1.0, 8, 3, "********"},
  };
  for (const auto& c : cases) EXPECT_EQ(ff::E(c.v, c.w, c.d), c.expected) << c.v << " E" << c.w << "." << c.d;
}

TEST(FortranFormat, IntegerBlanksAndOverflow) {
  EXPECT_EQ(ff::I(3, 5), "    3");
  EXPECT_EQ(ff::I(-12, 3), "-12");
  EXPECT_EQ(ff::I(100, 2), "**");
  EXPECT_EQ(ff::X(3), "   ");
  EXPECT_EQ(ff::left("AB", 4), "AB  ");
  EXPECT_EQ(ff::left("ABCDEF", 4), "ABCD");
}

TEST(FortranFormat, NonFiniteValuesPrintAsAsterisks) {
  EXPECT_EQ(ff::F(std::numeric_limits<double>::quiet_NaN(), 6, 2), "******");
  EXPECT_EQ(ff::E(std::numeric_limits<double>::infinity(), 10, 3), "**********");
}
