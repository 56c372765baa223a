// The px calls of the stand-in: drawing state, primitives, texts, pictures
// and screen save/restore on the backing images of the sheets, the screen
// patches and the stand-in screen.
//
// Thin lines, dots, rectangles and masks are set pixel by pixel (the host's
// line patterns and the inverting operation need every pixel once); fills,
// thick lines and glyphs are drawn with QPainter into a mask first, which is
// then put onto the targets in the current colour and operation.
#include "pixel_surface.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "host_colour.h"
#include "platform.h"
#include "stand_in_p.h"

namespace platform::standin {

// The drawing state that the px calls set and the primitives read. There is one instance, behind
// px(); save_px_state and restore_px_state copy it as a whole, so a new field is saved along with
// the rest.
struct PxState {
  // Kept as the host's colour number and turned into RGB only when something is drawn.
  int colour = 0;
  // 3 inverts the pixels underneath, 0 overwrites them; pxSBop lets no other value in.
  int op = 0;
  // One bit for each pixel, the highest bit first; all bits set means a solid line.
  unsigned int pattern = 0xFFFFFFFFu;
  int phase = 0;  // position of the next pixel in the line pattern
  bool fill_pattern = false;
  // One row of 16 pixels in the low 16 bits of each entry, read only while fill_pattern is on.
  int fill_rows[16] = {};
  QRect viewport;  // screen; null: the whole screen
  // While it is not 0, changes are collected but no window is asked to update.
  int buffered = 0;
  // This and the next three fields serve only the scalable text of pxGBTt and pxQGTX, not pxText.
  float char_height = 12.0f;
  float expansion = 1.0f;
  float spacing = 0.0f;
  // Pi stands for text running level to the right, as pxGBTt turns by pi minus this angle.
  float orientation = static_cast<float>(std::numbers::pi);
};

namespace {

// A width of 0 means the size is not settled yet.
struct Screen {
  int width = 0, height = 0;
  QImage image;
};

Screen& screen() {
  static Screen s;
  return s;
}

PxState& px() {
  static PxState s;
  return s;
}

// Switches the log of the px calls only; it is separate from platform::recording().
bool& recording_px() {
  static bool on = false;
  return on;
}

void ensure_screen_size() {
  Screen& s = screen();
  // A size given by set_screen_size before the first use is kept.
  if (s.width > 0) return;
  s.width = 1024;
  s.height = 768;
  // The real screen counts only for a visible run. When recording, without a GUI application or
  // offscreen, the size stays 1024 by 768, so results do not depend on the machine.
  if (!recording() && QGuiApplication::instance() && QGuiApplication::platformName() != "offscreen")
    if (QScreen* q = QGuiApplication::primaryScreen()) {
      s.width = q->geometry().width();
      s.height = q->geometry().height();
    }
}

void rec(const std::string& line) {
  if (recording_px()) record(line);
}

// Each number gets a leading space, so {3, 4} becomes " 3 4" and can follow the call's name
// directly.
std::string ints(std::initializer_list<int> v) {
  std::string s;
  for (int i : v) {
    s += ' ';
    s += std::to_string(i);
  }
  return s;
}

// Both corners belong to the rectangle: x from 5 to 2 gives left 2 and width 4. The result is at
// least 1 by 1, so a viewport made from it is not mistaken for the null one.
QRect ordered(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

QRect viewport_rect() {
  ensure_screen_size();
  const QRect& v = px().viewport;
  // Without a viewport the limit is far larger than the screen and also covers negative
  // coordinates, so sheets and patches beyond the screen image can still be drawn on.
  return v.isNull() ? QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21) : v;
}

QRgb colour_rgb(int colour) {
  int r, g, b;
  host_colour_parts(colour, &r, &g, &b);
  return qRgb(r, g, b);
}

// Does no range check: x and y must lie within the image, whose pixels must be 32 bits wide. With
// operation 3 a second call on the same pixel brings the old colour back, so callers must visit
// each pixel once.
inline void put(QImage& img, int x, int y, QRgb c, int op) {
  QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
  if (op == 3)
    line[x] = (line[x] ^ 0x00FFFFFFu) | 0xFF000000u;
  else
    line[x] = c;
}

bool fill_bit(int x, int y) {
  const PxState& s = px();
  if (!s.fill_pattern) return true;
  // The pattern is fixed to screen coordinates, so neighbouring fills join without a seam. Adding
  // 16 before the second remainder keeps negative coordinates in range: x = -1 becomes column 15,
  // the lowest bit of the row.
  const int row = s.fill_rows[((y % 16) + 16) % 16] & 0xFFFF;
  return (row >> (15 - ((x % 16) + 16) % 16)) & 1;
}

struct Patch;
std::vector<std::unique_ptr<Patch>>& patches();

// Runs f(target, local clip) for every target that the screen rectangle
// meets inside the viewport.
template <class F>
void draw_into(const QRect& bbox, F f) {
  // The viewport is applied here for all primitives, so none of them has to clip to it.
  const QRect clip = bbox & viewport_rect();
  if (clip.isEmpty()) return;
  // The same drawing goes to the screen image, the sheet and the patches, which keeps them in step
  // where they overlap.
  for (const Target& t : targets()) {
    // Moves the clip into the target's own coordinates and cuts it to the image; f may rely on
    // each pixel in it being writable.
    const QRect local = clip.translated(-t.origin) & t.image->rect();
    if (local.isEmpty()) continue;
    f(t, local);
    // Reports the whole clip, even if f set only a few of its pixels.
    mark_changed(t, local);
  }
}

// Puts the pixels of a list (screen coordinates) onto the targets.
void put_points(const std::vector<QPoint>& points) {
  if (points.empty()) return;
  // The bounding box lets draw_into skip targets that no point can meet.
  int x1 = points[0].x(), x2 = x1, y1 = points[0].y(), y2 = y1;
  for (const QPoint& p : points) {
    x1 = std::min(x1, p.x()), x2 = std::max(x2, p.x());
    y1 = std::min(y1, p.y()), y2 = std::max(y2, p.y());
  }
  const QRgb c = colour_rgb(px().colour);
  const int op = px().op;
  draw_into(QRect(QPoint(x1, y1), QPoint(x2, y2)), [&](const Target& t, const QRect& local) {
    for (const QPoint& p : points) {
      const QPoint q = p - t.origin;
      // The box may be cut by the viewport or the image edge, so each point is tested again. A
      // point listed twice would be inverted twice.
      if (local.contains(q)) put(*t.image, q.x(), q.y(), c, op);
    }
  });
}

// Puts a mask (a pixel is drawn where the mask is not black) whose pixel
// (0, 0) lies at the screen point origin; fills honour the fill pattern.
void put_mask(const QImage& mask, const QPoint& origin, bool patterned) {
  const QRgb c = colour_rgb(px().colour);
  const int op = px().op;
  draw_into(QRect(origin, mask.size()), [&](const Target& t, const QRect& local) {
    for (int y = local.top(); y <= local.bottom(); ++y) {
      // Goes from the target to the screen and on to the mask. The clip lies within the mask's
      // rectangle, so the row and the column are in range.
      const int my = y + t.origin.y() - origin.y();
      const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(my));
      for (int x = local.left(); x <= local.right(); ++x) {
        const int mx = x + t.origin.x() - origin.x();
        if ((m[mx] & 0x00FFFFFFu) == 0) continue;
        // Looks the pattern up in screen coordinates, so it comes out the same on each target.
        if (patterned && !fill_bit(x + t.origin.x(), y + t.origin.y())) continue;
        put(*t.image, x, y, c, op);
      }
    }
  });
}

QImage blank_mask(const QSize& size) {
  // An empty size is raised to 1 by 1, so that a painter can open on the image; black means that
  // nothing is drawn.
  QImage m(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  m.fill(Qt::black);
  return m;
}

// Steps with whole numbers and lists each pixel once, both ends included. From (0, 0) to (3, 1)
// the error term starts at 2 and the points are (0, 0), (1, 0), (2, 1), (3, 1). The order from
// start to end matters, as apply_pattern counts along it.
std::vector<QPoint> line_points(int x1, int y1, int x2, int y2) {
  std::vector<QPoint> pts;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  // Very long lines are cut at the screen's reach; nothing beyond is visible.
  for (int guard = 0; guard < (1 << 22); ++guard) {
    pts.emplace_back(x1, y1);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
  return pts;
}

// The line pattern: keeps the pixels whose bit is set, going on from the
// pattern position the last line left.
void apply_pattern(std::vector<QPoint>* pts) {
  PxState& s = px();
  // A solid line leaves the phase as it is.
  if (s.pattern == 0xFFFFFFFFu) return;
  std::vector<QPoint> kept;
  for (const QPoint& p : *pts) {
    if ((s.pattern >> (31 - s.phase)) & 1u) kept.push_back(p);
    // Pixels left out advance the position too. With 0xF0F0F0F0 a line of 10 pixels ends two
    // pixels into a drawn run, so the next line starts with two drawn pixels and then skips four.
    s.phase = (s.phase + 1) % 32;
  }
  *pts = std::move(kept);
}

// --- screen patches ---------------------------------------------------------

class PatchWindow : public QWidget {
 public:
  // Only borrows the image. It belongs to the Patch, which lives on the heap, so the pointer holds
  // while the list of patches grows.
  explicit PatchWindow(QImage* image) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), image_(image) {
    // On a real screen the patch floats above the sheet (a tool window that
    // takes no focus); the offscreen screen of the tests stacks nothing.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
      setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    // Part of the running sheet: its mouse input is not held back.
    setProperty("zq_sheet_stand_in", true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, *image_);
  }
  bool event(QEvent* e) override {
    // Input that the host knows goes into its event queue and is not handled by the widget; other
    // events take Qt's usual way.
    HostEvent ev;
    if (host_event_from_qt(e, &ev)) {
      post_event(ev);
      return true;
    }
    return QWidget::event(e);
  }

 private:
  QImage* image_;
};

// A screen area shown in a window of its own. The window is declared after the image and is
// therefore destroyed before it, so it cannot outlive the pixels it paints.
struct Patch {
  QRect rect;  // screen
  QImage image;
  std::unique_ptr<PatchWindow> window;
};

// Holds pointers rather than values, so a Patch keeps its address; SavedRect and PatchWindow
// depend on that.
std::vector<std::unique_ptr<Patch>>& patches() {
  static std::vector<std::unique_ptr<Patch>> p;
  return p;
}

// What Save_Screen_Rectangle puts aside: the pixels of each target under the rectangle, and the
// patch opened for it, if there is one.
struct SavedRect {
  QRect rect;
  struct Part {
    // Serves to recognise the target again. Restore compares it with the current targets and draws
    // only on a match.
    QImage* image;
    // The place of the saved pixels on the screen, not within the image.
    QPoint origin;
    QImage pixels;
  };
  std::vector<Part> parts;
  // Not owned; the list of patches holds it.
  Patch* patch = nullptr;
};

std::vector<SavedRect>& saved_rects() {
  static std::vector<SavedRect> s;
  return s;
}

// The area of one window that waits for repainting, in the window's own coordinates. The QPointer
// turns null when the window is deleted, so a leftover entry does no harm.
struct Changed {
  QPointer<QWidget> window;
  QRect rect;
};

std::vector<Changed>& changed() {
  static std::vector<Changed> c;
  return c;
}

}  // namespace

QImage& screen_image() {
  Screen& s = screen();
  ensure_screen_size();
  // A new size discards the old content and starts with a filled background. The QImage object
  // itself stays the same, so pointers to it still match.
  if (s.image.width() != s.width || s.image.height() != s.height) {
    s.image = QImage(s.width, s.height, QImage::Format_RGB32);
    s.image.fill(colour_rgb(-11));
  }
  return s.image;
}

// Built anew on each call, from the back to the front: screen, open sheet, patches. The pointers
// hold only until a sheet or patch is closed, so the list should not be kept.
std::vector<Target> targets() {
  std::vector<Target> t;
  t.push_back(Target{&screen_image(), QPoint(0, 0), nullptr});
  Target sheet;
  if (current_sheet_target(&sheet)) t.push_back(sheet);
  for (auto& p : patches()) t.push_back(Target{&p->image, p->rect.topLeft(), p->window.get()});
  return t;
}

void mark_changed(const Target& target, const QRect& local) {
  // The screen image has no window to repaint.
  if (!target.window) return;
  for (Changed& c : changed())
    if (c.window == target.window) {
      // One entry per window, grown to the rectangle around all its changes. Entries stay until
      // repaint_changed, even after an update has been asked for.
      c.rect |= local;
      if (px().buffered == 0) target.window->update(local);
      return;
    }
  changed().push_back(Changed{target.window, local});
  if (px().buffered == 0) target.window->update(local);
}

void repaint_changed() {
  for (Changed& c : changed())
    if (c.window) c.window->repaint(c.rect);
  changed().clear();
}

// The caller owns the copy and gives it back through restore_px_state, which deletes it, so each
// copy can be restored once.
PxState* save_px_state() { return new PxState(px()); }

void restore_px_state(PxState* state) {
  if (!state) return;
  px() = *state;
  delete state;
}

QImage screen_pixels(const QRect& rect) {
  QImage out(rect.size(), QImage::Format_RGB32);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), screen_image(), rect);
  Target sheet;
  // The sheet is painted over the screen image; patches are not included.
  if (current_sheet_target(&sheet)) p.drawImage(sheet.origin - rect.topLeft(), *sheet.image);
  return out;
}

