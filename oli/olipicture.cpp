/*
 * Turns pictures and graphics block heads into command lines of the print list and exchanges the
 * picture-information record as text. The exported functions assemble their lines with the small
 * helpers of the unnamed namespace: names pass through line_safe, numbers through format, and put
 * reports whether a piece was written. Reading mirrors writing, so the order of the fields in
 * OliPictureInfoWrite and OliPictureInfoRead must change together. OliPictureInfoQuery joins both
 * worlds: it reserves a temporary file, lets the tool fill it and parses the answer with
 * OliPictureInfoRead. The functions keep no state between calls; the picture prefix and the host's
 * function table are looked up at each use.
 */
#include "olipicture.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "basefiles.h"
#include "oliescape.h"
#include "olve.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "veskgrft.h"
#include "zoliwrt.h"

extern "C" {
const OLI_GRAPHIC_HEADER OliGraphicHeaderDefault = {
    0, nullptr, nullptr, 1, {0.0, 10.0, 0.0, 5.0}, 50.0, {0.0, 0.0, 0.0, 0.0}, nullptr,
};
const OLI_PICTURE_OPTIONS OliPictureOptionsDefault = {0, 300, {1.0, 1.0}, {10.0, 10.0}};
const OLI_GRAPHIC_Picture_Info OliPictureInfoDefault = {"???", 0, 0, 300, 0.0, 0.0};
}

