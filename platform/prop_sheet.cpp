// Legacy property sheets on Qt: sheet windows with a backing image, drawn
// buttons, escape areas, scrollable areas with real scroll bars, and the
// sheet loop.
#include "prop_sheet.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codepage.h"
#include "host_colour.h"
#include "host_editors.h"
#include "host_events.h"
#include "pixel_surface.h"
#include "platform.h"
#include "reduvorore.h"
#include "stand_in_p.h"

namespace platform::standin {
namespace {

// The drawn caption, the height of the caption's own OK button and the drag test in
// SheetWindow::event depend on this value, so the three change together.
constexpr int kCaptionHeight = 22;  // caption bar from y 3 to 24 of the sheet
constexpr int kSliderWidth = 17;

// --- the host's symbolic button pictures ------------------------------------

using Art = std::array<const char*, 22>;
// clang-format off
constexpr Art kOkArt = {
    "......................", "......................", "......................", "..................##..",
    ".................###..", "................###...", "...............###....", "..............###.....",
    ".............###......", "....##.......###......", "....###.....###.......", ".....###...###........",
    "......###.###.........", ".......#####..........", "........###...........", ".........#............",
    "......................", "......................", "......................", "......................",
    "......................", "......................"};
constexpr Art kBreakArt = {
    "......................", "......................", "......................", "....##..........##....",
    "....###........###....", ".....###......###.....", "......###....###......", ".......###..###.......",
    "........######........", ".........####.........", ".........####.........", "........######........",
    ".......###..###.......", "......###....###......", ".....###......###.....", "....###........###....",
    "....##..........##....", "......................", "......................", "......................",
    "......................", "......................"};
constexpr Art kHelpArt = {
    "......................", "......................", "........######........", ".......########.......",
    "......###....###......", "......##......##......", "..............##......", ".............###......",
    "............###.......", "...........###........", "..........###.........", "..........##..........",
    "..........##..........", "..........##..........", "......................", "..........##..........",
    "..........##..........", "......................", "......................", "......................",
    "......................", "......................"};
// clang-format on

struct ArtPicture {
  // A row of 22 pixels needs 3 bytes (24 bits); the last two bits of each row stay 0.
  std::array<unsigned char, 22 * 3> bits{};
  YRD_PICTURE picture{22, 22, 3, nullptr};
  // The picture points into this object's own bits, so a copied ArtPicture would still point at
  // the source. The accessors below therefore hand out references to function statics whose
  // address does not change.
  explicit ArtPicture(const Art& art) {
    // Bits are packed with the leftmost pixel in the highest bit. Columns 18 and 19 fall into byte
    // 2 of the row with the masks 0x20 and 0x10, which together give 0x30.
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 22; ++x)
        if (art[y][x] == '#') bits[y * 3 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    picture.rows = bits.data();
  }
};

const ArtPicture& ok_art() {
  static const ArtPicture p(kOkArt);
  return p;
}
const ArtPicture& break_art() {
  static const ArtPicture p(kBreakArt);
  return p;
}
const ArtPicture& help_art() {
  static const ArtPicture p(kHelpArt);
  return p;
}

// --- sheets and their elements ----------------------------------------------

QRgb rgb_of(int colour) {
  int r, g, b;
  host_colour_parts(colour, &r, &g, &b);
  return qRgb(r, g, b);
}

class SheetWindow;
class AreaWidget;

// One record serves all kinds of element, and kind decides which groups of fields have a meaning.
// Elements refer to each other by raw pointers. These stay valid while the sheet lives, because
// the sheet holds each element in its own unique_ptr and growth of the vector does not move it.
struct Element {
  enum Kind { Button, Escape, Area, VSlider, HSlider, Float, Radio, Register, Member } kind = Button;
  int handle = 0;
  QRect rect;  // sheet pixels
  int code = 0;
  // 1 for on, -1 for off. Change_Activity_PS and the functions that take an activity reduce their
  // argument to these two values, so a passed 0 means off.
  int activity = 1;
  // Buttons.
  QImage face;
  // 0 lets sheet_loop return the code as soon as the button is pressed; other values wait for the
  // release over the button. Help buttons ignore it.
  int action_state = 1;
  bool flat = false;
  bool pressed = false;
  bool help = false;
  bool breaks = false;  // the cancel button
  bool oks = false;     // an OK button
  std::string comment;  // code page 437
  std::string topic;
  // Escape areas.
  int events = 1;
  // Scrollable areas.
  PS_AREA_PAINT paint = nullptr;
  // Handed back unchanged to the paint routine; the sheet does not own it.
  void* data = nullptr;
  int content_w = 0, content_h = 0;
  // Scroll offset into the content. scroll_area_to keeps it within 0 and range_x or range_y, so
  // change it through that function.
  int sx = 0, sy = 0;
  // Set by repaint_area and cleared by flush_areas just before the paint routine runs.
  bool dirty = false;
  int frame_flag = 1;
  // The sliders are elements of the same sheet with handles of their own; their area field points
  // back here.
  Element* vslider = nullptr;
  Element* hslider = nullptr;
  // A child of the sheet window, which deletes it. Stays null when the sheet has no window.
  AreaWidget* widget = nullptr;
  // Sliders.
  Element* area = nullptr;
  // Owned by the sheet window through Qt's parent link, like widget above.
  QScrollBar* bar = nullptr;
  // A single step of the bar as a fraction of the visible extent: 0.1 of 200 visible pixels gives
  // 20.
  double speed = 0.1;
  // Number fields.
  std::string format;
  // The caller's variable, read at each drawing of the field and written on clicks. It must
  // outlive the sheet, and a change made by the caller shows up only at the next draw_field.
  double* value = nullptr;
  int characters = 0;
  bool stepped = false;
  double step = 1.0, minimum = 0.0, maximum = 0.0;
  // Option buttons: the shared choice, the own value and the connected text.
  int* choice = nullptr;
  int own_value = 0;
  QRect link;
  // Registers and their members.
  int row_bottom = 0;
  // Tabs in the order they were added, which is also their numbering. The pointers do not own; the
  // sheet's elements vector does.
  std::vector<Element*> members;
  // 0 means that no tab is selected, which is the state of a new register.
  int selected = 0;  // 1-based
  Element* owner = nullptr;
};

// Three coordinate systems meet here. Sheet pixels are fixed when the sheet is defined, screen
// pixels are sheet pixels plus displacement, and image pixels are sheet pixels minus
// rect.topLeft(). A sheet defined at x 100 and dragged 40 to the right has its sheet pixel 110 at
// screen x 150 and at image x 10.
struct Sheet {
  QRect rect;  // sheet pixels = screen pixels at the definition
  QPoint displacement;
  std::string title;
  QImage image;
  std::vector<std::unique_ptr<Element>> elements;
  // Members are destroyed in reverse order. The area widgets and the scroll bar connections hold
  // raw Element pointers, so the window with its children has to go while the elements still
  // exist.
  std::unique_ptr<SheetWindow> window;  // after the elements: it goes first
  // SheetWindow is still an incomplete type where the drawing functions stand, so they ask for
  // repaints through this base pointer. Keep it in step with window.
  QWidget* widget = nullptr;            // the window as a widget
  bool has_click_outside = false;
  int click_outside_code = 0;
  bool has_windows_ok = false;
  int windows_ok_code = 0;
  bool has_windows_break = false;
  int windows_break_code = 0;
  bool has_close_code = false;
  int close_code = 0;
  QPoint drag_from;  // caption drag in progress (global point), null when none
  bool dragging = false;
  int* displacement_x = nullptr;  // kept current for the owner (Prop_Sheet_Displacement)
  int* displacement_y = nullptr;

