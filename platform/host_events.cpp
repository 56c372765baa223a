// The host's event functions on Qt: a queue of host events filled by the
// stand-in's windows (interactive back-end) or by the test's script
// (recording back-end), the mouse variables and the key buffer.
#include "host_events.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "codepage.h"
#include "host_script.h"
#include "platform.h"
#include "sheet_loop.h"
#include "stand_in_p.h"

extern "C" {
int M_LEFT = 0;
int M_RIGHT = 0;
int M_XPOS = 0;
int M_YPOS = 0;
int M_SCROLL = 0;
}

namespace platform {
namespace {

using standin::HostEvent;

struct ScriptEntry {
  enum Kind { Event, Keymask, Text, Number, Menu, Probe } kind = Event;
  HostEvent event;
  bool sheet_relative = true;
  std::string text;
  bool typed = false;  // text in UTF-8 as the user types it
  double number = 0.0;
  int result = 0;
  std::vector<int> path;
  std::function<void()> probe;
};

struct EventState {
  std::deque<HostEvent> queue;  // interactive: the user's events not yet taken
  std::deque<int> keys;         // pending keys
  std::deque<ScriptEntry> script;
  int keymask = 0;
  bool ran_out = false;
  long synthesized = 0;  // events made up since the script ran out
  QPointer<QEventLoop> waiting;
  std::vector<QPoint> saved_positions;
  std::vector<QRect> restrictions;
};

EventState& st() {
  static EventState s;
  return s;
}

bool have_widgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void add(ScriptEntry e) {
  st().script.push_back(std::move(e));
  st().synthesized = 0;
}

void add_event(int kind, int x, int y, bool relative, int wheel = 0) {
  ScriptEntry e;
  e.event.kind = kind;
  e.event.x = x;
  e.event.y = y;
  e.event.wheel = wheel;
  e.sheet_relative = relative;
  add(std::move(e));
}

QPoint restricted(QPoint p) {
  if (st().restrictions.empty()) return p;
  const QRect& r = st().restrictions.back();
  return QPoint(std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom()));
}

// The mouse variables and the key buffer follow a taken event.
void apply(HostEvent* ev) {
  using namespace standin;
  const bool mouse = ev->kind & (EV_LEFT_UP | EV_LEFT_DOWN | EV_RIGHT_UP | EV_RIGHT_DOWN | EV_MOVE | EV_WHEEL);
  if (mouse) {
    const QPoint p = restricted(QPoint(ev->x, ev->y));
    ev->x = p.x();
    ev->y = p.y();
    M_XPOS = ev->x;
    M_YPOS = ev->y;
  }
  if (ev->kind == EV_LEFT_DOWN) M_LEFT = 1;
  if (ev->kind == EV_LEFT_UP) M_LEFT = 0;
  if (ev->kind == EV_RIGHT_DOWN) M_RIGHT = 1;
  if (ev->kind == EV_RIGHT_UP) M_RIGHT = 0;
  if (ev->kind == EV_WHEEL) M_SCROLL = ev->wheel;
  st().keymask = ev->keymask;
}

// Takes scripted keymask entries and probes at the head of the script.
void take_script_extras() {
  for (;;) {
    auto& s = st().script;
    if (s.empty()) return;
    if (s.front().kind == ScriptEntry::Keymask) {
      st().keymask = s.front().event.keymask;
      s.pop_front();
    } else if (s.front().kind == ScriptEntry::Probe) {
      auto probe = std::move(s.front().probe);
      s.pop_front();
      if (probe) probe();
    } else {
      return;
    }
  }
}

bool take_scripted_event(HostEvent* ev) {
  take_script_extras();
  auto& s = st().script;
  if (s.empty() || s.front().kind != ScriptEntry::Event) return false;
  *ev = s.front().event;
  if (s.front().sheet_relative) {
    const QRect sheet = standin::current_sheet_rect();
    ev->x += sheet.left();
    ev->y += sheet.top();
  }
  if (ev->kind != standin::EV_KEY) ev->keymask = st().keymask;
  s.pop_front();
  return true;
}

// A key event taken from the script: the key becomes pending.
void buffer_scripted_key(const HostEvent& ev) {
  if (ev.kind == standin::EV_KEY) st().keys.push_back(ev.key);
}

HostEvent made_up_event() {
  // The script ran out: the user clicks far outside everything, so that
  // every wait of the sheets ends.
  HostEvent ev;
  ev.kind = M_LEFT ? standin::EV_LEFT_UP : standin::EV_LEFT_DOWN;
  ev.x = -10000;
  ev.y = -10000;
  return ev;
}

int host_key(const QKeyEvent* k) {
  const bool ctrl = k->modifiers() & Qt::ControlModifier;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Delete:
      return 339;
    case Qt::Key_Insert:
      return 338;
    case Qt::Key_Home:
      return ctrl ? 375 : 327;
    case Qt::Key_End:
      return ctrl ? 373 : 335;
    case Qt::Key_Up:
      return 328;
    case Qt::Key_Down:
      return 336;
    case Qt::Key_Left:
      return 331;
    case Qt::Key_Right:
      return 333;
    case Qt::Key_PageUp:
      return 329;
    case Qt::Key_PageDown:
      return 337;
    default:
      break;
  }
  if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F10) return 315 + (k->key() - Qt::Key_F1);
  if (ctrl && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) return k->key() - Qt::Key_A + 1;
  const QString text = k->text();
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F) {
    const int byte = cp437::byte_of(text[0].unicode());
    return byte > 0 ? byte : -1;
  }
  return -1;
}