bool px_recording() { return recording_px(); }

// Rows are stride bytes apart and the highest bit is the leftmost pixel: column 10 is bit 5 of the
// second byte. The current operation and viewport apply, the line and fill patterns do not.
void draw_bitmask(int x, int y, int width, int height, const unsigned char* rows, int stride, int colour) {
  if (!rows || width <= 0 || height <= 0) return;
  std::vector<QPoint> pts;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      if ((rows[row * stride + col / 8] >> (7 - col % 8)) & 1) pts.emplace_back(x + col, y + row);
  // put_points takes its colour from the state, so the caller's colour is set aside and put back.
  const int before = px().colour;
  px().colour = colour;
  put_points(pts);
  px().colour = before;
}

}  // namespace platform::standin

using namespace platform::standin;

extern "C" {

int Host_Screen_Width(void) {
  ensure_screen_size();
  return screen().width;
}

int Host_Screen_Height(void) {
  ensure_screen_size();
  return screen().height;
}

void pxFgc(int colour) {
  rec("pxFgc" + ints({colour}));
  px().colour = colour;
}

int pxQFgc(void) { return px().colour; }

void pxView(int x1, int y1, int x2, int y2) {
  rec("pxView" + ints({x1, y1, x2, y2}));
  px().viewport = ordered(x1, y1, x2, y2);
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
  QRect v = px().viewport;
  // Reports the screen when no viewport is set, with inclusive corners: 0, 0, 1023, 767 for 1024
  // by 768.
  if (v.isNull()) v = QRect(0, 0, Host_Screen_Width(), Host_Screen_Height());
  if (x1) *x1 = v.left();
  if (y1) *y1 = v.top();
  if (x2) *x2 = v.right();
  if (y2) *y2 = v.bottom();
}

int pxBuff(int mode) {
  const int before = px().buffered;
  // Any value but 0 turns buffering on; the former state is returned, so a caller can put it back.
  px().buffered = mode < 0 ? 1 : (mode ? 1 : 0);
  // Changes held back meanwhile have not reached the windows yet, so they are asked to update now.
  if (before && !px().buffered)
    for (Changed& c : changed())
      if (c.window) c.window->update(c.rect);
  return before;
}

void pxFlsh(void) {
  rec("pxFlsh");
  repaint_changed();
}

void pxSBop(int op) {
  rec("pxSBop" + ints({op}));
  // Operations other than 3 all fall back to overwriting.
  px().op = op == 3 ? 3 : 0;
}

void pxSLn(int style) {
  rec("pxSLn" + ints({style}));
  static const unsigned int kStyles[] = {0xFFFFFFFFu, 0xAAAAAAAAu, 0xF0F0F0F0u, 0xFF18FF18u};
  // An unknown style draws solid. The phase restarts, so the first line after a change of style
  // begins at the pattern's first bit.
  px().pattern = style >= 0 && style < 4 ? kStyles[style] : 0xFFFFFFFFu;
  px().phase = 0;
}

void pxSULn(unsigned int pattern) {
  // Logged as a signed number, so a solid pattern appears as -1.
  rec("pxSULn" + ints({static_cast<int>(pattern)}));
  px().pattern = pattern;
  px().phase = 0;
}

void pxSUFA(const int* rows) {
  std::string line = "pxSUFA";
  for (int i = 0; rows && i < 16; ++i) {
    line += ' ';
    line += std::to_string(rows[i]);
  }
  rec(line);
  // A null pointer is still logged, without numbers, but leaves the pattern as it was.
  if (!rows) return;
  // Copies the 16 rows, so the caller's array is not needed afterwards.
  std::memcpy(px().fill_rows, rows, sizeof(px().fill_rows));
  px().fill_pattern = true;
}

void pxSFA(int style) {
  rec("pxSFA" + ints({style}));
  // Only style 0 has an effect: it switches the pattern off and leaves the rows stored. pxSUFA
  // switches it on again.
  if (style == 0) px().fill_pattern = false;
}

void pxQCR(int colour, int* r, int* g, int* b) { platform::host_colour_parts(colour, r, g, b); }

void pxDot(int x, int y) {
  rec("pxDot" + ints({x, y}));
  put_points({QPoint(x, y)});
}

void pxLine(int x1, int y1, int x2, int y2) {
  rec("pxLine" + ints({x1, y1, x2, y2}));
  std::vector<QPoint> pts = line_points(x1, y1, x2, y2);
  // Moves the phase on, so a chain of lines continues the pattern across its corners.
  apply_pattern(&pts);
  put_points(pts);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
  rec("pxTkLn" + ints({x1, y1, x2, y2, width}));
  // Only thin lines follow the line pattern; thicker ones are solid.
  if (width <= 1) {
    std::vector<QPoint> pts = line_points(x1, y1, x2, y2);
    apply_pattern(&pts);
    put_points(pts);
    return;
  }
  // Leaves room around the end points for half the width and the round caps.
  const int pad = width + 2;
  const QRect box = ordered(x1, y1, x2, y2).adjusted(-pad, -pad, pad, pad);
  QImage mask = blank_mask(box.size());
  {
    // The inner block ends the painter before the mask is read. Going through a mask sets each
    // pixel once, which inverting needs.
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPoint(x1, y1) - box.topLeft(), QPoint(x2, y2) - box.topLeft());
  }
  put_mask(mask, box.topLeft(), false);
}

