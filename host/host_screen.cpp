/*
 * Offers screen helpers with a C interface: starting two external tools, a busy animation and a
 * sand clock, progress bars, a zoom effect, picking and dragging with the mouse, and small dialog
 * aids. The state lives in variables of this module, mostly one instance of each kind, so a second
 * user of the same helper shares or replaces it; progress bars have numbered slots instead. What
 * is drawn over the screen is taken away again by restoring a saved rectangle, by painting over it
 * or by drawing it a second time under XOR. Calls therefore come in pairs, such as start and stop,
 * create and remove, or save and restore.
 */
#include "host_screen.h"

#include <QCoreApplication>
#include <QTimer>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "codepage.h"
#include "host_colour.h"
#include "host_events.h"
#include "host_tools_p.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "reduvorore.h"
#include "window_titles.h"

namespace {

using host_tools::join_path;

// Settings and state of the module, with their initial values.
int photo_viewer = -1;  // process handle
// Largest distance from a line at which point_on_line still reports a hit.
int tolerance = 3;      // pixels
int zoom_steps = 10;
int zoom_pause = 15;  // ms
// A moment on the clock of now_seconds. The sand clock and the deadline functions share it, so
// starting or stepping the one moves the time of the other; they are not meant to overlap.
double timer_point = 0.0;

struct SandClock {
  int x = 0, y = 0, background = 0, frame = 0;
} sand;

// There is room for one area. Framed progress bars use it too, so a second save before the restore
// replaces the coordinates of the first.
struct FramedArea {
  bool saved = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
} framed_area;

struct ProgressBar {
  bool in_use = false;
  int x = 0, y = 0, width = 0;
  bool framed = false;
  int shown = 0;       // length shown, pixels
  double pause = 0.0;  // seconds after each change
};
// The index of an entry is the handle given to callers; six bars can exist at a time.
std::array<ProgressBar, 6> bars;

// The photo viewer of the environment and the name its messages show.
constexpr char kPhotoViewer[] = "Fotobetrachter.exe";
constexpr char kPhotoViewerName[] = "Fotobetrachter";

// Seconds since the first call, from a steady clock, so that changing the system time neither
// shortens nor prolongs a wait.
double now_seconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void install_problem(const char* name) {
  Set_Message_Title("Installationsproblem");
  Init_Message();
  Fill_Message("Das YRD-Werkzeug");
  Fill_Message(("- " + std::string(name) + " -").c_str());
  Fill_Message("ist nicht installiert!");
  Draw_Message();
}

// The busy animation: frames stepped by a timer of the user-interface thread.
struct BusyAnimation {
  // The timer is owned here; resetting the pointer stops and deletes it.
  bool running = false;
  int x = 0, y = 0, frame = 0;
  std::unique_ptr<QTimer> timer;
} busy;

// Frame k of the strip "Anima2.bmp": 84 x 84 pixels at (1 + 85 k, 1). Every
// frame covers the same disc and leaves only the corners transparent
// (yellow), so a frame drawn over the one before replaces it wholly.
void draw_busy_frame() {
  // Frame 2, for example, is taken from x 171 to 254 and y 1 to 84 of the strip.
  const int k = busy.frame;
  // The drawing buffer in use is remembered and put back after the frame, because the timer can
  // fire between the drawing steps of other code.
  const int buffer = pxBuff(-1);
  pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * k, 1, 1 + 85 * k + 83, 84, busy.x, busy.y, busy.x + 83,
                              busy.y + 83, 0, 0, 255, 255, 0);
  pxBuff(buffer);
  pxFlsh();
  // After frame 11 the strip starts again at 0; at 100 ms a frame one round takes 1.2 s.
  busy.frame = (busy.frame + 1) % 12;
}