int host_keymask(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 4 : 0) | (m & Qt::AltModifier ? 8 : 0);
}

// Holds back input to the program's other windows while a sheet runs; a
// click there reaches the sheet as a click outside it.
class ModalFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    QWidget* win = w->window();
    if (standin::belongs_to_sheet(win) || win == QApplication::activeModalWidget() ||
        win == QApplication::activePopupWidget())
      return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        HostEvent ev;
        if (standin::host_event_from_qt(e, &ev)) standin::post_event(ev);
        return true;
      }
      case QEvent::KeyPress: {
        HostEvent ev;
        if (standin::host_event_from_qt(e, &ev)) standin::post_event(ev);
        return true;
      }
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Close:
        e->ignore();
        return true;
      default:
        return false;
    }
  }
};

}  // namespace
}  // namespace platform

namespace platform::standin {

void post_event(const HostEvent& event) {
  HostEvent ev = event;
  if (ev.kind == EV_KEY) {
    if (ev.key < 0) return;
    st().keys.push_back(ev.key);  // pending at once, for hitkey
  }
  st().queue.push_back(ev);
  if (st().waiting) st().waiting->quit();
}

bool host_event_from_qt(const QEvent* e, HostEvent* ev) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto* m = static_cast<const QMouseEvent*>(e);
      const bool press = e->type() != QEvent::MouseButtonRelease;
      if (e->type() == QEvent::MouseMove)
        ev->kind = EV_MOVE;
      else if (m->button() == Qt::LeftButton)
        ev->kind = press ? EV_LEFT_DOWN : EV_LEFT_UP;
      else if (m->button() == Qt::RightButton)
        ev->kind = press ? EV_RIGHT_DOWN : EV_RIGHT_UP;
      else
        return false;
      ev->x = m->globalPos().x();
      ev->y = m->globalPos().y();
      ev->keymask = host_keymask(m->modifiers());
      return true;
    }
    case QEvent::Wheel: {
      const auto* w = static_cast<const QWheelEvent*>(e);
      const int notches = w->angleDelta().y() / 120;
      if (notches == 0) return false;
      ev->kind = EV_WHEEL;
      ev->wheel = notches;
      ev->x = w->globalPosition().toPoint().x();
      ev->y = w->globalPosition().toPoint().y();
      ev->keymask = host_keymask(w->modifiers());
      return true;
    }
    case QEvent::KeyPress: {
      const auto* k = static_cast<const QKeyEvent*>(e);
      const int key = host_key(k);
      if (key < 0) return false;
      ev->kind = EV_KEY;
      ev->key = key;
      ev->keymask = host_keymask(k->modifiers());
      ev->x = M_XPOS;
      ev->y = M_YPOS;
      return true;
    }
    default:
      return false;
  }
}

bool next_event(HostEvent* ev, int timeout_ms, bool synthesize_when_empty) {
  flush_areas();
  if (recording() || !have_widgets()) {
    if (take_scripted_event(ev)) {
      buffer_scripted_key(*ev);
      apply(ev);
      run_call_always();
      return true;
    }
    if (!synthesize_when_empty) return false;
    if (++st().synthesized > 1000000) {
      std::fprintf(stderr, "Skript der Blaetter leer: eine Warteschleife endet nicht\n");
      std::abort();
    }
    *ev = made_up_event();
    apply(ev);
    run_call_always();
    return true;
  }
  QElapsedTimer clock;
  clock.start();
  while (st().queue.empty()) {
    if (timeout_ms > 0 && clock.elapsed() >= timeout_ms) {
      ev->kind = EV_TIMER;
      ev->x = M_XPOS;
      ev->y = M_YPOS;
      return true;
    }
    QEventLoop loop;
    st().waiting = &loop;
    QTimer::singleShot(timeout_ms > 0 ? std::max<qint64>(1, timeout_ms - clock.elapsed()) : 200, &loop,
                       &QEventLoop::quit);
    loop.exec();
    st().waiting = nullptr;
    flush_areas();
  }
  *ev = st().queue.front();
  st().queue.pop_front();
  apply(ev);
  run_call_always();
  return true;
}