  // Defined after SheetWindow, because deleting the window through its unique_ptr needs the
  // complete type.
  ~Sheet();
  QPoint origin() const { return rect.topLeft() + displacement; }
  // Sheet pixels to image pixels.
  QRect local(const QRect& r) const { return r.translated(-rect.topLeft()); }
};

// A stack: the last sheet is the current one, and the functions that take no handle work on it.
// Being a function static it lives until the program ends, later than the QApplication in main,
// hence close_windows_at_exit.
std::vector<std::unique_ptr<Sheet>>& sheets() {
  static std::vector<std::unique_ptr<Sheet>> s;
  return s;
}

// Counts across the sheets and is not reset when one is undefined, so an old handle does not come
// to mean an element of a newer sheet.
int& last_handle() {
  static int h = 0;
  return h;
}

Sheet* top() { return sheets().empty() ? nullptr : sheets().back().get(); }

// Searches the covered sheets too, not just the top one. The failure results 0 and -1 of the Add
// functions find nothing, so callers may pass them on unchecked.
Element* find(int handle) {
  if (handle <= 0) return nullptr;
  for (auto& s : sheets())
    for (auto& e : s->elements)
      if (e->handle == handle) return e.get();
  return nullptr;
}

// A null element matches nothing and gives null, which is why callers can pass the result of
// find() straight in and test both pointers afterwards.
Sheet* sheet_of(const Element* e) {
  for (auto& s : sheets())
    for (auto& x : s->elements)
      if (x.get() == e) return s.get();
  return nullptr;
}

// Widgets need a QApplication. With a plain QCoreApplication or QGuiApplication, or none at all,
// the sheets work purely as images without windows.
bool have_widgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// --- drawing of the sheet's own parts (not through the px state) -------------

void fill(Sheet* s, const QRect& sheet_rect, int colour) {
  // Clipping to the image drops the parts outside it; a rectangle wholly outside becomes empty and
  // is skipped.
  const QRect r = s->local(sheet_rect) & s->image.rect();
  if (r.isEmpty()) return;
  QPainter(&s->image).fillRect(r, QColor(rgb_of(colour)));
}

// The second colour is drawn last and so takes the two shared corners, top right and bottom left.
// draw_button gets its pressed look by swapping the two colours.
void frame(Sheet* s, const QRect& r, int top_left, int bottom_right) {
  const QRect l = s->local(r);
  QPainter p(&s->image);
  p.setPen(QColor(rgb_of(top_left)));
  p.drawLine(l.topLeft(), l.topRight());
  p.drawLine(l.topLeft(), l.bottomLeft());
  p.setPen(QColor(rgb_of(bottom_right)));
  p.drawLine(l.bottomLeft(), l.bottomRight());
  p.drawLine(l.topRight(), l.bottomRight());
}

// x and y give the start of the baseline, not the top of the text. The glyphs go white on black
// into a scratch mask first, and its non-black pixels are then set in the wanted colour without
// blending.
void text(Sheet* s, int x, int y, const std::string& bytes, int font, int colour, bool bold) {
  const FontMetrics m = font_metrics(font);
  QImage mask(text_extent(font, static_cast<int>(bytes.size())) + 16, m.height + 12, QImage::Format_RGB32);
  mask.fill(Qt::black);
  const int base = 4 + m.ascent + 2;
  draw_glyphs(mask, 4, base, bytes.data(), static_cast<int>(bytes.size()), font, bold);
  const QRgb c = rgb_of(colour);
  // Shifts the mask so that its glyph origin (4, base) lands on x, y. The margin around it leaves
  // room for strokes that reach beyond the measured extent.
  const QPoint at = QPoint(x, y) - s->rect.topLeft() - QPoint(4, base);
  for (int my = 0; my < mask.height(); ++my)
    for (int mx = 0; mx < mask.width(); ++mx) {
      const QPoint q = at + QPoint(mx, my);
      if ((mask.pixel(mx, my) & 0xFFFFFF) && s->image.rect().contains(q)) s->image.setPixel(q, c);
    }
}

// A missing picture or a size of 0 or less gives a blank 22 by 22 face, and sizes are capped at
// 2000, so a button has a usable rectangle in each case.
QImage face_of(const YRD_PICTURE* picture) {
  const int w = picture && picture->width > 0 ? std::min(picture->width, 2000) : 22;
  const int h = picture && picture->height > 0 ? std::min(picture->height, 2000) : 22;
  QImage face(w, h, QImage::Format_RGB32);
  face.fill(rgb_of(-1));
  if (!picture || !picture->rows) return face;
  // The coloured inks are chosen by comparing addresses. A copy of a symbolic picture with the
  // same bits would be drawn in the normal ink.
  QRgb ink = rgb_of(-9);
  if (picture == SYMBOLIC_OK_RASTER) ink = qRgb(0, 140, 0);
  if (picture == SYMBOLIC_BREAK_RASTER) ink = qRgb(200, 0, 0);
  if (picture == SYMBOLIC_HELP_RASTER) ink = qRgb(0, 70, 160);
  const int stride = picture->bytes_per_row;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((picture->rows[y * stride + x / 8] >> (7 - x % 8)) & 1) face.setPixel(x, y, ink);
  return face;
}

// A button that is off is wiped to the background instead of greyed. Otherwise the one pixel frame
// goes around the face, which is why element rectangles are two pixels larger than their faces.
void draw_button(Sheet* s, Element* b) {
  if (b->activity < 0) {
    fill(s, b->rect, -1);
  } else {
    // A flat button has the same colour on both edges, so pressing it causes no visible change.
    const int light = b->flat ? -3 : -2, dark = b->flat ? -3 : -4;
    frame(s, b->rect, b->pressed ? dark : light, b->pressed ? light : dark);
    QPainter(&s->image).drawImage(s->local(b->rect).topLeft() + QPoint(1, 1), b->face);
  }
  if (s->widget) s->widget->update(s->local(b->rect));
}

// Sets just the pixels whose bit is 1 and leaves the rest, so a second picture can be laid over
// the first, as draw_radio does with the dot.
void draw_bits(Sheet* s, int x, int y, const YRD_PICTURE* p, int colour) {
  if (!p || !p->rows) return;
  const QRgb c = rgb_of(colour);
  for (int r = 0; r < p->height; ++r)
    for (int b = 0; b < p->width; ++b) {
      const int stride = p->bytes_per_row > 0 ? p->bytes_per_row : (p->width + 7) / 8;
      const int row = p->bytes_per_row > 0 ? r : 0;
      if (!((p->rows[row * stride + b / 8] >> (7 - b % 8)) & 1)) continue;
      const QPoint q = QPoint(x + b, y + r) - s->rect.topLeft();
      if (s->image.rect().contains(q)) s->image.setPixel(q, c);
    }
}

// Up and down arrows of a stepped number field (5 wide, 3 high).
void draw_arrow(Sheet* s, int x, int y, bool up, int colour) {
  QPainter p(&s->image);
  p.setPen(QColor(rgb_of(colour)));
  const QPoint o = QPoint(x, y) - s->rect.topLeft();
  // Row k is 1, 3, then 5 pixels wide, centred on column 2. The down arrow takes the same rows
  // from the bottom up, which puts its tip at row 2.
  for (int k = 0; k < 3; ++k) {
    const int row = up ? k : 2 - k;
    p.drawLine(o + QPoint(2 - k, row), o + QPoint(2 + k, row));
  }
}

// Drawing and hit tests share these rectangles. For a field 19 high, half is 9: the upper arrow
// takes rows 0 to 8, row 9 stays free, and the lower one takes rows 10 to 18. One free column
// separates them from the field.
QRect step_rect(const Element* f, bool up) {
  const QRect r = f->rect;
  const int half = r.height() / 2;
  return up ? QRect(r.right() + 2, r.top(), 13, half)
            : QRect(r.right() + 2, r.top() + half + 1, 13, r.height() - half - 1);
}

void draw_field(Sheet* s, Element* f) {
  const bool on = f->activity > 0;
  // Clears the old number first, since text() only adds pixels.
  fill(s, f->rect.adjusted(1, 1, -1, -1), on ? -10 : -1);
  frame(s, f->rect, -3, -2);
  if (f->value) {
    char shown[128];
    // The caller's format goes to snprintf with a single double, so it must hold one conversion
    // that fits a double. Longer output is cut to the buffer.
    std::snprintf(shown, sizeof shown, f->format.empty() ? "%g" : f->format.c_str(), *f->value);
    std::string t = shown;
    // Text wider than the field is cut on the right so that it cannot run over the frame or the
    // arrows.
    if (static_cast<int>(t.size()) > f->characters) t.resize(static_cast<size_t>(std::max(0, f->characters)));
    text(s, f->rect.left() + 4, f->rect.top() + 14, t, 0x1000, on ? -9 : -3, false);
  }
  if (f->stepped) {
    for (const bool up : {true, false}) {
      const QRect r = step_rect(f, up);
      fill(s, r, -1);
      frame(s, r, on ? -2 : -1, on ? -4 : -3);
      draw_arrow(s, r.left() + r.width() / 2 - 2, r.top() + r.height() / 2 - 1, up, on ? -9 : -3);
    }
  }
  // Joining the field with the lower arrow is enough: the union starts at the field's top and
  // reaches over the arrow column, so it contains the upper arrow too.
  if (s->widget) s->widget->update(s->local(f->stepped ? f->rect.united(step_rect(f, false)) : f->rect));
}

// The radio ring and its dot (rows of 12 bits).
constexpr unsigned char kRadioDot[24] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x0F, 0x00,
                                         0x0F, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

void draw_radio(Sheet* s, Element* r) {
  const QRect box = r->rect;
  fill(s, box, -1);
  const YRD_PICTURE* ring = RADIO_BUTTON_LAYOUT;
  const int ink = r->activity > 0 ? -9 : -3;
  draw_bits(s, box.left(), box.top(), ring, ink);
  // The state is not stored in the element. The dot appears when the shared variable equals this
  // button's value, so the buttons of a group agree as soon as they are redrawn.
  if (r->choice && *r->choice == r->own_value) {
    const YRD_PICTURE dot{12, 12, 2, kRadioDot};
    draw_bits(s, box.left(), box.top(), &dot, ink);
  }
  if (s->widget) s->widget->update(s->local(box));
}

// Redraws the whole register: first the outline of each tab, then the page frame. The page's top
// line must come after the tabs, because the gap below the selected tab is cut out of it.
void draw_register(Sheet* s, Element* reg) {
  const int t = reg->rect.top(), b = reg->row_bottom;
  QPainter p(&s->image);
  auto line = [&](int x1, int y1, int x2, int y2, int colour) {
    p.setPen(QColor(rgb_of(colour)));
    p.drawLine(QPoint(x1, y1) - s->rect.topLeft(), QPoint(x2, y2) - s->rect.topLeft());
  };
  // An empty range stands for no selected tab and makes the test before the gap fail.
  int sel_l = 0, sel_r = -1;
  for (size_t i = 0; i < reg->members.size(); ++i) {
    const Element* m = reg->members[i];
    const int l = m->rect.left(), r = m->rect.right();
    // A tab without width is not drawn and cannot be hit, but it keeps its number, so the tabs
    // after it are counted as if it were there.
    if (r <= l) continue;
    // Erase the outline of either appearance first.
    for (int y = t; y <= t + 3; ++y) line(l, y, r, y, -1);
    for (int x : {l, l + 1, r - 1, r}) line(x, t, x, b, -1);
    const bool selected = static_cast<int>(i) + 1 == reg->selected;
    // The selected tab stands 3 pixels higher than the others, which is why the rows t to t + 3
    // are erased above.
    const int top = selected ? t : t + 3;
    line(l, top + 2, l, b, -2);
    line(l + 2, top, r - 2, top, -2);
    line(l + 1, top + 1, l + 1, top + 1, -2);
    line(r, top + 2, r, b, -4);
    line(r - 1, top + 1, r - 1, top + 1, -4);
    line(r - 1, top + 2, r - 1, b, -3);
    if (selected) sel_l = l, sel_r = r;
  }
  // The page under the tabs, open below the selected tab.
  const int x1 = reg->rect.left(), x2 = reg->rect.right(), y2 = reg->rect.bottom();
  line(x1, b, x2, b, -2);
  // Paints the background over the page's top line between the sides of the selected tab, so that
  // tab and page look like one surface.
  if (sel_r > sel_l) line(sel_l + 1, b, sel_r - 2, b, -1);
  line(x1, b, x1, y2, -2);
  line(x1, y2, x2, y2, -4);
  line(x2, b, x2, y2, -4);
  line(x2 - 1, b + 1, x2 - 1, y2 - 1, -3);
  line(x1 + 1, y2 - 1, x2 - 1, y2 - 1, -3);
  p.end();
  if (s->widget) s->widget->update(s->local(QRect(QPoint(x1, t), QPoint(x2, y2))));
}

// Gives the next handle and appends the element. The loops that look for an element under the
// mouse run in this order, so of two overlapping elements of the same kind the one added first
// wins.
Element* add_element(Sheet* s, Element::Kind kind, const QRect& rect) {
  auto e = std::make_unique<Element>();
  e->kind = kind;
  // 9999 marks a reserved view area: no element takes it.
  if (++last_handle() == 9999) ++last_handle();
  e->handle = last_handle();
  e->rect = rect;
  Element* raw = e.get();
  s->elements.push_back(std::move(e));
  return raw;
}

// The result for Escape, for closing the window and for a script that ran out. The first source
// that exists wins, down to 0. A sheet that has nothing but the caption's OK button with code 5
// therefore returns 5 on Escape. The separate has_ flags allow 0 as a real code.
int cancel_code(const Sheet* s) {
  if (s->has_windows_break) return s->windows_break_code;
  for (const auto& e : s->elements)
    if (e->kind == Element::Button && e->breaks) return e->code;
  if (s->has_click_outside) return s->click_outside_code;
  if (s->has_windows_ok) return s->windows_ok_code;
  if (s->has_close_code) return s->close_code;
  return 0;
}

// Enter triggers the first active OK button. With none, sheet_loop leaves the key unanswered.
const Element* ok_button(const Sheet* s) {
  for (const auto& e : s->elements)
    if (e->kind == Element::Button && e->oks && e->activity > 0) return e.get();
  return nullptr;
}

// --- areas --------------------------------------------------------------------

int visible_w(const Element* a) { return a->rect.right() - a->rect.left(); }
// QRect's right and bottom are inclusive, so these extents are one less than the width and height
// of the rectangle.
int visible_h(const Element* a) { return a->rect.bottom() - a->rect.top(); }
// The largest offset. Content 500 wide in an area from x 100 to 300 has 200 visible and scrolls
// from 0 to 300; content that fits gives 0.
int range_x(const Element* a) { return std::max(0, a->content_w - visible_w(a)); }
int range_y(const Element* a) { return std::max(0, a->content_h - visible_h(a)); }

// Copies the area's state into its bars. The range is set before the value, because Qt limits a
// value to the current range.
void sync_bars(Element* a) {
  if (a->vslider && a->vslider->bar) {
    // setRange and setValue emit valueChanged when the value changes, which would call
    // scroll_area_to again from inside this update.
    QSignalBlocker block(a->vslider->bar);
    a->vslider->bar->setRange(0, range_y(a));
    a->vslider->bar->setPageStep(std::max(1, visible_h(a)));
    a->vslider->bar->setSingleStep(std::max(1, static_cast<int>(a->vslider->speed * visible_h(a))));
    a->vslider->bar->setValue(a->sy);
  }
  if (a->hslider && a->hslider->bar) {
    QSignalBlocker block(a->hslider->bar);
    a->hslider->bar->setRange(0, range_x(a));
    a->hslider->bar->setPageStep(std::max(1, visible_w(a)));
    a->hslider->bar->setSingleStep(std::max(1, static_cast<int>(a->hslider->speed * visible_w(a))));
    a->hslider->bar->setValue(a->sx);
  }
}

// Does not paint; it marks the area and asks for a window repaint. Several scrolls in a row thus
// end in one call of the paint routine, made by flush_areas.
void repaint_area(Element* a) {
  a->dirty = true;
  Sheet* s = sheet_of(a);
  if (s && s->widget) s->widget->update(s->local(a->rect));
}

void scroll_area_to(Element* a, int x, int y) {
  const int nx = std::clamp(x, 0, range_x(a)), ny = std::clamp(y, 0, range_y(a));
  // An unchanged offset ends here without touching the bars. A caller that changed the range has
  // to call sync_bars itself.
  if (nx == a->sx && ny == a->sy) return;
  a->sx = nx;
  a->sy = ny;
  sync_bars(a);
  repaint_area(a);
}

// A wheel turn over an area with a vertical slider scrolls it.
bool wheel_area(Sheet* s, const QPoint& sheet_point, int notches) {
  for (auto& e : s->elements) {
    // Areas whose vertical slider is missing or switched off do not take the wheel.
    if (e->kind != Element::Area || !e->vslider || e->vslider->activity < 0) continue;
    if (!e->rect.contains(sheet_point)) continue;
    // One notch moves three single steps: with 200 visible pixels and speed 0.1 that is 60 pixels.
    const int step = std::max(1, static_cast<int>(e->vslider->speed * visible_h(e.get()))) * 3;
    // Positive notches move towards the top of the content. The turn counts as taken even when the
    // area is already at its end.
    scroll_area_to(e.get(), e->sx, e->sy - notches * step);
    return true;
  }
  return false;
}

// --- windows -----------------------------------------------------------------

// Mouse and keys of a sheet's windows become host events.
bool forward(QEvent* e) {
  HostEvent ev;
  // Events without a host counterpart return false, and the widget then passes them on to
  // QWidget::event.
  if (!host_event_from_qt(e, &ev)) return false;
  post_event(ev);
  return true;
}

// Lies over the area to catch its mouse and key events. It paints nothing itself, so the sheet
// image with the area's content stays visible through it.
class AreaWidget : public QWidget {
 public:
  AreaWidget(QWidget* parent, Element* area) : QWidget(parent), area_(area) {
    // Without tracking Qt reports moves just while a button is down, and the sheet loop would miss
    // plain hovering.
    setMouseTracking(true);
    setProperty("zq_sheet_stand_in", true);
  }
  Element* area_;

