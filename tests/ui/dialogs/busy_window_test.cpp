// The busy window: its form and picture, and its place centred over the main
// window.
#include "busy_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>

namespace {

// Integer halving toward zero: a difference of 5 puts the window 2 pixels
// from the left (and the top), half a pixel left of the true centre; a main
// window smaller than 191 x 91 gives negative offsets, still centred.
TEST(BusyWindow, PositionCentredOverTheMainWindow) {
  const QSize own(191, 91);
  EXPECT_EQ(Busy_Window_Position(QPoint(100, 40), QSize(196, 96), own), QPoint(102, 42));
  EXPECT_EQ(Busy_Window_Position(QPoint(0, 0), QSize(800, 600), own), QPoint(304, 254));
  EXPECT_EQ(Busy_Window_Position(QPoint(10, 10), QSize(100, 50), own), QPoint(10 - 45, 10 - 20));
}

TEST(BusyWindow, FormAndPicture) {
  BUSY_WINDOW w;
  EXPECT_EQ(w.objectName(), QStringLiteral("busy_window"));
  EXPECT_EQ(w.size(), QSize(191, 91));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::SplashScreen));
  EXPECT_EQ(w.horizontalLayout->spacing(), 0);
  EXPECT_EQ(w.label->pixmap(Qt::ReturnByValue).size(), QSize(191, 91));
  EXPECT_TRUE(w.label->text().isEmpty());
}

// Every show centres the window over the main window where it stands then.
TEST(BusyWindow, ShowCentresOverTheMainWindow) {
  QMainWindow main;
  main.setGeometry(100, 80, 196, 96);
  main.show();
  void* handle = Busy_Window_Open();
  ASSERT_NE(handle, nullptr);
  auto* busy = static_cast<BUSY_WINDOW*>(handle);
  EXPECT_EQ(busy->pos(), Busy_Window_Position(main.pos(), main.size(), busy->size()));
  busy->hide();
  main.move(300, 200);
  busy->show();
  EXPECT_EQ(busy->pos(), Busy_Window_Position(main.pos(), main.size(), busy->size()));
  Busy_Window_Close(handle);
  Busy_Window_Close(nullptr);  // nothing to close
}

}  // namespace
