// zq-printlist and the viewer's PDF export against the files around them: an
// output that is one of the position's own files, an annex file that is a
// FIFO, a position file with a number that is no finite number, and a limit
// of the file size as a shell's "ulimit -f" sets it.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "build_paths.h"
#include "print_fixture.h"
#include "test_support.h"

namespace printtest {
namespace {

class ProgramFiles : public PrintTest {
 protected:
  // Runs the program as a shell with "ulimit -f" would: files of at most the
  // given number of bytes, and the signal of that limit at its default
  // (which ends a process that does not ignore it). The exit code, or 128 +
  // the number of the signal that ended it; its standard error in *said.
  int run_with_size_limit(const std::string& program, const std::vector<std::string>& args, long bytes,
                          std::string* said) {
    const std::string err = dir.file("stderr.txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) ::dup2(fd, 2);
      const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    *said = dir.read("stderr.txt");
    std::filesystem::remove(err);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
};

// Fault mended: "zq-printlist POS.inp POS.txt" wrote the list over the
// position's description (its title) and ended with 0. The description, the
// settings, the picture of the joint and the copies of a damaged input are
// refused as the input itself is: 1, a message, nothing written.
TEST_F(ProgramFiles, PrintListProgramNeverWritesOverThePositionsOwnFiles) {
  std::filesystem::create_directories(dir.file("pos"));
  std::filesystem::copy_file(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp", dir.file("pos/P_01.inp"));
  dir.write("pos/P_01.txt", "P\n1\nTitel\n");
  dir.write("pos/P_01.inp.bak", "alt\n");
  ASSERT_EQ(::symlink("pos/P_01.txt", dir.file("link.oli").c_str()), 0);
  const struct {
    std::string out;
    const char* what;
  } cases[] = {
      {dir.file("pos/P_01.txt"), "die Beschreibung der Position"},
      {dir.file("pos/../pos/P_01.txt"), "die Beschreibung der Position"},
      {dir.file("link.oli"), "die Beschreibung der Position"},
      {dir.file("pos/P_01.ini"), "die Einstellungen der Position"},  // not there yet
      {dir.file("pos/P_01.png"), "das Bild der Position"},
      {dir.file("pos/P_01.inp.bak"), "eine Sicherung der Eingabedatei"},
      {dir.file("pos/P_01.inp.bak7"), "eine Sicherung der Eingabedatei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    std::string said;
    EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("pos/P_01.inp"), c.out}, &said), 1);
    EXPECT_NE(said.find(std::string("Die Druckliste darf nicht ") + c.what + " ersetzen: " + c.out), std::string::npos)
        << said;
  }
  EXPECT_EQ(dir.read("pos/P_01.txt"), "P\n1\nTitel\n");
  EXPECT_EQ(dir.read("pos/P_01.inp.bak"), "alt\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("pos/P_01.ini")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("pos/P_01.png")));
  // The position's own print list, and a file that only begins like the
  // description, are lists as before.
  std::string said;
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("pos/P_01.inp"), dir.file("pos/P_01.oli")}, &said), 0) << said;
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("pos/P_01.inp"), dir.file("pos/P_01.txt.oli")}, &said), 0)
      << said;
}

// Fault mended: a FIFO named NADS/1.NAD in the user's folder held the list
// of annexes, and with it zq-printlist, until a writer came.
TEST_F(ProgramFiles, AnAnnexFileThatIsAFifoHoldsNothingUp) {
  std::filesystem::create_directories(dir.file("dram/NADS"));
  ASSERT_EQ(::mkfifo(dir.file("dram/NADS/1.NAD").c_str(), 0666), 0);
  zqtest::EnvGuard dram("DRAM", dir.file("dram").c_str());
  std::string said;
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/Demo_01.inp", dir.file("d.oli")}, &said), 0)
      << said;
  EXPECT_NE(dir.read("d.oli").find("#CONTENTS"), std::string::npos);
}

