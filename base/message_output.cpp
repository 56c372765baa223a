/*
 * Formats messages and sends them to the host, the console, a drawn screen text, a stored list or
 * nowhere. The printf-like entries meet in vformat_and_send, which builds one text of limited
 * length and passes it to send, where the mode picks the output. A list is opened, filled in list
 * mode, then shown, asked about or written out, and closed. The progress window and the busy
 * message keep their own state but share the drawing helpers, which call a registered hook or else
 * record the drawing. All state is file-wide, so each call builds on earlier ones.
 */
#include "message_output.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "colour.h"
#include "console.h"
#include "olve.h"
#include "platform.h"
#include "reduvorore.h"

namespace {

constexpr int kMessageLength = 500;
// Bytes per stored line: up to 498 characters of text, the line feed and the terminating zero.
constexpr int kSlot = 500;
constexpr int kLists = 10;
constexpr int kFontNormal = 4096;
constexpr int kFontBold = 0x10000;
constexpr int kFontOther = 0x1000;

// One message list. The text block grows by ten slots at a time, and count never exceeds capacity.
struct MessageList {
  int closed = 1;
  char title[200] = {};
  int symbol = -1;
  int count = 0;
  int capacity = 0;
  char* text = nullptr;  // capacity slots of kSlot bytes

  const char* line(int i) const { return text + static_cast<long>(i) * kSlot; }
};

// Shared state of the message outputs. current is changed by Open_Message_List and
// Select_Message_List alone, both of which keep it within 0..9, so other functions index lists
// with it directly.
struct State {
  int enabled = 1;
  int mode = MESSAGE_MODE_HOST;
  int console = 0;
  int text_x = 15, text_y = 20;
  MessageList lists[kLists];
  int current = 0;
  int notes_background = -1;
  SCREEN_DRAW_HOOKS hooks{};
  bool hooks_set = false;
  MESSAGE_NOTE_WRITER note_writer = nullptr;
} g;

// Leading markers "^b", "^p", "^2" of a message.
const char* skip_markers(const char* text) {
  while (text[0] == '^' && (text[1] == 'b' || text[1] == 'p' || text[1] == '2')) text += 2;
  return text;
}

std::string without_line_feed(const char* text) {
  std::string s = text;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// Returns the width drawn, by which the caller moves x for the next piece. Without a hook it
// assumes 8 units per character, so "abc" advances by 24.
int draw_label(int x, int y, const char* text, int font, int colour, int style) {
  if (g.hooks_set && g.hooks.label) return g.hooks.label(x, y, text, font, colour, style);
  platform::record("label " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(font) + " " +
                   std::to_string(colour) + " " + std::to_string(style) + " " + text);
  return 8 * static_cast<int>(std::strlen(text));
}

void draw_rect(int x1, int y1, int x2, int y2, int rgb, int filled) {
  if (g.hooks_set && g.hooks.rect) {
    g.hooks.rect(x1, y1, x2, y2, rgb, filled);
    return;
  }
  char buf[96];
  std::snprintf(buf, sizeof buf, "rect %d %d %d %d %06X %d", x1, y1, x2, y2, rgb & 0xFFFFFF, filled);
  platform::record(buf);
}

// Draws a screen text: pieces between escape bytes 0xCE; "C<n> " draws the
// following piece in colour n, "B" the following piece shadowed.
void Draw_Screen_Message_Text(int x, int y, const char* text, int font, int colour) {
  // With ~ for the escape byte, "ab~C4 cd~Cef" draws "ab" in the given colour, "cd" in colour 4
  // and "ef" in the given colour again. Escapes thus work in pairs: one opens a styled piece, the
  // next closes it.
  const char* p = text;
  const char* esc = std::strchr(p, '\xCE');
  std::string piece(p, esc ? static_cast<size_t>(esc - p) : std::strlen(p));
  if (!piece.empty()) x += draw_label(x, y, piece.c_str(), font, colour, 0);
  while (esc) {
    if (esc[1] == '\0' || esc[2] == '\0') return;  // at most one character follows
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(esc[1])));
    p = esc + 2;
    esc = std::strchr(p, '\xCE');
    std::string part(p, esc ? static_cast<size_t>(esc - p) : std::strlen(p));
    int piece_colour = colour, style = 0;
    if (letter == 'C') {
      // The colour number runs up to the first blank and is cut off with it. A piece without a
      // blank has no text left to draw.
      piece_colour = std::atoi(part.c_str());
      const size_t blank = part.find(' ');
      part = blank == std::string::npos ? std::string() : part.substr(blank + 1);
    } else if (letter == 'B') {
      style = 1;
    }
    if (!part.empty()) x += draw_label(x, y, part.c_str(), font, piece_colour, style);
    if (!esc) return;
    // The piece ends at the next escape, whose letter is skipped.
    if (esc[1] == '\0' || esc[2] == '\0') return;
    p = esc + 2;
    esc = std::strchr(p, '\xCE');
    std::string rest(p, esc ? static_cast<size_t>(esc - p) : std::strlen(p));
    if (!rest.empty()) x += draw_label(x, y, rest.c_str(), font, colour, 0);
  }
}