// Draws the rectangle frame with four lines.
void frame_lines(int x1, int y1, int x2, int y2) {
  // Under XOR a second call with the same corners removes the frame, so callers must keep the
  // coordinates they drew with.
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

// The OK button's picture: 32 x 21 pixels, one bit a pixel.
const YRD_PICTURE* ok_picture() {
  // Each of the 21 strings must have 32 characters, since the loop below reads that many from
  // every row.
  static const char* const kArt[21] = {
      "                                ", "                                ", "                                ",
      "                                ", "                                ", "          ####    #   #         ",
      "         #    #   #  #          ", "         #    #   # #           ", "         #    #   ##            ",
      "         #    #   # #           ", "         #    #   #  #          ", "          ####    #   #         ",
      "                                ", "                                ", "                                ",
      "                                ", "                                ", "                                ",
      "                                ", "                                ", "                                ",
  };
  // Static because the picture keeps a pointer to these bytes and is handed out beyond this call.
  static unsigned char bits[21 * 4];
  // The initialiser runs once, at the first call; later calls return the finished picture.
  static const YRD_PICTURE picture = [] {
    // The leftmost pixel is the highest bit of its byte: column 10 lies in byte 1 of its row with
    // the mask 0x80 >> 2 = 0x20.
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 32; ++x)
        if (kArt[y][x] == '#') bits[y * 4 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    return YRD_PICTURE{32, 21, 4, bits};
  }();
  return &picture;
}

}  // namespace

extern "C" {

// Tools of the environment -----------------------------------------------------------

void start_photo_viewer(const char* argument) {
  YRD_PROCESS_STATUS status{};
  // Any status other than 1 counts as still running. The existing window is then shown and the new
  // argument is not passed on.
  if (photo_viewer >= 0 && CheckYRDProcess(photo_viewer, &status) != 1) {
    ShowYRDProcessWindow(photo_viewer, 4);
    return;
  }
  const char* exec = YRDGetEnv("EXEC");
  if (!exec) {
    Set_Message_Title("Installationsfehler");
    Init_Message();
    Fill_Message("Das EXEC-Verzeichnis");
    Fill_Message("ist nicht ermittelbar!");
    Draw_Message();
    return;
  }
  const std::string path = join_path(exec, kPhotoViewer);
  if (!host_tools::executable(path)) {
    install_problem(kPhotoViewerName);
    return;
  }
  const char* argv[] = {path.c_str(), argument ? argument : "", nullptr};
  // The viewer is not waited for; its handle is kept so that the next call can find it. A negative
  // handle leads to a fresh start next time.
  photo_viewer = YRDSpawnv(2, path.c_str(), argv);
}

// Gives 1 after the editor was started and the waiting box has ended, 0 when it was not run. An
// unknown EXEC folder gives 0 without a message, the other cases tell the user.
int run_plan_editor(const char* first, const char* second) {
  static const char kTitle[] = "YRD - Planbearbeitung";
  if (FindYRDWindow(kTitle, 21)) {
    Init_Message();
    Fill_Message("Das YRD-Werkzeug zur Planbearbeitung");
    Fill_Message("ist bereits aktiv. Bitte schließen Sie"_dos);
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
    return 0;
  }
  const char* exec = YRDGetEnv("EXEC");
  if (!exec) return 0;
  const std::string path = join_path(exec, "Vistrome.exe");
  if (!host_tools::executable(path)) {
    install_problem("Vistrome");
    return 0;
  }
  // A null first argument becomes an empty string and keeps its place, whereas a null second one
  // ends the list there, so the editor receives a single argument.
  const char* argv[] = {path.c_str(), first ? first : "", second, nullptr};
  std::fflush(nullptr);
  if (YRDSpawnv(1, path.c_str(), argv) != 0) {
    install_problem("Vistrome");
    return 0;
  }
  host_tools::run_waiting_box("Warte auf Ende des Planerstellungsmoduls", -130, kTitle);
  return 1;
}

int run_plan_editor_simple(const char* first) { return run_plan_editor(first, nullptr); }

// Busy animation ----------------------------------------------------------------------

void host_start_busy_animation(int x, int y) {
  // A second start is ignored; otherwise the rectangle saved below would contain the animation
  // itself.
  if (busy.running) return;
  // One negative coordinate is enough to ask for automatic placement: the middle of the screen, or
  // the message box when its text area is at least 84 pixels high. A text area from 300 to 700
  // gives x = 500 - 41 = 459.
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
    // The busy message leaves blank lines above its text for the animation:
    // the message box of this platform is laid out by Qt, so the animation
    // goes where those lines are on the screen.
    int left = 0, top = 0, right = 0, bottom = 0;
    if (Shown_Message_Text_Rect(&left, &top, &right, &bottom) && bottom - top >= 84) {
      x = (left + right) / 2 - 41;
      y = top + 2;
    }
  }
  busy.running = true;
  busy.x = x;
  busy.y = y;
  busy.frame = 0;
  // The background has to be saved before the first frame is drawn; stopping restores exactly this
  // rectangle from the stored position.
  Save_Screen_Rectangle(x, y, x + 83, y + 83);
  draw_busy_frame();
  // A QTimer needs a running Qt application. Without one the first frame stays as a still picture
  // until the stop.
  if (QCoreApplication::instance()) {
    busy.timer = std::make_unique<QTimer>();
    busy.timer->setInterval(100);
    QObject::connect(busy.timer.get(), &QTimer::timeout, [] { draw_busy_frame(); });
    busy.timer->start();
  }
}

