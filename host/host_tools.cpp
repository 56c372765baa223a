/*
 * Holds the reason of the last refused tool run, keeps the screen alive while an external tool is
 * open, and reads delimited strings and handles paths. run_waiting_box blocks its caller: it saves
 * the screen, draws the box, polls for the tool's window through pause_ms and puts the screen
 * back. The refusal text is one string shared by the whole process.
 */
#include "host_tools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "host_colour.h"
#include "host_events.h"
#include "host_tools_p.h"
#include "pixel_surface.h"
#include "platform.h"
#include "window_titles.h"

namespace {

// A local static is built on first use, so it is ready even for calls during static
// initialisation. The pointer from Host_Tool_Refusal holds until the text is next set or cleared.
std::string& refusal() {
  static std::string text;
  return text;
}

// Kept as int because fgetc returns 0 to 255; a signed char with these values would be negative
// and never match.
constexpr int kOpen = 0xAE;
constexpr int kClose = 0xAF;

}  // namespace

extern "C" {

const char* Host_Tool_Refusal(void) { return refusal().c_str(); }

}  // extern "C"

namespace host_tools {

void set_refusal(const std::string& reason) { refusal() = reason; }

void clear_refusal() { refusal().clear(); }

void pause_ms(int milliseconds) {
  if (platform::recording()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  // The windows that show the drawing are painted; the user's input waits
  // until the tool has ended.
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  YRDSleep(milliseconds);
}

void run_waiting_box(const char* text, int text_offset, const char* window_title) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int blue = Nearest_RGB_Color(0, 128, 255);
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  const int n = static_cast<int>(std::strlen(text));
  // The box is 261 pixels wide; a text that the raster font makes wider
  // than the box gets a box wide enough and stands in its middle.
  Pop_RFont(4096);
  int text_width = 0, height = 0, extents[4] = {}, ascent = 0;
  pxQTxX(text, n, &text_width, &height, extents, &ascent);
  Push_RFont();
  // A text 300 pixels wide gives half = 162 and a box of 325 pixels; up to 235 pixels the minimum
  // of 130 holds.
  const int half = std::max(130, (text_width + 1) / 2 + 12);
  int text_x = cx + text_offset;
  // The + 1 allows for the second, shifted printing of the text.
  if (text_x < cx - half + 4 || text_x + text_width + 1 > cx + half - 4) text_x = cx - (text_width + 1) / 2;
  const int x1 = cx - half, y1 = cy - 30, x2 = cx + half, y2 = cy + 30;
  Save_Screen_Rectangle(x1, y1, x2, y2);
  pxSBop(0);
  pxFgc(white);
  pxRect(x1, y1, x2, y2);
  pxFgc(black);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  Pop_RFont(4096);
  pxText(text_x, cy - 10, text, n);
  pxText(text_x + 1, cy - 10, text, n);  // a second time, one pixel on: bold
  Push_RFont();
  auto square_x = [cx](int k) { return cx - 110 + 23 * k; };
  auto outline = [cy](int x, int colour) {
    pxFgc(colour);
    pxLine(x, cy, x + 15, cy);
    pxLine(x + 15, cy, x + 15, cy + 15);
    pxLine(x + 15, cy + 15, x, cy + 15);
    pxLine(x, cy + 15, x, cy);
  };
  for (int k = 0; k < 10; ++k) outline(square_x(k), blue);
  setMouseCursor(6);
  pxFlsh();

  // If the window never appears, the loop below is skipped and the box goes after about three
  // seconds. Once it is there, no time limit applies.
  for (int i = 0; i < 30 && !FindYRDWindow(window_title, static_cast<int>(std::strlen(window_title))); ++i)
    pause_ms(100);
  // Starting at the last square makes the first step light square 0.
  int current = 9;
  while (FindYRDWindow(window_title, static_cast<int>(std::strlen(window_title)))) {
    pxFgc(white);
    pxRect(square_x(current), cy, square_x(current) + 15, cy + 15);
    outline(square_x(current), blue);
    current = (current + 1) % 10;
    pxFgc(blue);
    pxRect(square_x(current), cy, square_x(current) + 15, cy + 15);
    outline(square_x(current), black);
    pxFlsh();
    pause_ms(120);
  }
  setMouseCursor(0);
  Restore_Screen_Rectangle(x1, y1, x2, y2);
  pxFlsh();
}

// The results are reset before the first check, so they are defined on failure too. With keep = 3
// and five bytes inside, text gets three and length is 5, which shows the cut. An unclosed string
// still returns true, so a caller that cares must look at closed.
bool read_enclosed(FILE* stream, std::string& text, size_t keep, size_t* length, bool* closed) {
  text.clear();
  if (length) *length = 0;
  if (closed) *closed = false;
  if (!stream) return false;
  int c;
  do {
    c = std::fgetc(stream);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != kOpen) return false;
  size_t n = 0;
  while ((c = std::fgetc(stream)) != EOF && c != kClose) {
    if (n < keep) text.push_back(static_cast<char>(c));
    ++n;
  }
  if (length) *length = n;
  if (closed) *closed = c == kClose;
  return true;
}

QString native_qstring(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string native_bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string join_path(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

bool executable(const std::string& path) {
  struct stat info {};
  // Directories usually carry the execute permission as well, hence the test for a regular file;
  // stat follows symbolic links.
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

}  // namespace host_tools
