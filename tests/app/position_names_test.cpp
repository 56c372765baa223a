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
// "<name cut to 15>_00.txt". The window took "../up" as the files
// "../up_01.*" of the folder above and wrote its save there; an identifier
// "-platform" (or any argument of any program that the toolkit knows as an
// option of its own) ended the program with an abort; zq-printlist wrote
// through a link at OUT onto a copy that a save kept of a damaged input, and
// wrote an OUT named with a Latin-1 byte under another name.
#include <gtest/gtest.h>

#include <QProcess>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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

// Which programs a name is given to.
enum class Road {
  kBoth,
  // The window takes the number as "%d" reads it: "001" is its position 1,
  // whose files are "_01"; such a row is zq-printlist's alone.
  kPrintList,
  // zq-printlist takes its input's name from a file: it never holds a "/".
  // Options of the toolkit are given to it as arguments of their own (below).
  kWindow,
};

// One name of a position as the environment or the user gives it.
struct Name {
  std::string id;
  // Null: an input file named without a number (zq-printlist only).
  const char* number;
  // Refused: the reason as the program gives it; kept whole: empty.
  std::string refused;
  Road road;
  bool window() const { return road != Road::kPrintList; }
  bool print_list() const { return road != Road::kWindow; }
};

const std::string kId40 = "Zugstab_Anschluss_Firstpfette_Nord_Achse";

std::string too_long(const std::string& id, int characters) {
  return "Bauteilkennung zu lang: „" + id + "“ hat " + std::to_string(characters) +
         " Zeichen, erlaubt sind höchstens 15.";
}

std::string with_folder(const std::string& id) {
  return "Bauteilkennung mit Ordnerangabe: „" + id +
         "“ enthält „/“ oder „\\“; die Dateien einer Position liegen im Arbeitsordner.";
}

