// The library's single entry point, exported as IKAVNO and _IKAVNO.
#include <cstdint>
#include <exception>

#include "kavno/engine/run.h"

namespace {

constexpr std::int32_t kStartRun = 12;

std::int32_t entry(std::int32_t callCode) noexcept {
  if (callCode != kStartRun) return kavno::engine::kWrongCallCode;
  try {
    kavno::engine::RunOptions options;  // console lines are discarded: the host has no console
    return kavno::engine::runFromNamesFile("names.dat", "TZDATA.DAT", options);
  } catch (...) {
    // Nothing may escape into the host program.
    return kavno::engine::kFileError;
  }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t IKAVNO(std::int32_t callCode) { return entry(callCode); }

// The same routine under its second name.
__attribute__((visibility("default"), alias("IKAVNO"))) std::int32_t _IKAVNO(std::int32_t callCode);

}
