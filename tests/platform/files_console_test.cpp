// Writing a file whole or not at all, through symbolic links; code-page text
// on the console.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTextCodec>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "console.h"
#include "platform.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "test_support.h"

namespace {

std::size_t files_in(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

auto text_writer(const std::string& text) {
  return [text](FILE* f) { return std::fputs(text.c_str(), f) >= 0; };
}

// Sets the codec of the user's locale for the lifetime of the object.
class LocaleCodec {
 public:
  explicit LocaleCodec(const char* name) : old_(QTextCodec::codecForLocale()) {
    QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
  }
  ~LocaleCodec() { QTextCodec::setCodecForLocale(old_); }

 private:
  QTextCodec* old_;
};

}  // namespace

TEST(WholeFiles, ANewFileAnOverwrittenOneAndAppending) {
  zqtest::ScratchDir dir;
  const std::string path = dir.file("a.txt");
  EXPECT_EQ(platform::write_file_whole(path, text_writer("eins\n")), 0);
  EXPECT_EQ(dir.read("a.txt"), "eins\n");
  ::chmod(path.c_str(), 0640);
  EXPECT_EQ(platform::write_file_whole(path, text_writer("zwei\n")), 0);
  EXPECT_EQ(dir.read("a.txt"), "zwei\n");
  EXPECT_EQ(platform::write_file_whole(path, text_writer("drei\n"), true), 0);
  EXPECT_EQ(dir.read("a.txt"), "zwei\ndrei\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions
  EXPECT_EQ(files_in(dir.path()), 1u);
}

TEST(WholeFiles, AFullDiskOrAWriterThatGivesUpLeavesTheOldFile) {
  zqtest::ScratchDir dir;
  const std::string path = dir.file("a.txt");
  dir.write("a.txt", "alt\n");
  {
    zqtest::FileSizeLimit full(100);
    EXPECT_EQ(platform::write_file_whole(path, text_writer(std::string(5000, 'x'))), EFBIG);
    EXPECT_EQ(platform::write_file_whole(path, text_writer(std::string(5000, 'x')), true), EFBIG);
  }
  EXPECT_NE(platform::write_file_whole(path, [](FILE*) { return false; }), 0);
  EXPECT_EQ(dir.read("a.txt"), "alt\n");
  EXPECT_EQ(files_in(dir.path()), 1u);
  // A folder that does not exist.
  EXPECT_EQ(platform::write_file_whole(dir.file("kein/a.txt"), text_writer("x")), ENOENT);
}

TEST(WholeFiles, OnlyTheWritersOwnStaleTemporaryFilesAreRemovedBeforeItWrites) {
  // Fault mended: a writer stopped by a signal left its temporary file beside
  // its target for good (20 kills of an annex save left 11 files). Only the
  // target's own temporary files go ("<name>.zqtmp-" and six letters or
  // digits), and only those older than the running program: a writer of
  // this program may be at work on a newer one.
  // Fault mended too: the temporary files were "<name>." and six letters or
  // digits, and every such file older than the program went, a user's
  // "a.txt.Kopie1" or "a.txt.241215" with them.
  zqtest::ScratchDir dir;
  const zqtest::UserCopies copies(dir.file("a.txt"));
  const std::vector<std::string> kept = {"a.txt.Ab3xQ9",        "a.txt.ZZZZZZ",       "a.txt.zqtmp-Ab3xQ",
                                         "a.txt.zqtmp-Ab3xQ99", "b.txt.zqtmp-Ab3xQ9", "a.txt.zqtmp-new9Xy",
                                         "a.txt.zqtmp-Ab3x-9",  "a.zqtmp-Ab3xQ9"};
  for (const std::string& name : kept) dir.write(name, "x");
  dir.write("a.txt.zqtmp-Ab3xQ9", "x");
  ASSERT_EQ(::symlink("a.txt.Ab3xQ9", dir.file("a.txt.zqtmp-Link01").c_str()), 0);
  const timespec hour_ago[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  for (const std::string& name : kept) {
    if (name == "a.txt.zqtmp-new9Xy") continue;  // a writer at work now
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.file(name).c_str(), hour_ago, 0), 0);
  }
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.file("a.txt.zqtmp-Ab3xQ9").c_str(), hour_ago, 0), 0);
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.file("a.txt.zqtmp-Link01").c_str(), hour_ago, AT_SYMLINK_NOFOLLOW), 0);
  // The file being written bears the mark.
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
    return out;
  };
  const std::vector<std::string> before = names();
  std::vector<std::string> being_written;
  EXPECT_EQ(platform::write_file_whole(dir.file("a.txt"),
                                       [&](FILE* f) {
                                         for (const std::string& name : names())
                                           if (std::find(before.begin(), before.end(), name) == before.end())
                                             being_written.push_back(name);
                                         return std::fputs("neu\n", f) >= 0;
                                       }),
            0);
  ASSERT_EQ(being_written.size(), 1u);
  EXPECT_EQ(being_written[0].size(), std::string("a.txt.zqtmp-XXXXXX").size());
  EXPECT_EQ(being_written[0].rfind("a.txt.zqtmp-", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("a.txt.zqtmp-Ab3xQ9")));
  // Another length, another target, a newer file, a link, a sign that
  // mkstemp never gives, and every name a user may give.
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.file(name))) << name;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("a.txt.zqtmp-Link01")));
  EXPECT_EQ(copies.lost(), std::vector<std::string>());
  EXPECT_EQ(dir.read("a.txt"), "neu\n");
}