std::vector<Name> names() {
  return {
      {"Zugstab_Anschlu", "01", "", Road::kBoth},        // 15 characters
      {"Zugstab_Anschlu", "123", "", Road::kBoth},       // three digits
      {"Zugstab_Anschlu", "001", "", Road::kPrintList},  // not the "%02d" form
      {"Stützenfuß_Nord", "01", "", Road::kBoth},        // 15 characters in 17 bytes
      {"Zugstab_Anschlus", "01", too_long("Zugstab_Anschlus", 16), Road::kBoth},
      {"Zugstab_Anschlus", "123", too_long("Zugstab_Anschlus", 16), Road::kBoth},
      {"Stützenfuß_Nordß", "01", too_long("Stützenfuß_Nordß", 16), Road::kBoth},
      {kId40, "01", too_long(kId40, 40), Road::kBoth},
      {kId40, "001", too_long(kId40, 40), Road::kPrintList},
      {kId40, nullptr, "", Road::kPrintList},  // no position of a component: its name as given
      {"Pos", "99999999999",
       "Dateinummer außerhalb des Zahlbereichs: „99999999999“ (erlaubt sind -2147483648 bis 2147483647).", Road::kBoth},
      // A folder in the identifier: the files of the folder above, or of a
      // folder below, the working folder. The backslash separates folders
      // where the environment runs (and in the host's file calls here).
      {"../up", "01", with_folder("../up"), Road::kWindow},
      {"a/b", "01", with_folder("a/b"), Road::kWindow},
      {"a\\b", "01", with_folder("a\\b"), Road::kBoth},
      // Options of the toolkit: the position's name, as given.
      {"-platform", "01", "", Road::kWindow},
      {"-style", "01", "", Road::kWindow},
      {"--", "01", "", Road::kWindow},
      // A Latin-1 byte: the toolkit would write the settings, and show and
      // remove the list, under the name with U+FFFD in its place.
      {"Pos\xE4", "01", "Bauteilkennung ist kein UTF-8-Text: „Pos\\xE4“.", Road::kWindow},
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

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The files of a position and of the stems beside it in a folder (a stem may
// name a folder below or above it): each description with its number and
// title, an input that is the demo of one dowel, settings, a picture, an
// older list, a kept copy.
void write_position(const std::string& folder, const std::string& stem, const char* number, const char* title) {
  const std::string at = folder + "/" + stem;
  fs::create_directories(fs::path(at).parent_path());
  write_file(at + ".txt", std::string("Bauteil\n") + number + "\n" + title + "\n");
  fs::copy_file(std::string(ZQ_DEMO_DIR) + "/Demo_02.inp", at + ".inp");
  write_file(at + ".oli", "alte Liste " + stem + "\n");
  write_file(at + ".ini", "[Fenster]\nbreite=800\n");
  write_file(at + ".png", std::string("\x89PNG\r\n\x1a\n", 8) + stem);
  write_file(at + ".inp.bak", "Sicherung " + stem + "\n");
}

std::set<std::string> files_of(const std::string& stem) {
  std::set<std::string> files;
  for (const char* s : kSuffixes) files.insert(stem + s);
  return files;
}

struct Outcome {
  // -1 when the program did not end by itself (an abort, a signal, a hang).
  int code = -1;
  std::string out, err;
};

std::string read_stream(FILE* f) {
  std::string text;
  std::rewind(f);
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
  return text;
}

// Runs a program in a folder with its arguments byte for byte as given (the
// toolkit's process class would pass a Latin-1 byte as U+FFFD), without a
// display, with the recording back-end and the start-up check, and the
// variables of `set` ("NAME=value") besides.
Outcome run(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
            const std::vector<std::string>& set = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const char* v : {"QT_QPA_PLATFORM=offscreen", "ZQ_BACKEND=recording", "ZQ_QUIT_AFTER_START=1"})
    env.emplace_back(v);
  env.insert(env.end(), set.begin(), set.end());  // the last of a name is taken
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (std::string& w : words) argv.push_back(w.data());
  for (std::string& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  FILE* out = std::tmpfile();
  FILE* err = std::tmpfile();
  Outcome r;
  if (!out || !err) return r;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) == 0 && ::dup2(::fileno(out), 1) >= 0 && ::dup2(::fileno(err), 2) >= 0)
      ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  int status = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (pid > 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (pid > 0 && WIFEXITED(status)) r.code = WEXITSTATUS(status);
  r.out = read_stream(out);
  r.err = read_stream(err);
  std::fclose(out);
  std::fclose(err);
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
    if (!n.print_list()) continue;
    const std::string stem = n.number ? n.id + "_" + n.number : n.id, other = cut_stem(n);
    SCOPED_TRACE(stem);
    zqtest::ScratchDir dir;
    write_position(dir.path(), stem, "7", kOwnTitle);
    if (other != stem) write_position(dir.path(), other, "99", kOtherTitle);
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

// The window starts in the folder "work" of a scratch folder, so that the
// files of a name that climbs out of it ("../up_01.inp") lie where they are
// watched. The position's own files there, and those of the stem that the
// earlier start took; the position's stem.
std::string write_window_position(const zqtest::ScratchDir& dir, const Name& n) {
  const std::string work = dir.file("work");
  fs::create_directory(work);
  const std::string stem = n.id + "_" + two_digits(std::strtoll(n.number, nullptr, 10)), other = cut_stem(n);
  write_position(work, stem, "7", kOwnTitle);
  if (other != stem) write_position(work, other, "99", kOtherTitle);
  return stem;
}

// The window's start as a process: a refused name ends with 2 and its reason
// on standard error before any file is read; a name kept whole opens its own
// position and reads no other position's file; none ends with an abort.
TEST(PositionNames, TheWindowOpensOnlyItsOwnPositionOrNone) {
  const std::string program = std::string(ZQ_DIST_DIR) + "/zq-bramid/zq-dorv";
  for (const Name& n : names()) {
    if (!n.window()) continue;
    SCOPED_TRACE(n.id + " " + n.number);
    zqtest::ScratchDir dir;
    const std::string stem = write_window_position(dir, n);
    // The neighbour of three digits' first two.
    if (std::string(n.number) == "123") write_position(dir.file("work"), n.id.substr(0, 15) + "_12", "12", kOtherTitle);
    Watched watched(dir.path());
    watched.freeze();
    const Outcome r = run(program, {n.id, "0", n.number, "1"}, dir.file("work"));
    if (!n.refused.empty()) {
      EXPECT_EQ(r.code, kExitStartRefused) << r.err;
      // The reason first (the toolkit may add its notes).
      EXPECT_EQ(r.err.rfind(n.refused + " Die Position wird nicht geöffnet.\n", 0), 0u) << r.err;
      EXPECT_EQ(lines(watched.happened({})), "");
    } else {
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(lines(watched.happened(files_of("work/" + stem))), "");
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
    if (!n.window()) continue;
    SCOPED_TRACE(n.id + " " + n.number);
    zqtest::ScratchDir dir;
    const std::string stem = write_window_position(dir, n);
    dir.enter();
    fs::current_path(dir.file("work"));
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
      EXPECT_EQ(lines(watched.happened(files_of("work/" + stem))), "");
    }
  }
}

// zq-printlist with OUT a link. The list is written where OUT's links end:
// where they end on one of the position's own files, there or not yet there
// (a dangling link names the file the list would make), OUT is refused with
// exit 1 and nothing is written; a hard link to a kept copy is refused as the
// copy itself is. Through a link onto a list of its own the list is written,
// and the link stays.
TEST(PositionNames, PrintListWritesNothingThroughALinkOntoTheFilesOfThePosition) {
  zqtest::ScratchDir dir;
  const std::string pos = dir.file("pos"), links = dir.file("links");
  write_position(pos, "Pos_01", "7", kOwnTitle);
  fs::remove(pos + "/Pos_01.png");  // no picture of the joint yet
  write_file(pos + "/Pos_01.inp.bak2", "Sicherung 2\n");
  write_file(pos + "/Pos_01.inp.bak007", "Sicherung 7\n");
  fs::create_directories(links + "/ziel");
  fs::create_symlink("../pos/Pos_01.inp.bak", links + "/zur_Sicherung");
  fs::create_directory_symlink("../pos", links + "/ordner");
  const struct {
    const char* out;
    // Relative to the link's folder; "@" stands for the scratch folder.
    std::string to;
    bool hard;
    int code;
  } cases[] = {
      {"bak.oli", "../pos/Pos_01.inp.bak", false, 1},
      {"bak2.oli", "../pos/Pos_01.inp.bak2", false, 1},
      {"bak007.oli", "@/pos/Pos_01.inp.bak007", false, 1},
      {"bak3.oli", "../pos/Pos_01.inp.bak3", false, 1},  // not there: the next copy's name
      {"bild.oli", "../pos/Pos_01.png", false, 1},       // not there
      {"kette.oli", "zur_Sicherung", false, 1},          // a link to a link
      {"ordner.oli", "ordner/Pos_01.inp.bak2", false, 1},
      {"punkte.oli", "@/links/../pos/Pos_01.inp.bak", false, 1},
      {"hart.oli", "../pos/Pos_01.inp.bak2", true, 1},
      {"beschreibung.oli", "../pos/Pos_01.txt", false, 1},
      {"liste.oli", "ziel/Liste.oli", false, 0},
  };
  Watched watched(pos);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const std::string to = c.to[0] == '@' ? dir.path() + c.to.substr(1) : c.to, out = links + "/" + c.out;
    if (c.hard)
      fs::create_hard_link(links + "/" + to, out);
    else
      fs::create_symlink(to, out);
    watched.freeze();
    const Outcome r = run(ZQ_PRINTLIST_PROGRAM, {pos + "/Pos_01.inp", out}, links);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(lines(watched.happened({"Pos_01.inp", "Pos_01.txt"})), "");
    if (c.code == 0) {
      EXPECT_TRUE(fs::is_symlink(out));
      EXPECT_NE(read_bytes(links + "/ziel/Liste.oli").find(std::string("Position 7: ") + kOwnTitle), std::string::npos);
    } else {
      EXPECT_NE(r.err.find("Die Druckliste darf nicht"), std::string::npos) << r.err;
    }
  }
}

std::set<std::string> files_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) names.insert(e.path().filename().string());
  return names;
}