 protected:
  bool event(QEvent* e) override { return forward(e) || QWidget::event(e); }
};

class SheetWindow : public QWidget {
 public:
  explicit SheetWindow(Sheet* sheet) : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), sheet_(sheet) {
    // paintEvent covers the whole exposed region with the image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("zq_sheet_stand_in", true);
    setWindowTitle(cp437::to_qstring(sheet->title));
    // The window has exactly the size of the image, so window positions and image pixels are the
    // same.
    setFixedSize(sheet->rect.size());
    move(sheet->origin());
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    // Pending areas must be drawn into the image before it is copied to the screen, or the window
    // would show their old content.
    flush_areas();
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), sheet_->image, e->rect());
  }

  bool event(QEvent* e) override {
    Sheet* s = sheet_;
    if (e->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(e);
      // The event position is relative to the window, so adding the sheet's corner gives sheet
      // pixels. The displacement must not be added here.
      const QPoint at = help->pos() + s->rect.topLeft();
      for (auto& el : s->elements)
        if (el->kind == Element::Button && el->activity > 0 && el->rect.contains(at) && !el->comment.empty()) {
          QToolTip::showText(help->globalPos(), cp437::to_qstring(el->comment), this);
          return true;
        }
      QToolTip::hideText();
      return true;
    }
    if (e->type() == QEvent::Close) {
      HostEvent ev;
      // Closing is turned into an event, upon which sheet_loop returns the cancel code. Ignoring
      // the close keeps the window until Undefine_Prop_Sheet removes it.
      ev.kind = EV_SHEET;
      post_event(ev);
      e->ignore();
      return true;
    }
    // The caption bar moves the sheet (the displacement of the host).
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
        e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QPoint at = m->pos() + s->rect.topLeft();
      const bool in_caption = !s->title.empty() && m->pos().y() >= 3 && m->pos().y() < 3 + kCaptionHeight;
      // Buttons inside the caption, such as the sheet's own OK button, must receive the press
      // instead of starting a drag.
      bool on_button = false;
      for (auto& el : s->elements)
        if (el->kind == Element::Button && el->rect.contains(at)) on_button = true;
      if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton && in_caption && !on_button) {
        s->dragging = true;
        s->drag_from = m->globalPos();
        return true;
      }
      if (s->dragging) {
        // Global positions are needed because local ones shift along with the moving window. Each
        // delta counts from the previous event: going from x 500 to 510 and 515 adds 10 and then
        // 5, a displacement of 15.
        const QPoint delta = m->globalPos() - s->drag_from;
        s->drag_from = m->globalPos();
        s->displacement += delta;
        if (s->displacement_x) *s->displacement_x = s->displacement.x();
        if (s->displacement_y) *s->displacement_y = s->displacement.y();
        move(s->origin());
        // The release still applies its last movement before the drag ends.
        if (e->type() == QEvent::MouseButtonRelease) s->dragging = false;
        return true;
      }
    }
    return forward(e) || QWidget::event(e);
  }

 private:
  Sheet* sheet_;
};