void repost_event(const HostEvent& event) {
  if (recording() || !have_widgets()) {
    ScriptEntry e;
    e.event = event;
    e.sheet_relative = false;
    st().script.push_front(std::move(e));
  } else {
    st().queue.push_front(event);
  }
}

bool script_empty() { return st().script.empty(); }

void note_ran_out() { st().ran_out = true; }

bool take_scripted_text(std::string* text, int* result, int* end_key, bool* typed) {
  take_script_extras();
  auto& s = st().script;
  if (s.empty() || s.front().kind != ScriptEntry::Text) return false;
  *text = s.front().text;
  if (typed) *typed = s.front().typed;
  *result = s.front().result;
  if (end_key) *end_key = s.front().event.key;
  s.pop_front();
  return true;
}

bool take_scripted_number(double* value, int* result, int* end_key) {
  take_script_extras();
  auto& s = st().script;
  if (s.empty() || s.front().kind != ScriptEntry::Number) return false;
  *value = s.front().number;
  *result = s.front().result;
  if (end_key) *end_key = s.front().event.key;
  s.pop_front();
  return true;
}

bool take_scripted_menu(std::vector<int>* path) {
  take_script_extras();
  auto& s = st().script;
  if (s.empty() || s.front().kind != ScriptEntry::Menu) return false;
  *path = s.front().path;
  s.pop_front();
  return true;
}

void install_modal_filter(bool on) {
  static ModalFilter* filter = nullptr;
  if (!have_widgets()) return;
  if (on && !filter) {
    filter = new ModalFilter;
    qApp->installEventFilter(filter);
  } else if (!on && filter) {
    qApp->removeEventFilter(filter);
    delete filter;
    filter = nullptr;
  }
}

}  // namespace platform::standin

using namespace platform;
using platform::standin::HostEvent;

extern "C" {

void InitYRDMessage(YRD_MESSAGE* message) {
  if (message) *message = YRD_MESSAGE{};
}

int GetYRDMessage(int mask, YRD_MESSAGE* message) {
  const int period = (message && (mask & YRD_TIMER) && message->period > 0) ? message->period : 0;
  for (int guard = 0; guard < 100000; ++guard) {
    HostEvent ev;
    if (!standin::next_event(&ev, period, true)) return 0;
    if (message) {
      message->kind = ev.kind;
      message->x = ev.x;
      message->y = ev.y;
      message->buttons = M_LEFT | (M_RIGHT << 1);
      message->keymask = ev.keymask;
      message->key = ev.kind == YRD_KEY ? ev.key : 0;
    }
    if (ev.kind & mask) return ev.kind;
  }
  return 0;
}

int Get_Mouse_Event(void) {
  return GetYRDMessage(YRD_LEFT_UP | YRD_LEFT_DOWN | YRD_RIGHT_UP | YRD_RIGHT_DOWN | YRD_MOUSE_MOVE | YRD_WHEEL,
                       nullptr);
}

int getkeymask(void) {
  if (!recording() && have_widgets()) return host_keymask(QGuiApplication::queryKeyboardModifiers());
  return st().keymask;
}

int hitkey(void) {
  // Keys are pending once their event was taken (by the event functions),
  // and in the interactive back-end as soon as they were typed.
  if (st().keys.empty() && !recording() && have_widgets()) QCoreApplication::processEvents();
  return st().keys.empty() ? -1 : st().keys.front();
}

int getkey(void) {
  const int k = hitkey();
  if (k >= 0) st().keys.pop_front();
  return k;
}

void msStCu(int x, int y) {
  const QPoint p = restricted(QPoint(x, y));
  M_XPOS = p.x();
  M_YPOS = p.y();
  if (recording()) {
    record("msStCu " + std::to_string(p.x()) + " " + std::to_string(p.y()));
    return;
  }
  if (have_widgets()) QCursor::setPos(p);
}

void msStat(int* x, int* y, int* buttons) {
  QPoint p(M_XPOS, M_YPOS);
  if (!recording() && have_widgets() && QGuiApplication::platformName() != "offscreen") p = QCursor::pos();
  if (x) *x = p.x();
  if (y) *y = p.y();
  if (buttons) *buttons = M_LEFT | (M_RIGHT << 1);
}

void Save_Mouse_Position(void) {
  int x, y;
  msStat(&x, &y, nullptr);
  st().saved_positions.emplace_back(x, y);
}

void Restore_Mouse_Position(void) {
  if (st().saved_positions.empty()) return;
  const QPoint p = st().saved_positions.back();
  st().saved_positions.pop_back();
  msStCu(p.x(), p.y());
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  st().restrictions.push_back(
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
  if (!recording() && have_widgets()) {
    const QPoint now = QCursor::pos();
    const QPoint inside = restricted(now);
    if (inside != now) QCursor::setPos(inside);
  }
}

void Push_Mouse_Move_Restriction(void) {
  if (!st().restrictions.empty()) st().restrictions.pop_back();
}

namespace {
int current_cursor = 0;
bool cursor_hidden = false;

Qt::CursorShape cursor_shape(int shape) {
  static const Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::IBeamCursor, Qt::CrossCursor,
                                            Qt::WaitCursor};
  if (cursor_hidden) return Qt::BlankCursor;
  if (shape == 6) return Qt::WaitCursor;
  return shape >= 0 && shape < 5 ? kShapes[shape] : Qt::ArrowCursor;
}
}  // namespace

void setMouseCursor(int shape) {
  current_cursor = shape;
  if (recording()) {
    record("setMouseCursor " + std::to_string(shape));
    return;
  }
  QWidget* w = standin::input_window();
  if (!w) return;
  w->setCursor(cursor_shape(shape));
}

int currentMouseCursor(void) { return current_cursor; }

void msVisi(int visible) {
  cursor_hidden = visible < 0;
  if (recording()) {
    record("msVisi " + std::to_string(visible));
    return;
  }
  if (QWidget* w = standin::input_window()) w->setCursor(cursor_shape(current_cursor));
}

}  // extern "C"

