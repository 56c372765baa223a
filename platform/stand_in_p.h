// Internals shared by the files of the sheet stand-in (pixel surface, sheets,
// events, editors). Not part of the platform's public face.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QEvent;
class QWidget;

namespace platform::standin {

// A drawing target of the px calls: an image whose pixel (0, 0) lies at the
// screen point origin, shown by a window (or by none: the stand-in screen).
struct Target {
  QImage* image = nullptr;
  QPoint origin;
  QWidget* window = nullptr;
};

// --- pixel surface (pixel_surface.cpp) ---
// The stand-in host screen outside every sheet (created on first use).
QImage& screen_image();
// Marks a screen rectangle of a target as changed (its window repaints).
void mark_changed(const Target& target, const QRect& local);
// Repaints every changed window now (after a flush or before a sleep).
void repaint_changed();
// Drawing state of the px calls, saved around a paint callback that the
// stand-in runs on its own (scroll bar moved, area shown).
struct PxState;
PxState* save_px_state();
void restore_px_state(PxState* state);
// Composite of what the screen shows in a rectangle (stand-in screen, then
// the sheets): the first content of a screen patch.
QImage screen_pixels(const QRect& screen_rect);
// True while px calls are recorded.
bool px_recording();
// Draws the set bits of a bit mask (rows of stride bytes, first byte's high
// bit leftmost) with its top-left corner at (x, y) in the colour.
void draw_bitmask(int x, int y, int width, int height, const unsigned char* rows, int stride, int colour);

// --- raster fonts (raster_font.cpp) ---
struct FontMetrics {
  int pitch;    // pixels from one character to the next
  int space;    // the gap after a character: a text of n is n * pitch - space wide
  int height;   // line height
  int ascent;   // pixels above the baseline
  int descent;  // pixels below the baseline
};
FontMetrics font_metrics(int font_flags);
int current_font();
// Unicode character of a code-page byte as the host's fonts show it.
QChar glyph_of(unsigned char byte);
// Draws the bytes as glyphs into a mask (white on black) with the baseline at
// (x, y) of the mask; bold draws the bold face.
void draw_glyphs(QImage& mask, int x, int y, const char* text, int n, int font_flags, bool bold);
// Width of the first n bytes in the font (n * pitch - space, 0 for none).
int text_extent(int font_flags, int n);

// --- pictures (host_pictures.cpp) ---
// The picture file as the host finds it (case-insensitive, relative names in
// the working folder, the private data folder, the data folder); null when
// it is missing or not a picture, noted once per name.
const QImage* picture(const char* file);

// The targets that drawing reaches now, lowest first: the stand-in screen,
// the current sheet, the open screen patches.
std::vector<Target> targets();

// --- sheets (prop_sheet.cpp) ---
// The current sheet as a drawing target; false without one.
bool current_sheet_target(Target* target);
// Runs every pending paint callback of the sheets' scrollable areas.
void flush_areas();
// Screen rectangle of the current sheet (empty without one).
QRect current_sheet_rect();
// The window that takes the user's input now (the current sheet's), or null.
QWidget* input_window();
// True when the window belongs to the running sheet (its window or a patch).
bool belongs_to_sheet(const QWidget* window);

// --- events (host_events.cpp) ---
enum EventKind : int {
  EV_LEFT_UP = 0x1,
  EV_LEFT_DOWN = 0x2,
  EV_RIGHT_UP = 0x4,
  EV_RIGHT_DOWN = 0x8,
  EV_MOVE = 0x20,
  EV_WHEEL = 0x4000,
  EV_KEY = 0x10000,
  EV_SHEET = 0x80000,  // the sheet window was closed
  EV_TIMER = 0x40000000,
};
struct HostEvent {
  int kind = 0;
  int x = 0, y = 0;  // screen pixels
  int key = 0;
  int keymask = 0;
  int wheel = 0;
};
// Appends an event that the user made in a window of the stand-in.
void post_event(const HostEvent& event);
// Turns a Qt input event (mouse, wheel, key) into a host event; false for
// other events.
bool host_event_from_qt(const QEvent* qt_event, HostEvent* event);
// Takes the next event (waiting in the interactive back-end, from the script
// in the recording one); the mouse variables and the key buffer follow it.
// timeout_ms > 0: a timer event when nothing came in that time. Returns false
// when the recording script is empty (the caller ends as cancelled).
bool next_event(HostEvent* event, int timeout_ms, bool synthesize_when_empty);
// Puts a taken event back at the head, to be taken again (the move that
// ended a sheet loop on an escape area reaches the area's own loop).
void repost_event(const HostEvent& event);
// True when the recording script is empty.
bool script_empty();
// A sheet ended because the script was empty.
void note_ran_out();
// A scripted answer of an in-place editor or a menu, when the script holds
// one next.
// end_key receives the key that ended the edit (-1 when the script names
// none).
// *typed (may be null) tells a text typed by the user (UTF-8, script_typed_text)
// from code-page text (script_text).
bool take_scripted_text(std::string* text, int* result, int* end_key = nullptr, bool* typed = nullptr);
bool take_scripted_number(double* value, int* result, int* end_key = nullptr);
bool take_scripted_menu(std::vector<int>* path);
// Input to other windows is held back while a sheet runs.
void install_modal_filter(bool on);

}  // namespace platform::standin