Sheet::~Sheet() = default;

// Windows of sheets still defined when the application ends go with it.
void close_windows_at_exit() {
  for (auto& s : sheets()) {
    for (auto& e : s->elements) {
      // The bars and area widgets are deleted together with the window below, so the pointers to
      // them are cleared first.
      e->widget = nullptr;
      e->bar = nullptr;
    }
    s->widget = nullptr;
    s->window.reset();
  }
}

// Does nothing without widgets or when the window exists. The new window stays hidden until
// Activate_Prop_Sheet.
void make_window(Sheet* s) {
  if (!have_widgets() || s->window) return;
  // The exit routine handles the windows of all sheets, so one registration is enough.
  static bool cleanup_registered = false;
  if (!cleanup_registered) {
    qAddPostRoutine(close_windows_at_exit);
    cleanup_registered = true;
  }
  s->window = std::make_unique<SheetWindow>(s);
  s->widget = s->window.get();
  for (auto& e : s->elements)
    if (e->kind == Element::Area && !e->widget) {
      e->widget = new AreaWidget(s->window.get(), e.get());
      e->widget->setGeometry(s->local(e->rect));
    }
}

// The bars lie just outside the area: for an area whose right edge is at x 109 the vertical bar
// starts at x 110. The sheet needs that space free beside it.
void place_bar(Sheet* s, Element* slider) {
  if (!slider->bar) return;
  const QRect a = s->local(slider->area->rect);
  if (slider->kind == Element::VSlider)
    slider->bar->setGeometry(a.right() + 1, a.top(), kSliderWidth, a.height());
  else
    slider->bar->setGeometry(a.left(), a.bottom() + 1, a.width(), kSliderWidth);
}

Element* add_slider(int area_handle, Element::Kind kind) {
  Element* a = find(area_handle);
  Sheet* s = sheet_of(a);
  if (!a || !s || a->kind != Element::Area) return nullptr;
  // The slider's own rectangle stays empty, because the real scroll bar gets its place from the
  // area in place_bar.
  Element* slider = add_element(s, kind, QRect());
  slider->area = a;
  (kind == Element::VSlider ? a->vslider : a->hslider) = slider;
  if (s->window) {
    slider->bar = new QScrollBar(kind == Element::VSlider ? Qt::Vertical : Qt::Horizontal, s->window.get());
    slider->bar->setProperty("zq_sheet_stand_in", true);
    place_bar(s, slider);
    // The raw slider pointer stays valid because the bar is destroyed before the elements. Each
    // bar changes one axis and passes the other offset through unchanged.
    QObject::connect(slider->bar, &QScrollBar::valueChanged, [slider](int v) {
      Element* area = slider->area;
      if (slider->kind == Element::VSlider)
        scroll_area_to(area, area->sx, v);
      else
        scroll_area_to(area, v, area->sy);
    });
    // Qt does not show a child that is created after its parent became visible, so a slider added
    // to an open sheet must be shown here.
    if (s->window->isVisible()) slider->bar->show();
  }
  sync_bars(a);
  return slider;
}

