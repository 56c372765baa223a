#include "test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zqtest {

ScratchDir::ScratchDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "zqtest-XXXXXX").string();
  path_ = ::mkdtemp(templ.data()) ? templ : std::string();
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  if (!previous_cwd_.empty()) std::filesystem::current_path(previous_cwd_, ec);
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void ScratchDir::enter() {
  std::error_code ec;
  if (previous_cwd_.empty()) previous_cwd_ = std::filesystem::current_path(ec).string();
  std::filesystem::current_path(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
  // A new file rather than the old one cut to nothing: ext4 writes a file
  // cut and written again to disk when it is closed, which makes a test that
  // writes thousands of versions of a file wait on the disk.
  std::error_code ec;
  std::filesystem::remove(file(name), ec);
  std::ofstream out(file(name), std::ios::binary);
  out << bytes;
}

std::string ScratchDir::read(const std::string& name) const { return read_file(file(name)); }

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

EnvGuard::EnvGuard(const char* name, const char* value) : name_(name) {
  if (const char* v = std::getenv(name)) {
    had_ = true;
    old_ = v;
  }
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}

EnvGuard::~EnvGuard() {
  if (had_)
    ::setenv(name_.c_str(), old_.c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

FileSizeLimit::FileSizeLimit(long bytes) {
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  old_soft_ = static_cast<long>(limit.rlim_cur);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(old_soft_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, old_handler_);
}

UserCopies::UserCopies(const std::string& file) {
  const timespec hour_ago[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  for (const char* suffix : {".241215", ".Kopie1", ".BACKUP", ".Final1", ".final1", ".ALT001"}) {
    const std::string path = file + suffix;
    std::ofstream(path, std::ios::binary) << path;
    ::utimensat(AT_FDCWD, path.c_str(), hour_ago, 0);
    paths_.push_back(path);
  }
}

std::vector<std::string> UserCopies::lost() const {
  std::vector<std::string> out;
  for (const std::string& path : paths_) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    if (!in.is_open() || s.str() != path) out.push_back(path);
  }
  return out;
}

std::vector<std::string> code_page_names() {
  std::string all;
  for (int b = 0x20; b <= 0xFF; ++b)
    if (b != 0x7F) all.push_back(static_cast<char>(b));
  std::vector<std::string> names;
  for (size_t at = 0; at < all.size(); at += 75) names.push_back(all.substr(at, 75));
  return names;
}

bool on_screen(int width, int height) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->geometry().size() == QSize(width, height);
}

bool rerun_on_screen(int width, int height, std::string* output) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return false;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The test programs' main turns this into the platform of the screen.
  env.insert(QStringLiteral("ZQ_TEST_SCREEN"), QStringLiteral("%1x%2").arg(width).arg(height));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name());
  child.start(QStringLiteral("/proc/self/exe"), {filter, QStringLiteral("--gtest_color=no")});
  const bool ended = child.waitForFinished(100000);
  const std::string text = child.readAll().toStdString();
  if (output) *output = text;
  return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
         text.find("[  PASSED  ] 1 test") != std::string::npos;
}

namespace {

// A program of the system, started with an argument vector and the
// environment of this process with some variables set; ended (TERM, then
// KILL) with the object.
class Spawned {
 public:
  Spawned() = default;
  Spawned(const Spawned&) = delete;
  Spawned& operator=(const Spawned&) = delete;
  ~Spawned() { stop(); }

  // `pass_fd`, when given, is the child's descriptor 3.
  bool start(const std::vector<std::string>& args, const std::vector<std::string>& set, int pass_fd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string var(*e);
      bool replaced = false;
      for (const std::string& s : set)
        replaced = replaced || var.compare(0, s.find('=') + 1, s, 0, s.find('=') + 1) == 0;
      if (!replaced) env.push_back(var);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null_fd >= 0) {
      // Nothing of theirs in the test's output.
      posix_spawn_file_actions_adddup2(&actions, null_fd, 1);
      posix_spawn_file_actions_adddup2(&actions, null_fd, 2);
    }
    if (pass_fd >= 0) posix_spawn_file_actions_adddup2(&actions, pass_fd, 3);
    const bool ok = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (null_fd >= 0) ::close(null_fd);
    if (!ok) pid_ = -1;
    return ok;
  }