void pxRect(int x1, int y1, int x2, int y2) {
  rec("pxRect" + ints({x1, y1, x2, y2}));
  const QRgb c = colour_rgb(px().colour);
  const int op = px().op;
  // A filled rectangle with both corners included. It needs no mask, as the loops visit each pixel
  // once.
  draw_into(ordered(x1, y1, x2, y2), [&](const Target& t, const QRect& local) {
    for (int y = local.top(); y <= local.bottom(); ++y)
      for (int x = local.left(); x <= local.right(); ++x)
        if (fill_bit(x + t.origin.x(), y + t.origin.y())) put(*t.image, x, y, c, op);
  });
}

void pxFill(int n, const int* xs, const int* ys) {
  if (n < 1 || !xs || !ys) return;
  // Tested here rather than in rec, so the text is built only when it is wanted.
  if (recording_px()) {
    std::string line = "pxFill " + std::to_string(n);
    for (int i = 0; i < n; ++i) {
      line += ' ';
      line += std::to_string(xs[i]);
      line += ',';
      line += std::to_string(ys[i]);
    }
    platform::record(line);
  }
  QPolygon poly;
  for (int i = 0; i < n; ++i) poly << QPoint(xs[i], ys[i]);
  // One pixel more on each side holds the outline drawn by the pen.
  const QRect box = poly.boundingRect().adjusted(-1, -1, 1, 1);
  QImage mask = blank_mask(box.size());
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is a pen one pixel wide, so the outline belongs to the filled area.
    p.setPen(QPen(Qt::white, 0));
    p.setBrush(Qt::white);
    p.drawPolygon(poly.translated(-box.topLeft()));
  }
  put_mask(mask, box.topLeft(), true);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int mode) {
  rec("pxMask" + ints({x1, y1, x2, y2, mode}));
  if (!bits) return;
  const QRect r = ordered(x1, y1, x2, y2);
  // Rows are padded to whole 16-bit words: 16 pixels take 2 bytes, 17 take 4.
  const int stride = (r.width() + 15) / 16 * 2;
  std::vector<QPoint> pts;
  for (int row = 0; row < r.height(); ++row)
    for (int col = 0; col < r.width(); ++col)
      if ((bits[row * stride + col / 8] >> (7 - col % 8)) & 1) pts.emplace_back(r.left() + col, r.top() + row);
  const int op = px().op;
  // Mode 3 inverts for this call only; other modes use the current operation, which is put back
  // below.
  if (mode == 3) px().op = 3;
  put_points(pts);
  px().op = op;
}

