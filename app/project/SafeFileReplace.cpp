#include "project/SafeFileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "table/InOutError.h"

namespace kavno::core {

namespace {

[[noreturn]] void Fail(int error) { throw EInOutError(std::system_category().message(error)); }

// Opens a new temporary file next to `target`; its path goes to `tempPath`.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& tempPath) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::string stem = "." + target.filename().string() + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder / (stem + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp");
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) Fail(errno);
  }
  Fail(EEXIST);
}

}  // namespace

void ReplaceFileContents(const std::filesystem::path& target, std::string_view content) {
  std::filesystem::path tempPath;
  const int fd = CreateTemporary(target, tempPath);
  int error = 0;
  size_t done = 0;
  while (error == 0 && done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    else done += static_cast<size_t>(n);
  }
  struct stat old {};
  if (error == 0 && ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd, old.st_mode & 07777) != 0)
    error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(tempPath.c_str());
    Fail(error);
  }
}

}  // namespace kavno::core
