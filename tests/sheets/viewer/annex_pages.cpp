/*
 * Opens an annex editor on a private copy of the active block and prints, once the sheet is
 * closed, whether the bytes of that copy changed. Each page function takes two copies, one to edit
 * and one for reference, and hands its editor call to run_page as the builder. run_page owns the
 * sheet and its single area for one run; report then compares the copies and writes out a changed
 * one. The active block is only read here, so the next opening starts from it again.
 */
#include "annex_pages.h"

#include <cstdio>
#include <cstring>

#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec6.h"
#include "nad_ec9.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "pixel_surface.h"
#include "prop_sheet.h"
#include "view_area.h"

namespace {

// Runs a sheet of one area filled by the builder until OK or cancel; the
// builder is called again after every click that changed something.
int run_page(const char* title, const std::function<void(int)>& build) {
  // As high as the screen allows.
  const int x1 = 200, y1 = 40, x2 = 760, y2 = NPIXEL_Y - 40;
  // With NPIXEL_Y at 768 the sheet runs from y = 40 to 728; the area ends at 678, ten pixels short
  // of the buttons' y of 688.
  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, title, 4, 0);
  // The codes 3 (cancel) and 2 (OK) match the switch below: 2 ends with result 1, 3 falls to the
  // default and leaves 0.
  Add_Single_Button_to_PS(x1 + 16, y2 - 40, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x2 - 56, y2 - 40, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
  // Covers the same rectangle as the view area, so that a click in it returns as case 1 and is
  // passed on to Edit_View_Area.
  Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x2 - 10, y2 - 50, 3, 1);
  const int area = Create_Scrollable_View_Area(x1 + 10, y1 + 35, x2 - 10, y2 - 50, 0, 1);
  build(area);
  Activate_Prop_Sheet();
  int result = 0;
  for (bool open = true; open;) {
    switch (Edit_Prop_Sheet()) {
      case 1:
        // The area is not cleared here before the rebuild, so a builder must cope with one that is
        // already filled.
        if (Edit_View_Area(area)) build(area);
        break;
      case 2:
        result = 1;
        open = false;
        break;
      default:
        open = false;
        break;
    }
  }
  Release_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}

// The comparison does not look at the result: a cancelled sheet whose copy was edited is still
// reported as changed, with "Ergebnis 0".
template <class Block, class Differs, class Write>
int report(int result, const Block& before, const Block& after, Differs differs, Write write) {
  const bool changed = differs(before, after);
  std::printf("Ergebnis %d: Block %s\n", result, changed ? "geändert" : "unverändert");
  if (changed) write(stdout, &after);
  std::fflush(stdout);
  return result;
}

// Compares the representation, not the values: a double that went from 0.0 to -0.0 counts as
// different.
bool bytes_differ(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) != 0; }

// The copy is static, but the assignment below runs on every call, so edits of an earlier run do
// not carry over. The reference must be taken before run_page, because the editor gets the address
// of the copy.
int ec5_page(int editable) {
  static NAD_EC5_PARAM copy;
  copy = *Get_NAD_EC5();
  const NAD_EC5_PARAM before = copy;
  const int r = run_page("EN 1995 Parameter", [&](int area) { NAD_EC5_Editor(area, &copy, editable); });
  return report(
      r, before, copy, [](const NAD_EC5_PARAM& a, const NAD_EC5_PARAM& b) { return bytes_differ(&a, &b, sizeof a); },
      NAD_EC5_Write);
}

int ec0_page(int editable) {
  static NAD_EC0_PARAM copy;
  copy = *Get_NAD_EC0();
  const NAD_EC0_PARAM before = copy;
  const int r = run_page("EN 1990 Lastfaktoren", [&](int area) { NAD_EC0_Editor(area, &copy, editable); });
  return report(
      r, before, copy, [](const NAD_EC0_PARAM& a, const NAD_EC0_PARAM& b) { return bytes_differ(&a, &b, sizeof a); },
      NAD_EC0_Write);
}