void host_stop_busy_animation(void) {
  if (!busy.running) return;
  // The timer goes first, so that no further frame can be drawn over the restored background.
  busy.timer.reset();
  busy.running = false;
  Restore_Screen_Rectangle(busy.x, busy.y, busy.x + 83, busy.y + 83);
  pxFlsh();
}

int host_busy_animation_running(void) { return busy.running ? 1 : 0; }

// Sand clock and timer point -----------------------------------------------------------

void start_sand_clock(int x, int y, int background) {
  // Nothing is drawn yet. The timer point is set to now, so the first step_sand_clock draws
  // without delay.
  sand.x = x;
  sand.y = y;
  sand.background = background;
  sand.frame = 0;
  timer_point = now_seconds();
}

void step_sand_clock(void) {
  // Callers may call this as often as they like from a working loop; calls that come too early
  // return without drawing.
  if (now_seconds() < timer_point) return;
  // The area is filled first because the frames are drawn with transparency and the previous one
  // would show through.
  pxFgc(sand.background);
  pxRect(sand.x, sand.y, sand.x + 31, sand.y + 61);
  // Frame 3, for example, comes from x 93 to 123 of the strip.
  pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * sand.frame, 0, 31 * sand.frame + 30, 61, sand.x, sand.y,
                              sand.x + 31, sand.y + 61, 201, -1, 192, 192, 192);
  pxFlsh();
  sand.frame = (sand.frame + 1) % 12;
  // Counted from the end of drawing, so a frame stays for at least 0.05 s and late calls are not
  // made up for.
  timer_point = now_seconds() + 0.05;
}

// Zero or a negative time makes deadline_reached answer 1 at once.
void set_deadline(double seconds) { timer_point = now_seconds() + seconds; }

int deadline_reached(void) { return now_seconds() >= timer_point ? 1 : 0; }

// Progress bars --------------------------------------------------------------------------

int create_progress_bar(int x, int y, int width, int framed) {
  // Takes the lowest free slot. When all are in use the result is -1, which the other progress
  // functions accept and ignore.
  int slot = 0;
  while (slot < static_cast<int>(bars.size()) && bars[slot].in_use) ++slot;
  if (slot == static_cast<int>(bars.size())) return -1;
  ProgressBar& b = bars[slot];
  // Resets the whole entry, so neither the length nor the pause of an earlier bar in this slot
  // survives.
  b = ProgressBar{true, x, y, width, framed != 0, 0, 0.0};
  if (b.framed) {
    // The saved area reaches 10 pixels further right and down than the box drawn into it, and it
    // must be saved before the box is drawn.
    save_framed_area(x - 10, y - 10, x + width + 20, y + 28);
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
  }
  pxFgc(Nearest_Color_Index(235, 245, 225));
  pxRect(x, y, x + width, y + 7);
  pxFgc(Nearest_Color_Index(0, 0, 0));
  // Black lines above and left, light ones below and right make the bar look sunken. They lie one
  // pixel outside the bar, which remove_progress_bar takes into account.
  pxLine(x - 1, y - 1, x + width, y - 1);
  pxLine(x - 1, y - 1, x - 1, y + 7);
  pxFgc(Nearest_Color_Index(255, 251, 240));
  pxLine(x, y + 8, x + width + 1, y + 8);
  pxLine(x + width + 1, y, x + width + 1, y + 7);
  pxFlsh();
  return slot;
}

