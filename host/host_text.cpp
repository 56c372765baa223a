/*
 * Converts, trims and measures 8-bit texts, wraps a comment to a pixel width, prints it and lets
 * the user edit it in a sheet. Both print writers go through comment_paragraph, which sets
 * wrap_width and the font before wrap_into_print_list measures with them; the view area writer
 * uses the same line splitter. Routines that return const char* each have their own static buffer,
 * so a result lasts until that routine's next call and the code suits one thread. The sheet edits
 * a private buffer and hands back either a new malloc text or the comment it was given.
 */
#include "host_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codepage.h"
#include "host_colour.h"
#include "olve.h"
#include "paragraph.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "reduvorore.h"
#include "veskgrft.h"
#include "view_area.h"
#include "view_areas.h"
#include "yrdparam.h"

namespace {

constexpr size_t kBuffer = 512;  // static result buffers: 511 characters and the end

// Wrap widths in pixels of the normal raster font.
constexpr int kWidthWithLogo = 600;
constexpr int kWidthWithoutLogo = 675;

// A paragraph line of the print list takes at most this many bytes; longer
// lines (a word far wider than the page) are written in pieces of it.
constexpr size_t kParagraphPiece = 900;

// Width of the current wrap for wrap_into_print_list.
int wrap_width = kWidthWithoutLogo;

// The comment sheet's centre, kept between two calls (0: the screen centre).
int sheet_cx = 0, sheet_cy = 0;

// Each routine passes its own fixed slot, so the results of two different routines can be used in
// one expression. A new routine needs a slot that is not taken yet.
char* result_buffer(int which) {
  static char buffers[6][kBuffer];
  return buffers[which];
}

// Copies at most 511 characters of the text into the buffer.
char* bounded(int which, const char* text) {
  char* out = result_buffer(which);
  const size_t n = text ? strnlen(text, kBuffer - 1) : 0;
  std::memcpy(out, text ? text : "", n);
  out[n] = '\0';
  return out;
}

// Pixel width of the first n bytes in the raster font selected at that moment, so the caller
// selects the font with Pop_RFont first and calls Push_RFont afterwards.
int measure(const char* text, size_t n) {
  int width = 0, height = 0, extents[4] = {}, ascent = 0;
  pxQTxX(text, static_cast<int>(n), &width, &height, extents, &ascent);
  return width;
}

// The lines of the text wrapped to the width in the current raster font; an
// empty string is an empty line. A word wider than the width stays whole on
// its line.
std::vector<std::string> wrapped_lines(const char* text, int width) {
  std::vector<std::string> lines;
  const size_t n = text ? std::strlen(text) : 0;
  size_t p = 0;
  while (p < n) {
    if (text[p] == '\n') {
      lines.emplace_back();
      ++p;
      continue;
    }
    size_t end = n;
    for (size_t i = p;; ++i) {
      // The end of the text or a line feed closes the line before anything is measured.
      if (i + 1 >= n || text[i + 1] == '\n') {
        end = i + 1;
        break;
      }
      if (measure(text + p, i - p + 1) <= width) continue;
      size_t blank = 0;
      // The search stops at p + 1, so a blank at the very start of the line is no place to cut.
      // Without a blank the outer loop goes on until the one behind the long word comes into
      // reach.
      for (size_t j = i + 1; j >= p + 1; --j)
        if (text[j] == ' ') {
          blank = j;
          break;
        }
      if (blank) {
        end = blank + 1;
        break;
      }
    }
    lines.emplace_back(text + p, end - p);
    p = end;
    // The line feed that ends a line is consumed here, so only a further one counts as an empty
    // line: "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a".
    if (p < n && text[p] == '\n') ++p;
  }
  return lines;
}

// Nothing of a null or empty comment, or of one that is a single blank or
// line feed, goes into the print list.
bool worth_printing(const char* comment) {
  return comment && comment[0] && std::strcmp(comment, " ") != 0 && std::strcmp(comment, "\n") != 0;
}

// The comment as a paragraph in the normal raster font.
void comment_paragraph(FILE* stream, const char* comment, int width) {
  // The width has to be set before the wrapping reads it. It stays set afterwards, so a direct
  // call of wrap_into_print_list uses the width of the last printed comment.
  wrap_width = width;
  Pop_RFont(4096);
  OliParaBegin();
  wrap_into_print_list(stream, comment);
  OliParaSetFlag2000();
  OliParaEnd(stream);
  Push_RFont();
}

void comment_block_flags(FILE* stream) {
  OLI_setFlags(stream, 0x1000000);
  OLI_setFlags(stream, 0x8000000);
  OLI_setFlags(stream, 0x200);
}

void show_message(const char* line) {
  Init_Message();
  Fill_Message(line);
  Draw_Message();
}

}  // namespace

