/*
 * Composes file names from one base prefix and builds on them file operations, an error list and a
 * page header; temporary files, small line formats and a position's number and title stand beside
 * these. Set_Base_Dir comes before the calls that take a base name, since those put the prefix in
 * front. Screen output goes largely through hooks; where one is not set, a default value is used
 * or the call is noted with platform::record. An error list is opened, filled line by line and
 * then shown, which ends and rewinds the same stream.
 */
#include "basefiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codepage.h"
#include "platform.h"
#include "reduvorore.h"
#include "safe_file.h"

namespace {

constexpr int kTempSlots = 5;
constexpr int kTableColours = 8;

// One set for the whole process: the pointers that Base_Path, Position_Number and Position_Title
// return point into it, and their text changes with later calls. number holds 6 characters and
// title 50, each with its terminator.
struct State {
  std::string prefix;
  std::string folder;
  char path[BASE_PATH_MAX + 1] = {};
  struct TempSlot {
    FILE* stream = nullptr;
    std::string path;
  } temp[kTempSlots];
  char number[7] = {};
  char title[51] = {};
  bool layout_set = false;
  ERROR_TABLE_LAYOUT layout{};
  bool colours_set = false;
  int colours[kTableColours] = {};
  BASE_FILE_HOOKS hooks{};
  std::string page_file = "page.oli";
  std::string picture_folder;
} s;

std::string current_folder() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// prefix + name, false when longer than a composed path may be.
bool compose(const char* name, std::string& out) {
  // An over-long path is still put into out, so callers use it only after true. Exactly
  // BASE_PATH_MAX bytes still fit s.path with its terminator.
  out = s.prefix + (name ? name : "");
  return out.size() <= BASE_PATH_MAX;
}

std::string rgb_text(int r, int g, int b) {
  return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

int nearest_colour(int r, int g, int b) {
  if (s.hooks.nearest_colour) return s.hooks.nearest_colour(r, g, b);
  return (r << 16) | (g << 8) | b;
}

void screen_size(int* w, int* h) {
  *w = 1024;
  *h = 768;
  if (s.hooks.screen_size) s.hooks.screen_size(w, h);
}

// A new file from the template (its last six characters XXXXXX), created
// race-free; the descriptor, -1 when it could not be created.
int create_from(std::string& name) {
  if (name.size() > BASE_PATH_MAX) return -1;
  return mkstemp(name.data());
}

// Creates a new temporary file: in the folder of TEMP with the prefix "YRD",
// else in the system's temporary folder with "YRD_", else a plain name there.
int create_temp(std::string& name) {
  const char* temp = YRDGetEnv("TEMP");
  if (temp && *temp) {
    name = platform::native_path(temp);
    if (name.back() != '/') name += '/';
    name += "YRDXXXXXX";
    const int fd = create_from(name);
    if (fd >= 0) return fd;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = tmp && *tmp ? tmp : P_tmpdir;
  if (folder.empty() || folder.back() != '/') folder += '/';
  name = folder + "YRD_XXXXXX";
  int fd = create_from(name);
  if (fd >= 0) return fd;
  name = "/tmp/tmpXXXXXX";
  fd = create_from(name);
  if (fd < 0) name.clear();
  return fd;
}

void copy_lines(FILE* target, FILE* source) {
  std::rewind(source);
  char line[200];
  while (std::fgets(line, sizeof line, source)) std::fputs(line, target);
}

// Takes over the stream and closes it on each way out. Number and title are emptied first, so a
// failed read leaves no values of an earlier position.
int read_position_file(FILE* f) {
  s.number[0] = '\0';
  s.title[0] = '\0';
  if (!f) return 1;
  // Gives false only when the file ended before a single byte; an empty line with its newline is a
  // line. A carriage return at the end is dropped.
  auto read_line = [&](std::string& line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
      any = true;
      line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any || c == '\n';
  };
  std::string first, second, third;
  if (!read_line(first)) {
    std::fclose(f);
    return 1;
  }
  first.resize(std::min<size_t>(first.size(), 100));
  int status = 0;
  if (read_line(second)) {
    // Number on line 2, title on line 3.
    second.resize(std::min<size_t>(second.size(), 10));
    std::snprintf(s.number, sizeof s.number, "%.6s", second.c_str());
    if (read_line(third))
      std::snprintf(s.title, sizeof s.title, "%.50s", third.c_str());
    else
      status = 1;
  } else {
    // One line: number, a colon and the title.
    const size_t colon = first.find(':');
    // "12:Beam" gives number "12" and title "Beam"; a blank after the colon stays in the title.
    // Without a colon the whole line is the number, cut to six characters.
    const std::string number = colon == std::string::npos ? first : first.substr(0, colon);
    const std::string title = colon == std::string::npos ? std::string() : first.substr(colon + 1);
    std::snprintf(s.number, sizeof s.number, "%.6s", number.c_str());
    std::snprintf(s.title, sizeof s.title, "%.50s", title.c_str());
  }
  std::fclose(f);
  return status;
}

}  // namespace

extern "C" {

// Base prefix ---------------------------------------------------------------------

const char* Set_Base_Dir(const char* prefix) {
  // The prefix may end within a file name: "/data/p1_" puts "x.txt" at "/data/p1_x.txt", while the
  // folder is "/data".
  s.prefix = prefix ? std::string(prefix).substr(0, BASE_PATH_MAX) : std::string();
  const size_t sep = s.prefix.find_last_of("/\\");
  if (sep != std::string::npos) {
    s.folder = s.prefix.substr(0, sep == 0 ? 1 : sep);
  } else {
    const size_t colon = s.prefix.find(':');
    // "C:abc" yields "C:"; a prefix with neither separator nor colon lies in the working folder as
    // it is at this call.
    s.folder = colon != std::string::npos ? s.prefix.substr(0, colon + 1) : current_folder();
  }
  return s.prefix.c_str();
}

const char* Get_Base_Dir(void) { return s.prefix.c_str(); }

const char* Get_Base_Folder(void) {
  if (s.folder.empty()) s.folder = current_folder();
  return s.folder.c_str();
}

char* Make_Base_Path(char* buffer, const char* name, int size) {
  if (!buffer || size <= 0) return nullptr;
  const std::string path = s.prefix + (name ? name : "");
  std::snprintf(buffer, static_cast<size_t>(size), "%s", path.c_str());
  // Null reports a text cut to fit, yet the buffer holds the shortened text: with size 10, nine
  // characters fit.
  return path.size() > static_cast<size_t>(size - 1) ? nullptr : buffer;
}

// The result is valid until the next call; an over-long name returns null and leaves the earlier
// text in place.
const char* Base_Path(const char* name) {
  std::string path;
  if (!compose(name, path)) return nullptr;
  std::memcpy(s.path, path.c_str(), path.size() + 1);
  return s.path;
}

FILE* Open_Base_File(const char* name, const char* mode) {
  std::string path;
  if (!mode || !compose(name, path)) return nullptr;
  // A file only read is opened without waiting for the writer of a FIFO.
  if (mode[0] == 'r' && !std::strchr(mode, '+')) return platform::open_for_reading(path, mode);
  return std::fopen(path.c_str(), mode);
}

int Base_File_Exists(const char* name) {
  std::string path;
  return compose(name, path) && access(path.c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Base_File(const char* name) {
  std::string path;
  if (!compose(name, path)) return -1;
  return std::remove(path.c_str()) == 0 ? 0 : -1;
}

int Copy_Base_File(const char* source, const char* target, int flag) {
  std::string from, to;
  if (!compose(source, from) || !compose(target, to)) return 0;
  // The platform's copy reports success with 0.
  return YRDCopyFile(from.c_str(), to.c_str(), flag) == 0 ? 1 : 0;
}

int Rename_Base_File(const char* old_name, const char* new_name) {
  std::string from, to;
  if (!compose(old_name, from) || !compose(new_name, to)) return 0;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int Remove_Base_Files(const char* pattern) {
  std::string path;
  if (!compose(pattern, path)) return -1;
  path = platform::native_path(path);
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::vector<std::string> names;
  DOS_FIND_RECORD record{};
  // Names are gathered first and removed afterwards, so the search does not run over a folder that
  // is changing.
  for (int found = DOSFindFirstFile(path.c_str(), &record); found == 0; found = DOSFindNext(&record))
    names.emplace_back(record.name);
  DOSFindClose(&record);
  int removed = 0;
  for (const auto& name : names)
    if (std::remove((folder + name).c_str()) == 0) ++removed;
  return removed;
}

// Temporary files -------------------------------------------------------------------

char* Make_Temp_Name(char* buffer) {
  if (!buffer) return nullptr;
  std::string name;
  const int fd = create_temp(name);
  // The file made to find a free name is deleted again, so the caller gets a name alone, or an
  // empty text on failure.
  if (fd >= 0) {
    close(fd);
    unlink(name.c_str());
  }
  // The caller's buffer must hold BASE_PATH_MAX + 1 bytes, whatever its length is meant to be.
  std::snprintf(buffer, BASE_PATH_MAX + 1, "%s", name.c_str());
  return buffer;
}

FILE* Open_Temp_File(const char* mode) {
  if (!mode) return nullptr;
  for (auto& slot : s.temp) {
    // Up to five files can be open at once; with all slots taken the result is null and no file is
    // made.
    if (slot.stream) continue;
    std::string name;
    const int fd = create_temp(name);
    if (fd < 0) return nullptr;
    FILE* stream = fdopen(fd, mode);
    if (!stream) {
      close(fd);
      unlink(name.c_str());
      return nullptr;
    }
    slot.stream = stream;
    slot.path = name;
    return stream;
  }
  return nullptr;
}

// A stream that did not come from Open_Temp_File is left open and gives 0, as does null.
int Close_Temp_File(FILE* stream) {
  if (!stream) return 0;
  for (auto& slot : s.temp) {
    if (slot.stream != stream) continue;
    // Closing and deleting are both tried before either result counts, and the slot is freed even
    // when one fails.
    const bool closed = std::fclose(stream) == 0;
    const bool deleted = std::remove(slot.path.c_str()) == 0;
    slot.stream = nullptr;
    slot.path.clear();
    return closed && deleted ? 1 : -1;
  }
  return 0;
}

// Line readers and writers ------------------------------------------------------------

int Read_Double_Line(FILE* stream, double* doubles, int n) {
  // Zeroed before reading, so values missing from the line are 0. With n = 4, "1.5 2 x" gives 1.5,
  // 2, 0, 0 and the result 1.
  if (doubles)
    for (int i = 0; i < n; ++i) doubles[i] = 0.0;
  char line[200];
  if (Read_Line(stream, line, sizeof line) <= 0) return 0;
  if (!doubles) return 1;
  const char* p = line;
  for (int i = 0; i < n; ++i) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) break;
    doubles[i] = v;
    p = end;
  }
  return 1;
}

int Read_Quoted_Field(FILE* stream, char* buffer) {
  if (!stream || !buffer) return 1;
  buffer[0] = '\0';
  int consumed = -1;
  // %n is stored only once the closing \xAF has matched, so consumed below 0 means an unclosed
  // field or one beyond 100 characters. An empty field matches nothing and gives 1 as well. The
  // buffer must hold 101 bytes.
  if (std::fscanf(stream, " \xAE%100[^\xAF]\xAF%n", buffer, &consumed) != 1 || consumed < 0) return 1;
  return 0;
}

int Write_Quoted_Line(FILE* stream, const char* text) {
  if (!stream || !text) return 1;
  // Octal 256 and 257 are the bytes \xAE and \xAF that Read_Quoted_Field looks for.
  return std::fprintf(stream, "\256%s\257\n", text) < 0 ? 1 : 0;
}

// Host messages -----------------------------------------------------------------

void Show_Host_Message(const char* text) {
  Init_Message();
  Fill_Message(text ? text : "");
  Draw_Message();
}

int Read_Error_Message(void) {
  Show_Host_Message("Lesefehler !!!");
  return 101;
}

int Write_Error_Message(void) {
  Show_Host_Message("Schreibfehler !!!");
  return 102;
}

int Data_Error_Message(void) {
  Show_Host_Message("Datenfehler !!!");
  return 103;
}

void No_Operation(void) {}

// Error list --------------------------------------------------------------------------

FILE* Open_Error_List(const char* name) {
  // Opened for reading too, because Show_Error_List reads the same stream back.
  FILE* stream = Open_Base_File(name, "w+");
  if (stream) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", stream);
  return stream;
}

int Add_Error_Line(FILE* stream, int code, const char* text) {
  if (stream) std::fprintf(stream, " %s\n", text ? text : "");
  return code;
}

int Init_Error_Table_Colours(void) {
  static int answer = 0;
  if (s.colours_set) return answer;
  // Read before any entry is set, so that entries other than 0, 1 and 4 go back as the hook gave
  // them; without the hook they stay 0.
  if (s.hooks.get_table_colours) answer = s.hooks.get_table_colours(s.colours, kTableColours);
  const int grey = nearest_colour(240, 240, 240);
  s.colours[0] = grey;
  s.colours[1] = grey;
  s.colours[4] = s.hooks.button_colour ? s.hooks.button_colour() : -1;
  if (s.hooks.set_table_colours)
    answer = s.hooks.set_table_colours(s.colours, kTableColours);
  else
    platform::record("setOLITableColours " + std::to_string(s.colours[0]) + " " + std::to_string(s.colours[4]));
  s.colours_set = true;
  return answer;
}

void Show_Error_List(FILE* stream) {
  if (!stream) return;
  std::fputs("#END_OF_TEXT\n", stream);
  std::fflush(stream);
  std::rewind(stream);
  // Computed for the first list and kept, even if the screen size changes later. 1024 by 768 gives
  // width 1012, height 756, x 508 and y 380.
  if (!s.layout_set) {
    int w, h;
    screen_size(&w, &h);
    s.layout = ERROR_TABLE_LAYOUT{};
    s.layout.flags = 512;
    s.layout.a = 5;
    s.layout.b = 5;
    s.layout.width = w - 12;
    s.layout.height = h - 12;
    s.layout.x = (w - 7) / 2;
    s.layout.y = (h - 7) / 2;
    s.layout_set = true;
  }
  if (!s.colours_set) Init_Error_Table_Colours();
  if (s.hooks.show_table) {
    s.hooks.show_table(stream, "Fehlermeldungen", &s.layout);
    return;
  }
  std::string text = "OLITablePropSheet Fehlermeldungen";
  char line[512];
  while (std::fgets(line, sizeof line, stream)) text += std::string(" | ") + line;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  platform::record(text);
}

int Copy_Error_List(FILE* target, FILE* source) {
  if (!target || !source) return 1;
  copy_lines(target, source);
  std::fputs("#END_OF_TEXT\n", target);
  return 0;
}

int Write_Failed_Check(FILE* target, FILE* source) {
  if (!target) return 1;
  // The literal is split after \xCE because a hex escape takes in every hex digit that follows:
  // joined, the b, D and e would become part of the number.
  std::fputs(
      " \xCE"
      "bDer Nachweis kann nicht geführt werden ==>\xCE"
      "r\n"_dos,
      target);
  std::fputs("#END_OF_TEXT\n", target);
  if (source) {
    copy_lines(target, source);
    std::fputs("#END_OF_TEXT\n", target);
  }
  return 0;
}

// Page header and picture panel ----------------------------------------------------------

FILE* Open_Page_Header(const char* number, const char* title, int continuation) {
  // Mode "w" discards the earlier page, also for a continuation; that flag only leaves out
  // #NEWPAGE. The caller closes the stream.
  FILE* stream = Open_Base_File(s.page_file.c_str(), "w");
  if (!stream) return nullptr;
  if (!continuation) std::fputs("#NEWPAGE\n", stream);
  if (s.hooks.set_flags)
    s.hooks.set_flags(stream, 896);
  else
    platform::record("OLI_setFlags 896");
  if (s.hooks.set_layout)
    s.hooks.set_layout(stream, 4115);
  else
    platform::record("OLI_setLayout 4115");
  std::fputs("#CONTENTS\n", stream);
  std::fprintf(stream, " POS. %s: %s\n", number ? number : "", title ? title : "");
  return stream;
}

void Draw_Position_Picture(const char* name, int x, int y) {
  if (!name) name = "";
  int w, h;
  screen_size(&w, &h);
  const int panel = nearest_colour(235, 245, 225);
  if (s.hooks.fill_rect)
    s.hooks.fill_rect(7, 42, w - 8, h - 8, panel);
  else
    platform::record("fill " + std::to_string(w - 8) + " " + std::to_string(h - 8) + " " + rgb_text(235, 245, 225));
  const std::string bitmap = std::string(name) + ".BMP";
  std::string folder = s.picture_folder;
  // An empty folder stays empty, so the bitmap is then sought in the working folder and not at the
  // root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string bitmap_path = platform::resolve_case(folder + bitmap);
  if (access(bitmap_path.c_str(), F_OK) == 0) {
    if (s.hooks.draw_bitmap)
      s.hooks.draw_bitmap(bitmap_path.c_str(), 5, 40, w - 6, h - 6);
    else
      platform::record("bitmap " + bitmap_path);
  } else {
    // Without a bitmap the drawing is used, by bare name without the picture folder; x and y count
    // only here.
    const std::string drawing = std::string(name) + ".RPC";
    if (s.hooks.draw_drawing)
      s.hooks.draw_drawing(drawing.c_str(), x, y);
    else
      platform::record("drawing " + drawing + " " + std::to_string(x) + " " + std::to_string(y));
  }
  const int grey = nearest_colour(170, 170, 170);
  if (s.hooks.draw_text)
    s.hooks.draw_text(w - 71, h - 10, name, grey);
  else
    platform::record(std::string("text ") + name);
}

// The hooks are copied, so the caller's structure may go afterwards; null brings the defaults
// back.
void Set_Base_File_Hooks(const BASE_FILE_HOOKS* hooks) { s.hooks = hooks ? *hooks : BASE_FILE_HOOKS{}; }

void Set_Page_File_Name(const char* name) { s.page_file = name ? name : ""; }

void Set_Picture_Folder(const char* folder) { s.picture_folder = folder ? folder : ""; }

// Position information ----------------------------------------------------------

int Read_Position_Info(const char* component_id) {
  // The position file is named by the identifier's first four characters
  // (the file suffix of this system is empty).
  const std::string name = std::string(component_id ? component_id : "").substr(0, 4);
  if (name.empty()) {
    s.number[0] = s.title[0] = '\0';
    return 1;
  }
  return read_position_file(platform::open_for_reading(name, "r"));
}

int Read_Position_Info_File(const char* path) {
  // A null path goes on as a null stream, which clears both texts and gives 1.
  return read_position_file(path ? platform::open_for_reading(path, "r") : nullptr);
}

const char* Position_Number(void) { return s.number; }
const char* Position_Title(void) { return s.title; }

}  // extern "C"
