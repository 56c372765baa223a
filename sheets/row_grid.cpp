// The row grid: rows of fixed-size records in a view area, with delete,
// duplicate and append pictures, row numbers, column handles, sorting and
// the fill dialog "Tabellenspalte belegen".
#include "row_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "art_picture.h"
#include "codepage.h"
#include "host_colour.h"
#include "host_editors.h"
#include "host_events.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "view_area.h"

namespace {

using sheets_art::ArtPicture;

// Manages tables of fixed-size records in view areas and turns clicks there into deleted, copied,
// appended, sorted or filled rows. A grid index leads to a slot in a fixed array, and the slot
// holds a linked list of rows. Drawing registers select areas that pair a row, grid or column
// pointer with the address of a request field in the slot; the click routine reads those fields
// and changes the list. The column menu's handlers take no arguments, so the click routine leaves
// grid and column in two globals while the menu runs.
constexpr int kGrids = 55;

struct Row {
  // Separate heap block owned by the row. Sorting swaps the bytes inside these blocks, so the
  // block's address stays with the row's place in the list.
  char* data = nullptr;
  Row* prev = nullptr;
  Row* next = nullptr;
};

struct Column {
  std::string format = "%14.8f";
  // Centre of the handle picture in area coordinates, not relative to the grid's corner;
  // Move_Row_Grid therefore has to shift it along.
  int x = 0, y = 0;
  int kept = 0;
  // Byte offset of a double in the row data. It is stored unchecked; column_fits tests it before
  // the value is read or written.
  int offset = 0;
  bool sort = false, fill = false;
};

struct Control {
  bool on = false;
  // Offsets from the grid's left edge and from the top of the row being drawn.
  int dx = 0, dy = 0;
};

struct Grid {
  bool in_use = false;
  int area = -1;
  int count = 0;
  int row_size = 0;
  int top = 0, left = 0, right = 0;
  int row_height = 20;
  // The request fields are targets of select areas: null means nothing was clicked. Row_Grid_Click
  // clears a request once it has taken it up.
  void* append_request = nullptr;
  // 0 means no limit.
  int max_rows = 0;
  Control del, dup, app, numbers;
  void* delete_request = nullptr;
  void* duplicate_request = nullptr;
  ROW_GRID_ROW_FN row_callback = nullptr;
  // Held by pointer so that a column's address survives growth of the vector; Draw_Row_Grid hands
  // that address to the select areas.
  std::vector<std::unique_ptr<Column>> columns;
  void* clicked_column = nullptr;
  std::vector<char> templ;
  // Separate flag because the template of a grid with row size 0 is an empty vector, which alone
  // would look like no template.
  bool has_template = false;
  Row* first = nullptr;
  Row* last = nullptr;
  // Position of the First/Next walk. There is one per grid, so two walks over the same grid
  // disturb each other.
  Row* cursor = nullptr;
};

// Fixed storage: the addresses of the request fields given to the view area stay the same for the
// whole run, even when a slot is reset.
Grid grids[kGrids];

// The grid and column of the column menu while it runs.
Grid* current_grid = nullptr;
Column* current_column = nullptr;

// Common gate of the public functions: a bad index or a free slot gives null, and the callers then
// do nothing or return their empty result.
Grid* grid_of(int index) {
  if (index < 0 || index >= kGrids || !grids[index].in_use) return nullptr;
  return &grids[index];
}

// --- pictures ---

struct Pictures {
  std::unique_ptr<ArtPicture> handle, append, duplicate, duplicate_full, del;
};

// clang-format off
const std::vector<std::string> kHandleArt = {
    "000000000000000000000000000",
    "011111111111111111111111140",
    "015555555555555555555555540",
    "015555555555555555555555540",
    "015533333335555555555555540",
    "015553666355555555555555540",
    "015553666355555222222222540",
    "015553666355555522222225540",
    "015533333335555552222255540",
    "015553555355555555222555540",
    "015553555355555555525555540",
    "015533333335555555555555540",
    "015555555555555555555555540",
    "015555555555555555555555540",
    "044444444444444444444444440",
    "000000000000000000000000000",
};
const std::vector<std::string> kAppendArt = {
    "...................................",
    "...................................",
    ".............................22....",
    "0000000000000000000000000....22....",
    "0111111101111111111111110....22....",
    "0111111101111111111111110....22....",
    "0111111101111111111111110....22....",
    "00000000000000000000000002222222222",
    "01111111011111111111111102222222222",
    "0111111101111111111111110....22....",
    "0111111101111111111111110....22....",
    "0111111101111111111111110....22....",
    "0000000000000000000000000....22....",
    ".............................22....",
    "...................................",
    "...................................",
};
const std::vector<std::string> kDuplicateArt = {
    "444444444444.....",
    "411111111114.....",
    "411111111114.....",
    "414444444414.....",
    "411111111114.....",
    "41111000000000000",
    "41444011111111110",
    "41111011111111110",
    "41111012222222210",
    "41111011111111110",
    "44444011111111110",
    ".....012222222210",
    ".....011111111110",
    ".....013333355110",
    ".....011111111110",
    ".....000000000000",
};
const std::vector<std::string> kDuplicateFullArt = {
    "000000000000.....",
    "011111111110.....",
    "011111111110.....",
    "010000000010.....",
    "011111111110.....",
    "01111444444444444",
    "01000411111111114",
    "01111411111111114",
    "01111413333333314",
    "01111411111111114",
    "00000411111111114",
    ".....413333333314",
    ".....411111111114",
    ".....410000011114",
    ".....411111111114",
    ".....444444444444",
};
const std::vector<std::string> kDeleteArt = {
    "....00000....",
    "0000000000000",
    "0222222222220",
    "0000000000000",
    ".00000000000.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".01243243240.",
    ".00000000000.",
};
// clang-format on

std::unique_ptr<ArtPicture> handle_picture() {
  // The digits in the art run from 0 to 6 and this list has seven colours, one for each digit in
  // order. A new digit in a picture needs a new entry here.
  return std::make_unique<ArtPicture>(
      kHandleArt,
      std::vector<int>{Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(255, 255, 255), Nearest_Color_Index(0, 0, 255),
                       Nearest_Color_Index(0, 128, 128), Nearest_Color_Index(128, 128, 128),
                       Nearest_Color_Index(200, 200, 170), Nearest_Color_Index(0, 160, 192)});
}
std::unique_ptr<ArtPicture> append_picture() {
  return std::make_unique<ArtPicture>(kAppendArt,
                                      std::vector<int>{Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(255, 255, 255),
                                                       Nearest_Color_Index(255, 0, 0)});
}
std::unique_ptr<ArtPicture> duplicate_picture() {
  return std::make_unique<ArtPicture>(kDuplicateArt,
                                      std::vector<int>{Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(255, 255, 255),
                                                       Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(255, 138, 138),
                                                       Nearest_RGB_Color(187, 187, 187), Nearest_RGB_Color(255, 0, 0)});
}
std::unique_ptr<ArtPicture> duplicate_full_picture() {
  return std::make_unique<ArtPicture>(
      kDuplicateFullArt, std::vector<int>{Nearest_Color_Index(208, 208, 208), Nearest_Color_Index(240, 240, 240),
                                          Nearest_Color_Index(64, 160, 192), Nearest_Color_Index(128, 192, 192),
                                          Nearest_Color_Index(176, 176, 176)});
}
std::unique_ptr<ArtPicture> delete_picture() {
  return std::make_unique<ArtPicture>(
      kDeleteArt, std::vector<int>{Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(255, 255, 255),
                                   Nearest_Color_Index(255, 255, 0), Nearest_Color_Index(239, 195, 0),
                                   Nearest_Color_Index(224, 160, 64)});
}

// Built on first use instead of at program start, so the colour lookups wait until a grid is
// created or drawn.
Pictures& pictures() {
  static Pictures p;
  return p;
}

void load_pictures() {
  Pictures& p = pictures();
  // The handle picture stands for the whole set: once it exists, the others are taken as loaded
  // too.
  if (p.handle) return;
  p.handle = handle_picture();
  p.append = append_picture();
  p.duplicate = duplicate_picture();
  p.duplicate_full = duplicate_full_picture();
  p.del = delete_picture();
}

// --- rows ---

Row* new_row(const Grid& g, const void* data) {
  auto* row = static_cast<Row*>(std::calloc(1, sizeof(Row)));
  if (!row) return nullptr;
  // At least one byte is requested, so that rows of size 0 still get a data block of their own.
  // calloc leaves the record zeroed when no data is given.
  row->data = static_cast<char*>(std::calloc(1, static_cast<size_t>(std::max(1, g.row_size))));
  if (!row->data) {
    // The half-built row is released, so a failed allocation leaves nothing behind and the callers
    // simply link no row.
    std::free(row);
    return nullptr;
  }
  if (data && g.row_size > 0) std::memcpy(row->data, data, static_cast<size_t>(g.row_size));
  return row;
}

void free_row(Row* row) {
  if (!row) return;
  std::free(row->data);
  std::free(row);
}

// A null "after" puts the row at the head. With an empty list g.last is null, so appending after
// g.last takes this path and sets both first and last.
void link_after(Grid& g, Row* after, Row* row) {
  row->prev = after;
  row->next = after ? after->next : g.first;
  if (row->next)
    row->next->prev = row;
  else
    g.last = row;
  if (after)
    after->next = row;
  else
    g.first = row;
  ++g.count;
}

// Takes the row out of the list but does not free it; the caller does that afterwards.
void unlink(Grid& g, Row* row) {
  if (row->prev)
    row->prev->next = row->next;
  else
    g.first = row->next;
  if (row->next)
    row->next->prev = row->prev;
  else
    g.last = row->prev;
  // Without this a running First/Next walk would continue from a freed row. The walk ends instead:
  // the next call returns null.
  if (g.cursor == row) g.cursor = nullptr;
  --g.count;
}

// Compares addresses only and does not look into the given pointer, so it can be asked about a row
// that has been freed since its select area was drawn.
bool holds(const Grid& g, const Row* row) {
  for (const Row* r = g.first; r; r = r->next)
    if (r == row) return true;
  return false;
}

// Uses >= because Append_Row_Grid_Row does not test the limit, so the count can lie above it.
bool full(const Grid& g) { return g.max_rows > 0 && g.count >= g.max_rows; }

double column_value(const Row* row, const Column& c) {
  double v = 0.0;
  // memcpy instead of a cast, since the offset need not be aligned for a double.
  std::memcpy(&v, row->data + c.offset, sizeof v);
  return v;
}

void set_column_value(Row* row, const Column& c, double v) { std::memcpy(row->data + c.offset, &v, sizeof v); }

bool column_fits(const Grid& g, const Column& c) {
  // All eight bytes of the double must lie in the row: with a row size of 24, offset 16 fits and
  // 17 does not.
  return c.offset >= 0 && c.offset + static_cast<int>(sizeof(double)) <= g.row_size;
}

// Exchange sort over all pairs, so the time grows with the square of the row count. Values 3, 1, 2
// ascending become 1, 3, 2 in the first outer pass and 1, 2, 3 in the second. Rows with equal
// values may change their order among themselves.
void sort_rows(bool ascending) {
  Grid* g = current_grid;
  const Column* c = current_column;
  if (!g || !c || !column_fits(*g, *c)) return;
  std::vector<char> buffer(static_cast<size_t>(g->row_size));
  for (Row* r = g->first; r; r = r->next)
    for (Row* s = r->next; s; s = s->next) {
      const double a = column_value(r, *c), b = column_value(s, *c);
      if (ascending ? a > b : a < b) {
        // Whole records are swapped while the links stay. A data pointer that a caller got earlier
        // remains valid but may now show another record.
        std::memcpy(buffer.data(), r->data, buffer.size());
        std::memcpy(r->data, s->data, buffer.size());
        std::memcpy(s->data, buffer.data(), buffer.size());
      }
    }
}

// --- the column menu ---

// clang-format off
YRD_MENU_ENTRY sort_entries[2] = {
    {"aufsteigend", 1, nullptr, " ", 0, Sort_Row_Grid_Ascending},
    {"absteigend", 1, nullptr, " ", 0, Sort_Row_Grid_Descending},
};
// clang-format on
YRD_MENU sort_menu = {2, 11, 1, 0, 1, sort_entries};
// clang-format off
YRD_MENU_ENTRY column_entries[2] = {
    {"Spalte sortieren", 1, &sort_menu, " ", 0, nullptr},
    {"Spalte belegen", 1, nullptr, " ", 0, Fill_Row_Grid_Column},
};
// clang-format on
YRD_MENU column_menu = {2, 16, 1, 0, 1, column_entries};

// --- the fill dialog ---

struct FillDialog {
  // The dialog's centre is shared by all grids and kept between calls, so the dialog reopens where
  // it was last.
  bool centred = false;
  int centre_x = 0, centre_y = 0;
} fill_dialog;

}  // namespace