void pxText(int x, int y, const char* text, int n) {
  if (!text || n <= 0) return;
  // n is an upper limit: a zero byte ends the text earlier.
  n = static_cast<int>(strnlen(text, static_cast<size_t>(n)));
  rec("pxText" + ints({x, y}) + " " + std::string(text, n));
  const int font = current_font();
  const FontMetrics m = font_metrics(font);
  const int pad = 4;
  // The border and the additional pitch leave room for glyphs that reach past their cell.
  QImage mask = blank_mask(QSize(text_extent(font, n) + 2 * pad + m.pitch, m.height + 2 * pad + 4));
  const int base = pad + m.ascent + 2;
  draw_glyphs(mask, pad, base, text, n, font, false);
  // Puts the mask's point (pad, base) onto (x, y), so y is the baseline and x the left edge of the
  // text.
  put_mask(mask, QPoint(x - pad, y - base), false);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int n, int mode) {
  if (!text || n <= 0) return;
  n = static_cast<int>(strnlen(text, static_cast<size_t>(n)));
  rec("pxBTxt" + ints({x1, y1, x2, y2, mode}) + " " + std::string(text, n));
  const int font = current_font();
  const FontMetrics m = font_metrics(font);
  const int w = text_extent(font, n);
  const int pad = 4;
  QImage mask = blank_mask(QSize(w + 2 * pad + m.pitch, m.height + 2 * pad + 4));
  const int base = pad + m.ascent + 2;
  // Modes below 200 are bold. From 200 on the rest is a set of flags in which 16 means bold.
  const bool bold = mode < 200 || ((mode - 200) & 16);
  draw_glyphs(mask, pad, base, text, n, font, bold);
  if (mode >= 200) {
    const int k = mode - 200;
    const QRect box = ordered(x1, y1, x2, y2);
    const int cx = (box.left() + box.right()) / 2;
    int x = box.left();
    // With mode 202, k is 2 and the text is centred; flag 4 aligns it to the right and wins if
    // both are set; with neither it starts at the left edge.
    if (k & 2) x = cx - w / 2;
    if (k & 4) x = box.right() - w;
    const int cy = (box.top() + box.bottom()) / 2;
    // Flag 8 puts the baseline on the middle of the box. Otherwise it is lowered so that the text
    // itself is centred: an ascent of 11 and a descent of 3 move it down by 4.
    const int y = (k & 8) ? cy : cy + (m.ascent - m.descent) / 2;
    put_mask(mask, QPoint(x - pad, y - base), false);
    return;
  }
  // Turned text: the mask is turned about the anchor on the baseline.
  int quarter = mode == 256 ? 1 : mode == 512 ? 2 : mode == 1024 ? 3 : 0;
  QTransform turn;
  turn.rotate(-90.0 * quarter);
  const QImage turned = mask.transformed(turn);
  const QPoint anchor(pad, base);
  QPoint moved = turn.map(anchor);
  // transformed() moves the picture so that its bounding box starts at 0, 0.
  const QRect mapped = turn.mapRect(mask.rect());
  moved -= mapped.topLeft();
  put_mask(turned, QPoint(x1, y1) - moved, false);
}

