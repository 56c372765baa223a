// The EN 1992 parameter editor: the tabular sheet of EN 1992-1-1, EN 1992-1-2
// and EN 1992-2 with the columns "Kapitel", "Parameter" and "Erläuterung".
#include <initializer_list>
#include <string>

#include "codepage.h"
#include "host_colour.h"
#include "nad_ec2_names.h"
#include "nad_ec2_relevance.h"
#include "nad_editor_pages.h"
#include "nad_editors.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "view_area.h"

// Open state of the sections for EN 1992-1-1, EN 1992-1-2 and EN 1992-2, in this order. The
// section bars get the addresses, and NAD_EC2_Editor skips the rows of a section whose entry is 0.
int nad_ec2_section_open[3] = {1, 0, 1};

namespace {

constexpr int kNormal = 0x1000;
constexpr int kSmall = 0x1002;
constexpr int kCaption = 0x11000;

// 0 means not looked up yet; NAD_EC2_Editor fetches the colour on its first call.
int rule_colour = 0;  // the rules under the value columns

// Handed to the fields by address, not by value, which is why it is a static and not a member of
// the short-lived Builder.
int edit_flag = 0;
int box_activity = 1;
// No code here changes it from 0. Controls that get its address instead of that of edit_flag stay
// locked even when the sheet is editable.
int display_only = 0;  // mirrors and values that the national mode fixes

// Greek letters of the host's fonts.
constexpr const char* kGamma = "\xC0";
constexpr const char* kAlpha = "\xE0";
constexpr const char* kDelta = "\xA3";
constexpr const char* kTheta = "\xB0";
constexpr const char* kBeta = "\xBB";
constexpr const char* kLambda = "\xC5";
constexpr const char* kMu = "\xC6";
constexpr const char* kNu = "\xC7";
constexpr const char* kRho = "\xCB";

// Value columns: a single value, a value with a text behind it, a pair.
constexpr int kValueX = 136;
constexpr int kValueTextX = 108;
constexpr int kPairX[2] = {90, 146};
// The text of a switch at 2 ("= Funktion von x"), behind the longest symbol.
constexpr int kFunctionX = 112;

using Lines = std::initializer_list<const char*>;

// Draws the sheet from top to bottom with y as the cursor. Row methods draw at y and then move it
// down by their height; the const helpers draw without moving it. Code that adds something to a
// finished row therefore has to step back by exactly that row's height.
struct Builder {
  int area;
  NAD_EC2_PARAM* b;
  bool editable;
  bool national;
  int y = 0;

  // Fetches the address of a value by name, for parameters that the rows do not address as a
  // member of the block. The name must match the one NAD_EC2_Editor_Value knows.
  double* named(const char* name) const { return NAD_EC2_Editor_Value(b, name); }

  void text(int x, int ty, const char* t, int font = kNormal, int colour = BLACK_CI) const {
    // Null and empty texts draw nothing, so rows without a symbol or paragraph can pass either.
    if (t && *t) Add_Text_to_View_Area(area, x, ty, t, font, colour, 0);
  }
  // A symbol: the letter in the normal font, its subscript in the small
  // font 2 px lower behind it.
  void symbol(int x, int ty, const char* letter, const char* sub = nullptr) const {
    text(x, ty, letter);
    if (sub && *sub) {
      // The font calls must stay around the measurement: the subscript starts where the letter
      // ends in the normal font, whatever font was active before.
      Pop_RFont(kNormal);
      const int w = text_width_px(letter);
      Push_RFont();
      text(x + w, ty + 2, sub, kSmall);
    }
  }
  void value(int x, int ty, double* v, const char* format, int* activity = nullptr) const {
    // Without an activity of its own a field follows edit_flag.
    Add_Float_to_View_Area(area, x, ty, v, format, 0, BLACK_CI, activity ? activity : &edit_flag);
  }
  // Explanation lines in the small font: one on the row's line, several
  // from 5 px above it, 11 px apart. Returns the height the row needs.
  int lines(int ty, Lines ls) const {
    // One line stands at ty and needs 18 px. Three lines stand at ty − 5, ty + 6 and ty + 17 and
    // need 41 px.
    const int n = static_cast<int>(ls.size());
    int k = 0;
    for (const char* l : ls) text(206, n == 1 ? ty : ty - 5 + 11 * k++, l, kSmall);
    return n <= 1 ? 18 : 11 * n + 8;
  }
  // Shades and labels a row at y but does not advance; the caller adds the height once everything
  // in the row is drawn.
  int shaded_row(int height, const char* chapter, const char* paragraph) const {
    NAD_EC2_Table_Row(area, y, height, chapter, "", "", kNormal);
    if (paragraph && *paragraph) {
      if (chapter && *chapter)
        text(10, y + 13, paragraph);
      else
        text(10, y, paragraph);
    }
    return height;
  }

  // --- rows ---

