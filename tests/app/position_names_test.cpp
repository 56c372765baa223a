// A position's files are its own. The window's start and zq-printlist take
// a component identifier of at most 15 characters and a file number that
// fits an int whole; a longer identifier or a larger number is refused, with
// a message that names the limit and an exit code, before any file is read.
// zq-printlist names the position's files by its input file as given.
//
// Faults mended: an identifier of more than 15 characters was cut, and the
// program then read and wrote the files of the cut name (the window opened
// Zugstab_Anschlu_01.inp for Zugstab_Anschluss, zq-printlist took the title
// of Zugstab_Anschlu_01.txt and wrote the list over Zugstab_Anschluss_01.txt);
// Pos_001.inp read and guarded Pos_01's files and let Pos_001.txt be
// overwritten; an input named without a number read the title of
// "<name cut to 15>_00.txt".
#include <gtest/gtest.h>

#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "entry.h"
#include "mainwindow_bramid_2.h"
#include "platform.h"
#include "startup_values.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const kOwnTitle = "Eigener Titel";
const char* const kOtherTitle = "Fremder Titel";
// The files of one position beside its stem.
const char* const kSuffixes[] = {".txt", ".inp", ".oli", ".ini", ".png", ".inp.bak"};

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Every file below a folder with its bytes and its times. Frozen, each file's
// access time is set a day before its change time, so that a read moves it
// (as the file systems here keep access times: "relatime").
class Watched {
 public:
  explicit Watched(std::string folder) : folder_(std::move(folder)) {}

  void freeze() {
    files_.clear();
    for (const auto& e : fs::recursive_directory_iterator(folder_)) {
      if (!e.is_regular_file()) continue;
      const std::string path = e.path().string();
      State s;
      s.bytes = read_bytes(path);
      struct stat st {};
      ::stat(path.c_str(), &st);
      timespec times[2] = {st.st_mtim, {0, UTIME_OMIT}};
      times[0].tv_sec -= 86400;
      ::utimensat(AT_FDCWD, path.c_str(), times, 0);
      ::stat(path.c_str(), &st);
      s.modified = st.st_mtim;
      s.accessed = st.st_atim;
      files_[fs::relative(e.path(), folder_).string()] = s;
    }
  }

  // What happened to the files since freeze(), one line a file: "gelesen",
  // "geändert", "neu", "fehlt"; reads only where reads_visible(). Names in
  // `may` may be read and changed, and may appear.
  std::vector<std::string> happened(const std::set<std::string>& may) const {
    std::vector<std::string> lines;
    std::set<std::string> seen;
    for (const auto& e : fs::recursive_directory_iterator(folder_)) {
      if (!e.is_regular_file()) continue;
      const std::string name = fs::relative(e.path(), folder_).string();
      seen.insert(name);
      if (may.count(name)) continue;
      const auto at = files_.find(name);
      if (at == files_.end()) {
        lines.push_back(name + ": neu");
        continue;
      }
      struct stat st {};
      ::stat(e.path().c_str(), &st);
      if (reads_visible() && !same_time(st.st_atim, at->second.accessed)) lines.push_back(name + ": gelesen");
      if (!same_time(st.st_mtim, at->second.modified) || read_bytes(e.path().string()) != at->second.bytes)
        lines.push_back(name + ": geändert");
    }
    for (const auto& [name, state] : files_)
      if (!seen.count(name) && !may.count(name)) lines.push_back(name + ": fehlt");
    return lines;
  }

  // Whether a read moves the access time on this file system (not with
  // "noatime"); without, only changes are seen.
  bool reads_visible() const {
    static const bool visible = [this] {
      const std::string probe = folder_ + "/.probe";
      { std::ofstream(probe) << "x"; }
      struct stat st {};
      ::stat(probe.c_str(), &st);
      timespec times[2] = {st.st_mtim, {0, UTIME_OMIT}};
      times[0].tv_sec -= 86400;
      ::utimensat(AT_FDCWD, probe.c_str(), times, 0);
      ::stat(probe.c_str(), &st);
      const timespec before = st.st_atim;
      (void)read_bytes(probe);
      ::stat(probe.c_str(), &st);
      const bool moved = !same_time(st.st_atim, before);
      fs::remove(probe);
      return moved;
    }();
    return visible;
  }

 private:
  struct State {
    std::string bytes;
    timespec modified{}, accessed{};
  };
  std::string folder_;
  std::map<std::string, State> files_;
};

// One name of a position as the environment or the user gives it.
struct Name {
  std::string id;
  // Null: an input file named without a number (zq-printlist only).
  const char* number;
  // Refused: the reason as the program gives it; kept whole: empty.
  std::string refused;
  // The window takes the number as "%d" reads it: "001" is its position 1,
  // whose files are "_01"; such a row is zq-printlist's alone.
  bool window;
};

const std::string kId40 = "Zugstab_Anschluss_Firstpfette_Nord_Achse";

