// How the design took the connector part of a ring, shear-plate or
// toothed-plate connector (EN 1995-1-1, 8.9 and 8.10): its equation with
// d_c and h_e, its factors with their equations and values, the partial
// factor of the part, and for toothed plates the loaded end that may be
// reduced with k2.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "angles.h"
#include "catalogue.h"
#include "holzgueten.h"
#include "input_file.h"
#include "print_internal.h"
#include "vm_connectors.h"

namespace zqprint {

namespace {

std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

const char* connector_name(int type) {
  switch (type) {
    case FT_RING_A1:
      return "Ringdübel A1"_dos;
    case FT_PLATE_B1:
      return "Scheibendübel B1"_dos;
    case FT_PLATE_C1:
      return "Scheibendübel C1"_dos;
    case FT_PLATE_C5:
      return "Scheibendübel C5"_dos;
    case FT_PLATE_C10:
      return "Scheibendübel C10"_dos;
    case FT_PLATE_C2:
      return "Scheibendübel C2"_dos;
    default:
      return "Scheibendübel C11"_dos;
  }
}

// The connector's diameter: the record's d for rings and shear plates (as
// their design takes it), the catalogue row's for toothed plates.
double connector_diameter(const VM_CALC_PARAM& r) {
  return Is_Ring_Or_Shear_Plate(r.type) ? r.d : Fastener_Diameter(r.type, r.row);
}

// The angle of the two members' that gave the ring's k_alpha (the design
// takes the smaller factor), degrees.
double ring_angle(const VM_CALC_PARAM& r, double d_c, double k_alpha) {
  const double k1 = Connector_Angle_Factor(d_c, Radians_From_Degrees(r.alpha_1));
  const double k2 = Connector_Angle_Factor(d_c, Radians_From_Degrees(r.alpha_2));
  return std::fabs(k1 - k_alpha) <= std::fabs(k2 - k_alpha) ? r.alpha_1 : r.alpha_2;
}

}  // namespace

std::vector<std::string> Connector_Part_Lines(const VM_CALC_PARAM& r, const Erg_Verbindungsmittel& e, double factor) {
  std::vector<std::string> lines;
  if (!Is_Connector(r.type) || !(factor > 0.0)) return lines;
  const double d_c = connector_diameter(r), h_e = Connector_Value(r.type, r.row, "he");
  const bool metal_1 = Is_Metal_Plate(r.kind_1);
  // A toothed plate beside a metal plate as member 2 (a middle plate): each
  // side steel to timber, as beside a side plate.
  const bool metal_2 = !metal_1 && Is_Metal_Plate(r.kind_2) && Is_Toothed_Plate(r.type);
  // The capacity of the part as the design gave it, without the 0.85 of two
  // circles of fasteners (said under the heading).
  const double F_c = e.F_c_Rk / factor, F_v = e.F_v_Rk / factor;
  const std::string per = factor != 1.0 ? format(" (x 0,85 = %.1lf N)", e.F_c_Rk) : std::string();
  const std::string thickness =
      metal_1 || metal_2
          ? format("k╬\\1╬r = min{1; t / max(5 h╬\\e╬r; 24 mm)} = %.2lf (t = %s mm"_dos, e.k1,
                   Stated_Decimals_Text(metal_1 ? r.t_2 : r.t_1, 0).c_str())
          : format(
                "k╬\\1╬r = min{1; t╬\\1╬r / max(3 h╬\\e╬r; 24 mm); t╬\\2╬r / max(5 h╬\\e╬r; 24 mm)} = %.2lf (t╬\\1╬r = "
                "%s mm, t╬\\2╬r = %s mm"_dos,
                e.k1, Stated_Decimals_Text(r.t_1, 0).c_str(), Stated_Decimals_Text(r.t_2, 0).c_str());
  const double rho = metal_1 ? e.rho_k_2 : metal_2 ? e.rho_k_1 : std::min(e.rho_k_1, e.rho_k_2);
  if (Is_Ring_Or_Shear_Plate(r.type)) {
    // The ring rule (8.9) also for a shear plate between two timber
    // members; k4 = 1.1 beside a steel plate.
    const bool steel = r.type == FT_PLATE_B1 && metal_1;
    const double k_alpha = e.k_alpha > 0.0 ? e.k_alpha : 1.0;
    // The acute angle between force and grain (k_alpha takes sin² alpha).
    const double alpha = std::fabs(std::remainder(steel ? r.alpha_2 : ring_angle(r, d_c, k_alpha), 180.0));
    lines.push_back(
        format("%s (DIN EN 1995-1-1, 8.9), d╬\\c╬r = %.0lf mm, h╬\\e╬r = %.1lf mm: F╬\\v,0,Rk╬r = min{k╬\\1╬r "
               "k╬\\2╬r k╬\\3╬r k╬\\4╬r 35 d╬\\c╬r╬/1,5╬r; k╬\\1╬r k╬\\3╬r h╬\\e╬r 31,5 d╬\\c╬r} = %.1lf N (Gl. "
               "(8.61))"_dos,
               connector_name(r.type), d_c, h_e, F_c / k_alpha));
    lines.push_back(
        format("F╬\\v,║,Rk╬r = F╬\\v,0,Rk╬r / (k╬\\90╬r sin²║ + cos²║) = %.1lf N je Scherfläche%s (Gl. (8.67)) "
               "mit ║ = %s°, k╬\\90╬r = 1,3 + 0,001 d╬\\c╬r = %.3lf (Gl. (8.68)); kein Bolzenanteil"_dos,
               F_c, per.c_str(), Stated_Decimals_Text(alpha, 1, kMemberAngleDecimals).c_str(), Connector_K90(d_c)));
    lines.push_back(thickness + ", Gl. (8.62))");
    lines.push_back(
        format("k╬\\2╬r = 1 (a╬\\3,t╬r ≥ 2 d╬\\c╬r, Gl. (8.63)), k╬\\3╬r = min{1,75; ╦╬\\k╬r / 350} = %.2lf "
               "(╦╬\\k╬r = %.0lf kg/m╬/3╬r, Gl. (8.64)), k╬\\4╬r = %.1lf (%s, Gl. (8.65))"_dos,
               e.k3, rho, steel ? 1.1 : 1.0, steel ? "Stahl-Holz" : "Holz-Holz"));
    return lines;
  }
  const bool large = Is_Large_Toothed_Plate(r.type);
  lines.push_back(
      format("%s (DIN EN 1995-1-1, 8.10), d╬\\c╬r = %.0lf mm, h╬\\e╬r = %.1lf mm: F╬\\c,Rk╬r = %d k╬\\1╬r "
             "k╬\\2╬r k╬\\3╬r d╬\\c╬r╬/1,5╬r = %.1lf N je Scherfläche%s (Gl. (8.72)); dazu der Bolzen (8.5): "
             "F╬\\v,Rk╬r = %.1lf N je Scherfläche"_dos,
             connector_name(r.type), d_c, h_e, large ? 25 : 18, F_c, per.c_str(), F_v));
  const char* end = large                   ? "a╬\\3,t╬r ≥ 2 d╬\\c╬r, Gl. (8.76)"_dos
                    : r.type == FT_PLATE_C5 ? "a╬\\3,t╬r ≥ 2 d╬\\c╬r > 1,5 d╬\\c╬r, Gl. (8.74)"_dos
                                            : "a╬\\3,t╬r ≥ 1,5 d╬\\c╬r, Gl. (8.74)"_dos;
  lines.push_back(thickness + ", Gl. (8.73))");
  lines.push_back(
      format("k╬\\2╬r = 1 (%s), k╬\\3╬r = min{1,5; ╦╬\\k╬r / 350} = %.2lf (╦╬\\k╬r = %.0lf kg/m╬/3╬r, Gl. "
             "(8.78))"_dos,
             end, e.k3, rho));
  return lines;
}

std::string Toothed_Plate_End_Line(const VM_CALC_PARAM& r, const Erg_Verbindungsmittel& e) {
  if (!Is_Toothed_Plate(r.type)) return std::string();
  if (Is_Large_Toothed_Plate(r.type))
    return format(
        "a╬\\3,t╬r darf auf max{1,5 d╬\\c╬r; 7 d; 80 mm} = %.0lf mm reduziert werden, wenn die "
        "Dübeltragfähigkeit mit k╬\\2╬r = a╬\\3,t╬r / (2 d╬\\c╬r) = %.3lf abgemindert wird (DIN EN 1995-1-1, "
        "Gl. (8.76), (8.77))"_dos,
        e.a3t_min, e.k2);
  return format(
      "a╬\\3,t╬r darf auf max{1,1 d╬\\c╬r; 7 d; 80 mm} = %.0lf mm reduziert werden, wenn die Dübeltragfähigkeit "
      "mit k╬\\2╬r = a╬\\3,t╬r / (1,5 d╬\\c╬r) = %.3lf abgemindert wird (DIN EN 1995-1-1, Gl. (8.74), (8.75))"_dos,
      e.a3t_min, e.k2);
}

const char* Connector_Gamma_Source() { return "Verbindungen, DIN EN 1995-1-1, 2.4.1, Tab. 2.3"_dos; }

}  // namespace zqprint