// Fault mended: a crossing angle of nan gave a list with "Kreuzungswinkel =
// nan °", no verdict and exit 0.
TEST_F(ProgramFiles, APositionFileWithANumberThatIsNoFiniteNumberCannotBeRead) {
  std::filesystem::copy_file(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp", dir.file("N_01.inp"));
  std::string text = dir.read("N_01.inp");
  const std::size_t line3 = text.find('\n', text.find('\n') + 1) + 1;
  std::size_t at = line3;
  for (int i = 0; i < 3; ++i) at = text.find(' ', text.find_first_not_of(' ', at));  // the fourth number: alfa_mh
  const std::size_t end = text.find(' ', at + 1);
  text.replace(at + 1, end - at - 1, "nan");
  dir.write("N_01.inp", text);
  // The message goes to standard error, as it does outside the tests.
  zqtest::EnvGuard console("ZQ_BACKEND", nullptr);
  std::string said;
  EXPECT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {dir.file("N_01.inp"), dir.file("n.oli")}, &said), 2);
  EXPECT_NE(said.find("Fehler beim Lesen der Eingabedatei in Zeile 3: Winkel zwischen Kraft und Faser im Mittelholz "
                      "in ° (alfa_mh) = nan ist keine endliche Zahl."),
            std::string::npos)
      << said;
  EXPECT_FALSE(std::filesystem::exists(dir.file("n.oli")));
}

// Fault mended: "ulimit -f" ended the writers with SIGXFSZ (exit 153) without
// a word; the limit is now reported as a full disk is, and the older file
// stays.
TEST_F(ProgramFiles, AFileSizeLimitIsReportedLikeAFullDisk) {
  dir.write("old.oli", "#LAYOUT FLAGS 896\n die Liste von gestern\n");
  std::string said;
  EXPECT_EQ(run_with_size_limit(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/Demo_01.inp", dir.file("old.oli")},
                                4096, &said),
            3);
  EXPECT_NE(said.find(dir.file("old.oli") + " (" + std::strerror(EFBIG) + ")"), std::string::npos) << said;
  EXPECT_EQ(dir.read("old.oli"), "#LAYOUT FLAGS 896\n die Liste von gestern\n");

  ASSERT_EQ(Run_Program(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/Demo_01.inp", dir.file("d.oli")}, &said), 0)
      << said;
  dir.write("old.pdf", "%PDF alt\n");
  EXPECT_EQ(run_with_size_limit(ZQ_OLIVIEW_PROGRAM, {"--pdf", dir.file("old.pdf"), dir.file("d.oli")}, 4096, &said), 2);
  EXPECT_NE(said.find(std::strerror(EFBIG)), std::string::npos) << said;
  EXPECT_EQ(dir.read("old.pdf"), "%PDF alt\n");
}

// Fault mended: zq-printlist and zq-oliview --pdf removed every file "<list
// or PDF>." and six letters or digits that was older than the program and
// not all lower case ("Bericht.oli.Final1", "Bericht.pdf.final1") as the
// leftover of a killed writer, and ended with 0.
TEST_F(ProgramFiles, TheUsersCopiesBesideTheListAndThePdfSurviveTheirWriters) {
  const zqtest::UserCopies list_copies(dir.file("Bericht.oli")), pdf_copies(dir.file("Bericht.pdf"));
  std::string said;
  ASSERT_EQ(
      Run_Program(ZQ_PRINTLIST_PROGRAM, {std::string(ZQ_DEMO_DIR) + "/Demo_01.inp", dir.file("Bericht.oli")}, &said), 0)
      << said;
  ASSERT_EQ(Run_Program(ZQ_OLIVIEW_PROGRAM, {"--pdf", dir.file("Bericht.pdf"), dir.file("Bericht.oli")}, &said), 0)
      << said;
  EXPECT_EQ(list_copies.lost(), std::vector<std::string>());
  EXPECT_EQ(pdf_copies.lost(), std::vector<std::string>());
}

}  // namespace
}  // namespace printtest