void output_screen(const char* message) {
  std::string text = without_line_feed(message);
  const char* p = text.c_str();
  int font = kFontNormal;
  int step = 16;
  while (p[0] == '^' && (p[1] == 'b' || p[1] == 'p' || p[1] == '2')) {
    if (p[1] == 'b') font |= kFontBold;
    // The marker toggles this bit, which kFontNormal already has set: one "^p" clears it, a second
    // sets it again.
    if (p[1] == 'p') font ^= kFontOther;
    if (p[1] == '2') step = 8;
    p += 2;
  }
  Draw_Screen_Message_Text(g.text_x, g.text_y, p, font, 0);
  // Each message moves the next one down by 16, or by 8 after "^2". The position goes back to the
  // top when screen mode is set again.
  g.text_y += step;
}

// Adds a message to the current list, markers included, since the display functions strip them
// later. With a closed list the message is dropped.
void output_to_list(const char* message) {
  if (g.current < 0 || g.current >= kLists) return;
  MessageList& l = g.lists[g.current];
  if (l.closed) return;
  const size_t n = std::strlen(message);
  // Stored lines end in an added line feed, so the comparison covers just the length of the new
  // message. A message of three or more characters is therefore skipped if a stored line begins
  // with it: "Row 1" is not added after "Row 12".
  if (n > 2)
    for (int i = 0; i < l.count; ++i)
      if (std::strncmp(l.line(i), message, n) == 0) return;
  // Growing may move the block, so a pointer from Message_List_Line must not be kept across
  // further messages.
  if (l.count >= l.capacity) {
    l.capacity += 10;
    l.text = static_cast<char*>(Mem_Realloc(l.text, l.capacity * kSlot, 0));
  }
  char* slot = l.text + static_cast<long>(l.count) * kSlot;
  std::snprintf(slot, kSlot, "%.498s\n", message);
  ++l.count;
}

// With the console flag set, host and screen output goes to the console instead, and g.mode is
// changed to match. List and silent mode are not redirected.
void send(const char* message, int mode) {
  if (g.console && (mode == MESSAGE_MODE_HOST || mode == MESSAGE_MODE_SCREEN)) {
    g.mode = MESSAGE_MODE_CONSOLE;
    mode = MESSAGE_MODE_CONSOLE;
  }
  switch (mode) {
    case MESSAGE_MODE_CONSOLE:
      // Code-page text in the terminal's encoding.
      platform::console_write(stdout, (std::string(skip_markers(message)) + "\n").c_str());
      break;
    case MESSAGE_MODE_LIST:
      output_to_list(message);
      break;
    case MESSAGE_MODE_SILENT:
      break;
    case MESSAGE_MODE_SCREEN:
      output_screen(message);
      break;
    default:
      PrintMessage(skip_markers(message));
      break;
  }
}

