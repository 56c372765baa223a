// Small routines of the host-tool library for the environment's pixel
// screen: starting the photo viewer and the plan editor "Vistrome", the busy
// animation, a sand clock, progress bars, a zoom animation, a rubber band, a
// hit test, a framed screen area, a picture sheet, a button reset and the
// message for exhausted memory. Everything is drawn with the host's px calls
// on the user-interface thread.
#pragma once

extern "C" {

// The photo viewer "<EXEC>/Fotobetrachter.exe <argument>": a viewer started
// before and still running is brought to the front instead; a missing EXEC
// folder or viewer gives a message.
void start_photo_viewer(const char* argument);
// "<EXEC>/Vistrome.exe first [second]", then the waiting box until its window
// "YRD - Planbearbeitung" closes; 1 after it closed, 0 when it was already
// running, no EXEC folder is known or the editor is missing (with a message).
int run_plan_editor(const char* first, const char* second);
int run_plan_editor_simple(const char* first);

// The busy animation behind the base library's start_busy_animation and
// stop_busy_animation (the program registers them with
// Set_Busy_Animation_Hooks): the twelve frames of "Anima2.bmp" in an area of
// 84 x 84 pixels at (x, y), a negative x or y meaning the screen centre less
// 41 pixels, stepped every 100 ms by a timer of the user-interface thread.
void host_start_busy_animation(int x, int y);
void host_stop_busy_animation(void);
int host_busy_animation_running(void);

// Sand clock ("animsandclock.bmp", twelve frames of 31 x 62 pixels) and the
// timer point it shares with set_deadline; times are seconds of the wall
// clock since the process started.
void start_sand_clock(int x, int y, int background);
void step_sand_clock(void);
void set_deadline(double seconds);
int deadline_reached(void);

// Progress bars: six slots.
int create_progress_bar(int x, int y, int width, int framed);
void set_progress(int slot, double fraction);
void set_progress_pause(int slot, double seconds);
void remove_progress_bar(int slot);

void set_zoom_animation(int steps, int pause_ms);
void zoom_rectangle(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2);

void set_pick_tolerance(int pixels);
int pick_tolerance(void);
int point_on_line(int x1, int y1, int x2, int y2, int x, int y);

void rubber_band(int x, int y, int* x_out, int* y_out);

void save_framed_area(int x1, int y1, int x2, int y2);
void restore_framed_area(void);

void show_picture_sheet(const char* title, const char* picture, int width, int height);
void reset_sheet_button(int button, int coloured, const char* comment);

// Shows the memory message and ends the process with exit code 0.
[[noreturn]] void out_of_memory(void);

int sign_of(double value);

}  // extern "C"