namespace platform {

void script_move(int x, int y) { add_event(standin::EV_MOVE, x, y, true); }
void script_press(int x, int y) { add_event(standin::EV_LEFT_DOWN, x, y, true); }
void script_release(int x, int y) { add_event(standin::EV_LEFT_UP, x, y, true); }
void script_click(int x, int y) {
  script_move(x, y);
  script_press(x, y);
  script_release(x, y);
}
void script_right_click(int x, int y) {
  script_move(x, y);
  add_event(standin::EV_RIGHT_DOWN, x, y, true);
  add_event(standin::EV_RIGHT_UP, x, y, true);
}
void script_move_screen(int x, int y) { add_event(standin::EV_MOVE, x, y, false); }
void script_click_screen(int x, int y) {
  add_event(standin::EV_MOVE, x, y, false);
  add_event(standin::EV_LEFT_DOWN, x, y, false);
  add_event(standin::EV_LEFT_UP, x, y, false);
}
void script_wheel(int x, int y, int notches) { add_event(standin::EV_WHEEL, x, y, true, notches); }
void script_key(int code, int keymask) {
  ScriptEntry e;
  e.event.kind = standin::EV_KEY;
  e.event.key = code;
  e.event.keymask = keymask;
  e.sheet_relative = false;
  add(std::move(e));
}
void script_keymask(int keymask) {
  ScriptEntry e;
  e.kind = ScriptEntry::Keymask;
  e.event.keymask = keymask;
  add(std::move(e));
}
void script_close() { add_event(standin::EV_SHEET, 0, 0, false); }
void script_text(const std::string& text, int result, int end_key) {
  ScriptEntry e;
  e.kind = ScriptEntry::Text;
  e.text = text;
  e.result = result;
  e.event.key = end_key;
  add(std::move(e));
}
void script_typed_text(const std::string& utf8, int result, int end_key) {
  ScriptEntry e;
  e.kind = ScriptEntry::Text;
  e.text = utf8;
  e.typed = true;
  e.result = result;
  e.event.key = end_key;
  add(std::move(e));
}
void script_number(double value, int result, int end_key) {
  ScriptEntry e;
  e.kind = ScriptEntry::Number;
  e.number = value;
  e.result = result;
  e.event.key = end_key;
  add(std::move(e));
}
void script_menu(const std::vector<int>& path) {
  ScriptEntry e;
  e.kind = ScriptEntry::Menu;
  e.path = path;
  add(std::move(e));
}
void script_probe(const std::function<void()>& probe) {
  ScriptEntry e;
  e.kind = ScriptEntry::Probe;
  e.probe = probe;
  add(std::move(e));
}
void clear_script() {
  st().script.clear();
  st().keys.clear();
  st().queue.clear();
  st().ran_out = false;
  st().synthesized = 0;
  st().keymask = 0;
  M_LEFT = M_RIGHT = M_SCROLL = 0;
}
int script_size() { return static_cast<int>(st().script.size()); }
bool script_ran_out() { return st().ran_out; }

}  // namespace platform
