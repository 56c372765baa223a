// The row grid: a view area (view_area.h) turned into a table editor for a
// list of fixed-size records that the grid owns. Every record is a row,
// drawn by the caller's row callback with the widget kit on a light band;
// small pictures beside a row delete or duplicate it, a picture below the
// last row appends a row from a template, "%d:" numbers the rows, and column
// handles above the rows open a menu to sort the rows by that column or to
// fill it with a series of values ("Tabellenspalte belegen").
//
// Design notes.
// 1. 55 grids at most (indexes 0 to 54); every operation ignores another
//    index or a free slot.
// 2. Rows are copies: the grid allocates each row's data (row size bytes)
//    and frees it; callers get pointers to the data, valid until the row is
//    deleted or the rows are cleared.
// 3. A click in the area is offered to Row_Grid_Click first: 0 not the
//    grid's, 1 taken without a change of rows, 2 a row deleted, duplicated
//    or appended (the caller refills the area).
// 4. The column of a handle is a double at a byte offset inside the row.
#pragma once

extern "C" {

// Draws one row (kind 1) at (x, y) of the area, its data the row's data.
typedef int (*ROW_GRID_ROW_FN)(int kind, int area, int x, int y, void* row);

int Create_Row_Grid(int area, int top, int left, int right, int row_height, int row_size, ROW_GRID_ROW_FN row);
void Move_Row_Grid(int grid, int top, int left);
// kind 1 delete, 2 duplicate, 3 append, 4 row numbers; offsets from (left,
// row top).
void Enable_Row_Grid_Control(int grid, int kind, int dx, int dy);
// flags: 1 sorting offered, 2 filling offered; format of the fill dialog's
// fields (null: "%14.8f"); the column's double at value_offset in a row.
void Add_Row_Grid_Column(int grid, int x, int y, int kept, int flags, const char* format, int value_offset);
void Set_Row_Grid_Max_Rows(int grid, int n);
void Set_Row_Grid_Template(int grid, const void* data);
void Append_Row_Grid_Row(int grid, const void* data);
void Clear_Row_Grid_Rows(int grid);
void* First_Row_Grid_Row(int grid);
void* Next_Row_Grid_Row(int grid);
int Row_Grid_Row_Count(int grid);
int Row_Grid_Row_Index(int grid, const void* data);  // 1-based, 0 when none
void Draw_Row_Grid(int grid);
int Row_Grid_Click(int grid);
void Free_Row_Grid(int grid);
void Release_Row_Grids(int area);
// The handlers of the column menu (they act on the grid and column of the
// menu that runs).
void Sort_Row_Grid_Ascending(void);
void Sort_Row_Grid_Descending(void);
void Fill_Row_Grid_Column(void);

}  // extern "C"