  // A clause: its number and its title lines.
  void clause(const char* chapter, Lines title, const char* paragraph = nullptr) {
    // One title line takes 23 px, two take 30, three 41. A paragraph number is drawn 13 px below
    // the chapter number, so a clause that has one is at least 30 px high.
    int h = title.size() <= 1 ? 23 : 11 * static_cast<int>(title.size()) + 8;
    if (paragraph && h < 30) h = 30;
    NAD_EC2_Table_Row(area, y, h, chapter, "", "", kNormal);
    if (paragraph) text(10, y + 13, paragraph);
    lines(y, title);
    y += h;
  }
  // A parameter row: paragraph, symbol, explanation, one value at x 136.
  void param(const char* paragraph, const char* letter, const char* sub, Lines explanation, double* v,
             const char* format = "%5.2f", int* activity = nullptr) {
    // On return y already points below the row. Callers that add a symbol or note afterwards draw
    // at y − 18 after a one-line explanation and at y − 30 after two lines; changing the number of
    // lines means changing that offset too. A null v leaves the value column empty for such
    // additions.
    const int h = row_height(explanation);
    shaded_row(h, nullptr, paragraph);
    symbol(67, y, letter, sub);
    lines(y, explanation);
    if (v) value(kValueX, y, v, format, activity);
    y += h;
  }
  // A value followed by a text ("/gamma_c", " eta_1").
  void value_with_text(int ty, double* v, const char* format, const char* after, const char* sub,
                       int* activity = nullptr, int x = kValueTextX) const {
    // The text starts 56 px right of the field: with the default column the value stands at 108
    // and the text at 164.
    value(x, ty, v, format, activity);
    symbol(x + 56, ty, after, sub);
  }
  // Must agree with the height that lines() returns: 18, 30, 41 and 52 px for one to four lines.
  // An empty list also takes 18 px.
  static int row_height(Lines explanation) {
    return explanation.size() <= 1 ? 18 : 11 * static_cast<int>(explanation.size()) + 8;
  }
  // Heads over the value columns with a grey rule under them.
  void heads(const char* paragraph, Lines head_letters, Lines subs, Lines explanation, const int* xs) {
    // Letters and subscripts are read in step, so subs needs an entry for each letter, and at
    // least one letter is required because the rule is measured from the last column.
    const int h = row_height(explanation);
    shaded_row(h, nullptr, paragraph);
    auto s = subs.begin();
    int k = 0;
    for (const char* l : head_letters) symbol(xs[k++] + 10, y, l, *s++);
    // The rule runs from 4 px left of the first column to 50 px right of the last, that is from 86
    // to 196 for the pair columns.
    Add_Line_to_View_Area(area, xs[0] - 4, y + 4, xs[k - 1] + 50, y + 4, rule_colour);
    lines(y, explanation);
    y += h;
  }
  void pair_row(Lines explanation, double* a, double* c, const char* format = "%5.2f") {
    const int h = row_height(explanation);
    shaded_row(h, nullptr, nullptr);
    lines(y, explanation);
    value(kPairX[0], y, a, format);
    value(kPairX[1], y, c, format);
    y += h;
  }

  // A constant-or-function switch: two rows 18 px apart with the radio
  // buttons at x 55 (values 1 and 2 on *mode), the symbol on the first row
  // and the picture of the function beside them.
  struct Switch {
    const char* paragraph = nullptr;
    const char* letter = "";
    const char* sub = nullptr;
    int* mode = nullptr;
    double* v = nullptr;
    const char* constant_format = "%5.2f";
    const char* argument_format = nullptr;  // default: the constant's
    bool short_text = false;                // "= Funkt. von x"
    const char* picture = nullptr;
    bool mirror = false;          // shows another row's switch
    const char* after = nullptr;  // text behind the constant ("/gamma", " eta")
    const char* after_sub = nullptr;
    bool after_constant = false;    // the text behind the constant
    bool after_argument = false;    // the text also behind the argument
    bool national_ignored = false;  // 9.2.1.1, 9.2.2, 9.6.2 in national mode
  };
  // The mode decides what the one stored number means: at 2 it is the argument x of the function,
  // otherwise the constant itself. Both states edit the same double, so switching over does not
  // convert it. The mode must not be null, because it is read here.
  void switch_rows(const Switch& s, Lines explanation = {}) {
    if (explanation.size() > 0) {
      const int h = row_height(explanation);
      shaded_row(h, nullptr, s.paragraph);
      lines(y, explanation);
      y += h;
    }
    const int top = y;
    NAD_EC2_Table_Row(area, y, 36, "", "", "", kNormal);
    // The paragraph appears once: on the explanation row if there is one, else beside the first
    // button.
    if (explanation.size() == 0) text(10, y, s.paragraph);
    // A mirror shows the mode that another row edits, so its buttons are locked; its value field
    // still follows edit_flag.
    int* activity = s.mirror ? &display_only : &edit_flag;
    Add_Radio_Button_to_View_Area(area, 55, y, "    ", kNormal, BLACK_CI, 1, s.mode, activity);
    Add_Radio_Button_to_View_Area(area, 55, y + 18, "    ", kNormal, BLACK_CI, 2, s.mode, activity);
    symbol(67, y, s.letter, s.sub);
    const bool function = *s.mode == 2;
    const char* argument_format = s.argument_format ? s.argument_format : s.constant_format;
    // For these clauses the national mode overrides the function. At mode 2 the sheet refers to
    // the national annex and offers no field; at the constant the value stays open to editing.
    if (national && s.national_ignored) {
      if (function) {
        text(kFunctionX, y, "(Fkt. wird ignoriert)", kSmall);
        symbol(67, y + 18, s.letter, s.sub);
        text(120, y + 18, "s. NA-DE");
      } else {
        value(kValueX, y, s.v, s.constant_format);
        text(82, y + 18, "(Funktion wird ignoriert)", kSmall);
      }
    } else if (function) {
      text(kFunctionX, y, s.short_text ? "= Funkt. von x" : "= Funktion von x", kSmall);
      text(67, y + 18, "   mit x =", kSmall);
      // The label "mit x =" takes more room, so the field moves 16 px to the right, to 124, and
      // the text behind it to 180.
      if (s.after && s.after_argument)
        value_with_text(y + 18, s.v, argument_format, s.after, s.after_sub, nullptr, kValueTextX + 16);
      else
        value(kValueX, y + 18, s.v, argument_format);
    } else {
      if (s.after && s.after_constant)
        value_with_text(y, s.v, s.constant_format, s.after, s.after_sub);
      else
        value(kValueX, y, s.v, s.constant_format);
      text(67, y + 18, "   x");
      text(82, y + 18, "(Funktion wird ignoriert)", kSmall);
    }
    // The picture is 35 px high and reaches 8 px above the first row, which places it beside both
    // buttons. Callers that draw their own or have none leave the pointer null.
    if (s.picture)
      Add_Bitmap_to_View_Area(area, s.picture, 206, top - 8, 381, top + 27, Nearest_RGB_Color(255, 255, 255));
    y += 36;
  }

