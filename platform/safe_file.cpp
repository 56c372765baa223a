#include "safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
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

// When this program started (taken while the library is set up, before
// main): a temporary file older than this cannot belong to a writer of the
// running program. The file systems stamp a file with the coarse clock,
// which lags the fine one by up to a tick: read against the fine clock, a
// file this program made a few milliseconds after its start could seem
// older than the program and be removed while it is written.
const timespec kProgramStart = [] {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}();

bool older_than_program(const struct stat& st) {
  return st.st_mtim.tv_sec < kProgramStart.tv_sec ||
         (st.st_mtim.tv_sec == kProgramStart.tv_sec && st.st_mtim.tv_nsec < kProgramStart.tv_nsec);
}

// The temporary file of a target: "<name>" and the program's mark, then the
// six letters or digits that mkstemp puts in place of XXXXXX. Only a name of
// this form is ever removed as a leftover: "<name>." and six characters
// alone ("Pos_01.inp.241215", "Bericht.oli.Final1") is a name a person gives
// a copy.
constexpr char kTemporaryMark[] = ".zqtmp-";
constexpr std::size_t kTemporaryMarkSize = sizeof kTemporaryMark - 1;
constexpr std::size_t kRandomSize = 6;

std::string temporary_template(const std::string& target) { return target + kTemporaryMark + "XXXXXX"; }

bool temporary_of(const std::string& entry, const std::string& name) {
  const std::size_t random = name.size() + kTemporaryMarkSize;
  if (entry.size() != random + kRandomSize || entry.compare(0, name.size(), name) != 0 ||
      entry.compare(name.size(), kTemporaryMarkSize, kTemporaryMark) != 0)
    return false;
  for (std::size_t i = random; i < entry.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(entry[i]);
    if (c > 0x7F || !std::isalnum(c)) return false;
  }
  return true;
}

// Copies what the file at the path holds into the stream; a missing file is
// an empty one.
int copy_content(const std::string& path, FILE* to) {
  int open_error = 0;
  FILE* from = open_for_reading(path, "rb", &open_error);
  if (!from) return open_error == ENOENT ? 0 : open_error == kNotRegularFile ? EPERM : open_error;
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

int open_descriptor_for_reading(const std::string& path, int* error) {
  const auto fail = [error](int e) {
    if (error) *error = e;
    return -1;
  };
  if (error) *error = 0;
  if (path.empty()) return fail(ENOENT);
  // O_NONBLOCK: the open of a FIFO returns at once instead of waiting for a
  // writer; the type is then read from the file that was opened.
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(last_error());
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    const int e = known ? kNotRegularFile : last_error();
    ::close(fd);
    return fail(e);
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

FILE* open_for_reading(const std::string& path, const char* mode, int* error) {
  const int fd = open_descriptor_for_reading(path, error);
  if (fd < 0) return nullptr;
  errno = 0;
  FILE* file = ::fdopen(fd, mode && *mode == 'r' ? mode : "rb");
  if (!file) {
    if (error) *error = last_error();
    ::close(fd);
  }
  return file;
}

bool exists_but_not_regular(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

void remove_stale_temporaries(const std::string& target) {
  const std::size_t slash = target.find_last_of('/');
  const std::string folder = folder_of(target);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) return;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!temporary_of(entry->d_name, name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && older_than_program(st)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

// Puts the finished temporary file at the target: replacing what stands
// there, or only when nothing does (EEXIST then). 0 or the error number.
int put_in_place(const std::string& temp, const std::string& target, bool replace) {
  errno = 0;
  if (replace) return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : last_error();
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return last_error();
  // A file system without the exclusive rename: a second link is made only
  // when the name is free, then the temporary name goes.
  errno = 0;
  if (::link(temp.c_str(), target.c_str()) != 0) return last_error();
  ::unlink(temp.c_str());
  return 0;
}

int write_whole(const std::string& path, const std::function<bool(FILE*)>& writer, bool keep_content, bool replace) {
  if (path.empty()) return ENOENT;
  const std::string target = link_target(path);
  struct stat link {};
  if (::lstat(target.c_str(), &link) == 0) {
    if (!replace) return EEXIST;
    if (S_ISLNK(link.st_mode)) return ELOOP;  // links in a loop
    // A rename would put a regular file in place of a folder or a device.
    if (S_ISDIR(link.st_mode)) return EISDIR;
    if (!S_ISREG(link.st_mode)) return EPERM;
  }
  remove_stale_temporaries(target);
  std::string temp = temporary_template(target);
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
  if (!error) error = put_in_place(temp, target, replace);
  if (error) ::unlink(temp.c_str());
  return error;
}

}  // namespace

int write_file_whole(const std::string& path, const std::function<bool(FILE*)>& writer, bool keep_content) {
  return write_whole(path, writer, keep_content, true);
}

int create_file_whole(const std::string& path, const std::function<bool(FILE*)>& writer) {
  return write_whole(path, writer, false, false);
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace platform