std::string too_long(const std::string& id, int characters) {
  return "Bauteilkennung zu lang: „" + id + "“ hat " + std::to_string(characters) +
         " Zeichen, erlaubt sind höchstens 15.";
}

std::vector<Name> names() {
  return {
      {"Zugstab_Anschlu", "01", "", true},    // 15 characters
      {"Zugstab_Anschlu", "123", "", true},   // three digits
      {"Zugstab_Anschlu", "001", "", false},  // not the "%02d" form
      {"Stützenfuß_Nord", "01", "", true},    // 15 characters in 17 bytes
      {"Zugstab_Anschlus", "01", too_long("Zugstab_Anschlus", 16), true},
      {"Zugstab_Anschlus", "123", too_long("Zugstab_Anschlus", 16), true},
      {"Stützenfuß_Nordß", "01", too_long("Stützenfuß_Nordß", 16), true},
      {kId40, "01", too_long(kId40, 40), true},
      {kId40, "001", too_long(kId40, 40), false},
      {kId40, nullptr, "", false},  // no position of a component: its name as given
      {"Pos", "99999999999",
       "Dateinummer außerhalb des Zahlbereichs: „99999999999“ (erlaubt sind -2147483648 bis 2147483647).", true},
  };
}

std::string two_digits(long long number) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld", number);
  return text;
}

// The stem whose files the earlier start took for a name: the identifier cut
// to 15 bytes, the number as "%02d" (0 beyond an int).
std::string cut_stem(const Name& n) {
  const long long number = n.number ? std::strtoll(n.number, nullptr, 10) : 0;
  return n.id.substr(0, 15) + "_" + two_digits(number > 2147483647LL ? 0 : number);
}

// A folder with the files of a position and of the stems beside it: each
// description with its number and title, an input that is the demo of one
// dowel, settings, a picture, an older list, a kept copy.
void write_position(const zqtest::ScratchDir& dir, const std::string& stem, const char* number, const char* title) {
  dir.write(stem + ".txt", std::string("Bauteil\n") + number + "\n" + title + "\n");
  fs::copy_file(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp", dir.file(stem + ".inp"));
  dir.write(stem + ".oli", "alte Liste " + stem + "\n");
  dir.write(stem + ".ini", "[Fenster]\nbreite=800\n");
  dir.write(stem + ".png", std::string("\x89PNG\r\n\x1a\n", 8) + stem);
  dir.write(stem + ".inp.bak", "Sicherung " + stem + "\n");
}

std::set<std::string> files_of(const std::string& stem) {
  std::set<std::string> files;
  for (const char* s : kSuffixes) files.insert(stem + s);
  return files;
}

struct Outcome {
  int code = -1;
  std::string out, err;
};

Outcome run(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
  QProcess p;
  QStringList list;
  for (const std::string& a : args) list << QString::fromLocal8Bit(a.c_str());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ZQ_BACKEND", "recording");
  env.insert("ZQ_QUIT_AFTER_START", "1");
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(QString::fromLocal8Bit(folder.c_str()));
  p.start(QString::fromLocal8Bit(program.c_str()), list);
  Outcome r;
  if (!p.waitForStarted(20000) || !p.waitForFinished(120000)) return r;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return r;
}

std::string lines(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& l : list) text += l + "\n";
  return text;
}

// zq-printlist with an output on each of the position's own files and on a
// list of its own beside them. Kept whole: the guard refuses the position's
// files (exit 1) and the list carries the position's own title; refused:
// exit 1 with the identifier's message, nothing written. No other position's
// file is read or changed, and a refused name reads none at all.
TEST(PositionNames, PrintListTakesTheFilesOfThePositionAsItsNameIsGiven) {
  for (const Name& n : names()) {
    const std::string stem = n.number ? n.id + "_" + n.number : n.id, other = cut_stem(n);
    SCOPED_TRACE(stem);
    zqtest::ScratchDir dir;
    write_position(dir, stem, "7", kOwnTitle);
    if (other != stem) write_position(dir, other, "99", kOtherTitle);
    fs::create_directory(dir.file("aus"));
    Watched watched(dir.path());

    std::vector<std::string> outputs;
    for (const char* s : kSuffixes)
      if (std::string(s) != ".oli") outputs.push_back(stem + s);
    outputs.push_back("aus/Liste.oli");
    for (const std::string& output : outputs) {
      SCOPED_TRACE(output);
      watched.freeze();
      const Outcome r = run(ZQ_PRINTLIST_PROGRAM, {dir.file(stem + ".inp"), dir.file(output)}, dir.path());
      std::set<std::string> may;
      if (!n.refused.empty()) {
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_EQ(r.err, "zq-printlist: " + n.refused + " Die Druckliste wird nicht geschrieben.\n");
      } else if (output == "aus/Liste.oli") {
        EXPECT_EQ(r.code, 0) << r.err;
        may = {output, stem + ".inp", stem + ".txt"};
        const std::string list = read_bytes(dir.file(output));
        EXPECT_NE(list.find(std::string("Position 7: ") + kOwnTitle), std::string::npos);
        EXPECT_EQ(list.find(kOtherTitle), std::string::npos);
      } else {
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("Die Druckliste darf nicht"), std::string::npos) << r.err;
        may = {stem + ".inp", stem + ".txt"};
      }
      EXPECT_EQ(lines(watched.happened(may)), "");
    }
  }
}