TEST(WholeFiles, ANewFileIsCreatedOnlyWhereNoneStands) {
  zqtest::ScratchDir dir;
  EXPECT_EQ(platform::create_file_whole(dir.file("a.txt"), text_writer("eins\n")), 0);
  EXPECT_EQ(dir.read("a.txt"), "eins\n");
  EXPECT_EQ(platform::create_file_whole(dir.file("a.txt"), text_writer("zwei\n")), EEXIST);
  EXPECT_EQ(dir.read("a.txt"), "eins\n");
  EXPECT_EQ(files_in(dir.path()), 1u);
}

TEST(ReadingByName, AFifoADeviceOrAFolderIsNotReadAndNothingWaits) {
  // Before, opening a FIFO without a writer waited forever.
  zqtest::ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0666), 0);
  ASSERT_EQ(::symlink("fifo", dir.file("link").c_str()), 0);
  dir.write("a.txt", "Text\n");
  for (const std::string& path : {dir.file("fifo"), dir.file("link"), dir.path(), std::string("/dev/null")}) {
    int error = 0;
    EXPECT_EQ(platform::open_for_reading(path, "r", &error), nullptr) << path;
    EXPECT_EQ(error, platform::kNotRegularFile) << path;
    EXPECT_TRUE(platform::exists_but_not_regular(path)) << path;
  }
  int error = 0;
  EXPECT_EQ(platform::open_for_reading(dir.file("none"), "r", &error), nullptr);
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(platform::exists_but_not_regular(dir.file("none")));
  FILE* f = platform::open_for_reading(dir.file("a.txt"), "r", &error);
  ASSERT_NE(f, nullptr);
  char line[16] = {};
  EXPECT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "Text\n");
  std::fclose(f);
  EXPECT_FALSE(platform::exists_but_not_regular(dir.file("a.txt")));
}

