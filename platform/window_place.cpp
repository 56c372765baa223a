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

// Places a window on every show (keep_window_on_screen).
class ShowPlacer : public QObject {
 public:
  ShowPlacer(QWidget* window, const QWidget* over) : QObject(window), over_(over) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && event->type() == QEvent::Show && !event->spontaneous()) {
      place_window(window, shown_ ? nullptr : over_.data());
      shown_ = true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<const QWidget> over_;
  bool shown_ = false;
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
  const QRect frame = window->frameGeometry(), client = window->geometry();
  if (!window->isVisible() || frame == client) return window_frame_allowance();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

void place_window(QWidget* window, const QWidget* over) {
  if (!window) return;
  const QRect available = available_area(window, over);
  if (available.isEmpty()) return;
  const QMargins frame = window_frame(window);
  const QSize frame_size = window->size().grownBy(frame);
  // A window that was never placed opens in the middle of the area.
  const QPoint at = over ? centred_over(frame_size, over->frameGeometry())
                         : (window->testAttribute(Qt::WA_Moved) ? window->frameGeometry().topLeft()
                                                                : centred_over(frame_size, available));
  const QRect placed =
      window_place(window->size(), window->minimumSizeHint().expandedTo(window->minimumSize()), at, available, frame);
  window->resize(placed.size());
  window->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

void keep_window_on_screen(QWidget* window, const QWidget* over) {
  if (window) window->installEventFilter(new ShowPlacer(window, over));
}

}  // namespace platform