// Nothing is sent while messages are off or when the format is null or empty. The body and the
// composed text are each cut to 500 characters. "^bFEHLER: " takes 10 of them, so a body of more
// than 489 characters loses the closing "!".
int vformat_and_send(int mode, const char* prefix, const char* suffix, const char* format, va_list args) {
  if (!g.enabled || !format || !*format) return 0;
  char* block = static_cast<char*>(Mem_Alloc_Zero(kMessageLength + 1));
  char body[kMessageLength + 1];
  std::vsnprintf(body, sizeof body, format, args);
  std::snprintf(block, kMessageLength + 1, "%s%s%s", prefix, body, suffix);
  send(block, mode);
  Mem_Free(&block);
  return 0;
}

// A negative mode means the current one. Any other mode holds for this message, with g.mode set
// meanwhile and then put back.
int send_in_mode(int mode, const char* prefix, const char* suffix, const char* format, va_list args) {
  if (mode < 0) return vformat_and_send(g.mode, prefix, suffix, format, args);
  const int saved = g.mode;
  g.mode = mode;
  vformat_and_send(mode, prefix, suffix, format, args);
  // If send has switched to the console, g.mode no longer equals mode and the switch is kept
  // instead of being undone.
  if (g.mode == mode) g.mode = saved;
  return 0;
}

}  // namespace

extern "C" {

int Output_Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vformat_and_send(g.mode, "", "", format, args);
  va_end(args);
  return 0;
}

// Choosing screen mode also moves the text position back to the top left, even if that mode was
// already set.
void Set_Message_Mode(int mode) {
  g.mode = mode;
  if (mode == MESSAGE_MODE_SCREEN) {
    g.text_x = 15;
    g.text_y = 20;
  }
}

int Get_Message_Mode(void) { return g.mode; }

int Output_Message_In_Mode(int mode, const char* format, ...) {
  va_list args;
  va_start(args, format);
  send_in_mode(mode < 0 ? g.mode : mode, "", "", format, args);
  va_end(args);
  return 0;
}

int Output_To_List(const char* format, ...) {
  va_list args;
  va_start(args, format);
  send_in_mode(MESSAGE_MODE_LIST, "", "", format, args);
  va_end(args);
  return 0;
}

// The generated functions take the mode as first argument, a negative one meaning the current
// mode. Prefix and suffix are added after formatting, so they are not read as format text.
#define ZQ_WRAPPER(name, prefix, suffix)              \
  int name(int mode, const char* format, ...) {       \
    va_list args;                                     \
    va_start(args, format);                           \
    send_in_mode(mode, prefix, suffix, format, args); \
    va_end(args);                                     \
    return 0;                                         \
  }
ZQ_WRAPPER(Output_Error, "^bFEHLER: ", "!")
ZQ_WRAPPER(Output_Warning, "^bWARNUNG: ", "!")
ZQ_WRAPPER(Output_Hint, "^bHINWEIS: ", ".")
#undef ZQ_WRAPPER

#define ZQ_REPORT(name, prefix, suffix)             \
  int name(const char* format, ...) {               \
    va_list args;                                   \
    va_start(args, format);                         \
    send_in_mode(-1, prefix, suffix, format, args); \
    va_end(args);                                   \
    return 0;                                       \
  }
ZQ_REPORT(Report_Error, "^bFEHLER: ", "!")
ZQ_REPORT(Report_Warning, "^bWARNUNG: ", "!")
ZQ_REPORT(Report_Hint, "^bHINWEIS: ", ".")
#undef ZQ_REPORT

void Messages_Off(void) { g.enabled = 0; }
void Messages_On(void) { g.enabled = 1; }
// Takes effect with the next message sent. Clearing the flag does not bring back the earlier mode
// if a message has already switched it to the console.
void Set_Console_Messages(int flag) { g.console = flag; }