  bool running() {
    if (pid_ <= 0) return false;
    if (::waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }

  void stop() {
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 100 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// Starts Xvfb on a free display of the given screen size; the display
// number, or -1 (with the reason) when none starts. The X server tells
// through descriptor 3 (-displayfd) once it takes clients.
int start_x_server(Spawned& server, int width, int height, std::string* why) {
  const int first = 400 + static_cast<int>(::getpid() % 400);
  for (int display = first; display < first + 12; ++display) {
    if (exists("/tmp/.X" + std::to_string(display) + "-lock") || exists("/tmp/.X11-unix/X" + std::to_string(display)))
      continue;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) break;
    // The writing end above 3, which it becomes in the server (a descriptor
    // given to itself would keep its close-on-exec).
    const int writing = ::fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
    ::close(ends[1]);
    ends[1] = writing;
    if (writing < 0) {
      ::close(ends[0]);
      break;
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const bool started = server.start(
        {"Xvfb", ":" + std::to_string(display), "-screen", "0", size, "-nolisten", "tcp", "-displayfd", "3"}, {},
        ends[1]);
    ::close(ends[1]);
    if (!started) {
      ::close(ends[0]);
      *why = "Xvfb cannot be started (scripts/setup.sh installs it)";
      return -1;
    }
    std::string answer;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (answer.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
      pollfd p{ends[0], POLLIN, 0};
      if (::poll(&p, 1, 100) > 0) {
        char buf[32];
        const ssize_t n = ::read(ends[0], buf, sizeof buf);
        if (n <= 0) break;  // the server ended
        answer.append(buf, static_cast<std::size_t>(n));
      }
    }
    ::close(ends[0]);
    if (answer.find('\n') != std::string::npos) return display;
    server.stop();  // another server took the display meanwhile, or none answers: the next one
  }
  *why = "no display of Xvfb came up";
  return -1;
}

// Starts openbox on the display; it runs its start command once it manages
// the screen, which leaves a file.
bool start_window_manager(Spawned& wm, int display, const ScratchDir& dir, std::string* why) {
  const std::string ready = dir.file("openbox-ready");
  if (!wm.start({"openbox", "--sm-disable", "--startup", "touch " + ready},
                {"DISPLAY=:" + std::to_string(display), "XDG_CONFIG_HOME=" + dir.file("config"),
                 "XDG_CACHE_HOME=" + dir.file("cache"), "XDG_DATA_HOME=" + dir.file("data")})) {
    *why = "openbox cannot be started (scripts/setup.sh installs it)";
    return false;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!exists(ready) && wm.running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (exists(ready)) return true;
  *why = wm.running() ? "openbox did not take the screen within 15 s" : "openbox ended right after its start";
  return false;
}

}  // namespace

bool under_window_manager() { return std::getenv("ZQ_TEST_WINDOW_MANAGER") != nullptr; }

ManagedRun rerun_under_window_manager(int width, int height, std::string* output) {
  std::string ignored;
  std::string& text = output ? *output : ignored;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return ManagedRun::kFailed;
  ScratchDir dir;
  std::string why;
  Spawned server, wm;
  const int display = start_x_server(server, width, height, &why);
  if (display < 0 || !start_window_manager(wm, display, dir, &why)) {
    text = "No window manager on a screen of " + std::to_string(width) + " x " + std::to_string(height) + ": " + why;
    return ManagedRun::kNotStarted;
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("ZQ_TEST_SCREEN"));
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(dir.path()));
  env.insert(QStringLiteral("ZQ_TEST_WINDOW_MANAGER"), QStringLiteral("%1x%2").arg(width).arg(height));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name());
  child.start(QStringLiteral("/proc/self/exe"), {filter, QStringLiteral("--gtest_color=no")});
  const bool ended = child.waitForFinished(75000);
  if (!ended) child.kill();
  text = child.readAll().toStdString();
  if (!ended) text += "\n(ended after 75 s)";
  return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 text.find("[  PASSED  ] 1 test") != std::string::npos
             ? ManagedRun::kPassed
             : ManagedRun::kFailed;
}

namespace {

std::string describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// Runs the events until `done` holds, at most `ms` milliseconds.
template <typename Done>
bool wait_for(Done done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

std::string frame_fault(const QWidget* window) {
  const auto area = [window] {
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
  };
  // As the native window tells: asked anew after every change of its place.
  const auto frame = [window] {
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && handle ? handle->frameMargins() : QMargins();
  };
  const auto fault = [&]() -> std::string {
    const QRect client = window->geometry(), framed = client.marginsAdded(frame());
    if (frame().isNull()) return "not framed by the window manager: " + describe(client);
    if (frame().top() < 10) return "no title bar above the client " + describe(client) + " in " + describe(framed);
    if (!area().contains(framed)) return "frame " + describe(framed) + " not inside " + describe(area());
    return std::string();
  };
  wait_for([&] { return fault().empty(); }, 5000);
  return fault();
}

}  // namespace zqtest
