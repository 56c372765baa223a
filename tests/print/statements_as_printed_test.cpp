// What the list and the refusals state is true as printed. A refusal that
// compares a value with its limit, made at the limit less a hundredth (the
// limit by hand from the rule of the standard), states the value as typed
// and a limit that the printed value lies below ("t = 76.99 mm < 77.00 mm",
// not "77.0 mm < 77.0 mm"). The formula lines of joints typed with two and
// three decimals state the inputs as typed, and every product a checker
// multiplies out from the printed factors gives the printed result within
// half a unit of its last digit ("2 ∙ (12.0 ∙ 61.25) = 1470", not "2 ∙ (12.0
// ∙ 61.2) = 1470").

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "build_paths.h"
#include "fastener_types.h"
#include "holzgueten.h"
#include "print_fixture.h"
#include "print_list.h"
#include "vm_steel_plate.h"

namespace printtest {
namespace {

// The number that follows a marker in a text, as printed (its decimals
// kept); empty where the marker is not followed by one.
std::string printed_after(const std::string& text, const std::string& marker) {
  const size_t at = text.find(marker);
  if (at == std::string::npos) return std::string();
  const std::string rest = text.substr(at + marker.size());
  size_t n = 0;
  if (n < rest.size() && rest[n] == '-') ++n;
  while (n < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[n])) || rest[n] == '.')) ++n;
  return rest.substr(0, n);
}

// A printed number's last digit: 0.01 of "77.00", 1 of "48".
double last_digit(const std::string& printed) {
  const size_t point = printed.find('.');
  return point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(printed.size() - point - 1));
}

// ---------------------------------------------------------------------------
// Formula lines: the numeric expressions "a ∙ (b ∙ c) = d" of a line, the
// list's superscripts as powers, a decimal comma in the constants of the
// standard ("0,082"), min{...; ...} and juxtaposition as a product.

class Expression {
 public:
  explicit Expression(const std::string& s) : s_(s) {}
  // The value; false where the text is no numeric expression as a whole.
  bool evaluate(double* value) {
    pos_ = 0;
    ok_ = true;
    const double v = sum();
    skip();
    if (!ok_ || pos_ != s_.size()) return false;
    *value = v;
    return true;
  }

 private:
  void skip() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool at(char c) {
    skip();
    return pos_ < s_.size() && s_[pos_] == c;
  }
  bool starts_factor() {
    skip();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '(' || c == '|' || s_.compare(pos_, 4, "min{") == 0 ||
           s_.compare(pos_, 4, "max{") == 0;
  }
  double sum() {
    double v = product();
    while (at('+') || at('-')) v = s_[pos_++] == '+' ? v + product() : v - product();
    return v;
  }
  double product() {
    double v = unary();
    for (;;) {
      if (at('*')) {
        ++pos_;
        v *= unary();
      } else if (at('/')) {
        ++pos_;
        v /= unary();
      } else if (starts_factor()) {
        v *= unary();
      } else {
        return v;
      }
    }
  }
  double unary() {
    if (at('-')) {
      ++pos_;
      return -power();
    }
    return power();
  }
  double power() {
    const double v = atom();
    if (!at('^')) return v;
    ++pos_;
    return std::pow(v, atom());
  }
  double atom() {
    skip();
    if (pos_ >= s_.size()) return fail();
    const char c = s_[pos_];
    if (c == '(' || c == '|') {
      ++pos_;
      const double v = sum();
      if (!at(c == '(' ? ')' : '|')) return fail();
      ++pos_;
      return c == '|' ? std::fabs(v) : v;
    }
    if (s_.compare(pos_, 4, "min{") == 0 || s_.compare(pos_, 4, "max{") == 0) {
      const bool min = s_[pos_ + 1] == 'i';
      pos_ += 4;
      double v = sum();
      while (at(';')) {
        ++pos_;
        const double w = sum();
        v = min ? std::min(v, w) : std::max(v, w);
      }
      if (!at('}')) return fail();
      ++pos_;
      return v;
    }
    size_t end = pos_;
    while (end < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[end])) ||
                               ((s_[end] == '.' || s_[end] == ',') && end + 1 < s_.size() &&
                                std::isdigit(static_cast<unsigned char>(s_[end + 1])))))
      ++end;
    if (end == pos_) return fail();
    std::string number = s_.substr(pos_, end - pos_);
    for (char& ch : number)
      if (ch == ',') ch = '.';
    pos_ = end;
    return std::stod(number);
  }
  double fail() {
    ok_ = false;
    pos_ = s_.size();
    return 0.0;
  }

  std::string s_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// A line of the list (UTF-8) as plain text: superscripts as powers, the