int ec2_page(int editable) {
  static NAD_EC2_PARAM copy;
  copy = *Get_NAD_EC2();
  const NAD_EC2_PARAM before = copy;
  const int r = run_page("EN 1992 Parameter", [&](int area) { NAD_EC2_Editor(area, &copy, editable); });
  return report(
      r, before, copy, [](const NAD_EC2_PARAM& a, const NAD_EC2_PARAM& b) { return bytes_differ(&a, &b, sizeof a); },
      NAD_EC2_Write);
}

int ec3_page(int editable) {
  static NAD_EC3_PARAM copy;
  copy = *Get_NAD_EC3();
  const NAD_EC3_PARAM before = copy;
  const int r = run_page("EN 1993 Parameter", [&](int area) { NAD_EC3_Editor_Page(area, &copy, editable); });
  return report(
      r, before, copy, [](const NAD_EC3_PARAM& a, const NAD_EC3_PARAM& b) { return bytes_differ(&a, &b, sizeof a); },
      NAD_EC3_Write);
}

int ec6_page(int editable) {
  static NAD_EC6_PARAM copy;
  copy = *Get_NAD_EC6();
  const NAD_EC6_PARAM before = copy;
  const int r = run_page("EN 1996 Parameter", [&](int area) { NAD_EC6_Editor_Page(area, &copy, editable); });
  return report(
      r, before, copy, [](const NAD_EC6_PARAM& a, const NAD_EC6_PARAM& b) { return bytes_differ(&a, &b, sizeof a); },
      NAD_EC6_Write);
}

int ec9_page(int editable) {
  static NAD_EC9_PARAM copy;
  copy = *Get_NAD_EC9();
  const NAD_EC9_PARAM before = copy;
  const int r = run_page("EN 1999 Parameter", [&](int area) { NAD_EC9_Editor(area, &copy, editable); });
  return report(
      r, before, copy, [](const NAD_EC9_PARAM& a, const NAD_EC9_PARAM& b) { return bytes_differ(&a, &b, sizeof a); },
      NAD_EC9_Write);
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. The
// lambdas fix the editable argument, 1 or 0, since run takes none.
const std::vector<AnnexPage>& annex_pages() {
  static const std::vector<AnnexPage> all = {
      {"nad-ec0", "NAD: EN 1990 Lastfaktoren (bearbeitbar)", [] { return ec0_page(1); }},
      {"nad-ec0-lesen", "NAD: EN 1990 Lastfaktoren (nur lesen)", [] { return ec0_page(0); }},
      {"nad-ec2", "NAD: EN 1992 Parameter (bearbeitbar)", [] { return ec2_page(1); }},
      {"nad-ec2-lesen", "NAD: EN 1992 Parameter (nur lesen)", [] { return ec2_page(0); }},
      {"nad-ec5", "NAD: EN 1995 Parameter (bearbeitbar)", [] { return ec5_page(1); }},
      {"nad-ec5-lesen", "NAD: EN 1995 Parameter (nur lesen)", [] { return ec5_page(0); }},
      {"nad-ec3", "NAD: EN 1993 Parameter (bearbeitbar)", [] { return ec3_page(1); }},
      {"nad-ec3-lesen", "NAD: EN 1993 Parameter (nur lesen)", [] { return ec3_page(0); }},
      {"nad-ec6", "NAD: EN 1996 Parameter (bearbeitbar)", [] { return ec6_page(1); }},
      {"nad-ec9", "NAD: EN 1999 Parameter (bearbeitbar)", [] { return ec9_page(1); }},
      {"nad-ec9-lesen", "NAD: EN 1999 Parameter (nur lesen)", [] { return ec9_page(0); }},
      {"nad-ansicht", "NAD: Darstellungsoptionen",
       [] {
         // This entry bypasses run_page and report; the application number is read after the sheet
         // has closed.
         const int r = Select_App_View_Sheet();
         std::printf("Ergebnis %d: Anwendung %d\n", r, Get_NAD_App_Number());
         return r;
       }},
  };
  return all;
}