// Every program's own arguments are its own, also where the toolkit knows
// them as options of its own ("-platform" ended a program that handed it on,
// "-reverse" was taken out of its command line): file names or names, as
// given. A file name with a Latin-1 byte is written byte for byte, or refused
// with a message where the toolkit's strings would name another file. Run in
// order in one folder: the viewer reads the list that the first one writes.
TEST(PositionNames, NoArgumentOfAProgramIsTakenByTheToolkit) {
  zqtest::ScratchDir dir;
  write_position(dir.path(), "Pos_01", "7", kOwnTitle);
  for (const char* name : {"-platform", "--", "P\xE4_01.inp"}) fs::copy_file(dir.file("Pos_01.inp"), dir.file(name));
  const std::string printlist = ZQ_PRINTLIST_PROGRAM, viewer = ZQ_OLIVIEW_PROGRAM, annex = ZQ_PELMORA_PROGRAM,
                    window = std::string(ZQ_DIST_DIR) + "/zq-bramid/zq-dorv";
  const struct {
    std::string program;
    std::vector<std::string> args;
    int code;
    std::set<std::string> made;  // the new files of the folder
    std::string said;            // on standard error
  } cases[] = {
      // An input of no component, named as given.
      {printlist, {"-platform", "-display"}, 0, {"-display"}, ""},
      {printlist, {"--", "-reverse"}, 0, {"-reverse"}, ""},
      {printlist, {"Pos_01.inp", "-style"}, 0, {"-style"}, ""},
      {printlist, {"Pos_01.inp", "Liste\xE4.oli"}, 0, {"Liste\xE4.oli"}, ""},
      {printlist, {"P\xE4_01.inp", "Liste.oli"}, 1, {}, "kein UTF-8-Text: „P\\xE4_01.inp“."},
      {viewer, {"--title", "-platform", "-display"}, 0, {}, ""},
      {viewer, {"--pdf", "-qwindowtitle", "--", "-display"}, 0, {"-qwindowtitle"}, ""},
      {viewer, {"--pdf", "Liste\xE4.pdf", "-display"}, 2, {}, "kein UTF-8-Text: „Liste\\xE4.pdf“."},
      // The icon and the position number, which the window does not use.
      {window, {"Pos", "-platform", "01", "-style"}, 0, {}, ""},
      // An annex of that name is not installed.
      {annex, {"-platform"}, 0, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    const std::set<std::string> before = files_in(dir.path());
    const Outcome r = run(c.program, c.args, dir.path(), {"DRAM=" + dir.file("dram")});
    EXPECT_EQ(r.code, c.code) << r.err;
    std::set<std::string> made;
    for (const std::string& name : files_in(dir.path()))
      if (!before.count(name)) made.insert(name);
    EXPECT_EQ(made, c.made);
    if (!c.said.empty()) {
      EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
  }
}

}  // namespace