// Takes the first closed list, empties its header and makes it current. Returns its index, or -1
// when all ten are open, in which case the current list stays as it was.
int Open_Message_List(void) {
  for (int i = 0; i < kLists; ++i) {
    MessageList& l = g.lists[i];
    if (!l.closed) continue;
    l.closed = 0;
    l.symbol = -1;
    l.count = 0;
    l.title[0] = '\0';
    g.current = i;
    return i;
  }
  return -1;
}

// Returns 0 on success, 1 for a closed list and 2 for an index outside 0..9;
// Set_Message_List_Title uses the same codes.
int Select_Message_List(int index) {
  if (index < 0 || index >= kLists) return 2;
  if (g.lists[index].closed) return 1;
  g.current = index;
  return 0;
}

int Set_Message_List_Title(int index, const char* title) {
  if (index < 0 || index >= kLists) return 2;
  if (g.lists[index].closed) return 1;
  std::snprintf(g.lists[index].title, sizeof g.lists[index].title, "%s", title ? title : "");
  return 0;
}

// Opening a list resets its symbol to -1, so the symbol has to be set after Open_Message_List.
void Set_Message_List_Symbol(int index, int symbol) {
  if (index >= 0 && index < kLists) g.lists[index].symbol = symbol;
}

int Message_List_Count(int index) {
  if (index < 0 || index >= kLists || g.lists[index].closed) return 0;
  return g.lists[index].count;
}

int Current_Message_List_Count(void) { return Message_List_Count(g.current); }

// The pointer leads into the list's own block and the text still has its markers and line feed. It
// ends with Close_Message_List; null is returned for a closed list or a line out of range.
const char* Message_List_Line(int index, int line) {
  if (index < 0 || index >= kLists || g.lists[index].closed) return nullptr;
  if (line < 0 || line >= g.lists[index].count) return nullptr;
  return g.lists[index].line(line);
}

// The index stays current if it was so before. Messages in list mode are then dropped until
// another list is opened or selected.
void Close_Message_List(int index) {
  if (index < 0 || index >= kLists || g.lists[index].closed) return;
  MessageList& l = g.lists[index];
  l.title[0] = '\0';
  if (l.capacity) Mem_Free(&l.text);
  l.capacity = 0;
  l.count = 0;
  l.closed = 1;
}

}  // extern "C"

namespace {

std::vector<std::string> plain_lines(const MessageList& l) {
  std::vector<std::string> lines;
  for (int i = 0; i < l.count; ++i) lines.push_back(without_line_feed(skip_markers(l.line(i))));
  return lines;
}

// Notes window; returns the check box state (0 without a box).
int show_notes(const MessageList& l, const char* checkbox) {
  std::vector<std::string> lines = plain_lines(l);
  std::vector<const char*> ptrs;
  // The pointers borrow from lines, so they are taken after the vector is complete, and lines must
  // outlive the window call.
  for (const auto& s : lines) ptrs.push_back(s.c_str());
  char title[100];
  std::snprintf(title, sizeof title, "%.99s", l.title);
  return YRD_Notes_Window(title, ptrs.data(), static_cast<int>(ptrs.size()), checkbox);
}

}  // namespace