void pxQTxX(const char* text, int n, int* width, int* height, int* extents, int* ascent) {
  if (text && n > 0) n = static_cast<int>(strnlen(text, static_cast<size_t>(n)));
  const int font = current_font();
  const FontMetrics m = font_metrics(font);
  // Measures in the current bitmap font, as pxText draws; without a text the width is 0, but the
  // heights are still given.
  const int w = text ? text_extent(font, n) : 0;
  if (width) *width = w;
  if (height) *height = m.height;
  if (extents) {
    // The order is left, right, top, bottom relative to the start of the baseline, so the top is
    // negative.
    extents[0] = 0;
    extents[1] = w;
    extents[2] = -m.ascent;
    extents[3] = m.descent;
  }
  if (ascent) *ascent = m.ascent;
}

void pxChH(float height) {
  rec("pxChH " + std::to_string(height));
  px().char_height = height;
}
void pxExpF(float expansion) {
  rec("pxExpF " + std::to_string(expansion));
  px().expansion = expansion;
}
void pxSpac(float spacing) {
  rec("pxSpac " + std::to_string(spacing));
  px().spacing = spacing;
}
void pxOrnt(float angle, float) {
  rec("pxOrnt " + std::to_string(angle));
  px().orientation = angle;
}

void pxQGTX(const char* text, int n, float* extents) {
  if (!extents) return;
  if (text && n > 0) n = static_cast<int>(strnlen(text, static_cast<size_t>(n)));
  const PxState& s = px();
  const float h = s.char_height;
  // Spacing stands between characters only, hence n - 1. Five characters at height 12, expansion 1
  // and spacing 0 are 36 wide, with extents 0, 36, -9 and 3.
  const float w = (!text || n <= 0) ? 0.0f : n * 0.6f * h * s.expansion + (n - 1) * s.spacing * h;
  extents[0] = 0.0f;
  extents[1] = w;
  extents[2] = -0.75f * h;
  extents[3] = 0.25f * h;
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int n, int mode) {
  if (!text || n <= 0) return;
  n = static_cast<int>(strnlen(text, static_cast<size_t>(n)));
  rec("pxGBTt" + ints({x1, y1, x2, y2, mode}) + " " + std::string(text, n));
  const PxState& s = px();
  float ext[4];
  pxQGTX(text, n, ext);
  // Drawing uses at least height 1, while the width below comes from pxQGTX with the height as it
  // was set.
  const double h = std::max(1.0f, s.char_height);
  const double w = ext[1];
  // Modes below 200 count as starting at the anchor and being centred across it.
  const int k = mode >= 200 ? mode - 200 : 1;
  double u0 = 0.0;
  // The offset runs along the text, before turning: half the width back centres it, the full width
  // ends it at the anchor.
  if (k & 2) u0 = -w / 2;
  if (k & 4) u0 = -w;
  // Counter-clockwise on the screen.
  double turn = std::remainder(std::numbers::pi - s.orientation, 2.0 * std::numbers::pi);
  // Texts are turned upright: one that would stand on its head is turned by
  // half a turn about its anchor and keeps the band beside the anchor that
  // it would have covered.
  const bool flipped = std::fabs(turn) > std::numbers::pi / 2 + 1e-9;
  // Adding or taking half a turn brings the angle back within a quarter turn of level: an
  // orientation of 0 gives a turn of pi, which becomes 0.
  if (flipped) turn += turn > 0 ? -std::numbers::pi : std::numbers::pi;
  double v0 = 0.35 * h;                      // the text centred on the anchor
  if (k & 8) v0 = flipped ? 0.75 * h : 0.0;  // the baseline on the anchor
  // The text extends at most its width from the anchor in any direction, plus a margin for its
  // height, so a square around the anchor holds it at each angle.
  const int reach = static_cast<int>(std::ceil(w + 2 * h)) + 4;
  const QRect box(QPoint(x1 - reach, y1 - reach), QPoint(x1 + reach, y1 + reach));
  QImage mask = blank_mask(box.size());
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(static_cast<int>(std::lround(h)));
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::white);
    p.translate(x1 - box.left(), y1 - box.top());
    // Qt turns clockwise for positive angles when y points down, hence the minus sign.
    p.rotate(-turn * 180.0 / std::numbers::pi);
    // The same step per character as in pxQGTX; the two must change together, or centred and
    // right-aligned texts shift.
    const double advance = 0.6 * h * s.expansion + s.spacing * h;
    for (int i = 0; i < n; ++i) {
      const unsigned char byte = static_cast<unsigned char>(text[i]);
      // Control bytes draw nothing but keep their cell, as the position follows from i.
      if (byte < 0x20) continue;
      p.save();
      p.translate(u0 + i * advance, v0);
      // Stretches only the glyph; the position before it already contains the expansion.
      p.scale(s.expansion, 1.0);
      p.drawText(QPointF(0, 0), QString(glyph_of(byte)));
      p.restore();
    }
  }
  (void)x2, (void)y2;
  put_mask(mask, box.topLeft(), false);
}