// Brings the child widgets in line with the elements before the window is shown. A bar is enabled
// by its own activity but visible by that of its area.
void activate_widgets(Sheet* s) {
  if (!s->window) return;
  for (auto& e : s->elements) {
    if (e->widget) e->widget->show();
    if (e->bar) {
      place_bar(s, e.get());
      e->bar->setEnabled(e->activity > 0);
      e->bar->setVisible(!e->area || e->area->activity > 0);
    }
  }
}

}  // namespace

// Tells the drawing code where its output goes: the top sheet's image, the screen position of that
// image's corner, and the window, which may be null.
bool current_sheet_target(Target* target) {
  Sheet* s = top();
  if (!s) return false;
  *target = Target{&s->image, s->origin(), s->window.get()};
  return true;
}

// Runs the paint routines of the areas marked dirty. paintEvent and sheet_image call it before
// they use the image.
void flush_areas() {
  static bool running = false;
  // A paint routine may itself cause a repaint or ask for the sheet image; the nested call then
  // returns at once.
  if (running) return;
  running = true;
  for (auto& s : sheets())
    for (auto& e : s->elements) {
      if (e->kind != Element::Area || !e->dirty) continue;
      // Cleared before the call, so a repaint requested from within the paint routine is kept for
      // the next flush.
      e->dirty = false;
      // The mark of an area that is switched off is dropped, not saved up; Change_Activity_PS sets
      // it anew when the area comes back.
      if (e->activity != 1 || !e->paint) continue;
      // The paint routine works in screen pixels, so the displacement is added. It receives the
      // scroll offset and the inclusive corners of the area.
      const QRect r = e->rect.translated(s->displacement);
      // Keeps the routine's changes to colour, line style and the like from leaking into the
      // drawing that was going on around it.
      PxState* saved = save_px_state();
      e->paint(0, e->sx, e->sy, r.left(), r.top(), r.right(), r.bottom(), e->data);
      restore_px_state(saved);
    }
  running = false;
}

QRect current_sheet_rect() {
  Sheet* s = top();
  return s ? QRect(s->origin(), s->rect.size()) : QRect();
}

QWidget* input_window() {
  Sheet* s = top();
  return s ? s->window.get() : nullptr;
}

// Sheet windows, area widgets and scroll bars carry this property. A widget without it yields an
// invalid variant, which reads as false.
bool belongs_to_sheet(const QWidget* window) { return window && window->property("zq_sheet_stand_in").toBool(); }

}  // namespace platform::standin

using namespace platform;
using namespace platform::standin;

extern "C" {

// The buttons compare with these addresses to choose the ink and to recognise OK and cancel
// buttons, so callers must pass these very pointers.
const YRD_PICTURE* const SYMBOLIC_BREAK_RASTER = &break_art().picture;
const YRD_PICTURE* const SYMBOLIC_OK_RASTER = &ok_art().picture;
const YRD_PICTURE* const SYMBOLIC_HELP_RASTER = &help_art().picture;

namespace {
// clang-format off
constexpr unsigned char kRadioRing[24] = {
    0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
    0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
// clang-format on
constexpr YRD_PICTURE kRadioLayout{12, 12, 2, kRadioRing};
}  // namespace
const YRD_PICTURE* const RADIO_BUTTON_LAYOUT = &kRadioLayout;

namespace {
// Holds for one definition: the next Define_Prop_Sheet reads it and resets it.
bool no_frame_next = false;
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { no_frame_next = true; }

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int, int, const char* title, int, int) {
  const bool framed = !no_frame_next;
  no_frame_next = false;
  auto s = std::make_unique<Sheet>();
  // The corners may come in any order and both belong to the sheet: x 100 to 300 makes it 201
  // pixels wide.
  s->rect = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  // Limits the image to 4000 by 4000 while the top left corner stays where it was.
  s->rect.setSize(s->rect.size().boundedTo(QSize(4000, 4000)));
  s->title = title ? title : "";
  record("Define_Prop_Sheet " + std::to_string(s->rect.left()) + " " + std::to_string(s->rect.top()) + " " +
         std::to_string(s->rect.right()) + " " + std::to_string(s->rect.bottom()) + " " + s->title);
  s->image = QImage(s->rect.size(), QImage::Format_RGB32);
  Sheet* raw = s.get();
  sheets().push_back(std::move(s));
  fill(raw, raw->rect, -1);
  // A raised border, and the caption bar with the title.
  if (framed) {
    frame(raw, raw->rect, -1, -4);
    frame(raw, raw->rect.adjusted(1, 1, -1, -1), -2, -3);
  }
  if (!raw->title.empty()) {
    const QRect caption(raw->rect.left() + 3, raw->rect.top() + 3, raw->rect.width() - 6, kCaptionHeight);
    fill(raw, caption, -5);
    text(raw, caption.left() + 6, caption.top() + 15, raw->title, 0x1001, -7, false);
  }
  // Comes last because the window's constructor reads the title and the rectangle.
  make_window(raw);
  return 1;
}

void Activate_Prop_Sheet(void) {
  Sheet* s = top();
  if (!s) return;
  // Installed even when there is no window. It stays until the last sheet is undefined.
  install_modal_filter(true);
  if (!s->window) return;
  activate_widgets(s);
  s->window->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) s->window->raise();
  s->window->activateWindow();
  s->window->setFocus();
}

}  // extern "C"