// other escapes of the writer left out, the product signs as "*".
std::string plain(std::string line) {
  static const std::string esc = "\u256C";
  static const std::regex superscript(esc + "/(.*?)" + esc + "r"), subscript(esc + "\\\\(.*?)" + esc + "r"),
      other(esc + "."), times("\u2219|\u00B7");
  line = std::regex_replace(line, superscript, "^($1)");
  line = std::regex_replace(line, subscript, "_$1");
  line = std::regex_replace(line, other, "");
  return std::regex_replace(line, times, "*");
}

struct PRODUCT {
  std::string expression, result;
  double value = 0.0;
};

// The products of a line: each "= <expression> = <result>" whose expression
// is numeric as a whole (after ": " where a sentence leads to it; a unit
// after the last factor left aside) and whose result is a number that no
// operator follows. A connector's "F" is its area stated in the line.
std::vector<PRODUCT> products(const std::string& utf8_line) {
  static const std::regex area_of(R"(\(F = ([0-9.]+) mm)"), f_plus(R"(\(F \+)");
  static const std::regex unit(R"(\s+(N|kN|mm|Nmm|mm\^\(2\))$)");
  static const std::regex result(R"(^(-?[0-9]+(\.[0-9]+)?)(?![0-9.^*/+]|,[0-9]| [*/+\-0-9]| \([-0-9(]))");
  static const std::regex operation(R"([*/^+]|[0-9)] *\(| - )");
  // Only a line with a formula of numbers.
  if (utf8_line.find(" = ") == std::string::npos) return {};
  std::string line = plain(utf8_line);
  std::smatch area;
  if (std::regex_search(line, area, area_of)) line = std::regex_replace(line, f_plus, "(" + area[1].str() + " +");
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t at = line.find(" = ", from);
    parts.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 3;
  }
  std::vector<PRODUCT> out;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    std::string e = parts[i];
    const size_t lead = e.rfind(": ");
    if (lead != std::string::npos) e = e.substr(lead + 2);
    e = std::regex_replace(e, unit, "");
    // An expression, not a value stated alone.
    if (!std::regex_search(e, operation)) continue;
    std::smatch r;
    if (!std::regex_search(parts[i + 1], r, result)) continue;
    double v = 0.0;
    if (!Expression(e).evaluate(&v)) continue;
    out.push_back({e, r[1].str(), v});
  }
  return out;
}

class StatementsAsPrinted : public PrintTest {
 protected:
  // The demo connection (3 x 3 dowels 12 mm through a steel middle plate of
  // S235 between C24 side members, LK 3 Wind 55 kN along the members), its
  // fastener values and member checks in the list.
  void connection() {
    Read(std::string(ZQ_DEMO_DIR) + "/Demo_01.inp");
    data().nw_vm_ausfuhrlich = 1;
    in().nw_staebe = 1;
  }
  // The list of the data object, calculated as zq-printlist calculates it,
  // as UTF-8.
  std::string list() {
    std::string message;
    Print_List_Calculate_And_Write(&data(), &message);
    return Utf8(dir.read("Test_01.oli"));
  }
};