namespace {

// Returns 1 when the picture was drawn and 0 when the placeholder took its place. Both overwrite,
// whatever operation is set. The key colour is left out only if keyed is set.
int draw_picture(const char* file, QRect part, const QRect& dest, int r, int g, int b, bool keyed = true) {
  const QImage* pic = picture(file);
  const QRgb key = qRgb(r, g, b) & 0x00FFFFFFu;
  if (!pic) {
    // A framed placeholder in place of the missing picture.
    const QRgb fill = qRgb(236, 236, 236), frame = qRgb(150, 150, 150);
    draw_into(dest, [&](const Target& t, const QRect& local) {
      const QRect d = dest.translated(-t.origin);
      for (int y = local.top(); y <= local.bottom(); ++y)
        for (int x = local.left(); x <= local.right(); ++x) {
          const bool edge = x == d.left() || x == d.right() || y == d.top() || y == d.bottom();
          // Multiplying crosswise finds the diagonals without division. Only exact hits count, so
          // in 5 by 3 pixels the first one has (0, 0), (2, 1) and (4, 2). A single row or column
          // is excluded, as the test would hold all along it.
          const bool cross = d.width() > 1 && d.height() > 1 &&
                             (((x - d.left()) * (d.height() - 1) == (y - d.top()) * (d.width() - 1)) ||
                              ((d.right() - x) * (d.height() - 1) == (y - d.top()) * (d.width() - 1)));
          put(*t.image, x, y, edge || cross ? frame : fill, 0);
        }
    });
    return 0;
  }
  // A null part stands for the whole picture.
  if (part.isNull()) part = pic->rect();
  const int sw = part.width(), sh = part.height(), dw = dest.width(), dh = dest.height();
  draw_into(dest, [&](const Target& t, const QRect& local) {
    for (int y = local.top(); y <= local.bottom(); ++y) {
      const int dy = y + t.origin.y() - dest.top();
      // Takes the nearest earlier source row: 10 rows drawn 20 high give row 7 for dy = 15. dy
      // counts from the full destination, so a clipped picture keeps its scale. The product is
      // formed in 64 bits because it could exceed an int.
      const int sy = part.top() + static_cast<int>(static_cast<long long>(dy) * sh / dh);
      // The part may reach beyond the picture; what lies outside leaves the target unchanged.
      if (sy < 0 || sy >= pic->height()) continue;
      const QRgb* src = reinterpret_cast<const QRgb*>(pic->constScanLine(sy));
      for (int x = local.left(); x <= local.right(); ++x) {
        const int dx = x + t.origin.x() - dest.left();
        const int sx = part.left() + static_cast<int>(static_cast<long long>(dx) * sw / dw);
        if (sx < 0 || sx >= pic->width()) continue;
        // The comparison leaves out alpha, which the key does not carry.
        if (keyed && (src[sx] & 0x00FFFFFFu) == key) continue;
        put(*t.image, x, y, src[sx] | 0xFF000000u, 0);
      }
    }
  });
  return 1;
}

}  // namespace

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int palette, int r, int g, int b) {
  rec("pxDrawTransparentDIB " + std::string(file ? file : "") + ints({x1, y1, x2, y2, mode, palette, r, g, b}));
  // The mode and the palette are only logged.
  return draw_picture(file, QRect(), ordered(x1, y1, x2, y2), r, g, b);
}

