// Writing a file without ever destroying the previous one: the new contents go into a
// temporary file in the same folder, which replaces the target only once it is complete
// and on disk.
#pragma once

#include <filesystem>
#include <string_view>

namespace kavno::core {

// Replaces (or creates) `target` with `content`. Any failure raises EInOutError with the
// operating system's message; the previous file is then left as it was and no temporary
// file remains. A new file gets the usual permissions, a replaced one keeps its own.
void ReplaceFileContents(const std::filesystem::path& target, std::string_view content);

}  // namespace kavno::core
