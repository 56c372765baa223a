// Where the program's windows open: inside the available area of their
// screen (the screen less its task bars), each keeping its size where that
// fits, a dialog over the window it belongs to.
//
// Every rule places a window by its frame (title bar and borders, drawn by
// the window manager). Before the window manager has framed a window its
// frame is not known: the rules allow for window_frame_allowance() until the
// window shows its own, and check it again once it does.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The frame allowed for around a window that has not shown its own.
QMargins window_frame_allowance();

// The client geometry of a window of client size `size` with the frame
// `frame`: the size bounded to the available area less the frame (never below
// `minimum`, which the window cannot go under), its frame's top left at
// `frame_top_left`, moved as little as it takes for the whole frame to lie
// inside `available` (the top left first, where the window is larger than the
// area).
QRect window_place(QSize size, QSize minimum, QPoint frame_top_left, const QRect& available, const QMargins& frame);

// The top left of a frame of `frame_size` centred over `over`.
QPoint centred_over(QSize frame_size, const QRect& over);

// The available area of the screen a window is on (or will open on: the
// screen of `over`, else the primary screen); empty without a screen.
QRect available_area(const QWidget* window, const QWidget* over = nullptr);

// The frame of a window: the one it shows once it has been shown, else the
// allowance.
QMargins window_frame(const QWidget* window);

// Where a window's frame lies: the frame it shows, else the allowance around
// its client.
QRect window_frame_geometry(const QWidget* window);

// Sizes and places a top-level window by window_place: centred over `over`
// (its frame geometry), without `over` where it stands (in the middle of the
// area when it was never placed), inside the available area of its screen.
void place_window(QWidget* window, const QWidget* over);

// Moves a window as little as it takes (and bounds its size) for its frame
// to lie inside the available area of its screen; nothing where it does.
void keep_frame_inside(QWidget* window);

// Places the window so every time it is shown, before it appears: the first
// time centred over `over` (without it, on its screen), later where it was
// left, each time inside the available area with its size bounded to it;
// and then, once the window manager has framed it, its frame inside the
// area (keep_frame_on_screen).
void keep_window_on_screen(QWidget* window, const QWidget* over);

// After every show, once the window manager has framed the window: its frame
// moved inside the available area where it is not (keep_frame_inside). For
// windows that place themselves before they are shown.
void keep_frame_on_screen(QWidget* window);

}  // namespace platform