void set_progress(int slot, double fraction) {
  if (slot < 0 || slot >= static_cast<int>(bars.size()) || !bars[slot].in_use) return;
  ProgressBar& b = bars[slot];
  // The length is limited to the bar: at a width of 200 a fraction of 0.5 gives 100 pixels, 1.3
  // gives 200 and -0.2 gives 0.
  double wanted = b.width * fraction;
  wanted = wanted < 0 ? 0 : wanted > b.width ? b.width : wanted;
  const int L = static_cast<int>(wanted);
  const int s = b.shown;
  // Only the piece between the old and the new length is painted, which keeps frequent small steps
  // cheap.
  if (L > s) {
    const int shades[3] = {Nearest_Color_Index(32, 96, 192), Nearest_Color_Index(0, 127, 207),
                           Nearest_Color_Index(113, 175, 229)};
    // The shades are mirrored around the middle row: rows 0 and 6 get the first, 1 and 5 the
    // second, 2 and 4 the third. Row 3 and the bottom row 7 follow with their own colours.
    for (int i = 0; i < 3; ++i) {
      pxFgc(shades[i]);
      pxLine(b.x + s, b.y + i, b.x + L, b.y + i);
      pxLine(b.x + s, b.y + 6 - i, b.x + L, b.y + 6 - i);
    }
    pxFgc(Nearest_Color_Index(166, 202, 240));
    pxLine(b.x + s, b.y + 3, b.x + L, b.y + 3);
    pxFgc(Nearest_Color_Index(32, 64, 128));
    pxLine(b.x + s, b.y + 7, b.x + L, b.y + 7);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    pxLine(b.x + L, b.y, b.x + L, b.y + 7);
  } else if (L < s) {
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(b.x + L, b.y, b.x + s, b.y + 7);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    pxLine(b.x + s, b.y, b.x + s, b.y + 7);
  }
  // The whole pixels shown are remembered as the starting point for the next call's comparison.
  b.shown = L;
  pxFlsh();
  if (b.pause > 0) host_tools::pause_ms(static_cast<int>(b.pause * 1000.0));
}

void set_progress_pause(int slot, double seconds) {
  if (slot >= 0 && slot < static_cast<int>(bars.size()) && bars[slot].in_use) bars[slot].pause = seconds;
}

void remove_progress_bar(int slot) {
  // A bar already removed is ignored, so removing twice does no harm to the screen.
  if (slot < 0 || slot >= static_cast<int>(bars.size()) || !bars[slot].in_use) return;
  ProgressBar& b = bars[slot];
  if (b.framed) {
    // A framed bar gives back what was behind it; a plain one saved nothing and is painted over
    // with the background colour, including its one-pixel border.
    restore_framed_area();
  } else {
    pxFgc(GetYRDColor(-1));
    pxRect(b.x - 1, b.y - 1, b.x + b.width + 1, b.y + 8);
  }
  pxFlsh();
  b.in_use = false;
}

// Zoom, hit test, rubber band -------------------------------------------------------------

void set_zoom_animation(int steps, int pause_ms) {
  // A negative step count brings back the initial values and ignores the pause given with it.
  if (steps < 0) {
    zoom_steps = 10;
    zoom_pause = 15;
    return;
  }
  zoom_steps = steps;
  zoom_pause = pause_ms;
}

void zoom_rectangle(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2) {
  if (zoom_steps < 0) return;
  // The foreground colour is remembered and put back at the end, together with the normal drawing
  // mode.
  const int colour = pxQFgc();
  pxFgc(100);
  pxSBop(3);
  const int n = zoom_steps;
  for (int i = 0; i <= n; ++i) {
    // Dividing by n + 1 stops the movement one step before the target. With 10 steps an edge going
    // from 0 to 110 is drawn at 0, 10, ... 100, which makes 11 frames of 15 ms each.
    const double f = static_cast<double>(i) / (n + 1);
    const int a = static_cast<int>(x1 + f * (to_x1 - x1)), b = static_cast<int>(y1 + f * (to_y1 - y1));
    const int c = static_cast<int>(x2 + f * (to_x2 - x2)), d = static_cast<int>(y2 + f * (to_y2 - y2));
    frame_lines(a, b, c, d);
    pxFlsh();
    host_tools::pause_ms(zoom_pause);
    frame_lines(a, b, c, d);  // drawn again under XOR: removed
  }
  pxFgc(colour);
  pxSBop(0);
}

void set_pick_tolerance(int pixels) { tolerance = pixels; }

int pick_tolerance(void) { return tolerance; }

