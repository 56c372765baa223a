// The window on the screen: it opens inside the screen's available area, and
// the columns of inputs that scroll keep their contents' width.
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "mainwindow_bramid_2.h"
#include "window_place.h"

namespace {

// The width a column of inputs that scrolls up and down only takes: its
// contents' with the room of its scroll bar.
void fit_column_width(QScrollArea* area) {
  area->setMinimumWidth(area->widget()->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width() +
                        2 * area->frameWidth());
}

// Keeps a column so when its contents change (another fastener's inputs,
// another font, a message).
class ScrollColumnWidth : public QObject {
 public:
  explicit ScrollColumnWidth(QScrollArea* area) : QObject(area), area_(area) {
    area->widget()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) fit_column_width(area_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QScrollArea* area_;
};

}  // namespace

void MainWindowBramid_2::keep_input_columns_whole() {
  for (QScrollArea* area : {sa_vm_sp1, sa_vm_options, sa_anordnung, checks_area}) new ScrollColumnWidth(area);
  fit_input_columns();
}

void MainWindowBramid_2::fit_input_columns() {
  for (QScrollArea* area : {sa_vm_sp1, sa_vm_options, sa_anordnung, checks_area}) fit_column_width(area);
}

QSize MainWindowBramid_2::current_minimum_size() {
  // Every page measured as it is now: a page that was never shown keeps the
  // sizes its layouts measured when they were built (a layout of a hidden
  // page is not told that its widgets changed).
  for (QWidget* w : tabWidget->findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : tabWidget->findChildren<QLayout*>()) l->invalidate();
  fit_input_columns();
  for (QWidget* w : std::initializer_list<QWidget*>{tabWidget, centralWidget()}) w->updateGeometry();
  for (QLayout* l : {centralWidget()->layout(), layout()}) l->invalidate();
  return minimumSizeHint();
}

void MainWindowBramid_2::open_on_screen() {
  // The saved size, else the size at which every page shows whole (the page
  // of loads and checks with the longest result list); bounded to the
  // available area less the frame, never below the window's smallest size
  // (that page then scrolls). A new window opens with its frame in the middle
  // of the area. A saved geometry is the client's (the toolkit saves and
  // restores the client, not the frame): the client stays where it was saved
  // as far as the frame allowed for around it lies inside the area. The
  // window does not show its frame yet: its client goes where the allowance
  // puts it, and where the window manager draws a larger frame the window is
  // moved inside once framed (keep_frame_on_screen).
  // Measured as the widgets will show (their style's sizes).
  ensurePolished();
  const QSize size = geometry_restored_ ? this->size() : whole_pages_size();
  const QRect available = platform::available_area(this);
  if (available.isEmpty()) return resize(size.expandedTo(current_minimum_size()));
  const QMargins frame = platform::window_frame_allowance();
  const QPoint at = geometry_restored_
                        ? geometry().topLeft() - QPoint(frame.left(), frame.top())
                        : platform::centred_over(size.grownBy(frame).boundedTo(available.size()), available);
  setGeometry(platform::window_place(size, current_minimum_size(), at, available, frame));
}
