#include "test_support.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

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

std::string ScratchDir::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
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

}  // namespace zqtest
