#include "window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// The title bar and borders of the usual window managers, with room to spare.
constexpr int kTitleBar = 40;
constexpr int kBorder = 8;

// One coordinate of a frame of `length` from `start`, moved into [low, high):
// the end first, then the start (a frame longer than the area keeps its start
// at the area's start).
int inside(int start, int length, int low, int high) {
  if (start + length > high) start = high - length;
  return std::max(start, low);
}

// The frame the window manager draws around the window now, as its native
// window tells (asked anew after every change of its place; the widget's
// own frame geometry keeps what it was told at its last move): null while
// it draws none.
QMargins shown_frame(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return window->isVisible() && handle ? handle->frameMargins() : QMargins();
}

bool frame_known(const QWidget* window) { return !shown_frame(window).isNull(); }

// Gives a window the client geometry `client`, its frame being `frame`.
// Before the window exists on the display the toolkit positions its frame
// (move), which the window manager then places so. A window that exists is
// placed by its client, which goes where the frame (known, or allowed for
// until the window manager has framed it) puts it.
void put_window(QWidget* window, const QRect& client, const QMargins& frame) {
  if (window->testAttribute(Qt::WA_WState_Created)) return window->setGeometry(client);
  window->resize(client.size());
  window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

// Places a window at every show (keep_window_on_screen, when `over_` is
// given or `place_` is set) and, once the window manager has framed it, moves
// its frame inside the available area where it is not (keep_frame_on_screen).
class ShowPlacer : public QObject {
 public:
  ShowPlacer(QWidget* window, const QWidget* over, bool place) : QObject(window), over_(over), place_(place) {
    setObjectName(QLatin1String(kName));
  }
  static constexpr char kName[] = "zq_show_placer";

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(parent());
    if (!window) return false;
    if (watched == window && event->type() == QEvent::Show && !event->spontaneous()) {
      if (place_) place_window(window, shown_ ? nullptr : over_.data());
      shown_ = true;
      frame_pending_ = true;
      // The frame is known once the window is on the display: its native
      // window tells (a window made anew has a new one).
      if (QWindow* handle = window->windowHandle(); handle && handle != handle_) {
        handle->installEventFilter(this);
        handle_ = handle;
      }
    } else if (watched == handle_ && event->type() == QEvent::Expose && frame_pending_ && frame_known(window)) {
      frame_pending_ = false;
      keep_frame_inside(window);
    }
    return false;
  }

 private:
  QPointer<const QWidget> over_;
  QPointer<QWindow> handle_;
  bool place_ = false;
  bool shown_ = false;
  bool frame_pending_ = false;
};

}  // namespace

QMargins window_frame_allowance() { return QMargins(kBorder, kTitleBar, kBorder, kBorder); }

QRect window_place(QSize size, QSize minimum, QPoint frame_top_left, const QRect& available, const QMargins& frame) {
  const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
  const QSize client = size.boundedTo(room).expandedTo(minimum);
  const int frame_width = client.width() + frame.left() + frame.right();
  const int frame_height = client.height() + frame.top() + frame.bottom();
  const int x = inside(frame_top_left.x(), frame_width, available.left(), available.left() + available.width());
  const int y = inside(frame_top_left.y(), frame_height, available.top(), available.top() + available.height());
  return QRect(QPoint(x + frame.left(), y + frame.top()), client);
}

QPoint centred_over(QSize frame_size, const QRect& over) {
  // Halves as integers, as the toolkit's centred rectangles take them.
  return QPoint(over.left() + over.width() / 2 - frame_size.width() / 2,
                over.top() + over.height() / 2 - frame_size.height() / 2);
}

QRect available_area(const QWidget* window, const QWidget* over) {
  const QScreen* screen = nullptr;
  if (over && over->windowHandle()) screen = over->windowHandle()->screen();
  if (!screen && window && window->windowHandle()) screen = window->windowHandle()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins window_frame(const QWidget* window) {
  const QMargins shown = shown_frame(window);
  return shown.isNull() ? window_frame_allowance() : shown;
}

QRect window_frame_geometry(const QWidget* window) { return window->geometry().marginsAdded(window_frame(window)); }

void place_window(QWidget* window, const QWidget* over) {
  if (!window) return;
  const QRect available = available_area(window, over);
  if (available.isEmpty()) return;
  const QMargins frame = window_frame(window);
  const QSize frame_size = window->size().grownBy(frame);
  // A window that was never placed opens in the middle of the area.
  const QPoint at = over ? centred_over(frame_size, window_frame_geometry(over))
                         : (window->testAttribute(Qt::WA_Moved) ? window_frame_geometry(window).topLeft()
                                                                : centred_over(frame_size, available));
  put_window(
      window,
      window_place(window->size(), window->minimumSizeHint().expandedTo(window->minimumSize()), at, available, frame),
      frame);
}

void keep_frame_inside(QWidget* window) {
  // A maximised or full-screen window is the window manager's to place.
  if (!window || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  const QRect available = available_area(window);
  if (available.isEmpty()) return;
  const QMargins frame = window_frame(window);
  const QRect framed = window_frame_geometry(window);
  if (available.contains(framed)) return;
  put_window(window,
             window_place(window->size(), window->minimumSizeHint().expandedTo(window->minimumSize()), framed.topLeft(),
                          available, frame),
             frame);
}

void keep_window_on_screen(QWidget* window, const QWidget* over) {
  if (window) window->installEventFilter(new ShowPlacer(window, over, true));
}

void keep_frame_on_screen(QWidget* window) {
  // Once for a window (a dialog run again and again).
  if (!window || window->findChild<QObject*>(QLatin1String(ShowPlacer::kName), Qt::FindDirectChildrenOnly)) return;
  window->installEventFilter(new ShowPlacer(window, nullptr, false));
}

}  // namespace platform