// Each refusal at its limit less a hundredth (the limits by hand):
// - nails not predrilled in solid timber, EN 1995-1-1 (8.19) t = max{14 d;
//   (13 d - 30) ρk / 200} and, with the raised edge distances of
//   8.3.1.2(7), (8.18) t = max{7 d; (13 d - 30) ρk / 400}, C24 ρk = 350
//   kg/m³: nail 5.5 (8.19) 14 · 5.5 = 77 (> 41.5 · 1.75 = 72.625), (8.18)
//   7 · 5.5 = 38.5 (> 41.5 · 0.875 = 36.3125); nail 8.8 (8.19) 84.4 · 1.75 =
//   147.7 (> 123.2), (8.18) 84.4 · 0.875 = 73.85 (> 61.6);
// - a bolt washer of EN 1995-1-1, 10.4.3: 3 d = 48 mm for M16;
// - the width a dowel 12 mm needs in a C24 side member, EN 1995-1-1, Table
//   8.5: a4,c = 3 d = 36 mm to either edge, 72 mm;
// - a circle's radius above 0;
// - the spacing a1 = (3 + 2 |cos α|) d = 60 mm of dowels 12 mm along the
//   grain (Table 8.5) at its limit less two hundredths: the layout takes
//   spacings within 0.01 mm of their minimum (the fasteners' places are
//   computed), so that 59.99 mm is kept, and 59.98 mm is refused.
// Each stated value is the one typed, and the printed value lies below the
// printed limit; the printed limit is the hand limit within half a unit of
// its last digit.
TEST_F(StatementsAsPrinted, EveryRefusalAtItsLimitLessAHundredthReadsTrue) {
  struct Case {
    const char* name;
    std::function<std::string()> text;
    const char* value_marker;
    const char* limit_marker;
    double typed, limit;
  };
  // The nail joint: one row of two nails 200 mm apart through a C24 side
  // member of thickness t into a C24 member of 300 mm, not predrilled.
  const auto nail_joint = [this](double d, double l, double t, int eq_8_18) {
    connection();
    BRAMID_2_INPUT& in = this->in();
    in.dx_min = in.dy_min = 0;
    in.schnittig = 1;
    in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
    in.guete_sh = in.guete_mh = 5;  // C24
    in.t_sh = t;
    in.t_mh = 300;
    in.b_sh = in.b_mh = 300;
    in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 800;
    in.zeilen = 1;
    in.spalten = 2;
    in.vm_dx = 200;
    VM_DATA_MASKE& m = in.vm_raster;
    m.vm_typ = FT_NAIL;
    m.d = d;
    m.l = l;
    m.dk = 2 * d;
    m.vorgebohrt = 0;
    m.schnittig = 1;
    m.mindestdicke_t = eq_8_18;
    return list();
  };
  const Case cases[] = {
      {"(8.19) 14 d", [&] { return nail_joint(5.5, 160, 76.99, 0); }, "zu dünn: t = ", "mm < ", 76.99, 77.0},
      {"(8.19) rho", [&] { return nail_joint(8.8, 260, 147.69, 0); }, "zu dünn: t = ", "mm < ", 147.69, 147.7},
      {"(8.18) 7 d", [&] { return nail_joint(5.5, 140, 38.49, 1); }, "zu dünn: t = ", "mm < ", 38.49, 38.5},
      {"(8.18) rho", [&] { return nail_joint(8.8, 260, 73.84, 1); }, "zu dünn: t = ", "mm < ", 73.84, 73.85},
      {"washer",
       [this] {
         VM_DATA_MASKE& m = in().vm_raster;
         m.vm_typ = FT_BOLT;
         m.d = 16.0;
         m.stahl_guete = 23;
         m.unterleg_calc = 1;
         m.du = 47.99;
         return Utf8(Capture([&m](FILE* f) { Print_Fastener_Description(&bramid_2_data, f, &m); }));
       },
       "Unterlegscheibe d = ", "< 3 d = ", 47.99, 48.0},
      {"width",
       [this] {
         connection();
         in().b_sh = 71.99;
         data().check_nachweise(0);
         return data().layout_limits_text().toStdString();
       },
       "Breite b = ", "(unten) = 36 + 36 = ", 71.99, 72.0},
      {"radius",
       [this] {
         connection();
         in().anordnung = 3;
         in().r1 = -0.01;
         data().check_nachweise(0);
         return data().arrangement_refusal().toStdString();
       },
       "Radius r1 = ", "größer als ", -0.01, 0.0},
      {"spacing a1",
       [this] {
         connection();
         in().dx_min = 0;
         in().vm_dx = 59.98;
         data().check_nachweise(0);
         return data().arrangement_refusal().toStdString();
       },
       "Tab. 8.5): a1 = ", "mm < ", 59.98, 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Data_Object();
    const std::string text = c.text();
    const std::string value = printed_after(text, c.value_marker);
    ASSERT_FALSE(value.empty()) << text;
    const size_t after_value = text.find(c.value_marker) + std::string(c.value_marker).size();
    const std::string limit = printed_after(text.substr(after_value), c.limit_marker);
    ASSERT_FALSE(limit.empty()) << text;
    // As typed, below the limit as printed, the limit as computed by hand.
    EXPECT_EQ(std::stod(value), c.typed) << value;
    EXPECT_LT(std::stod(value), std::stod(limit)) << value << " < " << limit;
    EXPECT_NEAR(std::stod(limit), c.limit, 0.5 * last_digit(limit) + 1e-9) << limit;
  }
}

// Joints typed with two and three decimals: every product of every line of
// their lists multiplies out from its printed factors to its printed result
// (within half a unit of its last digit), and the inputs stand in the lines
// as typed. Hand values beside (EN 1995-1-1): the hole of a dowel 12 mm
// through side members of 61.25 mm takes 2 · 12 · 61.25 = 1470 mm² of both;
// a ring A1 d_c 65 (h_e 15) in a side member of 33.75 mm has k1 = 33.75 /
// max(3 · 15; 24) = 0.75 (eq. (8.62)); a steel plate of 5.35 mm with a nail
// 4.2 in its hole of 4.615 mm (a clearance of 0.415 mm < 0.42 mm) is thick
// (t ≥ d, 8.2.3(1)) and loses 4.615 · 5.35 = 24.69 mm² a hole.
TEST_F(StatementsAsPrinted, TheFormulaLinesOfJointsTypedWithDecimalsMultiplyOut) {
  struct Case {
    const char* name;
    const char* demo;
    std::function<void(BRAMID_2_INPUT&)> set;
    std::vector<const char*> stated;
    int products = 2;  // at least (the resistance mode states no product)
  };
  const auto long_members = [](BRAMID_2_INPUT& in) {
    in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 600.0;
    in.b_sh = 200.45;
    in.b_mh = 200.25;
  };
  // Nails 4.2 x 100 (f_u,k 600) from a steel side plate of 5.35 mm in its
  // holes of 4.615 mm into C24, one shear plane.
  const auto nails_through_plate = [](BRAMID_2_INPUT& in, VM_DATA_MASKE& m) {
    in.schnittig = 1;
    in.holzart_sh = MAT_STEEL_PLATE;
    in.guete_sh = 5;
    in.t_sh = 5.35;
    in.holzart_mh = MAT_SOFTWOOD;
    in.guete_mh = 5;
    m.vm_typ = FT_NAIL;
    m.d = 4.2;
    m.l = 100;
    m.dk = 8.4;
    m.f_uk = 600;
    m.stahl_guete = -1;
    m.schnittig = 1;
    m.vm_seitig = 2;
    m.blech_loch = PLATE_HOLE_GIVEN;
    m.blech_lochspiel = 0.415;
  };
  const Case cases[] = {
      {"dowels through a steel plate",
       "Demo_01.inp",
       [](BRAMID_2_INPUT& in) {
         in.t_sh = 61.25;
         in.t_mh = 10.35;
         in.alfa_sh = in.alfa_mh = 12.345;
         in.vm_dx = 84.25;
         in.vm_dy = 48.35;
         in.vm_raster.blech_loch = PLATE_HOLE_GIVEN;
         in.vm_raster.blech_lochspiel = 0.615;
       },
       {"2 ∙ (12.0 ∙ 61.25) = 1470 mm", "12.615 ∙ 10.35 = 131 mm", "d0 = 12.615 mm", "Mittenblech t = 10.35 mm",
        "a╬\\1╬r = 84.25 mm"}},
      {"bolts between timber members",
       "Demo_01.inp",
       [&](BRAMID_2_INPUT& in) {
         long_members(in);
         in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
         in.guete_sh = in.guete_mh = 5;
         in.t_sh = 61.25;
         in.t_mh = 100.35;
         in.alfa_sh = 12.345;
         in.alfa_mh = 32.345;
         in.zeilen = in.spalten = 2;
         in.vm_dx = 112.25;
         in.vm_dy = 80.35;
         VM_DATA_MASKE& m = in.vm_raster;
         m.vm_typ = FT_BOLT;
         m.d = 16;
         m.stahl_guete = 23;
         m.unterleg_calc = 1;
         m.du = 50.25;
         m.l = 230;
       },
       {"t/2 = 50.175 mm", "δ = 20.0°", "Unterlegscheibe d = 50.25 mm"}},
      {"nails through a steel plate",
       "Demo_01.inp",
       [&](BRAMID_2_INPUT& in) {
         long_members(in);
         nails_through_plate(in, in.vm_raster);
         in.t_mh = 80.45;
         in.alfa_sh = 0;
         in.alfa_mh = 12.345;
         in.zeilen = 3;
         in.spalten = 4;
         in.vm_dx = 42.25;
         in.vm_dy = 30.35;
       },
       {"4.615 ∙ 5.35 = 25 mm", "t = 5.35 mm ≥ d = 4.20 mm", "d0 = 4.615 mm", "δ = 12.345°",
        "Eindringtiefe der Spitze t╬\\pen╬r = 80.45 mm"}},
      {"staples between timber members",
       "Demo_01.inp",
       [&](BRAMID_2_INPUT& in) {
         long_members(in);
         in.schnittig = 1;
         in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
         in.guete_sh = in.guete_mh = 5;
         in.t_sh = 24.35;
         in.t_mh = 60.45;
         in.alfa_sh = 0;
         in.alfa_mh = 12.345;
         in.zeilen = 2;
         in.spalten = 5;
         in.vm_dx = 42.25;
         in.vm_dy = 40.35;
         VM_DATA_MASKE& m = in.vm_raster;
         m.vm_typ = FT_STAPLE;
         m.l_index = 3;
         m.d = 1.53;
         m.l = 50;
         m.lef = 25;
         m.dk = 9.18;
         m.f_uk = 800;
         m.stahl_guete = -1;
         m.schnittig = 1;
         m.vm_seitig = 2;
       },
       {"∙ 1.53╬/2,6╬r", "jeder ein Nagel mit d = 1.53 mm"}},
      {"rings between timber members",
       "Demo_01.inp",
       [&](BRAMID_2_INPUT& in) {
         long_members(in);
         in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
         in.guete_sh = in.guete_mh = 5;
         in.t_sh = 33.75;
         in.t_mh = 60.35;
         in.alfa_sh = in.alfa_mh = 12.345;
         in.zeilen = 1;
         in.spalten = 3;
         in.vm_dx = 140.25;
         in.vm_dy = 100;
         VM_DATA_MASKE& m = in.vm_raster;
         m.vm_typ = FT_RING_A1;
         m.vm_index = 0;
         m.d = 65;
         m.bolzen_index = 3;
       },
       {"= 0.75 (t╬\\1╬r = 33.75 mm, t╬\\2╬r = 60.35 mm", "Bolzenloch über 33.75 - h╬\\e╬r = 18.75 mm"}},
      {"a ring in the resistance mode",
       "Demo_02.inp",
       [](BRAMID_2_INPUT& in) {
         in.t_sh = 33.75;
         in.t_mh = 60.35;
         in.alfa_sh = 12.345;
         in.alfa_mh = 32.345;
         VM_DATA_MASKE& m = in.vm_maske;
         m.vm_typ = FT_RING_A1;
         m.vm_index = 0;
         m.d = 65;
         m.bolzen_index = 3;
       },
       {"t╬\\1╬r = 33.75 mm", "║ = 12.345° /  32.345°", "mit ║ = 32.345°"},
       0},
      {"nails through a plate in the resistance mode",
       "Demo_02.inp",
       [&](BRAMID_2_INPUT& in) {
         nails_through_plate(in, in.vm_maske);
         in.t_mh = 80.35;
         in.alfa_mh = 32.345;
         in.druck_optionen |= 1 << 4;  // the effective numbers
       },
       {"t = 5.35 mm, b = 100 mm, dickes Blech (Loch d╬\\0╬r = 4.615 mm"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Data_Object();
    Read(std::string(ZQ_DEMO_DIR) + "/" + c.demo);
    data().nw_vm_ausfuhrlich = 1;
    in().nw_staebe = 1;
    c.set(in());
    const std::string text = list();
    for (const char* stated : c.stated) EXPECT_NE(text.find(stated), std::string::npos) << stated;
    int checked = 0;
    for (const std::string& line : Lines(text))
      for (const PRODUCT& p : products(line)) {
        ++checked;
        EXPECT_NEAR(p.value, std::stod(p.result), 0.5 * last_digit(p.result) * (1.0 + 1e-9))
            << p.expression << " = " << p.result << "\n"
            << line;
      }
    EXPECT_GE(checked, c.products) << text;
    // The penetration as a multiple of d gives the penetration back.
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(t.pen.r = ([0-9.]+) mm = ([0-9.]+) d;)"))) {
      const double d = in().berechnungsmodus == BERECHNUNG_ANSCHLUSS ? in().vm_raster.d : in().vm_maske.d;
      EXPECT_NEAR(std::stod(m[2]) * d, std::stod(m[1]), 0.5 * last_digit(m[1]) + 1e-9) << m[0];
    }
  }
}

}  // namespace
}  // namespace printtest