namespace {

constexpr char kInfoTag[] = "OLI_GRAPHIC_Picture_Info";
constexpr int kHexBytesPerLine = 64;

// One piece of text through the fprintf entry of the host's stream-function
// table (the runtime's fputs before the host holds a table).
bool put(FILE* stream, const std::string& text) {
  // The text travels as an argument of "%s", so a percent sign in a file name is written as it
  // stands.
  const YRD_STDIO_FCT_TABLE* table = YRD_STDIO_FCT;
  if (table && table->fprintf) return table->fprintf(stream, "%s", text.c_str()) >= 0;
  return std::fputs(text.c_str(), stream) >= 0;
}

__attribute__((format(printf, 1, 2))) std::string format(const char* f, ...) {
  va_list args;
  va_start(args, f);
  // The measuring pass consumes its argument list, so it works on a copy and the original stays
  // fresh for the second pass.
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, f, copy);
  va_end(copy);
  std::string out;
  if (n > 0) {
    // One byte more than the text, because vsnprintf also writes the terminator; the second resize
    // takes it off again. A failed measurement leaves the string empty.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), f, args);
    out.resize(static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

// A name or path as it may stand in a command line.
std::string line_safe(const char* text) {
  std::string s = text ? text : "";
  OliBlankBreakingBytes(s.data());
  return s;
}

// Leaves the block open: the caller adds its elements and must close it with "-1". The sizes are
// rounded to one decimal here, so 12.34 by 5 gives "0 12.3 0 5.0".
void picture_block_head(FILE* stream, double width, double height) {
  Print_To_File(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Print_To_File(stream, "-1\n");
  Print_To_File(stream, "0 %.1lf 0 %.1lf\n", width, height);
}

std::string window_line(const double w[4]) { return format("%.6g %.6g %.6g %.6g\n", w[0], w[1], w[2], w[3]); }

// The extension of a path with its point: from the last point of the file
// name on; empty when the name has none.
std::string extension(const std::string& path) {
  // A point before the last slash belongs to a folder: "dir.d/pic" has no extension,
  // "dir.d/pic.png" gives ".png". Both slash directions count.
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  return path.substr(dot);
}

// Writes each byte as two digits, high half first, so 0x4F becomes "4f". The opening brace shares
// the line of the first digits; an empty file gives "{}".
bool embed_bytes(FILE* stream, const char* path) {
  FILE* in = platform::open_for_reading(path, "rb");
  if (!in) return false;
  static const char kHex[] = "0123456789abcdef";
  bool ok = put(stream, "{");
  std::string line;
  int c;
  while (ok && (c = std::fgetc(in)) != EOF) {
    line += kHex[(c >> 4) & 0xF];
    line += kHex[c & 0xF];
    // A full line holds 64 bytes, that is 128 digits. When the file ends exactly there, the
    // closing brace stands alone on the next line.
    if (line.size() == 2 * kHexBytesPerLine) {
      ok = put(stream, line + "\n");
      line.clear();
    }
  }
  if (ok) ok = put(stream, line + "}\n");
  // fgetc returns EOF both at the end and on a read error; only ferror tells a cut-off picture
  // from a complete one.
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  return ok;
}

// The next blank-separated word, at most 63 characters.
bool read_word(FILE* stream, std::string& word) {
  char buf[64];
  if (std::fscanf(stream, "%63s", buf) != 1) return false;
  word = buf;
  return true;
}

bool read_int(FILE* stream, int* out) {
  std::string w;
  if (!read_word(stream, w)) return false;
  char* end = nullptr;
  // strtol reports overflow through errno but does not clear it, so an old value would reject a
  // good number. The whole word must be a number: "300dpi" fails, and out stays unchanged.
  errno = 0;
  const long v = std::strtol(w.c_str(), &end, 10);
  if (end == w.c_str() || *end || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

bool read_double(FILE* stream, double* out) {
  std::string w;
  if (!read_word(stream, w)) return false;
  char* end = nullptr;
  const double v = std::strtod(w.c_str(), &end);
  // An overflowing number comes back as infinity and is refused here together with "inf" and
  // "nan".
  if (end == w.c_str() || *end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// The name between 0xAE and 0xAF after blanks; at most 19 characters are
// kept, at least one is needed.
bool read_name(FILE* stream, char* name) {
  int c;
  do c = std::fgetc(stream);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != OliByteTextOpen) return false;
  char buf[20];
  // n counts the kept bytes, total all of them. A name of 25 bytes keeps 19, yet the rest is
  // consumed so that the next read starts behind the closing byte. The caller's name is changed
  // only on success.
  int n = 0, total = 0;
  while ((c = std::fgetc(stream)) != EOF && c != OliByteTextClose) {
    if (n < 19) buf[n++] = static_cast<char>(c);
    ++total;
  }
  if (c == EOF || total == 0) return false;
  buf[n] = '\0';
  std::memcpy(name, buf, static_cast<size_t>(n) + 1);
  return true;
}

}  // namespace

extern "C" {

void OliPictureBlock(FILE* stream, double width, double height, const char* name) {
  if (!stream) return;
  const std::string prefix = line_safe(OliGetPicturePrefix());
  picture_block_head(stream, width, height);
  Print_To_File(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, prefix.c_str(), line_safe(name).c_str());
  Print_To_File(stream, "-1\n");
  OLI_setYPositionCM(stream, 1, -0.3f);
}

void OliPictureBlockFramed(FILE* stream, double width, double height, const char* name) {
  if (!stream) return;
  picture_block_head(stream, width, height);
  Print_To_File(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height, line_safe(name).c_str());
  // The four lines run around the area from the origin: left side up, top, right side down, bottom
  // back to the origin.
  Print_To_File(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
  Print_To_File(stream, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
  Print_To_File(stream, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
  Print_To_File(stream, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
  Print_To_File(stream, "-1\n");
  OLI_setYPositionCM(stream, 1, -0.3f);
}

int OliGraphicHeaderWrite(FILE* stream, const OLI_GRAPHIC_HEADER* header) {
  if (!stream) return -1;
  if (!put(stream, "\n\n#SHOWGRAFIC\n")) return -1;
  if (!header) {
    const OLI_GRAPHIC_HEADER& d = OliGraphicHeaderDefault;
    const bool ok = put(stream, "0 0 0\n") && put(stream, "0 0 0\n") && put(stream, format("%d\n", d.mode)) &&
                    put(stream, window_line(d.window));
    return ok ? 0 : -1;
  }
  const OLI_GRAPHIC_HEADER& h = *header;
  if (h.first_writer) {
    if (!h.first_writer(stream, h.user_data)) return -1;
  } else if (!put(stream, "0 0 0\n")) {
    return -1;
  }
  if (h.second_writer) {
    if (!h.second_writer(stream, h.user_data)) return -1;
  } else if (!put(stream, "0 0 0\n")) {
    return -1;
  }
  // The flag word shares the line of the mode. Flags 0x10000 with mode 1 give "-999 65536 1",
  // followed by the second window and then the normal window; this order is fixed.
  if (h.flags && !put(stream, format("-999 %d ", static_cast<int>(h.flags)))) return -1;
  if (!put(stream, format("%d\n", h.mode))) return -1;
  if ((h.flags & 0x10000) && !put(stream, window_line(h.second_window))) return -1;
  if (!put(stream, window_line(h.window))) return -1;
  if (h.mode == 3 && !put(stream, format("%.6g\n", h.scale))) return -1;
  return 0;
}

int OliWriteZeroMark(FILE* stream) {
  if (!stream) return -1;
  return put(stream, "0\n\n") ? 0 : -1;
}

int OliPictureLine(FILE* stream, double x, double y, const char* path, const OLI_PICTURE_OPTIONS* options) {
  if (!stream || !path) return -1;
  const OLI_PICTURE_OPTIONS& o = options ? *options : OliPictureOptionsDefault;
  const bool embed = (o.flags & OLI_PICTURE_EMBED) != 0;
  // The temporary string from extension lives until the end of this statement, long enough for
  // line_safe to copy it.
  const std::string name = line_safe(embed ? extension(path).c_str() : path);
  std::string line = format("75 %u %.6g %.6g", o.flags, x, y);
  // The optional fields follow in fixed order, and the decimal flag word announces them. Flags
  // 0x31 at (2, 3) with the default values give "75 49 2 3 300 1 1" before the name. One bit of a
  // group is enough to write its field.
  if (o.flags & OLI_PICTURE_VALUE) line += format(" %d", o.value);
  if (o.flags & OLI_PICTURE_FIRST_PAIR) line += format(" %.6g %.6g", o.first_pair[0], o.first_pair[1]);
  if (o.flags & OLI_PICTURE_SECOND_PAIR) line += format(" %.6g %.6g", o.second_pair[0], o.second_pair[1]);
  line += " \xAE" + name + "\xAF\n";
  if (!put(stream, line)) return -1;
  if (!embed) return 0;
  return embed_bytes(stream, path) ? 0 : -1;
}

int OliPictureInfoWrite(FILE* stream, const OLI_GRAPHIC_Picture_Info* info) {
  if (!stream) return 0;
  const OLI_GRAPHIC_Picture_Info& r = info ? *info : OliPictureInfoDefault;
  char name[sizeof r.name];
  // The whole array is copied and its last byte forced to zero, so a name without terminator
  // cannot run past the field and the caller's record stays unchanged.
  std::memcpy(name, r.name, sizeof name);
  name[sizeof name - 1] = '\0';
  OliBlankBreakingBytes(name);
  if (std::fprintf(stream, "%s\n", kInfoTag) < 0) return 0;
  if (std::fprintf(stream, "\xAE%s\xAF\n", name) < 0) return 0;
  if (std::fprintf(stream, "%d %d\n", r.width_px, r.height_px) < 0) return 0;
  if (std::fprintf(stream, "%d\n", r.dpi) < 0) return 0;
  if (std::fprintf(stream, "%.4f %.4f\n", r.width_cm, r.height_cm) < 0) return 0;
  return 1;
}

int OliPictureInfoRead(FILE* stream, OLI_GRAPHIC_Picture_Info* info) {
  if (!info) return 0;
  *info = OliPictureInfoDefault;
  if (!stream) return 0;
  char tag[100];
  if (std::fscanf(stream, "%99s", tag) != 1 || std::strcmp(tag, kInfoTag) != 0) return 0;
  if (!read_name(stream, info->name)) return 0;
  if (!read_int(stream, &info->width_px) || !read_int(stream, &info->height_px)) return 0;
  if (!read_int(stream, &info->dpi)) return 0;
  if (!read_double(stream, &info->width_cm) || !read_double(stream, &info->height_cm)) return 0;
  return 1;
}

int OliPictureInfoQuery(const char* path, OLI_GRAPHIC_Picture_Info* info) {
  if (!info) return 0;
  *info = OliPictureInfoDefault;
  if (!path) return 0;
  // The tool reads the picture by name: a FIFO or a device would hold it,
  // and the program waiting for it, forever.
  if (platform::exists_but_not_regular(path)) return 0;
  char answer[BASE_PATH_MAX + 1] = {};
  if (!Make_Temp_Name(answer) || !answer[0]) return 0;
  const char* exec = YRDGetEnv("EXEC");
  if (!exec) {
    YRDRemoveFile(answer);
    return 0;
  }
  const std::string tool = std::string(exec) + "/Vantrel.exe";
  const char* argv[] = {tool.c_str(), path, answer, nullptr};
  // The exit status is not used; success is judged by whether the answer holds a complete record.
  // The answer is opened right afterwards, so the call must not return before the tool is done.
  YRDSpawnv(0, tool.c_str(), argv);
  int result = 0;
  if (FILE* in = platform::open_for_reading(answer, "r")) {
    result = OliPictureInfoRead(in, info);
    std::fclose(in);
  }
  YRDRemoveFile(answer);
  return result;
}

}  // extern "C"