namespace {

// The element of each kind under a sheet point (null for none).
const Element* hits_field(Sheet* s, const QPoint& at) {
  // Field and arrows give the same pointer, so the comparison in sheet_loop counts a press and a
  // release on different parts of one field as the same target.
  for (auto& e : s->elements) {
    const Element* f = e.get();
    if (f->kind != Element::Float || f->activity <= 0 || !f->value) continue;
    if (f->rect.contains(at) || (f->stepped && (step_rect(f, true).contains(at) || step_rect(f, false).contains(at))))
      return f;
  }
  return nullptr;
}

const Element* hits_radio(Sheet* s, const QPoint& at) {
  for (auto& e : s->elements)
    if (e->kind == Element::Radio && e->activity > 0 && (e->rect.contains(at) || e->link.contains(at))) return e.get();
  return nullptr;
}

// Inactive tabs are found too; click_member decides what happens with them.
const Element* hits_member(Sheet* s, const QPoint& at) {
  for (auto& e : s->elements) {
    if (e->kind != Element::Register) continue;
    for (const Element* m : e->members)
      if (m->rect.right() > m->rect.left() && m->rect.contains(at)) return m;
  }
  return nullptr;
}

// A click on a number field or its arrows: true when taken; *code the code
// that ends the loop (0: go on).
bool click_field(Sheet* s, const QPoint& at, int* code) {
  for (auto& e : s->elements) {
    Element* f = e.get();
    if (f->kind != Element::Float || f->activity <= 0 || !f->value) continue;
    const bool up = f->stepped && step_rect(f, true).contains(at);
    const bool down = f->stepped && step_rect(f, false).contains(at);
    if (!up && !down && !f->rect.contains(at)) continue;
    if (up || down) {
      *f->value += up ? f->step : -f->step;
    } else {
      // The editor works in screen pixels, so the displacement has to be added to the field's
      // position.
      const QPoint screen = f->rect.topLeft() + s->displacement;
      Short_Edit_Float(screen.x() + 1, screen.y() + 1, f->format.empty() ? "%g" : f->format.c_str(), f->value);
    }
    // Without a step there are no limits. With step 1 and maximum 10, a click on the up arrow at
    // 9.5 gives 10.5, which is brought back to 10.
    if (f->stepped) *f->value = std::clamp(*f->value, f->minimum, std::max(f->minimum, f->maximum));
    draw_field(s, f);
    *code = f->code;
    return true;
  }
  return false;
}

bool click_radio(Sheet* s, const QPoint& at, int* code) {
  for (auto& e : s->elements) {
    Element* r = e.get();
    if (r->kind != Element::Radio || r->activity <= 0) continue;
    if (!r->rect.contains(at) && !r->link.contains(at)) continue;
    if (r->choice) *r->choice = r->own_value;
    // The buttons of a group are those with the same choice pointer. They are redrawn together so
    // that the formerly chosen one loses its dot.
    for (auto& o : s->elements)
      if (o->kind == Element::Radio && o->choice == r->choice) draw_radio(s, o.get());
    *code = r->code;
    return true;
  }
  return false;
}

bool click_member(Sheet* s, const QPoint& at, int* code) {
  for (auto& e : s->elements) {
    Element* reg = e.get();
    if (reg->kind != Element::Register) continue;
    for (size_t i = 0; i < reg->members.size(); ++i) {
      Element* m = reg->members[i];
      if (m->rect.right() <= m->rect.left() || !m->rect.contains(at)) continue;
      // The code stays 0, so the sheet loop carries on and the selection does not change.
      if (m->activity <= 0) return true;  // an inactive tab takes the click
      reg->selected = static_cast<int>(i) + 1;
      draw_register(s, reg);
      *code = m->code;
      return true;
    }
  }
  return false;
}

// The sheet loop: events until an element ends it.
int sheet_loop(Sheet* s) {
  // A wheel turn that was waiting before the loop began is applied at the last mouse position,
  // then cleared so that it does not count twice.
  if (M_SCROLL != 0) {
    wheel_area(s, QPoint(M_XPOS, M_YPOS) - s->displacement, M_SCROLL);
    M_SCROLL = 0;
  }
  // The button that was pressed and not yet released; it follows the mouse until the release.
  Element* held = nullptr;
  bool field_pressed = false;
  QPoint pressed_at;
  for (;;) {
    HostEvent ev;
    // When the events run out the sheet ends as if cancelled, which lets a recorded run finish
    // instead of waiting forever.
    if (!next_event(&ev, 0, false)) {
      note_ran_out();
      const int code = cancel_code(s);
      record("Edit_Prop_Sheet " + s->title + ": Skript zu Ende, abgebrochen mit " + std::to_string(code));
      return code;
    }
    // Taking off the displacement lets a dragged sheet use its original rectangles: with a
    // displacement of 40, screen x 150 becomes 110.
    const QPoint at = QPoint(ev.x, ev.y) - s->displacement;  // sheet pixels
    switch (ev.kind) {
      case EV_SHEET:
        return cancel_code(s);
      case EV_KEY:
        if (ev.key == 27) {
          getkey();
          return cancel_code(s);
        }
        if (ev.key == 13) {
          if (const Element* ok = ok_button(s)) {
            getkey();
            return ok->code;
          }
        }
        break;
      case EV_WHEEL:
        wheel_area(s, at, ev.wheel);
        M_SCROLL = 0;
        break;
      case EV_MOVE:
        if (held) {
          // Leaving the held button shows it released and coming back shows it pressed again. It
          // is redrawn just when that changes. Escape areas are not tested meanwhile.
          const bool inside = held->rect.contains(at);
          if (inside != held->pressed) {
            held->pressed = inside;
            draw_button(s, held);
          }
          break;
        }
        // Bit 2 of events makes an escape area react to the mouse merely being over it; bit 1
        // stands for a press.
        for (auto& e : s->elements)
          if (e->kind == Element::Escape && (e->events & 2) && e->activity > 0 && e->rect.contains(at)) {
            repost_event(ev);  // the area's own loop sees where the mouse is
            return e->code;
          }
        break;
      case EV_LEFT_DOWN: {
        if (!s->rect.contains(at)) {
          if (s->has_click_outside) return s->click_outside_code;
          break;
        }
        // Fields, option buttons and tabs act when the button is released
        // over them.
        if (hits_field(s, at) || hits_radio(s, at) || hits_member(s, at)) {
          pressed_at = at;
          field_pressed = true;
          break;
        }
        bool handled = false;
        for (auto& e : s->elements) {
          if (e->kind != Element::Button || e->activity <= 0 || !e->rect.contains(at)) continue;
          // This kind of button fires on the press, without being drawn as pressed.
          if (e->action_state == 0 && !e->help) return e->code;
          held = e.get();
          held->pressed = true;
          draw_button(s, held);
          handled = true;
          break;
        }
        if (handled) break;
        // Tested after the buttons, so a button lying on an escape area gets the click.
        for (auto& e : s->elements)
          if (e->kind == Element::Escape && (e->events & 1) && e->activity > 0 && e->rect.contains(at)) return e->code;
        break;
      }
      case EV_LEFT_UP:
        if (field_pressed) {
          field_pressed = false;
          int code = 0;
          // The press and the release must hit the same element, not the same point. Dragging off
          // a field before letting go therefore does nothing.
          const bool same = hits_field(s, at) == hits_field(s, pressed_at) &&
                            hits_radio(s, at) == hits_radio(s, pressed_at) &&
                            hits_member(s, at) == hits_member(s, pressed_at);
          // The first handler that takes the click ends the chain. A code of 0 means that the
          // change was made and the sheet stays open.
          if (same && (click_field(s, at, &code) || click_radio(s, at, &code) || click_member(s, at, &code)) &&
              code != 0)
            return code;
          break;
        }
        if (held) {
          Element* b = held;
          held = nullptr;
          const bool inside = b->rect.contains(at);
          b->pressed = false;
          draw_button(s, b);
          // Letting go outside the button calls the click off.
          if (!inside) break;
          // Help is shown from within the loop, which then goes on; the button's code is not
          // returned.
          if (b->help) {
            Helpview(b->topic.c_str());
            break;
          }
          return b->code;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace

extern "C" {

// Returns the code of the element that ended the loop. The sheet remains defined and visible, so
// the caller may call this again before Undefine_Prop_Sheet.
int Edit_Prop_Sheet(void) {
  Sheet* s = top();
  if (!s) return 0;
  // A sheet that ends on a click outside it sees the mouse everywhere while
  // its loop runs (it has no widgets of its own that need the mouse).
  bool grab = s->has_click_outside && s->widget && s->widget->isVisible() && !recording();
  for (const auto& e : s->elements) grab = grab && e->kind != Element::Area;
  if (grab) s->widget->grabMouse();
  const int code = sheet_loop(s);
  if (grab) s->widget->releaseMouse();
  return code;
}

// Removes the top sheet with its window and elements; their handles then find nothing. The modal
// filter goes with the last sheet.
void Undefine_Prop_Sheet(void) {
  if (sheets().empty()) return;
  record("Undefine_Prop_Sheet " + sheets().back()->title);
  sheets().pop_back();
  if (sheets().empty()) install_modal_filter(false);
}

void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
  if (!x1 || !y1 || !x2 || !y2) return;
  const int w = NPIXEL_X, h = NPIXEL_Y;
  // Shifts the pair without resizing it. With size 800, the pair 700 and 850 becomes 649 and 799.
  // The low edge is checked last and wins when the sheet is too large: -20 and 900 end as 0 and
  // 920.
  auto keep = [](int* a, int* b, int size) {
    if (*b > size - 1) {
      const int d = *b - (size - 1);
      *a -= d;
      *b -= d;
    }
    if (*a < 0) {
      const int d = -*a;
      *a += d;
      *b += d;
    }
  };
  keep(x1, x2, w);
  keep(y1, y2, h);
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  const Sheet* s = top();
  if (dx) *dx = s ? s->displacement.x() : 0;
  if (dy) *dy = s ? s->displacement.y() : 0;
}

void Set_Windows_OK_Button(int code) {
  Sheet* s = top();
  if (!s) return;
  s->has_windows_ok = true;
  s->windows_ok_code = code;
  // The window's own OK button at the right end of the caption bar.
  const QRect r(s->rect.right() - 3 - 34, s->rect.top() + 5, 32, kCaptionHeight - 4);
  Element* b = add_element(s, Element::Button, r);
  b->code = code;
  b->oks = true;
  // One pixel less on each side for the frame, so 30 by 16.
  b->face = QImage(r.width() - 2, r.height() - 2, QImage::Format_RGB32);
  b->face.fill(rgb_of(-1));
  {
    QImage mask(b->face.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    draw_glyphs(mask, (b->face.width() - text_extent(0x1001, 2)) / 2, 12, "OK", 2, 0x1001, false);
    for (int y = 0; y < mask.height(); ++y)
      for (int x = 0; x < mask.width(); ++x)
        if (mask.pixel(x, y) & 0xFFFFFF) b->face.setPixel(x, y, rgb_of(-9));
  }
  draw_button(s, b);
}

// Stores the code without drawing a button. It takes first place in cancel_code.
void Set_Windows_Break_Button(int code) {
  Sheet* s = top();
  if (!s) return;
  s->has_windows_break = true;
  s->windows_break_code = code;
}

void Set_Close_Code_of_PS(int code) {
  Sheet* s = top();
  if (!s) return;
  s->has_close_code = true;
  s->close_code = code;
}

// Beyond the click itself, this code can serve as the cancel code, and it makes Edit_Prop_Sheet
// grab the mouse.
void Set_ClickOutsideEvent_to_PS(int code) {
  Sheet* s = top();
  if (!s) return;
  s->has_click_outside = true;
  s->click_outside_code = code;
}

int Add_Single_Button_to_PS(int x, int y, int, int code, int, const YRD_PICTURE* picture, int) {
  Sheet* s = top();
  if (!s) return 0;
  QImage face = face_of(picture);
  // The frame adds one pixel on each side: a 22 by 22 picture gives a button of 24 by 24.
  Element* b = add_element(s, Element::Button, QRect(x, y, face.width() + 2, face.height() + 2));
  b->code = code;
  b->face = face;
  b->breaks = picture == SYMBOLIC_BREAK_RASTER;
  b->oks = picture == SYMBOLIC_OK_RASTER;
  draw_button(s, b);
  return b->handle;
}

int Add_Help_Button_to_PS(int x, int y, const char* topic) {
  const int h = Add_Single_Button_to_PS(x, y, 1, 0, 0, SYMBOLIC_HELP_RASTER, 0);
  if (Element* b = find(h)) {
    b->help = true;
    b->topic = topic ? topic : "";
  }
  return h;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int events, int code) {
  Sheet* s = top();
  if (!s) return 0;
  Element* e =
      add_element(s, Element::Escape,
                  QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
  e->events = events;
  e->code = code;
  return e->handle;
}

void Change_Action_State_PS(int handle, int state) {
  if (Element* e = find(handle)) e->action_state = state;
}

void Reset_Button_Frame(int handle) {
  Element* e = find(handle);
  if (!e || e->kind != Element::Button) return;
  e->flat = true;
  if (Sheet* s = sheet_of(e)) draw_button(s, e);
}

void Set_Comment_to_Button_PS(int handle, const char* text) {
  if (Element* e = find(handle)) e->comment = text ? text : "";
}

void Snap_Colored_Layout_of_Single_Button(int handle) {
  Element* e = find(handle);
  Sheet* s = sheet_of(e);
  if (!e || !s || e->kind != Element::Button) return;
  // Takes what is now drawn on the sheet inside the frame as the new face, so that drawing made
  // over the button survives its later redraws.
  e->face = s->image.copy(s->local(e->rect).adjusted(1, 1, -1, -1));
}

void Change_Activity_PS(int handle, int activity) {
  Element* e = find(handle);
  Sheet* s = sheet_of(e);
  if (!e || !s) return;
  e->activity = activity > 0 ? 1 : -1;
  switch (e->kind) {
    case Element::Button:
      draw_button(s, e);
      break;
    case Element::VSlider:
    case Element::HSlider:
      if (e->bar) e->bar->setEnabled(e->activity > 0);
      break;
    case Element::Area:
      // The sliders of an area that is switched off are hidden with it.
      for (Element* slider : {e->vslider, e->hslider})
        if (slider && slider->bar) slider->bar->setVisible(e->activity > 0);
      // Requests made while the area was off were dropped by flush_areas, so its content must be
      // painted afresh.
      if (e->activity > 0) repaint_area(e);
      break;
    case Element::Float:
      draw_field(s, e);
      break;
    case Element::Radio:
      draw_radio(s, e);
      break;
    case Element::Member:
      if (e->owner) draw_register(s, e->owner);
      break;
    default:
      break;
  }
}

// Without a sheet the result is -1, not 0 as in the other Add functions. A new area is not marked
// dirty, so its paint routine first runs after a scroll, a reshape or another repaint request.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, PS_AREA_PAINT paint, void* data,
                              int) {
  Sheet* s = top();
  if (!s) return -1;
  Element* a = add_element(
      s, Element::Area, QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
  a->paint = paint;
  a->data = data;
  if (s->window) {
    a->widget = new AreaWidget(s->window.get(), a);
    a->widget->setGeometry(s->local(a->rect));
    if (s->window->isVisible()) a->widget->show();
  }
  return a->handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) {
  Element* e = add_slider(area, Element::VSlider);
  return e ? e->handle : 0;
}

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) {
  Element* e = add_slider(area, Element::HSlider);
  return e ? e->handle : 0;
}

void Set_VSlider_Speed(int slider, double fraction, double) {
  Element* e = find(slider);
  if (!e || !e->area) return;
  // Fractions of 0 or less fall back to the default 0.1. The code works through the slider's area,
  // so it serves both directions.
  e->speed = fraction > 0 ? fraction : 0.1;
  sync_bars(e->area);
}

void Set_HSlider_Speed(int slider, double fraction, double unused) { Set_VSlider_Speed(slider, fraction, unused); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height) {
  Element* a = find(area);
  if (!a || a->kind != Element::Area) return;
  a->content_w = std::max(0, content_width);
  a->content_h = std::max(0, content_height);
  const int x = std::min(a->sx, range_x(a)), y = std::min(a->sy, range_y(a));
  // Needed separately because scroll_area_to returns early when the offset still fits, which would
  // leave the bars with the old range.
  sync_bars(a);
  scroll_area_to(a, x, y);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
  Element* a = find(area);
  if (a && a->kind == Element::Area) scroll_area_to(a, x, y);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
  const Element* a = find(area);
  const bool ok = a && a->kind == Element::Area;
  if (x) *x = ok ? a->sx : 0;
  if (y) *y = ok ? a->sy : 0;
}

void Set_Scrollable_Area_PS_Frameflag(int, int, int flag, int area, int) {
  if (Element* a = find(area)) a->frame_flag = flag;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
  Element* a = find(area);
  Sheet* s = sheet_of(a);
  if (!a || !s || a->kind != Element::Area) return;
  const QRect screen(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  // The corners come in screen pixels here, unlike in Add_Scrollable_Area_to_PS. For a sheet
  // dragged by 40, x 150 is stored as 110.
  a->rect = screen.translated(-s->displacement);
  if (a->widget) a->widget->setGeometry(s->local(a->rect));
  if (a->vslider) place_bar(s, a->vslider);
  if (a->hslider) place_bar(s, a->hslider);
  sync_bars(a);
  repaint_area(a);
}

int Add_Help_to_PS(int x, int y, int, int, int, const char* topic) { return Add_Help_Button_to_PS(x, y, topic); }

void Set_Escape_Area_to_MouseMoveEvent(int handle) {
  Element* e = find(handle);
  if (e && e->kind == Element::Escape) e->events |= 2;
}

int ActivState_of_Button_PS(int handle) {
  const Element* e = find(handle);
  return e ? (e->activity > 0 ? 1 : -1) : 0;
}

// Keeps the pointers and updates them at each drag step, so they must stay valid while the sheet
// exists. Null switches the update off for that axis.
void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = top();
  if (!s) return;
  s->displacement_x = dx;
  s->displacement_y = dy;
  if (dx) *dx = s->displacement.x();
  if (dy) *dy = s->displacement.y();
}

int Add_Float_to_PS(int x, int y, int characters, const char* format, int activity, int code, double* value) {
  Sheet* s = top();
  if (!s) return 0;
  const int chars = std::clamp(characters, 1, 60);
  // Eight pixels per character plus a margin of 8: ten characters make a field 88 wide.
  Element* f = add_element(s, Element::Float, QRect(x, y, chars * 8 + 8, 19));
  f->characters = chars;
  f->format = format ? format : "%g";
  f->activity = activity > 0 ? 1 : -1;
  f->code = code;
  f->value = value;
  draw_field(s, f);
  return f->handle;
}

void Add_SingleStep_to_Float(int field, double step, double minimum, double maximum) {
  Element* f = find(field);
  Sheet* s = sheet_of(f);
  if (!f || !s || f->kind != Element::Float) return;
  f->stepped = true;
  f->step = step;
  // Swapped limits are put in order. The present value is not adjusted here; that happens at the
  // next click on the field.
  f->minimum = std::min(minimum, maximum);
  f->maximum = std::max(minimum, maximum);
  draw_field(s, f);
}

int Add_Alternativ_Button_to_PS(int x, int y, int value, int code, int, int, int, const YRD_PICTURE*, int* choice) {
  Sheet* s = top();
  if (!s) return 0;
  Element* r = add_element(s, Element::Radio, QRect(x, y, 12, 12));
  r->own_value = value;
  r->code = code;
  r->choice = choice;
  draw_radio(s, r);
  return r->handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* caption, int font_flags, int,
                                               int colour, int, int) {
  Element* b = find(button);
  Sheet* s = sheet_of(b);
  if (!b || !s || !caption) return button;
  const std::string bytes = caption;
  const FontMetrics m = font_metrics(font_flags);
  text(s, x, y, bytes, font_flags, colour, false);
  const QRect r(x, y - m.ascent, text_extent(font_flags, static_cast<int>(bytes.size())), m.ascent + m.descent);
  // The rectangle grows with each text added, and clicks on it choose the option button just like
  // clicks on the ring. y is the baseline, hence the ascent taken off for the top.
  b->link = b->link.isNull() ? r : b->link.united(r);
  if (s->widget) s->widget->update(s->local(r));
  return button;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int row_bottom) {
  Sheet* s = top();
  if (!s) return 0;
  Element* reg =
      add_element(s, Element::Register,
                  QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
  reg->row_bottom = row_bottom;
  draw_register(s, reg);
  return reg->handle;
}

int Add_Member_to_Register_PS(int register_handle, int x1, int x2, int activity, int code) {
  Element* reg = find(register_handle);
  Sheet* s = sheet_of(reg);
  if (!reg || !s || reg->kind != Element::Register) return 0;
  Element* m = add_element(s, Element::Member,
                           QRect(QPoint(std::min(x1, x2), reg->rect.top()), QPoint(std::max(x1, x2), reg->row_bottom)));
  // The tab reaches from the register's top down to row_bottom. Adding it does not select it; that
  // takes a click or Select_Register_Member_PS.
  m->activity = activity > 0 ? 1 : -1;
  m->code = code;
  m->owner = reg;
  reg->members.push_back(m);
  draw_register(s, reg);
  return m->handle;
}

void Select_Register_Member_PS(int register_handle, int member) {
  Element* reg = find(register_handle);
  Sheet* s = sheet_of(reg);
  if (!reg || !s || reg->kind != Element::Register) return;
  if (member < 1 || member > static_cast<int>(reg->members.size())) return;
  reg->selected = member;
  draw_register(s, reg);
}

int Selected_Register_Member_PS(int register_handle) {
  const Element* reg = find(register_handle);
  return reg && reg->kind == Element::Register ? reg->selected : 0;
}

void Draw_Funny_Text_to_PS(int x, int y, const char* caption, int font_flags, int) {
  Sheet* s = top();
  if (!s || !caption) return;
  const std::string bytes = caption;
  text(s, x, y, bytes, font_flags, -9, (font_flags & 0xFFFF) == 0x1001);
  const FontMetrics m = font_metrics(font_flags);
  if (s->widget)
    s->widget->update(s->local(
        QRect(x, y - m.ascent, text_extent(font_flags, static_cast<int>(bytes.size())) + 1, m.ascent + m.descent + 1)));
}

void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int colour) {
  Sheet* s = top();
  if (!s) return;
  QPainter p(&s->image);
  p.setPen(QColor(rgb_of(colour)));
  p.drawLine(QPoint(x1, y1) - s->rect.topLeft(), QPoint(x2, y2) - s->rect.topLeft());
  p.end();
  if (s->widget)
    s->widget->update(
        s->local(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))));
}

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int flag) {
  if (standin::px_recording())
    record("Draw_Funny_Area_to_PS " + std::to_string(kind) + " " + std::to_string(x1) + " " + std::to_string(y1) + " " +
           std::to_string(x2) + " " + std::to_string(y2) + " " + std::to_string(flag));
  const bool rec = standin::px_recording();
  // The call has been recorded as a whole, so recording is paused for the single px calls below
  // and put back at the end.
  set_px_recording(false);
  PxState* saved = save_px_state();
  pxSLn(0);
  pxSBop(0);
  // The outer lines run to the corners and the later ones overwrite them, so bottom and right own
  // the corners they share with top and left.
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  pxFgc(-3);
  pxLine(l, t, r, t);
  pxLine(l, t, l, b);
  pxFgc(-2);
  pxLine(l, b, r, b);
  pxLine(r, t, r, b);
  pxFgc(-4);
  pxLine(l + 1, t + 1, r - 1, t + 1);
  pxLine(l + 1, t + 1, l + 1, b - 1);
  pxFgc(-1);
  pxLine(l + 1, b - 1, r - 1, b - 1);
  pxLine(r - 1, t + 1, r - 1, b - 1);
  restore_px_state(saved);
  set_px_recording(rec);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
  if (standin::px_recording())
    record("Draw_Prop_Sheet_Box " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2));
  const bool rec = standin::px_recording();
  set_px_recording(false);
  PxState* saved = save_px_state();
  pxSLn(0);
  pxSBop(0);
  pxSFA(0);
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  // The sheet's face in its background colour with a raised frame.
  pxFgc(-1);
  pxRect(l, t, r, b);
  pxFgc(-2);
  pxLine(l, t, r, t);
  pxLine(l, t, l, b);
  pxFgc(-4);
  pxLine(l, b, r, b);
  pxLine(r, t, r, b);
  pxFgc(-3);
  pxLine(l + 1, b - 1, r - 1, b - 1);
  pxLine(r - 1, t + 1, r - 1, b - 1);
  restore_px_state(saved);
  set_px_recording(rec);
}

}  // extern "C"

namespace platform {

QImage sheet_image() {
  // Areas that wait for painting are drawn first. The returned QImage is shared copy on write, so
  // later drawing on the sheet does not change it.
  standin::flush_areas();
  standin::Sheet* s = standin::top();
  return s ? s->image : QImage();
}

QWidget* sheet_window() {
  standin::Sheet* s = standin::top();
  return s ? s->window.get() : nullptr;
}

int sheet_count() { return static_cast<int>(standin::sheets().size()); }

}  // namespace platform