  // --- sections ---

  void section(int box_y, const char* title, int* open) {
    // The bar shows and switches the open state; whether rows follow is decided by the caller.
    NAD_Table_Section_Bar(area, box_y, title, open, &box_activity);
  }
  void column_heading(int box_y) {
    NAD_EC2_Table_Row(area, box_y + 19, 11, "", "", "", kNormal);
    NAD_EC2_Table_Row(area, box_y + 30, 30, "Kapitel", "Parameter", "Erläuterung"_dos, kCaption);
    Add_Line_to_View_Area(area, 4, box_y + 36, 382, box_y + 36, BLACK_CI);
    // Sets the cursor absolutely from the bar's position, so whatever y held before is dropped.
    // For the bar at 20 the first row starts at 80.
    y = box_y + 60;
  }

  // Index 0 holds the persistent and transient situation and is shown with every call; 1 to 3 are
  // fatigue, earthquake and accidental and depend on f[1]. The bridge sheet passes its own arrays.
  void partial_factors(const int* f, double* gc, double* gs, bool bridge) {
    const int xs[2] = {kPairX[0], kPairX[1]};
    if (!bridge) {
      clause("2.4.2.4", {"Teilsicherheitsbeiwerte für"_dos, "Beton und Betonstahl"});
      heads("(1)", {kGamma, kGamma}, {"c", "s"}, {"im Grenzzustand der Tragfähigkeit"_dos, "Bemessungssituation:"}, xs);
    } else {
      clause("2.4.2.4", {"Teilsicherheitsbeiwerte für"_dos, "Beton und Betonstahl nach Tab. 2.1DE"});
      heads("(1)", {kGamma, kGamma}, {"c", "s"}, {"im Grenzzustand der Tragfähigkeit"_dos, "Bemessungssituation:"}, xs);
    }
    pair_row({"ständig und vorübergehend"_dos}, &gc[0], &gs[0]);
    if (f[1]) {
      pair_row({"Ermüdung"_dos}, &gc[1], &gs[1]);
      pair_row({"Erdbeben"}, &gc[2], &gs[2]);
      pair_row({"außergewöhnlich"_dos}, &gc[3], &gs[3]);
    }
  }