extern "C" {

// Takes the first free slot and returns its index, or -1 when all slots are in use. The slot is
// reset first, so nothing of an earlier grid remains; a negative row size counts as 0.
int Create_Row_Grid(int area, int top, int left, int right, int row_height, int row_size, ROW_GRID_ROW_FN row) {
  load_pictures();
  for (int i = 0; i < kGrids; ++i) {
    if (grids[i].in_use) continue;
    Grid& g = grids[i];
    g = Grid{};
    g.in_use = true;
    g.area = area;
    g.top = top;
    g.left = left;
    g.right = right;
    g.row_height = row_height;
    g.row_size = std::max(0, row_size);
    g.row_callback = row;
    return i;
  }
  return -1;
}

void Move_Row_Grid(int grid, int top, int left) {
  Grid* g = grid_of(grid);
  if (!g) return;
  const int dx = left - g->left, dy = top - g->top;
  g->top = top;
  g->left = left;
  // The right edge moves by the same amount, which keeps the width: left 10 to 30 turns a right
  // edge of 400 into 420. Nothing is redrawn here.
  g->right += dx;
  for (auto& c : g->columns) {
    c->x += dx;
    c->y += dy;
  }
}

void Enable_Row_Grid_Control(int grid, int kind, int dx, int dy) {
  Grid* g = grid_of(grid);
  if (!g) return;
  // An unknown kind is ignored. Calling again for the same kind replaces its offsets.
  Control* c = kind == 1 ? &g->del : kind == 2 ? &g->dup : kind == 3 ? &g->app : kind == 4 ? &g->numbers : nullptr;
  if (c) *c = Control{true, dx, dy};
}

void Add_Row_Grid_Column(int grid, int x, int y, int kept, int flags, const char* format, int value_offset) {
  Grid* g = grid_of(grid);
  if (!g) return;
  auto c = std::make_unique<Column>();
  // Keeps at most 35 characters of the format; a null format leaves the column's default.
  if (format) c->format = std::string(format).substr(0, 35);
  c->x = x;
  c->y = y;
  c->kept = kept;
  c->offset = value_offset;
  c->sort = flags & 1;
  c->fill = flags & 2;
  g->columns.push_back(std::move(c));
}

void Set_Row_Grid_Max_Rows(int grid, int n) {
  if (Grid* g = grid_of(grid)) g->max_rows = std::max(0, n);
}

void Set_Row_Grid_Template(int grid, const void* data) {
  Grid* g = grid_of(grid);
  if (!g || !data) return;
  // Copies row size bytes, so the caller's record must be at least that long and may be changed
  // afterwards.
  g->templ.assign(static_cast<const char*>(data), static_cast<const char*>(data) + g->row_size);
  g->has_template = true;
}

void Append_Row_Grid_Row(int grid, const void* data) {
  Grid* g = grid_of(grid);
  if (!g) return;
  // Null data appends a zeroed record. The row limit is not applied here; it governs the duplicate
  // and append pictures.
  if (Row* r = new_row(*g, data)) link_after(*g, g->last, r);
}

void Clear_Row_Grid_Rows(int grid) {
  Grid* g = grid_of(grid);
  if (!g) return;
  for (Row* r = g->first; r;) {
    // The successor is read before the row is freed.
    Row* next = r->next;
    free_row(r);
    r = next;
  }
  g->first = g->last = g->cursor = nullptr;
  g->count = 0;
}

// Starts the walk that Next_Row_Grid_Row continues. After the last row the cursor is null, and
// further Next calls keep returning null until this is called again.
void* First_Row_Grid_Row(int grid) {
  Grid* g = grid_of(grid);
  if (!g) return nullptr;
  g->cursor = g->first;
  return g->cursor ? g->cursor->data : nullptr;
}

void* Next_Row_Grid_Row(int grid) {
  Grid* g = grid_of(grid);
  if (!g || !g->cursor) return nullptr;
  g->cursor = g->cursor->next;
  return g->cursor ? g->cursor->data : nullptr;
}

int Row_Grid_Row_Count(int grid) {
  const Grid* g = grid_of(grid);
  return g ? g->count : 0;
}

int Row_Grid_Row_Index(int grid, const void* data) {
  const Grid* g = grid_of(grid);
  if (!g) return 0;
  int n = 1;
  // Looks for the data pointer itself, not for equal contents, so pass a pointer obtained from
  // this grid.
  for (const Row* r = g->first; r; r = r->next, ++n)
    if (r->data == data) return n;
  return 0;
}

void Draw_Row_Grid(int grid) {
  Grid* g = grid_of(grid);
  if (!g) return;
  load_pictures();
  const Pictures& p = pictures();
  const int light = Nearest_Color_Index(232, 232, 232), grey = Nearest_Color_Index(130, 130, 130);
  const int a = g->area;
  int y = g->top, n = 1;
  for (Row* r = g->first; r; r = r->next) {
    // The first band starts 6 higher than its row: with top 100 and height 20 the bands span 94 to
    // 120, then 120 to 140. The band comes before the row callback so that the row's contents lie
    // on it.
    Add_Rect_to_View_Area(a, g->left, r == g->first ? y - 6 : y, g->right, y + g->row_height, light);
    if (g->row_callback) g->row_callback(1, a, g->left, y, r->data);
    if (g->del.on) {
      const int x1 = g->left + g->del.dx, y1 = y + g->del.dy;
      Add_Tree_Image_to_View_Area(a, p.del->image(), x1, y1, x1 + 14, y1 + 16, 0);
      // The row goes with the address of delete_request; after a click Row_Grid_Click finds the
      // row there. The cursor and tooltip calls that follow belong to this select area.
      Add_Select_Area_to_View_Area(a, x1, y1, x1 + 14, y1 + 16, r, &g->delete_request);
      Set_Select_Area_Cursor(a, 18);
      Set_Select_Area_Tooltip(a, "Zeile löschen"_dos, 266246, BLACK_CI, 0);
    }
    if (g->dup.on) {
      const int x1 = g->left + g->dup.dx, y1 = y + g->dup.dy;
      if (full(*g)) {
        // At the row limit another picture is shown and no select area is registered, so it cannot
        // be clicked.
        Add_Tree_Image_to_View_Area(a, p.duplicate_full->image(), x1, y1, x1 + 18, y1 + 16, 0);
      } else {
        Add_Tree_Image_to_View_Area(a, p.duplicate->image(), x1, y1, x1 + 18, y1 + 16, 0);
        Add_Select_Area_to_View_Area(a, x1, y1, x1 + 18, y1 + 16, r, &g->duplicate_request);
        Set_Select_Area_Cursor(a, 18);
        Set_Select_Area_Tooltip(a, "Zeile duplizieren", 266246, BLACK_CI, 0);
      }
    }
    if (g->numbers.on) {
      char text[24];
      std::snprintf(text, sizeof text, "%d:", n);
      Add_Text_to_View_Area(a, g->left + g->numbers.dx, y + g->numbers.dy, text, 4096, grey, 1);
      ++n;
    }
    y += g->row_height;
  }
  if (g->app.on && !full(*g)) {
    Add_Rect_to_View_Area(a, g->left, y, g->right, y + g->row_height - 5, light);
    const int x1 = g->left + g->app.dx, y1 = y + g->app.dy;
    Add_Tree_Image_to_View_Area(a, p.append->image(), x1, y1, x1 + 35, y1 + 16, 0);
    // Here the grid itself is the value: Row_Grid_Click only tests that the request is not null.
    Add_Select_Area_to_View_Area(a, x1, y1, x1 + 35, y1 + 16, g, &g->append_request);
    Set_Select_Area_Cursor(a, 18);
    Set_Select_Area_Tooltip(a, "neue Zeile anfügen"_dos, 266246, BLACK_CI, 0);
  }
  for (auto& c : g->columns) {
    // The handle is centred on the column's point, 14 to either side and 8 up and down. It appears
    // even if neither sorting nor filling is offered; the menu entries are then inactive.
    Add_Tree_Image_to_View_Area(a, p.handle->image(), c->x - 14, c->y - 8, c->x + 14, c->y + 8, 0);
    Add_Select_Area_to_View_Area(a, c->x - 14, c->y - 8, c->x + 14, c->y + 8, c.get(), &g->clicked_column);
    Set_Select_Area_Cursor(a, 18);
  }
}

int Row_Grid_Click(int grid) {
  Grid* g = grid_of(grid);
  if (!g) return 0;
  const int a = g->area;
  if (!M_LEFT) {
    Wait_View_Area_Event(a);
    if (!M_LEFT) return 0;
  }
  int vw = 0, vh = 0;
  Inquire_View_Area_Size(a, &vw, &vh);
  // One pass handles one edit. Keys 328 and 336 start another pass on the neighbouring row; the
  // other outcomes return. The guard bounds the number of passes.
  for (int guard = 0; guard < 100000; ++guard) {
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Inquire_View_Area_Screen_Origin(a, &ox, &oy);
    Inquire_View_Area_Scroll(a, &sx, &sy);
    // Worked out anew in each pass, because the key handling below may have scrolled the area.
    const int gx1 = ox + g->left - sx, gx2 = ox + g->right - sx;
    // With column handles the grid reaches 25 further up. Downwards the append row counts as one
    // more: 3 rows of height 20 with append enabled reach 80 below top.
    const int gy1 = oy + g->top - (g->columns.empty() ? 0 : 25) - sy;
    const int gy2 = oy + g->top + (g->count + (g->app.on ? 1 : 0)) * g->row_height - sy;
    if (M_XPOS < gx1 || M_XPOS > gx2 || M_YPOS < gy1 || M_YPOS > gy2) return 0;
    // Cleared before the edit so that a key found afterwards comes from this edit and not from an
    // earlier one.
    LAST_SHEET_EDIT_KEY = 0;
    if (Edit_View_Area(a) == 0) {
      // Mouse events are taken until the left button is up, so that the same press is not handled
      // again as a new click. The count keeps this from running without end.
      for (int k = 0; M_LEFT && k < 1000000; ++k) Get_Mouse_Event();
      return 1;
    }
    if (g->delete_request) {
      Row* r = static_cast<Row*>(g->delete_request);
      // Cleared before the row is freed, so no later pass meets the old pointer.
      g->delete_request = nullptr;
      if (g->del.on && holds(*g, r)) {
        unlink(*g, r);
        free_row(r);
      }
      return 2;
    }
    if (g->duplicate_request) {
      Row* r = static_cast<Row*>(g->duplicate_request);
      g->duplicate_request = nullptr;
      if (holds(*g, r) && !full(*g))
        if (Row* copy = new_row(*g, r->data)) link_after(*g, r, copy);
      return 2;
    }
    if (g->append_request) {
      g->append_request = nullptr;
      if (!g->has_template) return 1;  // nothing to append from
      if (!full(*g))
        if (Row* r = new_row(*g, g->templ.data())) link_after(*g, g->last, r);
      return 2;
    }
    if (g->clicked_column && !g->columns.empty()) {
      Column* c = static_cast<Column*>(g->clicked_column);
      // Sort and fill handlers find their target here. Both globals return to null after the menu,
      // which makes the handlers do nothing when called at another time.
      current_grid = g;
      current_column = c;
      column_entries[0].active = c->sort ? 1 : 0;
      column_entries[1].active = c->fill ? 1 : 0;
      Menue_Manager(&column_menu);
      g->clicked_column = nullptr;
      current_grid = nullptr;
      current_column = nullptr;
      Show_View_Area(a);
      return 1;
    }
    const int key = LAST_SHEET_EDIT_KEY;
    LAST_SHEET_EDIT_KEY = 0;
    // Moves the mouse position one row up and sets the button, so that the next pass edits at that
    // place. If this leaves the grid, the bounds test ends the call with 0.
    if (key == 328) {
      M_LEFT = 1;
      M_YPOS -= g->row_height;
      // Scrolling is needed only within 9 of the area's upper edge, and only if the area is
      // scrolled at all.
      if (M_YPOS - oy > 9 || sy == 0) continue;
      int dy = -g->row_height;
      Scroll_View_Area_By(a, nullptr, &dy);
      // Cancels the scroll for the mouse position: with height 20 and origin 100, position 125
      // goes to 105, the area scrolls by -20 and the position returns to 125, now over the row
      // above.
      M_YPOS -= dy;
      Show_View_Area(a);
      continue;
    }
    if (key == 336) {
      M_LEFT = 1;
      M_YPOS += g->row_height;
      // The mirror case at the lower edge: origin 100, view height 300 and row height 20 give a
      // threshold of 390, so 385 moves to 405, scrolls by 20 and ends at 385 again.
      if (M_YPOS > oy + vh - g->row_height + 10) {
        int dy = g->row_height;
        Scroll_View_Area_By(a, nullptr, &dy);
        M_YPOS -= dy;
        Show_View_Area(a);
      }
      continue;
    }
    return 1;
  }
  return 1;
}

void Free_Row_Grid(int grid) {
  Grid* g = grid_of(grid);
  if (!g) return;
  // Rows are raw allocations, so they must go before the slot is reset; resetting frees the
  // columns and marks the slot free.
  Clear_Row_Grid_Rows(grid);
  *g = Grid{};
}

void Release_Row_Grids(int area) {
  for (int i = 0; i < kGrids; ++i)
    if (grids[i].in_use && grids[i].area == area) Free_Row_Grid(i);
}

void Sort_Row_Grid_Ascending(void) { sort_rows(true); }
void Sort_Row_Grid_Descending(void) { sort_rows(false); }

void Fill_Row_Grid_Column(void) {
  Grid* g = current_grid;
  const Column* c = current_column;
  if (!g || !c) return;
  if (!fill_dialog.centred) {
    fill_dialog.centre_x = NPIXEL_X / 2;
    fill_dialog.centre_y = NPIXEL_Y / 2;
    fill_dialog.centred = true;
  }
  int x1 = fill_dialog.centre_x - 163, y1 = fill_dialog.centre_y - 119;
  int x2 = fill_dialog.centre_x + 163, y2 = fill_dialog.centre_y + 119;
  // The corners are passed by address and may come back changed, so the centre is derived from
  // them again.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  fill_dialog.centre_x = x1 + 163;
  fill_dialog.centre_y = y1 + 119;
  const int kept = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1);
  pxBuff(kept);

  int choice = 1;
  double first = 1.0, last = 1000.0, start = 1.0, increment = 0.0;
  char probe[64];
  // The field width is the length of 1.0 in the column's format: "%14.8f" gives 14 characters.
  std::snprintf(probe, sizeof probe, c->format.c_str(), 1.0);
  const int w = static_cast<int>(std::strlen(probe));

  // The option buttons and the row fields stand further right than the
  // host's layout had them: the captions of the fixed-pitch font are wider.
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 60, "anwenden auf", 4096, 2);
  // Both option buttons write to choice: 1 for the whole column, 2 for a range of rows. The row
  // number fields start inactive to match choice 1.
  const int whole = Add_Alternativ_Button_to_PS(x1 + 125, y1 + 50, 1, 3, 1, 1, 0, RADIO_BUTTON_LAYOUT, &choice);
  Add_Aligned_Connected_Text_to_Button_of_PS(whole, x1 + 143, y1 + 61, "gesamte Spalte", 4096, 0, BLACK_CI, BLACK_CI,
                                             0);
  const int range = Add_Alternativ_Button_to_PS(x1 + 125, y1 + 67, 2, 3, 1, 1, 0, RADIO_BUTTON_LAYOUT, &choice);
  Add_Aligned_Connected_Text_to_Button_of_PS(range, x1 + 143, y1 + 78, "Zeilenausschnitt", 4096, 0, BLACK_CI, BLACK_CI,
                                             0);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 104, "erste Zeile", 4096, 2);
  const int first_field = Add_Float_to_PS(x1 + 113, y1 + 91, 5, "%5.0f", -1, 4, &first);
  Draw_Funny_Text_to_PS(x1 + 170, y1 + 104, "letzte Zeile", 4096, 2);
  const int last_field = Add_Float_to_PS(x1 + 270, y1 + 91, 5, "%5.0f", -1, 5, &last);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 141, "Startwert", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 153, "(für erste Zeile)"_dos, 4098, 2);
  Add_Float_to_PS(x1 + 197, y1 + 133, w, c->format.c_str(), 1, 0, &start);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 173, "Inkrement", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 185, "(Zuwachs für jede weitere Zeile)"_dos, 4098, 2);
  Add_Float_to_PS(x1 + 197, y1 + 165, w, c->format.c_str(), 1, 0, &increment);
  Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + 152, y1 + 210, 1, 0, 0, "");
  Add_Single_Button_to_PS(x1 + 285, y1 + 210, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);

  msStCu(x1 + 27, y1 + 218);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int code = 0;
  for (;;) {
    // Codes 1 and 2 close the dialog. Code 3 comes from the option buttons, 4 and 5 from the first
    // and last row fields.
    code = Edit_Prop_Sheet();
    if (code == 1 || code == 2) break;
    const int rows_active = choice == 2 ? 1 : -1;
    if (code == 3) {
      Change_Activity_PS(first_field, rows_active);
      Change_Activity_PS(last_field, rows_active);
      // Continues as if the first row had been edited, so the order of the two limits is checked
      // here too.
      code = 4;
    }
    // The field just edited wins and the other follows: first 12 with last 5 makes last 12 after
    // code 4, but first 5 after code 5.
    if (code == 4 && first > last) {
      last = first;
      Change_Activity_PS(last_field, rows_active);
    } else if (code == 5 && first > last) {
      first = last;
      Change_Activity_PS(first_field, rows_active);
    }
  }
  // The centre is updated for code 2 as well, although no values are written then.
  fill_dialog.centre_x += dx;
  fill_dialog.centre_y += dy;
  Undefine_Prop_Sheet();

  if (code == 1 && column_fits(*g, *c)) {
    // number counts all rows, k only the filled ones, so the first filled row gets the start
    // value. Rows 3 to 5 with start 10 and increment 2 receive 10, 12 and 14.
    int number = 1, k = 0;
    for (Row* r = g->first; r; r = r->next, ++number) {
      if (choice == 2 && (number < first || number > last)) continue;
      set_column_value(r, *c, start + k * increment);
      ++k;
    }
  }
}

}  // extern "C"