int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
  rec("pxDrawDIB " + std::string(file ? file : "") + ints({x1, y1, x2, y2}));
  // Without keying, the three zeros have no effect and black pixels are drawn too.
  return draw_picture(file, QRect(), ordered(x1, y1, x2, y2), 0, 0, 0, false);
}

int pxDrawPartialTransparentDIB(const char* file, int px1, int py1, int px2, int py2, int x1, int y1, int x2, int y2,
                                int mode, int palette, int r, int g, int b) {
  rec("pxDrawPartialTransparentDIB " + std::string(file ? file : "") +
      ints({px1, py1, px2, py2, x1, y1, x2, y2, mode, palette, r, g, b}));
  // The first rectangle is in picture pixels, the second on the screen; both include their
  // corners, and the part is scaled to fit.
  return draw_picture(file, ordered(px1, py1, px2, py2), ordered(x1, y1, x2, y2), r, g, b);
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  rec("Save_Screen_Rectangle" + ints({x1, y1, x2, y2}));
  SavedRect saved;
  saved.rect = ordered(x1, y1, x2, y2);
  const QRect sheet = current_sheet_rect();
  // Widgets need a QApplication, so without one only the pixels are saved.
  if ((sheet.isEmpty() || !sheet.contains(saved.rect)) && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // The rectangle reaches beyond the sheet (or no sheet is open, as for the
    // waiting boxes of the environment's tools): a patch window shows it there.
    static bool cleanup_registered = false;
    if (!cleanup_registered) {
      // The static list would outlive the application, so its windows are destroyed while Qt shuts
      // down. The flag registers this once.
      qAddPostRoutine([] { patches().clear(); });
      cleanup_registered = true;
    }
    auto patch = std::make_unique<Patch>();
    patch->rect = saved.rect;
    // Starts with what the screen shows there, so the patch window does not appear as an empty
    // box.
    patch->image = screen_pixels(saved.rect);
    // The address stays valid when the unique_ptr moves into the list, because only the pointer
    // moves.
    patch->window = std::make_unique<PatchWindow>(&patch->image);
    patch->window->setGeometry(saved.rect);
    patch->window->show();
    saved.patch = patch.get();
    patches().push_back(std::move(patch));
  }
  for (const Target& t : targets()) {
    // The patch disappears on restoring, so its own pixels need no copy. Older patches under the
    // rectangle are saved like the other targets.
    if (saved.patch && t.image == &saved.patch->image) continue;
    const QRect local = saved.rect.translated(-t.origin) & t.image->rect();
    if (local.isEmpty()) continue;
    // copy makes pixels of their own, which later drawing does not touch.
    saved.parts.push_back({t.image, t.origin + local.topLeft(), t.image->copy(local)});
  }
  saved_rects().push_back(std::move(saved));
}