extern "C" {

// The display mode set here stays in force after the call. Modes other than screen and console
// bring up the host message window.
void Show_Message_List(int index, int display) {
  if (!g.enabled || index < 0 || index >= kLists || g.lists[index].closed) return;
  const MessageList& l = g.lists[index];
  Set_Message_Mode(display);
  if (display == MESSAGE_MODE_SCREEN) {
    show_notes(l, nullptr);
  } else if (display == MESSAGE_MODE_CONSOLE) {
    // The line is passed as an argument, not as the format, so a percent sign in it is printed as
    // it is.
    for (int i = 0; i < l.count; ++i) Output_Message("%s", without_line_feed(l.line(i)).c_str());
  } else {
    Init_Message();
    for (const auto& line : plain_lines(l)) Fill_Message(line.c_str());
    if (l.symbol > 0) Set_Message_Symbol(l.symbol, 1, 0, 0);
    Draw_Message();
  }
}

void Show_Current_Message_List(int display) { Show_Message_List(g.current, display); }

// Returns 0 when the user ticked the box and 1 otherwise. It also returns 1 when nothing could be
// shown, so the notice stays due for the next time.
int Show_Notes_Once(void) {
  if (!g.enabled || g.lists[g.current].closed) return 1;
  return show_notes(g.lists[g.current], "Diesen Hinweis nicht nochmal anzeigen") ? 0 : 1;
}

// Returns 1 when the box was ticked, the reverse of Show_Notes_Once. A null caption becomes an
// empty one, because null would ask for a window without a box.
int Show_Notes_With_Choice(const char* caption) {
  if (!g.enabled || g.lists[g.current].closed) return 0;
  return show_notes(g.lists[g.current], caption ? caption : "") ? 1 : 0;
}

// Answers 0 without asking when messages are off, the list is closed or the mode is console,
// whatever the default answer is.
static int ask_list(int default_yes) {
  if (!g.enabled || g.lists[g.current].closed || g.mode == MESSAGE_MODE_CONSOLE) return 0;
  Init_Message();
  for (const auto& line : plain_lines(g.lists[g.current])) Fill_Message(line.c_str());
  Set_Message_Symbol(0, 1, 0, 0);
  return Answer_is_Yes(default_yes);
}

int Ask_Message_List_Yes(void) { return ask_list(1); }
int Ask_Message_List_No(void) { return ask_list(0); }

void Set_Message_Note_Writer(MESSAGE_NOTE_WRITER writer) { g.note_writer = writer; }

void Write_Message_List_Note(FILE* print_list) {
  const MessageList& l = g.lists[g.current];
  if (l.closed) return;
  std::vector<std::string> lines;
  // The literal is split because b is a hexadecimal digit: written together, "\xCEb" would be read
  // as a single escape.
  for (int i = 0; i < l.count; ++i)
    lines.push_back(std::string("\xCE"
                                "b") +
                    without_line_feed(l.line(i)));
  std::vector<const char*> ptrs;
  for (const auto& s : lines) ptrs.push_back(s.c_str());
  if (g.note_writer) {
    g.note_writer(print_list, ptrs.data(), static_cast<int>(ptrs.size()));
  } else {
    for (const auto& s : lines) Print_To_File(print_list, "%s\n", s.c_str());
  }
}

void Set_Notes_Background(int colour) { g.notes_background = colour < 0 ? -1 : colour; }

// The table is copied, so the caller need not keep it. Null turns the hooks off, and an entry left
// null has its drawing recorded.
void Set_Screen_Draw_Hooks(const SCREEN_DRAW_HOOKS* hooks) {
  g.hooks_set = hooks != nullptr;
  if (hooks) g.hooks = *hooks;
}

}  // extern "C"

// Progress window ---------------------------------------------------------------

namespace {

// State of the one progress window. value counts per row, while titles, texts and maxima stay in
// the caller's rows.
struct Progress {
  int on = 1;
  int open = 0;
  PROGRESS_ROW* rows = nullptr;  // head record, then the rows
  int value[5] = {};
  int centre_x = -1, centre_y = -1;
  char count_text[64] = {};
} progress;

int row_count() { return progress.rows ? std::clamp(progress.rows[0].mode, 0, 5) : 0; }

// Row i is record i + 1, as record 0 is the head. Null comes back without an open window or for an
// index out of range, and the setters then change nothing.
PROGRESS_ROW* row(int i) { return (progress.rows && i >= 0 && i < row_count()) ? &progress.rows[i + 1] : nullptr; }

}  // namespace