  // The relevance flags choose the clauses. Each block that also asks for f[30] has a counterpart
  // in bridge(): 3.1.6, 6.2.2, 6.2.3, 6.8.7 and 9.5.2. A change to one of these rows usually
  // concerns both methods.
  void building(const int* f) {
    if (f[0]) {
      partial_factors(f, b->gamma_c, b->gamma_s, false);
      // Built by hand because param() has a single value column and this row needs the pair.
      const int h = row_height({"im Grenzzustand der", "Gebrauchstauglichkeit"});
      shaded_row(h, nullptr, "(2)");
      lines(y, {"im Grenzzustand der", "Gebrauchstauglichkeit"});
      value(kPairX[0], y, named("gamma_c_sls"), "%5.2f");
      value(kPairX[1], y, named("gamma_s_sls"), "%5.2f");
      y += h;
    }
    if (f[30] && (f[2] || f[3])) {
      clause("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
      if (f[2]) param("(1)P", kAlpha, "cc", {"Abminderungsbeiwert für die"_dos, "Betondruckfestigkeit"}, &b->alpha_cc);
      if (f[3])
        param("(2)P", kAlpha, "ct", {"Abminderungsbeiwert für die"_dos, "Betonzugfestigkeit"}, named("alpha_ct"));
    }
    if (f[4]) {
      clause("11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
      param("(1)", kAlpha, "lcc", {"Abminderungsbeiwert für die"_dos, "Betondruckfestigkeit bei", "Leichtbeton"},
            &b->alpha_lcc);
      param("(2)", kAlpha, "lct", {"Abminderungsbeiwert für die"_dos, "Betonzugfestigkeit bei", "Leichtbeton"},
            &b->alpha_lct);
    }
    if (f[5]) {
      clause("12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
      param("(1)", kAlpha, "cc,pl",
            {"Abminderungsbeiwert für die"_dos, "Betondruckfestigkeit bei", "unbewehrtem Beton"}, &b->alpha_cc_pl);
      param(nullptr, kAlpha, "ct,pl",
            {"Abminderungsbeiwert für die"_dos, "Betonzugfestigkeit bei", "unbewehrtem Beton"}, &b->alpha_ct_pl);
    }
    if (f[6]) cover();
    if (f[32]) {
      clause("5.2", {"Imperfektionen"});
      param("(5)", kTheta, "0", {"Grundwert der Schiefstellung"}, nullptr);
      // The row is finished, so both parts are placed one 18 px row back. The block stores the
      // denominator: 200 is shown as 1/ 200.
      text(kValueX - 24, y - 18, "1/");
      value(kValueX, y - 18, &b->theta_0_denominator, "%5.0f");
    }
    if (f[7]) redistribution();
    if (f[8]) {
      clause("5.8.3.1", {"Grenzwerte der Schlankheit für"_dos, "Einzeldruckglieder"});
      // With the national mode the row carries a reference to the annex in place of the switch, so
      // the mode and value in the block cannot be changed here.
      if (national) {
        param("(1)", kLambda, "lim", {}, nullptr);
        text(kValueX, y - 18, "s. NA-DE");
      } else {
        Switch s;
        s.paragraph = "(1)";
        s.letter = kLambda;
        s.sub = "lim";
        s.mode = &b->lambda_lim_mode;
        s.v = &b->lambda_lim;
        s.picture = "NAD\\NAD_Func8.bmp";
        switch_rows(s);
      }
    }
    if (f[9]) {
      clause("5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
      param("(3)", kGamma, "cE", {"Sicherheitsbeiwert für den E-Modul"_dos, "zur Berechnung von Formänderungen"_dos},
            &b->gamma_cE);
    }
    if (f[10]) shear(f);
    if (f[17]) {
      clause("6.8.4", {"Nachweis gegen Ermüdung für"_dos, "Beton- und Spannstahl"});
      param("(1)", kGamma, "F,fat", {"Sicherheitsbeiwert für die"_dos, "Einwirkungen"}, named("gamma_F_fat"));
    }
    if (f[17] && f[30]) {
      clause("6.8.7", {"Nachweis gegen Ermüdung des"_dos, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
      param("(1)", "k", "1", {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"}, &b->k1_fatigue);
    }
    if (f[18]) {
      clause("7.3.4", {"Berechnung der Rissbreite"});
      param("(3)", "k", "3", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"},
            &b->k3_crack);
      // k_4 gets three decimals, as the default format would round a value such as 0.425 to 0.43
      // on the sheet.
      param(nullptr, "k", "4", {}, &b->k4_crack, "%5.3f");
    }
    if (f[19]) slenderness();
    if (f[20]) {
      clause("8.2", {"Stababstände von Betonstählen"_dos});
      param("(2)", "k", "1", {"Beiwert für den lichten Abstand zw."_dos, "parellelen Einzelstählen od. Stahllagen"_dos},
            named("k1_bar_spacing"));
    }
    if (f[21]) {
      clause("9.2.1.1", {"Mindestbewehrung für Balken [cm²]"_dos});
      Switch s;
      s.paragraph = "(1)";
      s.letter = "A";
      s.sub = "s,min";
      s.mode = &b->As_min_beam_mode;
      s.v = &b->As_min_beam;
      s.short_text = true;
      s.picture = "NAD\\NAD_Func5.bmp";
      // In national mode this lets switch_rows refer to the annex instead of offering the
      // argument.
      s.national_ignored = true;
      switch_rows(s);
    }
    if (f[22]) {
      clause("9.2.1.2", {"Mindeststützmomente"_dos, "an gelenkigen Endauflagern"});
      param("(1)", kBeta, "1", {"Anteil des größten Feldmoments"_dos, "am Stützmoment"_dos}, &b->beta_1, "%5.3f");
    }
    if (f[23]) {
      clause("9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
      param("(1)", kBeta, "2", {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"}, &b->beta_2, "%5.3f");
    }
    if (f[24]) {
      clause("9.2.2", {"Querkraftbewehrung"});
      Switch s;
      s.paragraph = "(5)";
      s.letter = kRho;
      s.sub = "w,min";
      s.mode = &b->rho_w_min_mode;
      s.v = &b->rho_w_min;
      s.constant_format = "%5.3f";
      s.short_text = true;
      s.picture = "NAD\\NAD_Func6.bmp";
      s.national_ignored = true;
      switch_rows(s, {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
    }
    if (f[25] && f[30]) column_reinforcement("(2)", &b->As_min_column_mode, &b->As_min_column, &b->As_min_column_lower);
    if (f[26]) {
      clause("9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_dos});
      Switch s;
      s.paragraph = "(1)";
      s.letter = "A";
      s.sub = "s,vmin";
      s.mode = &b->As_vmin_wall_mode;
      s.v = &b->As_vmin_wall;
      // The argument is shown with three decimals, the constant in cm² keeps the default two.
      s.argument_format = "%5.3f";
      s.short_text = true;
      s.picture = "NAD\\NAD_Func3b.bmp";
      s.national_ignored = true;
      switch_rows(s);
    }
  }

  void cover() {
    clause("4.4.1.2", {"Mindestbetondeckung"});
    // Both columns stand further right than the usual pair, at 98 and 150, because the exposure
    // class is written at 67 in the same row.
    const int xs[2] = {kPairX[0] + 8, kPairX[1] + 4};
    if (editable)
      heads("(5)", {"C", kDelta}, {"min,dur", "cdur,\xC0"},
            {"Mindestbetondeckung in Abhängig-"_dos, "keit von der Expositionsklasse [cm]"}, xs);
    else
      heads("(5)", {"C", kDelta}, {"min,dur", "cdur,\xC0"},
            {"Mindestbetondeckung in Abhängig-"_dos, "keit von der Expositionsklasse [cm]",
             "für die Anforderungsklasse S4"_dos, "(vgl. Tabelle 4.4N)"},
            xs);
    // Steps back into the head row, which has two explanation lines (30 px) when editable and four
    // (52 px) otherwise. The two numbers must follow any change to those lists.
    text(67, y - (editable ? 30 : 52) + 2, "Exp.", kSmall);
    for (int i = 0; i < 12; ++i) {
      shaded_row(18, nullptr, nullptr);
      // Copies at most 5 characters into a zeroed buffer of 6, so the text is terminated even when
      // the stored name fills its field.
      char name[6] = {};
      for (int k = 0; k < 5 && b->exposure_class_names[i][k]; ++k) name[k] = b->exposure_class_names[i][k];
      text(67, y, name);
      value(xs[0], y, &b->c_min_dur[i], "%5.2f");
      value(xs[1], y, &b->delta_c_dur_gamma[i], "%5.2f");
      y += 18;
    }
    // Has no field of its own: the values depend on the exposure class and stand in the second
    // column of the table above.
    param("(6)", "", nullptr, {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"}, nullptr);
    param("(7)", kDelta, "cdur,st", {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"},
          &b->delta_c_dur_st);
    param("(8)", kDelta, "cdur,add", {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_dos},
          &b->delta_c_dur_add);
    clause("4.4.1.3", {"Vorhaltemaß"_dos});
    param("(1)P", kDelta, "cdev", {"Vorhaltemaß für die"_dos, "Betondeckung [cm]"}, &b->delta_c_dev);
  }

  void redistribution() {
    clause("5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    param("(4)", "k", "1",
          {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte", "zur Ermittlung des erlaubten",
           "Umlagerungsverhältnisses"_dos},
          &b->k1_redistribution);
    param(nullptr, "k", "3", {}, &b->k3_redistribution);
    param(nullptr, "k", "5", {}, &b->k5_redistribution);
    param(nullptr, "k", "6", {}, &b->k6_redistribution);
    // Remembered because the two switches below move y, while their common picture is placed from
    // the first one.
    const int top = y;
    Switch s;
    s.letter = "k";
    s.sub = "2";
    s.mode = &b->k2_mode;
    s.v = &b->k2_redistribution;
    switch_rows(s);
    // The record is reused: symbol, mode and value change, the missing paragraph and picture stay
    // as they are.
    s.sub = "4";
    s.mode = &b->k4_mode;
    s.v = &b->k4_redistribution;
    switch_rows(s);
    // One picture beside both switches.
    Add_Bitmap_to_View_Area(area, "NAD\\NAD_Func1.bmp", 206, top - 8, 381, top + 63, Nearest_RGB_Color(255, 255, 255));
  }

  // Called when f[10] is set; the further flags select torsion, lightweight concrete, plain
  // concrete, flanges and joints. The rows follow the clause numbers loosely, as the lightweight
  // clauses stand next to their normal-weight ones.
  void shear(const int* f) {
    {
      clause("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
      if (f[30]) shear_values("(1)", &b->C_Rd_c, &b->v_min_mode, &b->v_min, &b->k1_shear);
      Switch s;
      s.paragraph = "(6)";
      s.letter = kNu;
      s.mode = &b->nu_mode;
      s.v = &b->nu_shear;
      s.constant_format = "%5.3f";
      s.picture = "NAD\\NAD_Func2b.bmp";
      switch_rows(s, {"Festigkeitsabminderungsbeiwert", "für Querkraft"_dos});
    }
    if (f[11]) {
      Switch s;
      s.paragraph = "6.3.2(4)";
      s.letter = kNu;
      // Torsion shares the mode of the shear row above, so choosing constant or function there
      // changes both; the number itself is separate.
      s.mode = &b->nu_mode;
      s.mirror = true;
      s.v = &b->nu_torsion;
      s.constant_format = "%5.3f";
      s.picture = "NAD\\NAD_Func2b.bmp";
      switch_rows(s, {"Festigkeitsabminderungsbeiwert", "für Torsion"_dos});
    }
    if (f[14]) {
      clause("11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
      param("(1)", "C", "lRd,c", {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"}, nullptr);
      // Goes back over the two explanation lines (30 px) to put the value and its "/gamma_c" on
      // the row that param() left without a field.
      value_with_text(y - 30, &b->C_lRd_c, "%5.2f", "/\xC0", "c");
      Switch s;
      s.letter = kNu;
      s.sub = "l,min";
      s.mode = &b->v_l_min_mode;
      s.v = &b->v_l_min;
      s.constant_format = "%5.3f";
      s.argument_format = "%6.4f";
      s.after = "/\xC0";
      s.after_sub = "c";
      // The divisor is shown behind the argument, in the function state; the constant state shows
      // the plain value.
      s.after_argument = true;
      s.short_text = true;
      s.picture = "NAD\\NAD_Func2c.bmp";
      switch_rows(s);
      param(nullptr, "k", "l1", {}, &b->k_l1);
      Switch l;
      l.paragraph = "(2)";
      l.letter = kNu;
      l.sub = "l";
      l.mode = &b->nu_l_mode;
      l.v = &b->nu_l_shear;
      l.constant_format = "%5.3f";
      l.after = " \xC1";
      l.after_sub = "1";
      // The other way round from the switch above: eta_1 follows the constant and is left out
      // behind the argument.
      l.after_constant = true;
      l.picture = "NAD\\NAD_Func2d.bmp";
      switch_rows(l, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_dos});
      // Reuses the shear switch for torsion with the same mode, locked as a mirror. These rows sit
      // inside the f[14] block, so f[12] alone does not show them.
      if (f[12]) {
        l.paragraph = nullptr;
        l.mirror = true;
        l.v = &b->nu_l_torsion;
        switch_rows(l, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_dos});
      }
    }
    if (f[13]) {
      clause("12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
      // In national mode the field is withheld and the note below takes its place, 30 px back on
      // the same row.
      param("(2)", "k", "p", {"Beiwert für die Bemessungs-"_dos, "spannung"}, national ? nullptr : named("k_p"));
      if (national) text(kValueX, y - 30, "s. NA-DE");
    }
    if (f[30]) {
      clause("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
      strut_values("(2)", "(3)", &b->cot_theta_min, &b->cot_theta_max, &b->alpha_cw, &b->nu_1_mode, &b->nu_1,
                   "NAD\\NAD_Func7a.bmp");
    }
    if (f[14]) {
      clause("11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"}, "(1)");
      Switch s;
      s.letter = kNu;
      s.sub = "1l";
      s.mode = &b->nu_1l_mode;
      s.v = &b->nu_1l;
      s.constant_format = "%5.3f";
      s.after = " \xC1";
      s.after_sub = "1";
      s.after_constant = true;
      s.picture = "NAD\\NAD_Func7b.bmp";
      switch_rows(s, {"Festigkeitsabminderungsbeiwert für"_dos, "unter Querkraft geriss. Leichtbeton"});
    }
    if (f[15]) {
      clause("6.2.4", {"Schubkräfte zwischen Balkensteg"_dos, "und Gurten (Plattenbalken, Doppel-T)"}, "(4)");
      // The letter is left empty because "cot" and theta are drawn afterwards by cot_theta, 18 px
      // back on the one-line row.
      param(nullptr, "", nullptr, {"Druckstrebenneigung für Zuggurte"_dos}, named("cot_theta_fz"));
      cot_theta(y - 18, nullptr, "fz");
      param(nullptr, "", nullptr, {"Druckstrebenneigung für Druckgurte"_dos}, named("cot_theta_fd"));
      cot_theta(y - 18, nullptr, "fd");
      param("(6)", "k", nullptr, {"Beiwert für die aufnehmbare Zug-"_dos, "spannung ohne Anschlussbewehrung"},
            &b->k_flange);
    }
    if (f[16]) {
      clause("6.2.5", {"Schubkraftübertragung in Fugen"_dos}, "(1)");
      // Three columns do not fit the pair layout, so head, rule and rows are drawn by hand. The
      // rule runs from 58 to 198.
      const int xs[3] = {62, 109, 156};
      const int h = row_height(
          {"Rauhigkeitsbeiwerte c, \xC6 und \xC7", "in Abhängigkeit von der"_dos, "Oberflächenkategorie"_dos});
      shaded_row(h, nullptr, nullptr);
      symbol(xs[0] + 14, y + 11, "c");
      symbol(xs[1] + 14, y + 11, kMu);
      symbol(xs[2] + 14, y + 11, kNu);
      Add_Line_to_View_Area(area, xs[0] - 4, y + 15, xs[2] + 42, y + 15, rule_colour);
      lines(y, {"Rauhigkeitsbeiwerte c, \xC6 und \xC7", "in Abhängigkeit von der"_dos, "Oberflächenkategorie"_dos});
      y += h;
      for (int i = 0; i < 4; ++i) {
        shaded_row(18, nullptr, nullptr);
        value(xs[0], y, &b->joint_c[i], "%4.2f");
        value(xs[1], y, &b->joint_mu[i], "%4.2f");
        value(xs[2], y, &b->joint_nu[i], "%4.2f");
        // At most 11 characters are copied into a zeroed buffer of 12, which keeps the text
        // terminated for a name that fills its field.
        char name[12] = {};
        for (int k = 0; k < 11 && b->joint_surface_names[i][k]; ++k) name[k] = b->joint_surface_names[i][k];
        text(206, y, name, kSmall);
        y += 18;
      }
    }
  }

  // "min cot theta" and the like: "min" or "max" in the small font, so that
  // the symbol ends before the value column.
  void cot_theta(int ty, const char* bound, const char* sub) const {
    // Without a bound "cot" stands at 67 and theta at 95; "min" or "max" moves both 18 px to the
    // right, to 85 and 113, still left of the value at 136.
    int x = 67;
    if (bound) {
      text(x, ty, bound, kSmall);
      x += 18;
    }
    text(x, ty, "cot");
    symbol(x + 28, ty, kTheta, sub);
  }

  // C_Rd,c, nu_min and k_1 of 6.2.2 (1) or (101).
  void shear_values(const char* paragraph, double* c_rd_c, int* v_min_mode, double* v_min, double* k1) {
    param(paragraph, "C", "Rd,c", {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"}, nullptr);
    value_with_text(y - 30, c_rd_c, "%5.2f", "/\xC0", "c");
    Switch s;
    s.letter = kNu;
    s.sub = "min";
    s.mode = v_min_mode;
    s.v = v_min;
    s.constant_format = "%5.3f";
    // The argument of the function gets four decimals, one more than the constant.
    s.argument_format = "%6.4f";
    s.after = "/\xC0";
    s.after_sub = "c";
    s.after_argument = true;
    s.short_text = true;
    s.picture = "NAD\\NAD_Func2a.bmp";
    switch_rows(s);
    param(nullptr, "k", "1", {}, k1);
  }

  // Shared with the bridge sheet, which passes a null picture; switch_rows then draws none.
  void strut_values(const char* first, const char* second, double* cot_min, double* cot_max, double* alpha_cw,
                    int* nu_1_mode, double* nu_1, const char* picture) {
    param(first, "", nullptr, {"Grenzen für die Druckstrebenneigung"_dos, "untere Grenze"}, cot_min);
    // The lower limit has two explanation lines and the upper one a single line, hence 30 px back
    // here and 18 px back below.
    cot_theta(y - 30, "min", nullptr);
    param(nullptr, "", nullptr, {"obere Grenze"}, cot_max);
    cot_theta(y - 18, "max", nullptr);
    param(second, kAlpha, "cw",
          {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_dos,
           "Beiwert zur Berücksichtigung des"_dos, "Spannungszustands im Druckgurt"},
          alpha_cw);
    Switch s;
    s.letter = kNu;
    s.sub = "1";
    s.mode = nu_1_mode;
    s.v = nu_1;
    s.constant_format = "%5.3f";
    s.picture = picture;
    switch_rows(s, {"Festigkeitsabminderungsbeiwert für"_dos, "unter Querkraft gerissenem Beton"});
  }

  void slenderness() {
    clause("7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"}, "(2)");
    // Both forms pass no value, as the numbers follow per system. The read-only sheet adds a
    // fourth line with the table reference, which makes the row 52 px high instead of 41.
    if (editable)
      param(nullptr, "", nullptr, {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_dos, "statischen Systems"},
            nullptr);
    else
      param(nullptr, "", nullptr,
            {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_dos, "statischen Systems", "(vgl. Tabelle 7.4N)"},
            nullptr);
    const char* systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_dos};
    // The name of the system serves as subscript of K; the order of the names must match the order
    // of K_slenderness.
    for (int i = 0; i < 5; ++i) param(nullptr, "K", systems[i], {}, &b->K_slenderness[i]);
  }

  void column_reinforcement(const char* paragraph, int* mode, double* v, double* lower) {
    clause("9.5.2", {"Mindestbewehrung für Stützen [cm²]"_dos});
    Switch s;
    s.paragraph = paragraph;
    s.letter = "A";
    s.sub = "s,min";
    s.mode = mode;
    s.v = v;
    s.argument_format = "%5.3f";
    s.short_text = true;
    s.picture = "NAD\\NAD_Func3a.bmp";
    switch_rows(s);
    // An extra row below the switch for the lower limit, entered as a multiple of A_c: the field
    // is followed by the symbol. It is shown in both modes.
    shaded_row(18, nullptr, nullptr);
    // "   min A" with the index "s,min"; "min" in the small font.
    text(74, y, "min", kSmall);
    symbol(92, y, "A", "s,min");
    value(kValueX, y, lower, "%5.3f");
    symbol(kValueX + 50, y, "A", "c");
    y += 18;
  }

  void fire(const int* f) {
    clause("3.2.3", {"Betonstahl"}, "(5)");
    shaded_row(18, nullptr, nullptr);
    text(67, y, "Klasse");
    // The class is stored as 0 for N and 1 for X, unlike the switches, whose modes are 1 and 2.
    Add_Radio_Button_to_View_Area(area, 140, y, "N", kNormal, BLACK_CI, 0, &b->steel_class_fire, &edit_flag);
    Add_Radio_Button_to_View_Area(area, 180, y, "X", kNormal, BLACK_CI, 1, &b->steel_class_fire, &edit_flag);
    lines(y, {"Betonstahl-Klasse"});
    y += 18;
    clause("3.3.3", {"thermische Leitfähigkeit des Betons"_dos}, "(1)");
    {
      const int top = y;
      // Not done by switch_rows because mode 1 has no number of its own: it stands for the limit
      // curve, so a field appears at mode 2 alone.
      NAD_EC2_Table_Row(area, y, 36, "", "", "", kNormal);
      Add_Radio_Button_to_View_Area(area, 55, y, "    ", kNormal, BLACK_CI, 1, &b->lambda_c_mode, &edit_flag);
      Add_Radio_Button_to_View_Area(area, 55, y + 18, "    ", kNormal, BLACK_CI, 2, &b->lambda_c_mode, &edit_flag);
      symbol(67, y, kLambda, "c");
      if (b->lambda_c_mode == 2) {
        text(kFunctionX, y, "= Funkt. von x", kSmall);
        text(67, y + 18, "   mit x =", kSmall);
        value(kValueX, y + 18, &b->lambda_c, "%5.3f");
      } else {
        text(kFunctionX, y, "=  Grenzwert", kSmall);
      }
      Add_Bitmap_to_View_Area(area, "NAD\\NAD_Func4.bmp", 206, top - 8, 381, top + 27,
                              Nearest_RGB_Color(255, 255, 255));
      y += 36;
    }
    clause("6.1", {"Hochfester Beton"}, "(5)");
    shaded_row(18, nullptr, nullptr);
    text(67, y, "Klasse");
    const char* captions[3] = {"1", "2", "3"};
    // The buttons stand at x 130, 160 and 190 and store 1, 2 and 3.
    for (int k = 0; k < 3; ++k)
      Add_Radio_Button_to_View_Area(area, 130 + 30 * k, y, captions[k], kNormal, BLACK_CI, k + 1, &b->hsc_class_fire,
                                    &edit_flag);
    lines(y, {"Beton-Klasse für hochfesten Beton"_dos});
    y += 18;
    // In national mode NAD_EC2_Editor has already set both factors to 1.0, so their fields are
    // locked to keep that value.
    int* fixed = national ? &display_only : &edit_flag;
    if (f[28]) {
      clause("6.4.2.1", {"Stützen und Wände"_dos}, "(3)");
      param(nullptr, "k", nullptr, {"Beiwert für die Querschnittsreduktion"_dos, "bei hochfestem Beton"},
            &b->k_fire_section, "%5.3f", fixed);
    }
    if (f[29]) {
      clause("6.4.2.2", {"Balken und Platten"}, "(2)");
      param(nullptr, "k", "m", {"Beiwert für die Momententragfähigkeit"_dos, "bei hochfestem Beton"}, &b->k_m_fire,
            "%5.3f", fixed);
    }
  }

  // Same flags as building(), but bound to the bridge parameters of the block. Clauses that exist
  // on both sheets use the shared helpers, so their layout changes in one place.
  void bridge(const int* f) {
    if (f[0]) {
      partial_factors(f, b->gamma_c_bridge, b->gamma_s_bridge, true);
      clause("5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit", "und der Ermüdung"_dos});
      const int xs[2] = {kPairX[0], kPairX[1]};
      // An empty explanation gives an 18 px head row; the rows below name the kind of tendon.
      heads("(1)P", {"r", "r"}, {"sup", "inf"}, {}, xs);
      pair_row({"sofortiger oder ohne Verbund"}, &b->r_sup[0], &b->r_inf[0]);
      if (f[1]) pair_row({"Nachträglicher Verbund"_dos}, &b->r_sup[1], &b->r_inf[1]);
    }
    if (f[2] || f[3]) {
      clause("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
      if (f[2])
        param("(101)P", kAlpha, "cc", {"Abminderungsbeiwert für die"_dos, "Betondruckfestigkeit"}, &b->alpha_cc_bridge);
      if (f[3])
        param("(102)P", kAlpha, "ct", {"Abminderungsbeiwert für die"_dos, "Betonzugfestigkeit"}, &b->alpha_ct_bridge);
    }
    if (f[10]) {
      clause("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
      shear_values("(101)", &b->C_Rd_c_bridge, &b->v_min_mode_bridge, &b->v_min_bridge, &b->k1_shear_bridge);
      clause("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
      strut_values("(2)", "(103)", &b->cot_theta_min_bridge, &b->cot_theta_max_bridge, &b->alpha_cw_bridge,
                   &b->nu_1_mode_bridge, &b->nu_1_bridge, nullptr);
    }
    if (f[17]) {
      clause("6.8.7", {"Nachweis gegen Ermüdung des"_dos, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
      param("(101)", "k", "1", {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"},
            &b->k1_fatigue_bridge);
    }
    if (f[2]) {
      clause("7.2", {"Begrenzung der Spannungen"});
      // The factors k_1 to k_5 are the entries 0 to 4 of k_stress, so the index is one less than
      // the subscript.
      param("(102)", "k", "1", {"Faktor für zulässige"_dos, "Betondruckspannung"}, &b->k_stress[0]);
      param("(3)", "k", "2", {"Faktor fü Betondruckspannung"_dos, "(lineares Kriechen)"}, &b->k_stress[1]);
      param("(5)", "k", "3", {"Faktor fü Stahlspannung"_dos}, &b->k_stress[2]);
      param("(5)", "k", "4", {"Faktor fü Stahlspannung"_dos, "(infolge indirekter Einwirkung)"}, &b->k_stress[3]);
      param("(5)", "k", "5", {"Faktor fü Spannstahlspannung"_dos}, &b->k_stress[4]);
    }
    if (f[25])
      column_reinforcement("(2)", &b->As_min_column_mode_bridge, &b->As_min_column_bridge,
                           &b->As_min_column_lower_bridge);
  }
};

}  // namespace

int NAD_EC2_Table_Row(int area, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font_flags) {
  // The shade starts 5 px above the text line, where the rows above end. A height of 0 writes the
  // texts without a background. The return value is the next free y; the Builder methods ignore it
  // and keep their own count.
  if (height != 0) NAD_Table_Shade(area, y - 5, y + height);
  NAD_Table_Texts(area, y, chapter, parameter, explanation, font_flags);
  return y + height;
}

// Rebuilds the whole sheet on each call: flags, colours and fixed values first, then clearing, the
// three sections from top to bottom, and the display last. Since rows depend on modes and open
// sections, a change to one of them appears after a new call.
void NAD_EC2_Editor(int area, NAD_EC2_PARAM* block, int editable) {
  // Comes first because the flags read through f decide which clauses and sections are drawn.
  NAD_EC2_Relevance();
  if (rule_colour == 0) rule_colour = Nearest_RGB_Color(130, 130, 130);
  edit_flag = editable ? 1 : 0;
  // The national annex fixes k and k_m of EN 1992-1-2 (6.4.2.1, 6.4.2.2).
  if (block->national_mode) {
    // Written into the caller's block and not just shown, even when the sheet is not editable.
    block->k_fire_section = 1.0;
    block->k_m_fire = 1.0;
  }
  Clear_View_Area(area);
  const int* f = NAD_EC2_Report_Flags;
  Builder build{area, block, editable != 0, block->national_mode != 0};
  build.section(20, "EN 1992-1-1 (Eurocode 2, Hochbau)", &nad_ec2_section_open[0]);
  // The place where a closed first section ends: the next bar then stands at 26 + 30 = 56. If the
  // section is open, column_heading replaces this value.
  build.y = 26;
  if (nad_ec2_section_open[0]) {
    build.column_heading(20);
    build.building(f);
  }
  if (f[27]) {
    const int box = build.y + 30;
    build.section(box, "EN 1992-1-2 (Eurocode 2, Brandfall)", &nad_ec2_section_open[1]);
    // Same rule as for the first section, 6 px below the bar. With the first two sections closed
    // and all three relevant, the bars stand at 20, 56 and 92.
    build.y = box + 6;
    if (nad_ec2_section_open[1]) {
      build.column_heading(box);
      build.fire(f);
    }
  }
  // The bar is placed from wherever the previous rows ended, so it moves up when the fire section
  // is irrelevant or closed.
  if (f[31]) {
    const int box = build.y + 30;
    build.section(box, "EN 1992-2 (Eurocode 2, Betonbrücken)"_dos, &nad_ec2_section_open[2]);
    build.y = box + 6;
    if (nad_ec2_section_open[2]) {
      build.column_heading(box);
      build.bridge(f);
    }
  }
  Show_View_Area(area);
}