int point_on_line(int x1, int y1, int x2, int y2, int x, int y) {
  const int t = tolerance;
  // The distance below is measured to the endless line, so points beyond the ends must be sorted
  // out first. A point passes when it lies in the line's bounding box widened by the tolerance.
  if ((x < x1 - t && x < x2 - t) || (x > x1 + t && x > x2 + t)) return 0;
  if ((y < y1 - t && y < y2 - t) || (y > y1 + t && y > y2 + t)) return 0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Start and end coincide: there is no direction to measure from, and the division below would be
  // by zero.
  if (length == 0.0) return 0;
  // The cross product divided by the length is the distance. For a line from (0,0) to (30,40), the
  // point (18,19) gives 150 / 50 = 3 and is a hit at tolerance 3, while (20,20) gives 200 / 50 = 4
  // and is not.
  return std::fabs(dx * (y - y1) - dy * (x - x1)) / length <= t ? 1 : 0;
}

void rubber_band(int x, int y, int* x_out, int* y_out) {
  // Brings the mouse position and button state up to date before the first frame is drawn from
  // them.
  Get_Mouse_Event();
  pxFgc(2);
  msVisi(-1);
  pxSBop(3);
  int mx = M_XPOS, my = M_YPOS;
  frame_lines(x, y, mx, my);
  pxFlsh();
  // Runs until the left button is released. If it is not held at the start, the current position
  // is returned directly.
  while (M_LEFT) {
    Get_Mouse_Event();
    // Redraws only when the mouse has moved, which avoids flicker. The old frame must be removed
    // with its old corner before the new position is taken over.
    if (M_XPOS != mx || M_YPOS != my) {
      frame_lines(x, y, mx, my);
      mx = M_XPOS;
      my = M_YPOS;
      frame_lines(x, y, mx, my);
      pxFlsh();
    }
  }
  // The last frame is still on the screen; drawing it once more under XOR removes it before the
  // mode is reset.
  frame_lines(x, y, mx, my);
  pxSBop(0);
  msVisi(0);
  pxFlsh();
  if (x_out) *x_out = mx;
  if (y_out) *y_out = my;
}

// Framed area, picture sheet, buttons ------------------------------------------------------

void save_framed_area(int x1, int y1, int x2, int y2) {
  // After saving, the area is cleared to the background colour, so the caller draws on an empty
  // field.
  framed_area = FramedArea{true, x1, y1, x2, y2};
  Save_Screen_Rectangle(x1, y1, x2, y2);
  pxFgc(GetYRDColor(-1));
  pxRect(x1, y1, x2, y2);
}

void restore_framed_area(void) {
  // Restores once per save; a further call does nothing.
  if (!framed_area.saved) return;
  Restore_Screen_Rectangle(framed_area.x1, framed_area.y1, framed_area.x2, framed_area.y2);
  framed_area.saved = false;
}

void show_picture_sheet(const char* title, const char* picture, int width, int height) {
  // The sheet is 4 pixels wider and 66 higher than the picture. On a screen of 1280 x 1024 a 400 x
  // 300 picture gives a sheet from (438,329) to (841,694), with the picture from (440,361) to
  // (839,660).
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  const int x1 = cx - (width + 4) / 2, y1 = cy - (height + 66) / 2;
  Define_Prop_Sheet(x1, y1, x1 + width + 3, y1 + height + 65, 1, 1, title, 1, 1);
  pxDrawDIB(picture, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31);
  // The button row begins 5 pixels below the picture's last row, within the space added to the
  // height.
  const int ok = Add_Single_Button_to_PS(cx - 18, y1 + height + 37, 1, 1, 0, ok_picture(), 0);
  Change_Action_State_PS(ok, 0);
  Reset_Button_Frame(ok);
  msStCu(cx - 18 + 10, y1 + height + 37 + 5);
  const int buffer = pxBuff(-1);
  Activate_Prop_Sheet();
  pxBuff(buffer);
  // The sheet is worked with here and given up afterwards; its definition, picture and button have
  // to be in place before.
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}

void reset_sheet_button(int button, int coloured, const char* comment) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (coloured) Snap_Colored_Layout_of_Single_Button(button);
  // A null comment leaves the button's comment untouched.
  if (comment) Set_Comment_to_Button_PS(button, comment);
}

void out_of_memory(void) {
  Init_Message();
  Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_dos);
  Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_dos);
  Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_dos);
  Draw_Message();
  // Ends the whole process, so callers need no handling after this call. The exit status is 0 all
  // the same.
  std::exit(0);
}

// Zero counts as positive, so the result is 1 or -1 and can be used as a factor without losing the
// value.
int sign_of(double value) { return value >= 0 ? 1 : -1; }

}  // extern "C"
