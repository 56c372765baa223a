// The busy window: a small frameless picture that stands centred over the
// main window while the print list is written and handed to the viewer or
// the printer. No buttons, no input; made for one use and deleted after it.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "ui_busy_window.h"

class BUSY_WINDOW : public QWidget, public Ui::busy_window {
  Q_OBJECT
 public:
  BUSY_WINDOW();

 protected:
  // Centres the window over the main window on every show().
  void showEvent(QShowEvent* event) override;
};

// Top-left corner of a window of size own centred over a window whose frame
// stands at main_pos with the client size main_size; odd differences lose
// their half pixel toward the left and the top (integer halving).
QPoint Busy_Window_Position(QPoint main_pos, QSize main_size, QSize own);

// The print list's use of the window (registered at start): Open creates and
// shows it and paints it once; Close hides and deletes it. Without a widget
// application (the headless print list) there is no window: Open gives null.
void* Busy_Window_Open();
void Busy_Window_Close(void* handle);