void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  rec("Restore_Screen_Rectangle" + ints({x1, y1, x2, y2}));
  const QRect rect = ordered(x1, y1, x2, y2);
  auto& stack = saved_rects();
  // Searches from the newest save, and the rectangle must match exactly. Without a match nothing
  // happens; saves of other rectangles stay on the stack, even newer ones.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (it->rect != rect) continue;
    const std::vector<Target> now = targets();
    for (const SavedRect::Part& part : it->parts)
      for (const Target& t : now)
        if (t.image == part.image) {  // a target closed meanwhile is left alone
          QPainter p(t.image);
          // Painted straight into the image, so neither the viewport nor the operation affects
          // restoring.
          p.drawImage(part.origin - t.origin, part.pixels);
          mark_changed(t, QRect(part.origin - t.origin, part.pixels.size()));
        }
    if (it->patch) {
      auto& all = patches();
      // Destroys the patch and its window. It comes after the loops because the list of targets
      // points to the patch's image.
      all.erase(std::remove_if(all.begin(), all.end(), [&](const auto& p) { return p.get() == it->patch; }), all.end());
    }
    // erase wants a forward iterator; the base of the next reverse one points to the same element.
    // The loop must end here, since erasing invalidates its iterators.
    stack.erase(std::next(it).base());
    return;
  }
}

void YRDSleep(int milliseconds) {
  // A recorded run logs the pause and goes on at once.
  if (platform::recording()) {
    platform::record("YRDSleep " + std::to_string(milliseconds));
    return;
  }
  // Pending drawing goes to the windows before the thread blocks, or it would not be seen during
  // the pause.
  flush_areas();
  repaint_changed();
  // Blocks without handling events, for at most 10 seconds.
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(std::min(milliseconds, 10000)));
}

}  // extern "C"

namespace platform {

void set_px_recording(bool on) { recording_px() = on; }

void set_screen_size(int width, int height) {
  // At least 1, because a width of 0 would make ensure_screen_size choose a size of its own. The
  // image follows at the next call of screen_image.
  standin::screen().width = std::max(1, width);
  standin::screen().height = std::max(1, height);
}

const QImage& stand_in_screen() { return standin::screen_image(); }

}  // namespace platform