extern "C" {

// The text is cut to 511 characters before the blanks go, so leading blanks count towards that
// limit.
const char* trim_blanks(const char* text) {
  char* out = bounded(0, text);
  size_t n = std::strlen(out);
  while (n > 0 && out[n - 1] == ' ') out[--n] = '\0';
  size_t lead = 0;
  while (lead < n && out[lead] == ' ') ++lead;
  // Source and target overlap, hence memmove; the extra byte carries the terminator along. For "
  // ab " n is 4 and lead 2, so three bytes move; a text of blanks alone has n = 0 and becomes "".
  std::memmove(out, out + lead, n - lead + 1);
  return out;
}

// A line longer than size - 1 characters arrives in pieces over several calls, and only the last
// piece has a line feed to remove. An empty line gives "", not null; a carriage return stays in
// the text.
char* read_text_line(char* buffer, int size, FILE* stream) {
  if (!buffer || size <= 0 || !stream) return nullptr;
  if (!std::fgets(buffer, size, stream)) return nullptr;
  const size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = '\0';
  return buffer;
}

int text_width_in_font(const char* text, int font) {
  if (!text) return 0;
  Pop_RFont(font);
  const int width = measure(text, std::strlen(text));
  Push_RFont();
  return width;
}

int trimmed_length(const char* text) {
  if (!text) return 0;
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  return static_cast<int>(n);
}

// The result has exactly the clamped length (0 to 511): "ab" with 4 gives "ab" and two blanks,
// "abcdef" with 4 gives "abcd".
const char* pad_with_blanks(const char* text, int length) {
  const size_t wanted = static_cast<size_t>(std::clamp(length, 0, static_cast<int>(kBuffer - 1)));
  char* out = result_buffer(1);
  const size_t n = text ? strnlen(text, wanted) : 0;
  std::memcpy(out, text ? text : "", n);
  std::memset(out + n, ' ', wanted - n);
  out[wanted] = '\0';
  return out;
}

// Changes the caller's text in place and returns its length. Question marks already in the text
// cannot be told apart later, so question_marks_to_blanks turns them into blanks too.
int blanks_to_question_marks(char* text) {
  if (!text) return 0;
  for (char* c = text; *c; ++c)
    if (*c == ' ') *c = '?';
  return static_cast<int>(std::strlen(text));
}

int question_marks_to_blanks(char* text) {
  if (!text) return 0;
  for (char* c = text; *c; ++c)
    if (*c == '?') *c = ' ';
  return static_cast<int>(std::strlen(text));
}

namespace {
// The seven German letters: Windows code page and code page 437.
constexpr unsigned char kAnsi[7] = {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC};
// Position k stands for the same letter in both tables, so they must be changed together. They
// share no byte, so converting a text twice in the same direction does no further change.
constexpr unsigned char kOem[7] = {0x8E, 0x99, 0x9A, 0xE1, 0x84, 0x94, 0x81};

const char* replace_letters(int which, const char* text, const unsigned char* from, const unsigned char* to) {
  char* out = bounded(which, text);
  for (char* c = out; *c; ++c)
    for (int k = 0; k < 7; ++k)
      if (static_cast<unsigned char>(*c) == from[k]) {
        *c = static_cast<char>(to[k]);
        break;
      }
  return out;
}
}  // namespace

const char* ansi_to_oem(const char* text) { return replace_letters(2, text, kAnsi, kOem); }

const char* oem_to_ansi(const char* text) { return replace_letters(3, text, kOem, kAnsi); }

const char* oem_to_html(const char* text) {
  static char out[kBuffer];
  struct Entity {
    unsigned char byte;
    const char* html;
  };
  static const Entity kEntities[] = {{0x81, "&uuml;"}, {0x84, "&auml;"}, {0x8E, "&Auml;"}, {0x94, "&ouml;"},
                                     {0x99, "&Ouml;"}, {0x9A, "&Uuml;"}, {0xE1, "&szlig;"}};
  size_t n = 0;
  // The longest entity has 7 characters, so a step begun at n = 503 ends at 510 at most and leaves
  // room for the terminator in the 512 bytes.
  for (const char* c = text ? text : ""; *c && n <= 503; ++c) {
    const char* html = nullptr;
    for (const Entity& e : kEntities)
      if (static_cast<unsigned char>(*c) == e.byte) html = e.html;
    if (html) {
      const size_t k = std::strlen(html);
      std::memcpy(out + n, html, k);
      n += k;
    } else {
      out[n++] = *c;
    }
  }
  out[n] = '\0';
  return out;
}

const char* replace_apostrophes(const char* text) {
  char* out = bounded(4, text);
  for (char* c = out; *c; ++c)
    if (*c == '\'') *c = static_cast<char>(0xB4);
  return out;
}

// Checks a bare name, not a path, since both slashes and the colon are refused. The dots are
// refused only as the whole name; "a..b" passes.
int check_file_name(const char* name, int report) {
  if (!name || !*name) return 1;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    if (report) show_message("Eine Datei darf weder '.' noch '..' heißen!"_dos);
    return 0;
  }
  if (std::strpbrk(name, "\\/:*?\"<>|")) {
    if (report) show_message("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_dos);
    return 0;
  }
  return 1;
}

// Word wrapping --------------------------------------------------------------------

void wrap_into_print_list(FILE* stream, const char* comment) {
  // The lines are measured in the current font, which the caller must have selected.
  for (const std::string& line : wrapped_lines(comment, wrap_width)) {
    if (line.empty()) {
      OliParaText(stream, "%s", " \n");
      continue;
    }
    // A line of 2000 bytes goes out as 900, 900 and 200, each piece with its own line feed. The
    // text is passed through "%s" so that a percent sign typed by the user is not taken as a
    // format.
    for (size_t from = 0; from < line.size(); from += kParagraphPiece) {
      const std::string piece = line.substr(from, kParagraphPiece) + "\n";
      OliParaText(stream, "%s", piece.c_str());
    }
  }
}

// On return *y is the position below the last line, ready for the next block; an empty text leaves
// it unchanged.
void wrap_into_view_area(int area, int x, int width, int* y, const char* text, int font, int colour, int step) {
  if (!y) return;
  Pop_RFont(font);
  for (const std::string& line : wrapped_lines(text, width)) {
    if (!line.empty()) Add_Text_to_View_Area(area, x, *y, line.c_str(), font, colour, 0);
    *y += step;
  }
  Push_RFont();
}

// The comment in the print list ----------------------------------------------------

void print_user_comment_with_logo(FILE* stream, const char* comment) {
  if (!stream || !worth_printing(comment)) return;
  comment_block_flags(stream);
  // The position is stored before the graphic and restored after it, so that the paragraph starts
  // at the height of the logo and not below it.
  OLI_storeYPosition(stream, 1);
  Print_To_File(stream, "#SHOWGRAFIC\n");
  Print_To_File(stream, "0 0 0\n");
  Print_To_File(stream, "0 0 0\n");
  Print_To_File(stream, "-1\n");
  Print_To_File(stream, "0.0 1.2 1.2 0.0\n");
  Print_To_File(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  Print_To_File(stream, "-1\n");
  // The changed margins apply to this paragraph only; the pop after it brings back the earlier
  // ones.
  OLI_pushMargins(stream);
  OLI_setMarginsCM(stream, 1, 1.4f, 0.0f);
  OLI_restoreYPosition(stream, 1);
  comment_paragraph(stream, comment, kWidthWithLogo);
  OLI_popMargins(stream, 0x100000);
  OLI_setYPositionCM(stream, 4, 0.0f);
  OLI_setFlags(stream, 0x2000000);
}

void print_user_comment(FILE* stream, const char* comment) {
  if (!stream || !worth_printing(comment)) return;
  comment_block_flags(stream);
  comment_paragraph(stream, comment, kWidthWithoutLogo);
  OLI_setFlags(stream, 0x2000000);
}

// The comment sheet ----------------------------------------------------------------

char* edit_user_comment(char* comment, const char* title) {
  if (sheet_cx == 0 && sheet_cy == 0) {
    sheet_cx = NPIXEL_X / 2;
    sheet_cy = NPIXEL_Y / 2;
  }
  // The width is limited by both screen sides: on 640 x 480 it is first 590, then 430 because of
  // the height.
  int w = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
  if (w >= NPIXEL_Y - 49) w = NPIXEL_Y - 50;
  int x1 = sheet_cx - w / 2, x2 = sheet_cx + w - w / 2 - 1;
  int y1 = sheet_cy - 200, y2 = sheet_cy + 199;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  // The corners may have been changed by the check, so the centre is taken from them again. The +
  // 1 makes up for the inclusive right edge: cx - 300 and cx + 299 give cx again, and the sheet
  // does not creep from call to call.
  sheet_cx = (x1 + x2 + 1) / 2;
  sheet_cy = (y1 + y2 + 1) / 2;

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
  const int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, 1);
  const int area = Create_Scrollable_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
  Set_Escape_Area_to_MouseMoveEvent(escape);
  Set_Windows_Break_Button(2);

  // The edit buffer: 5000 characters, or four times a longer comment.
  const size_t length = comment ? std::strlen(comment) : 0;
  const size_t size = length >= 4997 ? 4 * length : 5000;
  // The zeroed extra byte ends the text even when the buffer is full, and the copy below needs no
  // terminator of its own.
  char* buffer = static_cast<char*>(std::calloc(size + 1, 1));
  if (!buffer) {
    Undefine_Prop_Sheet();
    return comment;
  }
  if (comment) std::memcpy(buffer, comment, std::min(length, size));

  Activate_Prop_Sheet();
  int aw = 0, ah = 0;
  Inquire_View_Area_Size(area, &aw, &ah);
  Clear_View_Area(area);
  const int background = Nearest_RGB_Color(255, 251, 240);
  Add_Bitmap_to_View_Area(area, "UComment.bmp", 14, 5, 14 + 75, 5 + 70, background);
  const int black = Nearest_RGB_Color(0, 0, 0);
  Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 0x41003, black, 0);
  Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 0x41003, black, 0);
  Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 0x41003, black, 0);
  int clicked = 0, active = 1;
  const char* captions[3] = {"abbrechen", "Hilfe", "bestätigen"_dos};
  // The buttons stand 40 pixels apart, at aw - 120, aw - 80 and aw - 40, and report 1, 2 and 3 in
  // clicked; the loop below depends on these values.
  for (int k = 0; k < 3; ++k)
    Add_Bitmap_Button_to_View_Area(area, aw - 120 + 40 * k, 15, 36, 36, "Glory3.bmp", 36 * k, background, 0,
                                   captions[k], k + 1, &clicked, &active);
  Add_Text_Editor_to_View_Area(area, 5, 60, aw - 5, ah - 5, buffer, static_cast<int>(size), black,
                               Nearest_RGB_Color(255, 255, 255), 1, &active);
  Show_View_Area(area);

  // Result 2 of the sheet counts as cancelling. clicked is cleared before each round so that an
  // earlier button is not handled again.
  for (;;) {
    if (Edit_Prop_Sheet() == 2) break;
    clicked = 0;
    Edit_View_Area(area);
    if (clicked == 2) {
      Helpview("USER_COMMENT");
      continue;
    }
    if (clicked == 3) {
      // The old comment is freed only once the copy exists; if malloc fails, the caller keeps the
      // old text and the typed one is lost.
      char* copy = static_cast<char*>(std::malloc(std::strlen(buffer) + 1));
      if (copy) {
        std::strcpy(copy, buffer);
        std::free(comment);
        comment = copy;
      }
      break;
    }
    if (clicked == 1) break;
  }
  std::free(buffer);
  Release_View_Area(area);
  Undefine_Prop_Sheet();
  return comment;
}

}  // extern "C"
