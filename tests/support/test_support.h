// Shared helpers of the test programs.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace zqtest {

// A fresh empty folder below the system's temporary folder, removed with the
// object; the working folder is restored as it was.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  // Makes the folder the working folder until the object is gone.
  void enter();
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_cwd_;
};

// The bytes of a file, empty when it cannot be read.
std::string read_file(const std::string& path);

// Sets an environment variable for the lifetime of the object.
class EnvGuard {
 public:
  EnvGuard(const char* name, const char* value);  // null value: unset
  ~EnvGuard();

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

// A nearly full disk for the lifetime of the object: no file of the process
// may grow beyond the given number of bytes (writes beyond fail with EFBIG,
// the signal that would end the process is ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  long old_soft_ = 0;
  void (*old_handler_)(int) = nullptr;
};

// Copies a user keeps beside a file, named "<file>." and six letters or
// digits ("Pos_01.inp.241215", ".Kopie1", ".BACKUP", ".Final1", ...), each
// an hour old and holding its own name: the writers once took such names for
// their leftover temporary files and removed them. A writer of the file
// must leave every one as it is.
class UserCopies {
 public:
  explicit UserCopies(const std::string& file);
  // The copies that are gone or changed; empty when all stand as written.
  std::vector<std::string> lost() const;

 private:
  std::vector<std::string> paths_;
};

// A screen of a given size for a case of a widget test: the offscreen screen
// of the tests is 800 x 600. Inside a case, on_screen(w, h) tells whether the
// process runs on a screen of that size; when it does not, the case calls
// rerun_on_screen(w, h), which runs this very case again in a process of its
// own on such a screen (the toolkit's VNC platform, which shows nothing and
// listens on a port of the system's choice) and returns whether it passed,
// its output in *output. The case then makes its checks in that process only.
bool on_screen(int width, int height);
bool rerun_on_screen(int width, int height, std::string* output);

// A screen of a given size under a real window manager, which frames every
// window with its title bar and borders: an X server of its own (Xvfb, on a
// display no other X server holds) with openbox on it. The case calls
// rerun_under_window_manager(w, h), which starts both, runs this very case
// again in a process of its own on that display (the toolkit's X11
// platform), ends them and tells how it went; under_window_manager() tells
// the process that runs there. kNotStarted (with the reason in *output) when
// the X server or the window manager cannot be started or does not answer:
// the case is then skipped, never passed or left waiting.
enum class ManagedRun { kPassed, kFailed, kNotStarted };
bool under_window_manager();
ManagedRun rerun_under_window_manager(int width, int height, std::string* output);

// A window shown under the window manager, as the user sees it: waits until
// the manager has framed it (a title bar above its client) and it has
// settled (a window framed beyond the area is moved in then), and tells what
// is wrong: empty when its frame lies inside the available area of its
// screen.
std::string frame_fault(const QWidget* window);

// The printable characters of code page 437 (the bytes 0x20 to 0x7E and
// 0x80 to 0xFF) as names of 75 of them (the last shorter), in code page 437.
std::vector<std::string> code_page_names();

}  // namespace zqtest
