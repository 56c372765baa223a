#include "busy_window.h"

#include <QApplication>
#include <QMainWindow>

#include <cstring>

// A resource file in a static library is linked only when something refers
// to it: this function does.
static void register_busy_picture() { Q_INIT_RESOURCE(busy_window); }

namespace {

// The main window of the program: the one top-level window of the class
// MainWindowBramid_2, else any main window; null when there is none.
QWidget* main_window_widget() {
  QWidget* any = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (std::strcmp(w->metaObject()->className(), "MainWindowBramid_2") == 0) return w;
    if (!any && qobject_cast<QMainWindow*>(w)) any = w;
  }
  return any;
}

}  // namespace

BUSY_WINDOW::BUSY_WINDOW() : QWidget(nullptr) {
  register_busy_picture();
  setWindowFlags(Qt::SplashScreen);
  setupUi(this);
}

void BUSY_WINDOW::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QWidget* main = main_window_widget()) move(Busy_Window_Position(main->pos(), main->size(), size()));
}

QPoint Busy_Window_Position(QPoint main_pos, QSize main_size, QSize own) {
  const int y = main_pos.y() + (main_size.height() - own.height()) / 2;
  const int x = main_pos.x() + (main_size.width() - own.width()) / 2;
  return QPoint(x, y);
}

void* Busy_Window_Open() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  auto* window = new BUSY_WINDOW;
  window->show();
  QCoreApplication::processEvents();
  return window;
}

void Busy_Window_Close(void* handle) {
  auto* window = static_cast<BUSY_WINDOW*>(handle);
  if (!window) return;
  window->hide();
  delete window;
}