TEST(WholeFiles, ALinkStaysALinkAndItsTargetIsWritten) {
  zqtest::ScratchDir dir;
  std::filesystem::create_directories(dir.file("ziel"));
  dir.write("ziel/a.txt", "alt\n");
  // A chain of a relative and an absolute link.
  ASSERT_EQ(::symlink("ziel/a.txt", dir.file("link1").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("link1").c_str(), dir.file("link2").c_str()), 0);
  EXPECT_EQ(platform::link_target(dir.file("link2")), dir.path() + "/ziel/a.txt");
  EXPECT_EQ(platform::write_file_whole(dir.file("link2"), text_writer("neu\n")), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link1")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link2")));
  EXPECT_EQ(dir.read("ziel/a.txt"), "neu\n");
  EXPECT_EQ(files_in(dir.file("ziel")), 1u);
  // A link to a file that does not exist yet creates it.
  ASSERT_EQ(::symlink("ziel/b.txt", dir.file("link3").c_str()), 0);
  EXPECT_EQ(platform::write_file_whole(dir.file("link3"), text_writer("b\n")), 0);
  EXPECT_EQ(dir.read("ziel/b.txt"), "b\n");
  // A loop of links is no file.
  ASSERT_EQ(::symlink("loop2", dir.file("loop1").c_str()), 0);
  ASSERT_EQ(::symlink("loop1", dir.file("loop2").c_str()), 0);
  EXPECT_NE(platform::write_file_whole(dir.file("loop1"), text_writer("x")), 0);
}

// Only a regular file is replaced: a rename over a folder or a device (the
// process may run as root) would put a file in its place.
TEST(WholeFiles, AFolderOrADeviceAtThePathIsLeftAlone) {
  zqtest::ScratchDir dir;
  std::filesystem::create_directories(dir.file("ordner"));
  EXPECT_EQ(platform::write_file_whole(dir.file("ordner"), text_writer("x")), EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("ordner")));
  struct stat st {};
  if (::stat("/dev/null", &st) == 0) {
    bool written = false;
    EXPECT_EQ(platform::write_file_whole("/dev/null", [&](FILE*) { return written = true; }), EPERM);
    EXPECT_FALSE(written);
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
  }
  // Through a link too.
  ASSERT_EQ(::symlink("/dev/null", dir.file("null").c_str()), 0);
  EXPECT_EQ(platform::write_file_whole(dir.file("null"), text_writer("x")), EPERM);
  EXPECT_EQ(files_in(dir.path()), 2u);
}

TEST(WholeFiles, TheSameFileIsFoundWhateverItsSpelling) {
  zqtest::ScratchDir dir;
  std::filesystem::create_directories(dir.file("a"));
  dir.write("a/x.inp", "x\n");
  dir.write("y.inp", "x\n");  // the same bytes, another file
  ASSERT_EQ(::symlink("a/x.inp", dir.file("link.oli").c_str()), 0);
  ASSERT_EQ(::link(dir.file("a/x.inp").c_str(), dir.file("hard.oli").c_str()), 0);
  const std::string x = dir.file("a/x.inp");
  EXPECT_TRUE(platform::same_file(x, x));
  EXPECT_TRUE(platform::same_file(x, dir.file("a/../a/./x.inp")));
  EXPECT_TRUE(platform::same_file(x, dir.file("link.oli")));
  EXPECT_TRUE(platform::same_file(x, dir.file("hard.oli")));
  EXPECT_FALSE(platform::same_file(x, dir.file("y.inp")));
  EXPECT_FALSE(platform::same_file(x, dir.file("neu.oli")));  // not there yet
  EXPECT_FALSE(platform::same_file("", x));
  dir.enter();
  EXPECT_TRUE(platform::same_file("a/x.inp", x));
}

TEST(Console, CodePageTextIsWrittenInTheEncodingOfTheLocale) {
  // "Katalogdatei x kann nicht geöffnet werden": ö is the byte 0x94.
  const char* dos =
      "kann nicht ge\x94"
      "ffnet werden";
  {
    LocaleCodec utf8("UTF-8");
    EXPECT_EQ(platform::console_text(dos),
              "kann nicht ge\xC3\xB6"
              "ffnet werden");
    testing::internal::CaptureStderr();
    platform::set_backend(platform::Backend::Interactive);
    PrintMessage(dos);  // the host's message line is the console here
    platform::set_backend(platform::Backend::Recording);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kann nicht ge\xC3\xB6"
              "ffnet werden\n");
  }
  {
    LocaleCodec latin1("ISO-8859-1");
    EXPECT_EQ(platform::console_text(dos),
              "kann nicht ge\xF6"
              "ffnet werden");
  }
}