extern "C" {

// The array must hold count + 1 records. In the head, maximum carries the window width and mode
// the number of rows, limited to 0..5.
void Init_Progress_Rows(PROGRESS_ROW* rows, const char* window_title, int width, int count) {
  if (!rows) return;
  count = std::clamp(count, 0, 5);
  std::memset(rows, 0, sizeof(PROGRESS_ROW) * static_cast<size_t>(count + 1));
  std::snprintf(rows[0].title, sizeof rows[0].title, "%s", window_title ? window_title : "");
  rows[0].maximum = width;
  rows[0].mode = count;
}

void Progress_Window_On(void) { progress.on = 1; }
void Progress_Window_Off(void) { progress.on = 0; }
int Progress_Window_Shown(void) { return progress.open && progress.on ? 1 : 0; }

// Keeps the pointer, not a copy: the array must stay alive until Close_Progress_Window. Returns 0
// when rows is null or the window is switched off.
int Open_Progress_Window(PROGRESS_ROW* rows) {
  if (!rows || !progress.on) return 0;
  progress.rows = rows;
  progress.open = 1;
  std::fill(std::begin(progress.value), std::end(progress.value), 0);
  platform::record(std::string("Open_Progress_Window ") + rows[0].title);
  Draw_Progress_Window();
  return 1;
}

void Set_Progress_Text(int r, const char* text) {
  if (PROGRESS_ROW* p = row(r)) std::snprintf(p->text, sizeof p->text, "%.99s", text ? text : "");
  Draw_Progress_Window();
}

// A new maximum restarts the row's count at 0, so a value has to be set after it.
void Set_Progress_Maximum(int r, int maximum) {
  if (PROGRESS_ROW* p = row(r)) {
    p->maximum = maximum;
    progress.value[r] = 0;
  }
  Draw_Progress_Window();
}

void Step_Progress(int r) {
  if (PROGRESS_ROW* p = row(r))
    if (p->maximum > 0) ++progress.value[r];
  Draw_Progress_Window();
}

void Step_Progress_Text(int r, const char* text) {
  if (PROGRESS_ROW* p = row(r)) {
    if (p->maximum > 0) ++progress.value[r];
    std::snprintf(p->text, sizeof p->text, "%.99s", text ? text : "");
  }
  Draw_Progress_Window();
}

void Set_Progress_Value(int r, int value) {
  if (row(r)) progress.value[r] = value;
  Draw_Progress_Window();
}

// A maximum of -1 makes the row inactive: it is drawn grey, without text or count, and steps no
// longer raise its value. A new positive maximum revives it.
void Hide_Progress_Row(int r) {
  if (PROGRESS_ROW* p = row(r)) {
    progress.value[r] = 0;
    p->maximum = -1;
  }
  Draw_Progress_Window();
}

// The result lies in a shared buffer that the next call overwrites, including the calls made while
// drawing. Value 3 of maximum 10 gives "3 von 10", or "3 von maximal 10" for a row of mode 1.
const char* Progress_Count_Text(int r) {
  progress.count_text[0] = '\0';
  if (PROGRESS_ROW* p = row(r))
    std::snprintf(progress.count_text, sizeof progress.count_text, p->mode == 1 ? "%d von maximal %d" : "%d von %d",
                  progress.value[r], p->maximum);
  return progress.count_text;
}

void Draw_Progress_Window(void) {
  if (!Progress_Window_Shown()) return;
  const int width = progress.rows[0].maximum > 0 ? progress.rows[0].maximum : 400;
  const int bar_rgb = 0x0058B0;  // RGB 0, 88, 176
  for (int i = 0; i < row_count(); ++i) {
    PROGRESS_ROW* p = row(i);
    const int y = 30 + 47 * i;
    const bool active = p->maximum > 0;
    draw_label(20, y, p->title, kFontNormal, active ? 0 : 8, 0);
    if (active) {
      draw_label((width - 60) / 2 + 20, y, p->text, kFontNormal | kFontBold, 0, 0);
      draw_label(width - 40, y, Progress_Count_Text(i), kFontNormal, 0, 0);
      draw_rect(20, y + 8, width - 40, y + 23, 0xFFFFE1, 1);
      draw_rect(20, y + 8, width - 40, y + 23, 0x000000, 0);
      // The share is limited to 1, since steps may run past the maximum. With width 400, value 5
      // of 10 gives 168, a bar from 22 to 190; a full one ends at 358, inside the frame at 360.
      const int done =
          static_cast<int>(std::min(1.0, static_cast<double>(progress.value[i]) / p->maximum) * (width - 64));
      // Paints the bar from the outside in: each pass starts one line lower, ends one line higher
      // and is 10 percent lighter, so the passes form a gradient towards the middle.
      for (int j = 0; j <= 6 && done > 0; ++j)
        draw_rect(22, y + 9 + j, 22 + done, y + 20 - j, Shade_RGB(bar_rgb, 10.0 * j), 1);
    } else {
      draw_rect(20, y + 8, width - 40, y + 23, 0xE1E1E1, 1);
      draw_rect(20, y + 8, width - 40, y + 23, 0x505050, 0);
    }
  }
}

void Close_Progress_Window(void) {
  if (!progress.open) return;
  platform::record("Close_Progress_Window");
  progress.open = 0;
  progress.rows = nullptr;
}

}  // extern "C"