// The window's start as a process: a refused name ends with 2 and its reason
// on standard error before any file is read; a name kept whole opens its own
// position and reads no other position's file.
TEST(PositionNames, TheWindowOpensOnlyItsOwnPositionOrNone) {
  const std::string program = std::string(ZQ_DIST_DIR) + "/zq-bramid/zq-dorv";
  for (const Name& n : names()) {
    if (!n.window) continue;
    SCOPED_TRACE(n.id + " " + n.number);
    zqtest::ScratchDir dir;
    const long long number = std::strtoll(n.number, nullptr, 10);
    const std::string stem = n.id + "_" + two_digits(number), other = cut_stem(n);
    write_position(dir, stem, "7", kOwnTitle);
    if (other != stem) write_position(dir, other, "99", kOtherTitle);
    // The neighbour of three digits' first two.
    if (std::string(n.number) == "123") write_position(dir, n.id.substr(0, 15) + "_12", "12", kOtherTitle);
    Watched watched(dir.path());
    watched.freeze();
    const Outcome r = run(program, {n.id, "0", n.number, "1"}, dir.path());
    if (!n.refused.empty()) {
      EXPECT_EQ(r.code, kExitStartRefused) << r.err;
      // The reason first (the toolkit may add its notes).
      EXPECT_EQ(r.err.rfind(n.refused + " Die Position wird nicht geöffnet.\n", 0), 0u) << r.err;
      EXPECT_EQ(lines(watched.happened({})), "");
    } else {
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(lines(watched.happened(files_of(stem))), "");
    }
    EXPECT_EQ(r.out, "");
  }
}

std::vector<char*> argument_vector(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

// The entry itself: a refused start shows its reason in a message box of the
// platform layer (recorded here), ends with 2 and leaves the start-up values
// without a position; a start kept whole names the position's own files, and
// its window takes its own title.
TEST(PositionNames, TheEntryRefusesInAMessageBoxOrNamesTheOwnFiles) {
  for (const Name& n : names()) {
    if (!n.window) continue;
    SCOPED_TRACE(n.id + " " + n.number);
    zqtest::ScratchDir dir;
    dir.enter();
    const long long number = std::strtoll(n.number, nullptr, 10);
    const std::string stem = n.id + "_" + two_digits(number), other = cut_stem(n);
    write_position(dir, stem, "7", kOwnTitle);
    if (other != stem) write_position(dir, other, "99", kOtherTitle);
    Watched watched(dir.path());
    watched.freeze();
    if (!n.refused.empty()) {
      platform::clear_recorded();
      std::vector<std::string> args = {"zq-dorv", n.id, "0", n.number, "1"};
      std::vector<char*> argv = argument_vector(args);
      EXPECT_EQ(zq_main(static_cast<int>(args.size()), argv.data()), kExitStartRefused);
      // The handshake, then the box: no other host call of the start-up
      // (private data folder, help viewer) ran.
      EXPECT_EQ(lines(platform::recorded()), "SetYRDDllDirectory (null)\nExec_Box ZQ-DORV: " + n.refused +
                                                 " Die Position wird nicht geöffnet. [OK]\n");
      EXPECT_FALSE(Derive_Start_Values(n.id.c_str(), n.number));
      EXPECT_STREQ(component_id, "");
      EXPECT_STREQ(inp_path, "");
      EXPECT_STREQ(oli_path, "");
      EXPECT_STREQ(ini_path, "");
      EXPECT_STREQ(png_path, "");
      EXPECT_TRUE(position_caption.isEmpty());
      EXPECT_EQ(lines(watched.happened({})), "");
    } else {
      ASSERT_TRUE(Derive_Start_Values(n.id.c_str(), n.number));
      EXPECT_EQ(component_id, n.id);
      EXPECT_EQ(inp_path, stem + ".inp");
      EXPECT_EQ(oli_path, stem + ".oli");
      EXPECT_EQ(ini_path, stem + ".ini");
      EXPECT_EQ(png_path, stem + ".png");
      EXPECT_EQ(position_caption.toStdString(), std::string("Position 7: ") + kOwnTitle);
      MainWindowBramid_2 window;
      EXPECT_EQ(window.windowTitle().toStdString(), std::string("ZQ-DORV, Position 7: ") + kOwnTitle);
      EXPECT_EQ(lines(watched.happened(files_of(stem))), "");
    }
  }
}

}  // namespace
