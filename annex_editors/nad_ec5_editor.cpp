// The EN 1995 parameter editor: sections of pictures with the values of the
// timber block placed over them, and the chapter table of EN 1995-1-1.
#include "codepage.h"
#include "host_colour.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "view_area.h"

// Fills the timber sheet from top to bottom: an optional title, then up to nine sections, each
// with a bar and, while open, content placed at fixed offsets from that bar. The editor refreshes
// the relevance flags, registers the block, derives the activity flags and then walks a table that
// pairs each section with a Builder method and the height it occupies. Builder lays input fields
// over pictures or writes chapter rows, binding each field to the block. Several fields, such as
// the factors for solid timber and glulam, appear in a picture section and again in the chapter
// table, bound to the same variable.
int nad_ec5_section_open[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

constexpr int kNormal = 0x1000;
constexpr int kSmall = 0x1002;
constexpr int kCaption = 0x11000;
constexpr int kTitle = 0x21004;
constexpr int kPictureLine = 0x41006;

int box_activity = 1;
// Set at each build and passed by address to the fields, so it must outlive the builder call. The
// same holds for the two crack factor flags below.
int edit_flag = 0;
int kcr_activity = 0;  // the crack factors of the section: editable only with variant 1
int kcr_na_choice = 0;
// The picture numbers whose addresses are the user data of the picture items.
int picture_number[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The font of a chapter text: the normal font, or the small one when the
// text would reach into the parameter column at x 67.
int chapter_font(const char* chapter) {
  if (!chapter) return kNormal;
  // The width is measured between these two calls, with kNormal selected. Keep the pair around
  // text_width_px, because the result depends on the font in force.
  Pop_RFont(kNormal);
  const int width = text_width_px(chapter);
  Push_RFont();
  return 10 + width > 64 ? kSmall : kNormal;
}

// The offsets in the section methods are measured from the section's line and match cells of the
// pictures. When a picture moves or changes, the values laid over it have to move with it.
struct Builder {
  int area;
  NAD_EC5_PARAM* b;

  void picture(int x, int y, int n) const {
    // n selects both the height of the item and the number handed to NAD_EC5_Picture, so it must
    // be a valid index of picture_number (0 to 9) and of the picture pieces.
    Add_Custom_Item_to_View_Area(area, x, y, x + kNadEc5PictureWidth, y + kNadEc5PicturePieces[n].height,
                                 &picture_number[n], NAD_EC5_Picture);
  }
  void value(int x, int y, double* field, const char* format = "%4.2f", int* activity = &edit_flag) const {
    Add_Float_to_View_Area(area, x, y, field, format, 0, BLACK_CI, activity);
  }
  void line(int y, const char* text) const { Add_Text_to_View_Area(area, 16, y, text, kPictureLine, BLACK_CI, 0); }

  // --- sections (y: the line of the section's check box) ---

  void partial_factors(int y) const {
    picture(16, y + 13, 5);
    value(201, y + 49, &b->gamma_m_solid_timber);
    value(201, y + 71, &b->gamma_m_glulam);
    value(201, y + 125, &b->gamma_m_accidental);
    // Written out instead of calling picture() with the same arguments, yet the effect is the
    // same: picture 8 at x 17, 1 px to the right of the one above. The fire factor lies 35 px
    // below its upper edge.
    Add_Custom_Item_to_View_Area(area, 17, y + 148, 17 + kNadEc5PictureWidth, y + 148 + kNadEc5PicturePieces[8].height,
                                 &picture_number[8], NAD_EC5_Picture);
    value(201, y + 183, &b->gamma_m_fire);
  }
  void modification_factors(int y) const {
    line(y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    picture(16, y + 35, 1);
    const int x[3] = {94, 148, 202};
    // Rows are the five load durations and columns the three service classes. The rows are 18 px
    // apart, from y + 86 to y + 158, which leaves room before the next caption at y + 185.
    for (int duration = 0; duration < 5; ++duration)
      for (int service = 0; service < 3; ++service)
        value(x[service], y + 86 + 18 * duration, &b->k_mod[duration][service]);
    line(y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    picture(16, y + 195, 2);
    // The caption consists of blanks, so no text is written over the wording of the picture
    // underneath.
    Add_Checkbox_to_View_Area(area, 38, y + 208, "                                   ", kNormal, BLACK_CI,
                              &b->kled_short_mean, &edit_flag);
  }
  void deformation_factors(int y) const {
    line(y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    picture(16, y + 35, 3);
    const int x[3] = {92, 146, 200};
    for (int service = 0; service < 3; ++service) value(x[service], y + 87, &b->k_def[service]);
  }
  void deflection_limits(int y) const {
    line(y + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_dos);
    picture(16, y + 35, 4);
    // The three limits are arrays with one entry for each of the two columns at x 106 and x 170.
    // The rows lie at y + 90, y + 111 and y + 132, and the format shows the limits without
    // decimals.
    double* rows[3] = {b->w_inst_limit, b->w_fin_limit, b->w_net_fin_limit};
    for (int i = 0; i < 3; ++i) {
      value(106, y + 90 + 21 * i, &rows[i][0], "%3.0f");
      value(170, y + 90 + 21 * i, &rows[i][1], "%3.0f");
    }
  }
  void crack_factor(int y) const {
    picture(16, y + 10, 6);
    // The two buttons write 1 or 2 to k_cr_variant. The factors below use kcr_activity instead of
    // edit_flag, so they lock when variant 2 is chosen and the sheet is built again.
    Add_Radio_Button_to_View_Area(area, 114, y + 73, "        ", kNormal, BLACK_CI, 1, &b->k_cr_variant, &edit_flag);
    Add_Radio_Button_to_View_Area(area, 114, y + 116, "        ", kNormal, BLACK_CI, 2, &b->k_cr_variant, &edit_flag);
    value(187, y + 72, &b->k_cr_solid_glulam, "%4.2f", &kcr_activity);
    value(187, y + 90, &b->k_cr_other, "%4.2f", &kcr_activity);
  }
  void torsion(int y) const {
    picture(16, y + 10, 9);
    value(290, y + 90, &b->k_shape_factor);
    value(290, y + 108, &b->k_shape_max);
  }
  void net_final_deflection(int y) const {
    picture(16, y + 10, 7);
    Add_Radio_Button_to_View_Area(area, 160, y + 94, "                  ", kNormal, BLACK_CI, 1,
                                  &b->w_net_fin_combination, &edit_flag);
    Add_Radio_Button_to_View_Area(area, 160, y + 115, "                  ", kNormal, BLACK_CI, 2,
                                  &b->w_net_fin_combination, &edit_flag);
  }
  void lateral_torsional_buckling(int y) const {
    line(y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_dos);
    Add_Text_to_View_Area(area, 16, y + 45, "Faktor                   (nur für Brettschichtholz)"_dos, kNormal,
                          BLACK_CI, 0);
    // x 76 falls into the run of blanks in the text above, between the word and the remark in
    // brackets.
    value(16 + 60, y + 45, &b->ltb_factor_glulam);
  }

  // --- the chapter table ---

  // A clause row: the number in the chapter column, its title in the small
  // font in the explanation column.
  int clause(int y, int height, const char* chapter, const char* title) const {
    // The first call shades the row and writes the number; the second adds only the title because
    // its height is 0.
    NAD_EC5_Table_Row(area, y, height, chapter, nullptr, nullptr, kNormal);
    NAD_EC5_Table_Row(area, y, 0, nullptr, nullptr, title, kSmall);
    return y + height;
  }
  int gamma_row(int y, const char* chapter, double* field, const char* meaning) const {
    // The chapter is written by a separate call because its font can differ from that of the
    // symbol: chapter_font may choose the small one to keep it clear of x 67.
    NAD_EC5_Table_Row(area, y, 18, nullptr, "\xC0", nullptr, kNormal);
    NAD_EC5_Table_Row(area, y, 0, chapter, nullptr, nullptr, chapter_font(chapter));
    Add_Text_to_View_Area(area, 75, y + 2, "M", kSmall, BLACK_CI, 0);
    NAD_EC5_Table_Row(area, y, 0, nullptr, nullptr, meaning, kSmall);
    value(136, y, field, "%5.2f");
    return y + 18;
  }
  // A switch: the check box in the chapter column, its text as parameter.
  int switch_row(int y, const char* chapter, int* field, const char* text, const char* meaning,
                 int* activity = &edit_flag) const {
    NAD_EC5_Table_Row(area, y, 18, chapter, nullptr, nullptr, kNormal);
    NAD_EC5_Table_Row(area, y, 0, nullptr, text, meaning, kSmall);
    Add_Checkbox_to_View_Area(area, 62, y, "", kSmall, BLACK_CI, field, activity);
    return y + 18;
  }
  int k_cr_row(int y, const char* chapter, double* field, const char* meaning) const {
    NAD_EC5_Table_Row(area, y, 18, chapter, "k", nullptr, kNormal);
    Add_Text_to_View_Area(area, 75, y + 2, "cr", kSmall, BLACK_CI, 0);
    NAD_EC5_Table_Row(area, y, 0, nullptr, nullptr, meaning, kSmall);
    value(136, y, field, "%5.2f");
    return y + 18;
  }

  // The heading ends at y + 60, where the first row starts, and r then carries the line from row
  // to row. The final r is not handed back, so the caller does not learn the table's height and
  // this section has to stay the last one.
  void chapter_table(int y) const {
    NAD_EC5_Table_Row(area, y + 19, 11, nullptr, nullptr, nullptr, kNormal);
    NAD_EC5_Table_Row(area, y + 30, 30, "Kapitel", "Parameter", "Erläuterung"_dos, kCaption);
    Add_Line_to_View_Area(area, 4, y + 36, 382, y + 36, BLACK_CI);
    int r = y + 60;
    r = clause(r, 23, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    r = switch_row(r, "(2)P", &b->na1_load_duration, "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
    r = clause(r, 23, "2.4.1", "Teilsicherheitsbeiwerte");
    r = gamma_row(r, "Tab. 2.3", &b->gamma_m_solid_timber, "Vollholz");
    r = gamma_row(r, nullptr, &b->gamma_m_glulam, "Brettschichtholz");
    r = gamma_row(r, nullptr, &b->gamma_m_clt, "Brettsperrholz");
    r = gamma_row(r, nullptr, &b->gamma_m_lvl_plywood_osb, "LVL, Sperrholz, OSB");
    r = gamma_row(r, nullptr, &b->gamma_m_particle_board, "Spanplatten");
    r = gamma_row(r, nullptr, &b->gamma_m_hard_fibreboard, "Harte Faserplatten");
    r = gamma_row(r, nullptr, &b->gamma_m_medium_fibreboard, "Mittelharte Faserplatten");
    r = gamma_row(r, nullptr, &b->gamma_m_mdf, "MDF-Faserplatten");
    r = gamma_row(r, nullptr, &b->gamma_m_soft_fibreboard, "Weiche Faserplatten");
    r = gamma_row(r, nullptr, &b->gamma_m_connections, "Verbindungen");
    r = gamma_row(r, nullptr, &b->gamma_m_punched_metal_plates, "Nagelplatten");
    r = gamma_row(r, nullptr, &b->gamma_m_accidental, "Außergewöhnliche Kombinationen"_dos);
    // National mode adds two more factors and the switches for the national rules; otherwise the
    // table ends with the two k_cr values. Switching the mode therefore changes the table's length
    // as well as its content.
    if (b->national_mode) {
      r = gamma_row(r, nullptr, &b->gamma_m_steel_in_connections, "Stahl in Verbindungen");
      r = gamma_row(r, nullptr, &b->gamma_m_gypsum_boards, "Gipskarton, etc.");
      r = clause(r, 23, "3.1.3", "Modifikationsbeiwerte");
      r = switch_row(r, nullptr, &b->na4_kmod, "Tabelle NA.4 anwenden", nullptr);
      r = clause(r, 23, "8.3.2", "fax, fhead für profilierte Nägel"_dos);
      r = switch_row(r, nullptr, &b->na15_profiled_nails, "Tabelle NA.15 anwenden", nullptr);
      r = clause(r, 23, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
      r = switch_row(r, "(2)P", &b->na11_penetration, "NA.11 anwenden", "Einschlagtiefen > 4 d");
      r = clause(r, 23, "6.1.7", "GZT: Schub");
      // k_cr by the national rule: the check box mirrors variant 2 and its
      // change callback writes the variant into the block being edited.
      NAD_EC5_Table_Row(area, r, 18, "(2)", nullptr, nullptr, kNormal);
      Add_Text_to_View_Area(area, 67, r - 2, "k", kNormal, BLACK_CI, 0);
      Add_Text_to_View_Area(area, 67, r, "   cr nach NA-DE anwenden", kSmall, BLACK_CI, 0);
      // Bound to the file's own copy and not to the block, because the block stores a variant
      // number (1 or 2) and not a yes or no. Without the callback below a click would change only
      // this copy.
      Add_Checkbox_to_View_Area(area, 62, r, "", kSmall, BLACK_CI, &kcr_na_choice, &edit_flag);
      // The call names the area but no item, so it has to stay directly after the check box it is
      // meant for.
      Set_Change_Callback_of_View_Item(area, reinterpret_cast<VIEW_AREA_CHANGE_FN>(NAD_EC5_kcr_Choice));
      r += 18;
      r = clause(r, 23, "8.5.3", "Gewindestangen zulassen");
      r = switch_row(r, "(2)", &b->na_threaded_rods, "Gewindestangen nach NA-DE", nullptr);
      r = clause(r, 23, "6.3.3", "Biegedrillknicknachweis");
      r = switch_row(r, "(7)", &b->na_lateral_torsional, "Biegedrillknicken nach NA-DE", nullptr);
      r = clause(r, 23, "8.2.4", "Verbindungsmittel");
      r = switch_row(r, "(1)", &b->na_simplified_fasteners, "Vereinfachtes Verfahren nach NA-DE", nullptr);
      r = clause(r, 23, "9.2.4.2", "Wandscheiben Verfahren A");
      r = switch_row(r, nullptr, &b->na20_wall_reduction, "NA.20 anwenden", "Abminderung d. Tragfähigkeit"_dos);
      r = switch_row(r, nullptr, &b->na21_wall_increase, "NA.21 anwenden", "Erhöhung d. Tragfähigkeit"_dos);
      r = switch_row(r, nullptr, &b->na816_tension_joints, "NA.8.1.6 anwenden", "Zugverbindungen");
      switch_row(r, nullptr, &b->na86_bolt_hole, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil");
    } else {
      r = clause(r, 23, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
      r = k_cr_row(r, "(2)", &b->k_cr_solid_glulam, "Voll- und Brettschichtholz");
      k_cr_row(r, nullptr, &b->k_cr_other, "Andere");
    }
  }
};

}  // namespace

void NAD_EC5_Editor(int area, NAD_EC5_PARAM* block, int editable) {
  // Refreshes the flags read below; it has to come before the title and the section loop.
  NAD_EC5_Relevance();
  // The change callback of the k_cr check box is not given the block when it is set, so the block
  // is registered here before the items exist. The pointer must stay valid as long as the sheet is
  // being edited.
  NAD_EC5_Set_Edited_Block(block);
  edit_flag = editable ? 1 : 0;
  // Both values follow the variant in the block at each build. In an editable sheet variant 1
  // gives activity 1 and choice 0, and variant 2 gives 0 and 1; in a read-only sheet the activity
  // is 0 in either case.
  kcr_activity = edit_flag && block->k_cr_variant == 1 ? 1 : 0;
  kcr_na_choice = block->k_cr_variant == 2 ? 1 : 0;
  // Removes the items of the previous build; without it a second build would add its items on top
  // of the old ones.
  Clear_View_Area(area);
  const int* relevant = NAD_EC5_Report_Flags;
  int y = 20;
  // Position 0 controls the common title as well as the lateral torsional buckling section.
  // Without it the first bar starts at y = 20 instead of 45.
  if (relevant[0]) {
    Add_Text_to_View_Area(area, 6, 20, "Parameter für alle vesk-Stabwerksprogramme"_dos, kTitle, BLACK_CI, 0);
    y = 45;
  }
  const Builder build{area, block};
  struct Section {
    int position;
    const char* title;
    int open_height;
    void (Builder::*content)(int) const;
  };
  // The order here is the order on the sheet, and the index is also the index into
  // nad_ec5_section_open, so moving an entry moves its open flag too. The first number is the
  // relevance position, which differs from the index: the torsion section has index 5 but position
  // 8. Content that grows needs a larger open height, or the next bar will overlap it.
  static const Section sections[9] = {
      {1, "Materialsicherheitsbeiwerte", 263, &Builder::partial_factors},
      {2, "Modifikationsbeiwerte", 310, &Builder::modification_factors},
      {3, "Verformungsbeiwerte", 120, &Builder::deformation_factors},
      {4, "Verformungsgrenzwerte", 165, &Builder::deflection_limits},
      {5, "Tragfähigkeit: Rissfaktor"_dos, 185, &Builder::crack_factor},
      {8, "Tragfähigkeit: Nachweis der Torsionsspannungen"_dos, 140, &Builder::torsion},
      {6, "Gebrauchstauglichkeit: 3. Teilnachweis", 160, &Builder::net_final_deflection},
      {0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 65, &Builder::lateral_torsional_buckling},
      {7, "EN 1995-1-1 (Eurocode 5, Grundnorm)", 0, &Builder::chapter_table},
  };
  for (int i = 0; i < 9; ++i) {
    const Section& s = sections[i];
    // A section that is not relevant takes no space, and its open flag keeps its value for a later
    // build.
    if (!relevant[s.position]) continue;
    if (i == 8) y += 15;  // the chapter table stands apart
    // With positions 0 and 1 alone relevant and both sections open, the partial factors start at
    // 45 and lateral torsional buckling at 45 + 263 = 308. If the first is closed, the second
    // moves up to 45 + 25 = 70.
    NAD_Table_Section_Bar(area, y, s.title, &nad_ec5_section_open[i], &box_activity);
    if (nad_ec5_section_open[i]) {
      (build.*s.content)(y);
      y += s.open_height;
    } else {
      y += 25;
    }
  }
  // Called once at the end, when all items are in place.
  Show_View_Area(area);
}
