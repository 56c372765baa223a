#include "safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The error of the last failed call, never 0.
int last_error() { return errno != 0 ? errno : EIO; }

// Copies what the file at the path holds into the stream; a missing file is
// an empty one.
int copy_content(const std::string& path, FILE* to) {
  FILE* from = std::fopen(path.c_str(), "rb");
  if (!from) return errno == ENOENT ? 0 : last_error();
  char buffer[8192];
  int error = 0;
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, from)) > 0)
    if (std::fwrite(buffer, 1, n, to) != n) {
      error = last_error();
      break;
    }
  if (!error && std::ferror(from)) error = EIO;
  std::fclose(from);
  return error;
}

}  // namespace

std::string link_target(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size() - 1);
    if (n <= 0) return current;
    const std::string target(buffer.data(), static_cast<std::size_t>(n));
    current = target.front() == '/' ? target : folder_of(current) + "/" + target;
  }
  return path;  // a loop of links: the caller's path fails as it is
}

int write_file_whole(const std::string& path, const std::function<bool(FILE*)>& writer, bool keep_content) {
  if (path.empty()) return ENOENT;
  const std::string target = link_target(path);
  struct stat link {};
  if (::lstat(target.c_str(), &link) == 0) {
    if (S_ISLNK(link.st_mode)) return ELOOP;  // links in a loop
    // A rename would put a regular file in place of a folder or a device.
    if (S_ISDIR(link.st_mode)) return EISDIR;
    if (!S_ISREG(link.st_mode)) return EPERM;
  }
  std::string temp = target + ".XXXXXX";
  errno = 0;
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return last_error();

  struct stat old {};
  mode_t mode;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);

  FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    const int error = last_error();
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  }
  errno = 0;
  int error = keep_content ? copy_content(target, file) : 0;
  if (!error) {
    const bool written = writer(file);
    if (!written || std::fflush(file) != 0 || std::ferror(file) || ::fsync(::fileno(file)) != 0) error = last_error();
  }
  errno = 0;
  if (std::fclose(file) != 0 && !error) error = last_error();
  errno = 0;
  if (!error && std::rename(temp.c_str(), target.c_str()) != 0) error = last_error();
  if (error) ::unlink(temp.c_str());
  return error;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace platform
