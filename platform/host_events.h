// The host's mouse and key state and its event functions, as the legacy
// sheets poll them, with the scripted events of the recording back-end.
//
// Interactive back-end: the windows of the stand-in turn the user's mouse and
// key input into host events; the event functions run a nested Qt event loop
// until one comes. Recording back-end: the events come from a script that the
// test fills beforehand (host_script.h); an empty script ends a sheet as
// cancelled, and every other wait ends as if the user had clicked far outside
// (a press, then a release), so that no test ever blocks.
//
// Positions are screen pixels. Keys are the host's codes: the code-page byte
// of a character, 13 Enter, 27 Esc, 8 Backspace, 9 Tab, 1 to 26 Ctrl+A to
// Ctrl+Z, and 256 + scan code for the others: 315 to 324 F1 to F10, 327 Home,
// 328 up, 329 page up, 331 left, 333 right, 335 End, 336 down, 337 page down,
// 338 Insert, 339 Delete, 375 Ctrl+Home, 373 Ctrl+End. The modifier state
// (getkeymask) has 1 for Shift, 4 for Ctrl and 8 for Alt.
#pragma once

extern "C" {

// State of the last mouse event: buttons held (0/1), position, wheel turn
// (negative towards the user, in notches; the caller sets it to 0 when used).
extern int M_LEFT;
extern int M_RIGHT;
extern int M_XPOS;
extern int M_YPOS;
extern int M_SCROLL;

// Event kinds, the bits of an event mask and of the result of GetYRDMessage.
#define YRD_LEFT_UP 0x1
#define YRD_LEFT_DOWN 0x2
#define YRD_RIGHT_UP 0x4
#define YRD_RIGHT_DOWN 0x8
#define YRD_MOUSE_MOVE 0x20
#define YRD_WHEEL 0x4000
#define YRD_KEY 0x10000
#define YRD_SHEET_EVENT 0x80000
#define YRD_TIMER 0x40000000

// The host's message record: the event's kind, position, buttons, modifier
// state and key code (the sixth field); the seventh field, set by the caller
// after InitYRDMessage, is the period in milliseconds of the timer events
// that a mask with YRD_TIMER asks for.
typedef struct YRD_MESSAGE {
  int kind;
  int x;
  int y;
  int buttons;
  int keymask;
  int key;
  int period;
  int reserved[5];
} YRD_MESSAGE;

void InitYRDMessage(YRD_MESSAGE* message);
// Waits for the next event of a kind in the mask; every event on the way
// updates the mouse variables, and keys stay pending for hitkey/getkey.
// Returns the kind (0 when the recording script cannot give one).
int GetYRDMessage(int mask, YRD_MESSAGE* message);
// The next mouse event (buttons, moves, wheel); its kind.
int Get_Mouse_Event(void);
int getkeymask(void);
int hitkey(void);  // the next key without taking it, -1 for none
int getkey(void);  // the next key, taken; -1 for none

void msStCu(int x, int y);  // moves the mouse cursor
void msStat(int* x, int* y, int* buttons);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// Keeps the mouse inside the rectangle until the matching Push.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
// Mouse cursor shape: 0 the arrow, 1 a hand, 2 the text cursor, 3 a cross,
// 4 the busy cursor, 6 the wait cursor (the host's hour glass), others the
// arrow.
void setMouseCursor(int shape);
// The shape last set with setMouseCursor (0 at start).
int currentMouseCursor(void);
// -1 hides the mouse cursor, 0 shows it again.
void msVisi(int visible);

}  // extern "C"