// Busy message ------------------------------------------------------------------

namespace {

struct Busy {
  bool shown = false;
  std::atomic<bool> running{false};
  std::thread thread;  // the recording stand-in's, until the drawing one is registered
  void (*start_hook)(int x, int y) = nullptr;
  void (*stop_hook)(void) = nullptr;
} busy;

// The first call builds the window and starts the animation; later ones just renew the status
// line. The rectangle is painted first so that a longer earlier text does not show beside the new
// one.
void show_busy_status(const char* status) {
  if (!busy.shown) {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message("");
    Fill_Message("................... Bitte etwas Geduld ...................");
    Fill_Message("");
    Show_Message();
    start_busy_animation(-48, -62);  // relative to the screen centre
    busy.shown = true;
  }
  draw_rect(-127, 47, 127, 59, -1, 1);
  draw_label(0, 59, status, kFontNormal | kFontBold, 0, 0);
}

// The status line of the busy message, at most 255 characters.
std::string vformat_busy(const char* format, va_list args) {
  char text[256] = {};
  if (format) std::vsnprintf(text, sizeof text, format, args);
  return text;
}

}  // namespace

extern "C" {

void Busy_Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  show_busy_status(vformat_busy(format, args).c_str());
  va_end(args);
}

void Update_Busy_Message(const char* format, ...) {
  if (!busy.shown) return;
  va_list args;
  va_start(args, format);
  show_busy_status(vformat_busy(format, args).c_str());
  va_end(args);
}

// The animation is stopped before the message is closed, so that it does not go on drawing without
// its window.
void End_Busy_Message(void) {
  if (!busy.shown) return;
  stop_busy_animation();
  Quit_Message();
  busy.shown = false;
}

void Set_Busy_Animation_Hooks(void (*start)(int x, int y), void (*stop)(void)) {
  busy.start_hook = start;
  busy.stop_hook = stop;
}

void start_busy_animation(int x, int y) {
  if (busy.running) return;
  platform::record("start_busy_animation " + std::to_string(x) + " " + std::to_string(y));
  // Set before the thread starts, because its loop tests this flag and would otherwise end at
  // once.
  busy.running = true;
  if (busy.start_hook) {
    busy.start_hook(x, y);
    return;
  }
  busy.thread = std::thread([] {
    while (busy.running) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
}

void stop_busy_animation(void) {
  if (!busy.running) return;
  busy.running = false;
  // A joinable thread means the animation began before a start hook was registered. It must then
  // be joined here, even if a stop hook exists by now.
  if (busy.stop_hook && !busy.thread.joinable()) {
    busy.stop_hook();
    platform::record("stop_busy_animation");
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The loop sees the cleared flag after its 20 ms sleep and ends. Without the join, the next
  // start would assign to a joinable std::thread, which terminates the program.
  if (busy.thread.joinable()) busy.thread.join();
  platform::record("stop_busy_animation");
}

int busy_animation_running(void) { return busy.running ? 1 : 0; }

}  // extern "C"
