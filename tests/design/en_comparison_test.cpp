// Random joints designed by the fastener library and by the equations of
// EN 1995-1-1, section 8, written out from the clauses (not the library's
// formulas: en_1995_1_1.h, and the connectors below): the library's F_v,Rk
// and F_v,Rd must never lie more than 0.5 % above them. A joint that does is
// printed whole.
//
// Drawn (fixed seed): nails, special nails, wood screws, dowels and bolts
// (fitted and in clearance holes, threaded rods; in plates M6 to M30); between two timber
// members in one and two shear planes, through a steel side plate, between
// two steel side plates, beside a steel middle plate, with the plate as the
// point-side member; softwood, hardwood and glued laminated timber of the
// strength classes below; thicknesses from 2 d to 15 d, plates from 0.3 d to
// 1.6 d; angles 0° to 90°; service classes 1 to 3, the load-duration classes
// permanent to instantaneous; rope effect on and off; the exact and the
// design-value method.
//
// The EN side, by clause:
// - embedment: nails (and screws up to 6 mm) eq. (8.15), (8.16); dowels,
//   bolts and screws above 6 mm eq. (8.31) to (8.33), each member with its
//   own density (8.3.1.1(5), 8.5.1.1(2));
// - yield moment: eq. (8.14) and (8.30), 0.3 f_u,k d^2.6, with the fastener's
//   own steel;
// - single shear eq. (8.6), double shear eq. (8.7), steel plates eq. (8.9) to
//   (8.13), a plate thick when t >= d and its hole tolerance below 0.1 d, thin
//   when t <= 0.5 d, between them the linear interpolation of the two complete
//   capacities (8.2.3(1)); every fastener but a fitted bolt sits in the
//   plate's default hole of d + 1 mm, so that nails, screws, dowels and
//   bolts up to 10 mm are never in a thick plate;
// - the rope effect F_ax,Rk/4 in the modes that carry it, each limited to
//   the percentage of its own Johansen part of 8.2.2(2): round nails 15 %,
//   other nails 50 %, screws 100 %, bolts 25 %, dowels 0 %;
// - nails and screws: t of the point side is the penetration (8.3.1.1(8)),
//   in two shear planes t1 the smaller of the head-side thickness and the
//   point-side penetration;
// - F_v,Rd = k_mod F_v,Rk / gamma_M with k_mod of Table 3.1 (the root of
//   both members' values, 2.3.2.1(2)) and gamma_M 1.3 (German annex, as EN
//   Table 2.3).
//
// The German annex's rules that stand in the library, each named where it
// enters below: (A1) wood screws with the nominal diameter and M_y,k =
// 0.15 f_u,k d^2.6 wherever a smooth shank of at least 4 d does not reach
// into the member of the point (EN 8.7.1 takes 1.1 d1 and 0.3 f_u,k d_ef^2.6
// there); (A2) special nails of load class 3 (A to C) on steel plates of
// 2 mm and more count as thick plates; (A3) round nails take 0.15 F_ax,Rk as
// their rope share (below F_ax,Rk/4); (A4) the design-value method: the
// modes with f_h,d = k_mod f_h,k / gamma_M and M_y,d = M_y,k / gamma_M,s
// (1.1), without the factors 1.05 and 1.15, and the rope share
// k_mod F_ax,Rk/4 / gamma_M. The hole of d + 1 mm that the library takes for
// the embedment of an ordinary bolt lies on the safe side of eq. (8.32) with
// d and needs no exception here; nor do the threaded rod's core diameter
// and the design-value method's characteristic values without 1.05 and
// 1.15.
//
// F_ax,Rk of nails, special nails and wood screws, the source of their rope
// share: the point side by 8.3.2 and 8.7.2, written out in en_1995_1_1.h,
// over what of the fastener lies inside the member that holds the point
// (the second side member in two shear planes): a smooth nail's penetration,
// a special nail's profiled length and a wood screw's thread inside that
// member alone, a point standing out of it holding nothing beyond its face;
// a wood screw with less than 6 d of thread there none (8.7.2(3)). The
// head side is the annex's (head classes, (A9)) and stands as the library
// gives it; EN's F_ax,Rk is the smaller of the two, and the rope share of the
// EN side takes it. The library's F_ax,Rk must not lie above it (0.5 %).
// (A8) wood screws below 6 mm: the library takes eq. (8.38), (8.39) without
// k_d, which EN gives from 6 mm; (A9) the annex's withdrawal parameters of
// special nails (load classes 1 to 3: 30e-6, 40e-6, 50e-6 rho_k², rho_k at
// most 500 kg/m³) and its cap of rho_k at 500 kg/m³ in the smooth nail's
// 20e-6 rho_k² (8.25).
// Bolts' and dowels' F_ax,Rk (8.5.2) are not compared: the library's value
// enters their rope share.
//
// The second comparison draws the kinds the first leaves out: staples (8.4),
// nails, special nails and wood screws in panels and LVL, dowels and bolts
// in panels and LVL, ring connectors and toothed plates with their bolts
// (8.9, 8.10), the shear plate B1 of an empty catalogue, in every service
// class. Besides the EN side above:
// - staples: each leg a nail of the staple's wire, M_y,Rk = 240 d^2.6 (8.29),
//   the staple twice the leg; 0.7 of it where the crown makes 30° or less
//   with the grain of member 1, the timber under the crown (8.4(5));
// - panels, 8.3.1.3: plywood (8.20) 0.11 rho_k d^-0.3, hardboard (8.21)
//   30 d^-0.3 t^0.6, particleboard and OSB (8.22) 65 d^-0.7 t^0.1; dowels,
//   bolts and screws above 6 mm (8.36) 0.11 (1 - 0.01 d) rho_k and (8.37)
//   50 d^-0.6 t^0.2; none in hardboard (a refusal expected);
// - LVL: the timber equations with its rho_k and k90 = 1.30 + 0.015 d (8.33);
// - ring connectors A1 (8.61) to (8.67): min(35 d_c^1.5, 31.5 d_c h_e)
//   k1 k3 / (k90 sin² alpha + cos² alpha), k1 = min(1, t1/(3 h_e), t2/(5 h_e)),
//   k3 = min(1.75, rho_k/350) of the lighter member, k90 = 1.3 + 0.001 d_c, the
//   member with the larger reduction; toothed plates (8.72) to (8.75): 18 (C1)
//   or 25 (C10, C11) d_c^1.5 k1 k3, k3 = min(1.5, rho_k/350); beside a steel
//   middle plate (C2, C11) each side a steel-to-timber joint, k1 = min(1,
//   t1/(3 h_e)); k2 = 1 (the end distance the spacing rules set, where k2 = 1)
//   and the bolt of a toothed plate by 8.5 as a bolt above, added to it;
// - k_mod of EN 1995-1-1 Table 3.1 for each material and load-duration
//   class: where the table gives none (OSB/2, particleboard P4 and P6 beyond
//   service class 1, medium-hard fibreboard in service class 2 but for short
//   and instantaneous actions, the boards in service class 3; the Steico LVL
//   and the laminated beech panel in service class 3 by their approvals) the
//   joint must be refused.
// Further rules of the annex and the products that stand in the library:
// (A5) predrilled nails and screws of the nail rules in panels take (8.36)
// and (8.37); (A6) Kerto-S and -Q take 37 (1 - 0.01 d) / (k90 sin² alpha +
// cos² alpha) for every fastener (the nail rules without the angle); (A7)
// laminated beech GL75 takes the hardwood k90 = 0.90 + 0.015 d. Staples take
// 0.15 F_ax,Rk as round nails do (A3). Staples are drawn of wire with f_u,k
// 800 N/mm² (or 600, which the library raises to 800): the library takes 0.3
// f_u,k d^2.6 of a stronger wire, above (8.29). Toothed plates beside a
// steel side plate (their bolt by the hole the plate states) and C5 (whose
// d_c EN gives for round plates only) are not drawn. The ring A1 and the
// double-sided C1, C10 are drawn beside plates as well, where 8.9 and 8.10
// give them no rule: the joint must be refused as such.
//
// Every designed joint above EN by more than 0.5 % fails, and so does every
// joint designed with code 0 but a capacity of 0, and every joint designed
// where EN gives no k_mod or no embedment strength. One joint in five of the
// second comparison is designed by the simplified method of the annex, which
// is held to the last two rules only. Every refusal of the second comparison
// must be the one its rule gives (refusal_due, below), under that rule's
// code, and a joint no rule refuses must be designed (the simplified method
// may refuse a nail, staple or screw it has no rule for). A staple between
// two members of one strength class has no rule of its own: there the
// library equals EN within 0.5 % both ways (without the rope effect, which
// the library gives only resin-coated staples); so does the connector part
// of a ring or toothed plate where neither EN nor the library reduces it for
// the thicknesses (k1 = 1).
//
// A third draw takes the first's joints beside an aluminium plate (nails,
// special nails, wood screws, staples, dowels and bolts; side plates, two
// side plates, middle plates, the plate as member 2) in all three methods
// with k_mod 0.6 to 1.1: the plate's hole bearing by EN 1999-1-1, Table 8.5
// (F_b,Rk = k1 alpha_b f_u d t at the plate's least distances, gamma_M2 of
// Table 8.1, no k_mod) bounds F_v,Rk and F_v,Rd of the timber's rules, which
// lie below EN's equations above in the exact and design-value methods with
// (A8) an aluminium plate classed as a steel plate of t / ∛3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "alguete.h"
#include "annex_guard.h"
#include "catalogue.h"
#include "connector_catalogues.h"
#include "design_records.h"
#include "en_1995_1_1.h"
#include "vm_checks.h"
#include "vm_driver.h"

namespace {

// ---- Data of the standards -------------------------------------------------

// The Steico LVL and the laminated beech panel: the rows of solid timber in
// service classes 1 and 2 by their approvals, none in service class 3.
const en::KMOD_ROWS kApprovedLvl = {{en::kSolid12, en::kSolid12, nullptr}};

// A member material: kind and grade index of the program's material tables,
// characteristic density (EN 338:2016 Tables 1 and 3, EN 14080:2013 Table 5,
// the panels' and LVL products' declared values), Table 3.1, and for panels
// and LVL the range of thicknesses drawn (mm).
struct GRADE {
  int kind, grade;
  const char* name;
  double rho_k;
  const en::KMOD_ROWS* k_mod = &en::kSolidRows;
  double t_min = 0.0, t_max = 0.0;
};
// clang-format off
const GRADE kGrades[] = {
    {0, 0, "C14", 290}, {0, 2, "C18", 320}, {0, 5, "C24", 350}, {0, 7, "C30", 380},
    {0, 9, "C40", 400}, {0, 11, "C50", 430},
    {1, 0, "D18", 475}, {1, 3, "D35", 540}, {1, 4, "D40", 550}, {1, 7, "D70", 800},
    {2, 2, "GL24h", 385}, {2, 4, "GL28h", 425}, {2, 6, "GL32h", 440}, {2, 9, "GL24c", 365},
    {2, 13, "GL32c", 400},
};
// Panels (member 1, head side) and LVL.
const GRADE kPanels[] = {
    {6, 0, "plywood F20/10", 350, &en::kSolidRows, 8, 40},
    {6, 2, "plywood F25/10", 400, &en::kSolidRows, 8, 40},
    {6, 3, "plywood F40/30", 600, &en::kSolidRows, 8, 40},
    {4, 0, "OSB/2", 550, &en::kOsb2, 8, 25},
    {4, 1, "OSB/3", 550, &en::kOsb3, 8, 25},
    {4, 2, "OSB/4", 550, &en::kOsb3, 8, 25},
    {7, 0, "particleboard P4", 600, &en::kBoardDryA, 14, 20},
    {7, 1, "particleboard P5", 600, &en::kBoardHumidA, 14, 20},
    {7, 2, "particleboard P6", 600, &en::kBoardDryB, 14, 20},
    {7, 3, "particleboard P7", 600, &en::kBoardHumidB, 14, 20},
    {8, 0, "hardboard", 850, &en::kBoardHumidA, 4, 5.5},
    {8, 1, "medium-hard fibreboard", 600, &en::kMediumFibre, 11, 20},
};
const GRADE kLvl[] = {
    {10, 0, "Kerto-S", 480, &en::kSolidRows, 21, 75},
    {11, 0, "Kerto-Q", 480, &en::kSolidRows, 21, 69},
    {19, 0, "Steico LVL R", 480, &kApprovedLvl, 21, 90},
    {18, 0, "beech panel S 40", 730, &kApprovedLvl, 20, 60},
    {17, 0, "Baubuche GL75", 730, &en::kSolidRows, 40, 240},
};
// clang-format on
// Steel of dowels (the program's grades "S235/S275/S355 (1052)") and bolts
// (EN ISO 898-1 classes 4.6, 5.6, 8.8, 10.9): grade id and f_u,k.
struct STEEL {
  int id;
  double f_u;
};
const STEEL kDowelSteel[] = {{29, 360}, {30, 430}, {31, 510}};
const STEEL kBoltSteel[] = {{23, 400}, {25, 500}, {27, 800}, {28, 1000}};
// clang-format on
constexpr double kGammaM = 1.3;       // connections and timber, German annex Table NA.2
constexpr double kGammaSteel = 1.1;   // (A4) steel in bending, design-value method
constexpr double kTolerance = 0.005;  // unsafe by more than 0.5 % fails

// k_mod of a material in a service class and load-duration class; -1 where
// Table 3.1 gives none.
double k_mod_of(const GRADE& g, int service_class, int duration) {
  return en::k_mod(*g.k_mod, service_class, duration);
}

// eq. (8.31) to (8.33): bolts, dowels, screws above 6 mm in solid timber and
// glulam (kind 1 hardwood).
double f_h_bolt(double rho, double d, double alpha, int kind) {
  return en::f_h_alpha(en::f_h_0(rho, d), kind == 1 ? en::k90_hardwood(d) : en::k90_softwood(d), alpha);
}

// ---- The drawn joints ------------------------------------------------------

// The families of the first comparison, then those only the second draws.
enum FAMILY {
  NAIL,
  SPECIAL_NAIL,
  WOOD_SCREW,
  DOWEL,
  BOLT,
  FAMILIES,
  STAPLE = FAMILIES,
  RING,
  TOOTHED,
  SHEAR_PLATE,
  ALL
};
enum LAYOUT { TIMBER_SINGLE, TIMBER_DOUBLE, SIDE_PLATE, SIDE_PLATES, MIDDLE_PLATE, POINT_PLATE, LAYOUTS };
const char* const kFamilyName[] = {"nail",   "special nail", "wood screw",    "dowel",         "bolt",
                                   "staple", "ring A1",      "toothed plate", "shear plate B1"};
const char* const kLayoutName[] = {"timber 1 plane",  "timber 2 planes", "side plate",
                                   "two side plates", "middle plate",    "plate as member 2"};

struct DRAW {
  FAMILY family;
  LAYOUT layout;
  VM_CALC_PARAM c;
  const GRADE* g1;  // null for a metal plate
  const GRADE* g2;
  double f_u;        // the fastener's own steel
  double h_e = 0.0;  // connectors: embedment depth (d_c is the record's d)
  bool alu = false;  // the plate is of aluminium (its alloy the record's grade)
};

// A value in [a, b) and an index below n, from the generator alone (the
// same draws on every platform).
struct DRAWS {
  std::mt19937 rng{20261215u};
  double uni(double a, double b) { return a + (b - a) * (rng() / 4294967296.0); }
  int pick(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); }
  template <typename T, size_t N>
  const T& any(const T (&list)[N]) {
    return list[pick(static_cast<int>(N))];
  }
};

// A joint of the first comparison; with `aluminium` a joint beside an
// aluminium plate: a side plate, side plates or a middle plate (nails, special
// nails, wood screws and staples through a side or middle plate, a staple
// through a side plate), in all three methods, service classes 1 and 2
// (k_mod 0.6 to 1.1), any alloy of the material table.
DRAW draw_joint(DRAWS& g, bool aluminium = false) {
  DRAW j{};
  j.alu = aluminium;
  if (aluminium) {
    static const FAMILY families[] = {NAIL, SPECIAL_NAIL, WOOD_SCREW, DOWEL, BOLT, STAPLE};
    j.family = g.any(families);
    static const LAYOUT small_layouts[] = {SIDE_PLATE, MIDDLE_PLATE};
    static const LAYOUT bolt_layouts[] = {SIDE_PLATE, SIDE_PLATES, MIDDLE_PLATE, POINT_PLATE};
    if (j.family == STAPLE)
      j.layout = SIDE_PLATE;
    else if (j.family <= WOOD_SCREW)
      j.layout = g.any(small_layouts);
    else
      j.layout = g.any(bolt_layouts);
  } else {
    j.family = static_cast<FAMILY>(g.pick(FAMILIES));
  }
  const bool small = j.family <= WOOD_SCREW || j.family == STAPLE;
  if (aluminium) {
  } else if (small) {
    const LAYOUT small_layouts[] = {TIMBER_SINGLE, TIMBER_DOUBLE, SIDE_PLATE};
    j.layout = g.any(small_layouts);
  } else {
    j.layout = static_cast<LAYOUT>(g.pick(LAYOUTS));
  }
  static const double nail_d[] = {2.5, 3.1, 3.4, 3.8, 4.2, 4.6, 5.0, 5.5, 6.0, 7.0, 8.0};
  static const double special_d[] = {3.0, 3.5, 4.0, 4.2, 5.0, 6.0};
  static const double screw_d[] = {4.0, 5.0, 6.0, 8.0, 10.0, 12.0};
  static const double dowel_d[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0};
  static const double bolt_d[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0, 30.0};
  static const double plate_bolt_d[] = {6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0, 24.0, 27.0, 30.0};
  static const int special_types[] = {16, 18, 20, 22, 23, 24, 34, 37, 40, 42};
  double d = 0.0;
  int type = 0;
  switch (j.family) {
    case NAIL:
      d = g.any(nail_d);
      type = FT_NAIL;
      break;
    case SPECIAL_NAIL:
      d = g.any(special_d);
      type = g.any(special_types);
      break;
    case WOOD_SCREW:
      d = g.any(screw_d);
      type = 2 + g.pick(9);
      break;
    case DOWEL:
      d = g.any(dowel_d);
      type = FT_DOWEL;
      break;
    case STAPLE: {
      static const double staple_d[] = {1.53, 1.8, 2.0};
      d = g.any(staple_d);
      type = FT_STAPLE;
      break;
    }
    default:
      // Bolts in plates from M12 to M30 as well: their plates' holes take
      // the clearances of EN 1993-1-8.
      d = j.layout == TIMBER_SINGLE || j.layout == TIMBER_DOUBLE ? g.any(bolt_d) : g.any(plate_bolt_d);
      type = FT_BOLT;
      break;
  }
  VM_CALC_PARAM& c = j.c;
  c = driver_record(type, d, 0.0, aluminium ? g.pick(3) : 1 + g.pick(2));
  c.insertion_angle = 90.0;
  c.rope_effect = g.pick(2);
  c.load_duration = g.pick(5);
  c.service_class_1 = 1 + g.pick(aluminium ? 2 : 3);
  c.service_class_2 = 1 + g.pick(aluminium ? 2 : 3);
  c.gamma_M_1 = c.gamma_M_2 = kGammaM;
  c.gamma_M_steel = kGammaSteel;
  c.n_shear = j.layout == TIMBER_DOUBLE || j.layout == SIDE_PLATES || j.layout == MIDDLE_PLATE ? 2 : 1;
  const bool plate_1 = j.layout == SIDE_PLATE || j.layout == SIDE_PLATES;
  const bool plate_2 = j.layout == MIDDLE_PLATE || j.layout == POINT_PLATE;
  j.g1 = plate_1 ? nullptr : &g.any(kGrades);
  j.g2 = plate_2 ? nullptr : &g.any(kGrades);
  auto timber = [&](const GRADE* gr, int32_t* kind, int32_t* grade, double* t, double* alpha) {
    if (gr == nullptr && aluminium) {
      // Any alloy of the table whose thickness range holds the plate, from
      // thin to thick (an aluminium plate is thick from 1.44 d on, A8;
      // outside its range an alloy gives no strength and the design
      // refuses it, ALU_PLATE_THICKNESS_CODE).
      *kind = MAT_ALU_PLATE;
      *t = g.uni(std::max(1.0, 0.3 * d), 2.2 * d);
      std::vector<int32_t> fitting;
      for (int32_t id = 0; id < ALU_BUILTIN_COUNT; ++id)
        if (Alu_Grade_t_min(id) <= *t && *t <= Alu_Grade_t_max(id)) fitting.push_back(id);
      *grade = fitting[static_cast<size_t>(g.pick(static_cast<int>(fitting.size())))];
      *alpha = 0.0;
    } else if (gr == nullptr) {
      *kind = MAT_STEEL_PLATE;
      *grade = 0;
      *t = g.uni(std::max(1.0, 0.3 * d), 1.6 * d);
      *alpha = 0.0;
    } else {
      *kind = gr->kind;
      *grade = gr->grade;
      // A staple or a nail not predrilled is refused in solid timber below
      // 14 d (8.19): the staples drawn lie above it.
      *t = g.uni(std::max(j.family == STAPLE ? 14.0 * d : 2.0 * d, 8.0), 15.0 * d);
      *alpha = g.uni(0.0, 90.0);
    }
  };
  timber(j.g1, &c.kind_1, &c.grade_1, &c.t_1, &c.alpha_1);
  timber(j.g2, &c.kind_2, &c.grade_2, &c.t_2, &c.alpha_2);
  // The fastener: length (small fasteners by the penetration drawn), head,
  // thread, steel.
  if (j.family == STAPLE) {
    // A staple of wire of 800 N/mm² (or 600, which the library raises to
    // 800), its crown on and beside 30° to member 2's grain under it (the
    // plate lies on member 1's side: the crown's own member is the plate,
    // 90° to no grain).
    c.l = c.t_1 + g.uni(4.0 * d, c.t_2 + 2.0 * d);
    c.d_head = 6.5 * d;
    c.l_ef = 0.7 * c.l;
    static const double wire_fu[] = {600.0, 800.0};
    c.f_u_k = g.any(wire_fu);
    c.bolt_grade = -1;
    j.f_u = 800.0;
    static const double crown[] = {0.0, 15.0, 30.0, 45.0, 90.0};
    c.theta_1 = g.any(crown);
    c.theta_2 = c.theta_1;
  } else if (small) {
    const double through = c.t_1 + (c.n_shear == 2 ? c.t_2 : 0.0);
    const double beyond = c.n_shear == 2 ? c.t_1 : c.t_2;
    c.l = through + g.uni(4.0 * d, beyond + 2.0 * d);
    c.d_head = 2.2 * d;
    c.d1 = 0.65 * d;
    c.predrilled = j.family == WOOD_SCREW ? g.pick(2) : g.pick(4) == 0;
    c.l_ef = j.family == WOOD_SCREW ? g.uni(0.3, 1.0) * c.l : 0.7 * c.l;
    static const double nail_fu[] = {600.0, 800.0};
    static const double screw_fu[] = {300.0, 400.0, 500.0, 800.0};
    c.f_u_k = j.family == NAIL ? 600.0 : j.family == SPECIAL_NAIL ? g.any(nail_fu) : g.any(screw_fu);
    c.bolt_grade = -1;
    j.f_u = c.f_u_k;
  } else {
    c.l = (c.n_shear == 2 ? 2.0 * c.t_1 : c.t_1) + c.t_2;
    c.d_washer = 3.0 * d;
    if (j.family == DOWEL) {
      // The connection model gives a dowel f_u,k = 600 and its grade.
      const STEEL& s = g.any(kDowelSteel);
      c.bolt_grade = s.id;
      c.f_u_k = 600.0;
      c.fitted_bolt = g.pick(2);
      j.f_u = s.f_u;
    } else {
      c.fitted_bolt = g.pick(2);
      c.threaded_rod = g.pick(8) == 0;
      if (g.pick(3) == 0) {
        c.bolt_grade = -1;
        c.f_u_k = g.uni(360.0, 1000.0);
        j.f_u = c.f_u_k;
      } else {
        const STEEL& s = g.any(kBoltSteel);
        c.bolt_grade = s.id;
        c.f_u_k = 600.0;
        j.f_u = s.f_u;
      }
    }
  }
  return j;
}

// ---- EN evaluation of one drawn joint -------------------------------------

struct EN_VALUES {
  double F_v_Rk, F_v_Rd;
};

// The percentage of 8.2.2(2) for the drawn family.
double rope_percentage(FAMILY f) {
  switch (f) {
    case NAIL:
      return en::kRopeRoundNail;
    case SPECIAL_NAIL:
      return en::kRopeOtherNail;
    case WOOD_SCREW:
      return en::kRopeScrew;
    case BOLT:
      return en::kRopeBolt;
    default:
      return en::kRopeDowel;
  }
}

// The capacity of one layout with the embedment strengths f1, f2 (f2 the
// timber beside a plate), the yield moment M, the factors c_d, c_f and the
// rope share.
double en_capacity(const DRAW& j, double f1, double f2, double t1, double t2, double M, double c_d, double c_f,
                   const en::ROPE& rope) {
  const VM_CALC_PARAM& c = j.c;
  const double d = c.d;
  switch (j.layout) {
    case TIMBER_SINGLE:
      return en::smallest(en::single_shear(f1, f2, t1, t2, d, M, c_d, c_f), rope);
    case TIMBER_DOUBLE:
      return en::smallest(en::double_shear(f1, f2, t1, t2, d, M, c_d, c_f), rope);
    case MIDDLE_PLATE:
      return en::smallest(en::middle_plate(f1, t1, d, M, c_f), rope);
    default:
      break;
  }
  // A plate as member 1 (as member 2 in one shear plane: the same joint).
  const bool point_plate = j.layout == POINT_PLATE;
  const double t_p = point_plate ? c.t_2 : c.t_1;
  const double f = point_plate ? f1 : f2;
  const double t = point_plate ? t1 : t2;
  // 8.2.3(1) by the hole: the records state none, so every fastener stands
  // in the default hole of d + 1 mm (the hole the plate's bearing takes), a
  // fitted bolt in a hole of d. (A2) load class 3 A to C on 2 mm and more.
  const double clearance = j.family == BOLT && c.fitted_bolt ? 0.0 : 1.0;
  // (A8) an aluminium plate is classed as a steel plate of t / ∛3 (the bending
  // stiffness of E = 70000 against 210000 N/mm²): thick from ∛3 d = 1.44 d.
  const double t_class = j.alu ? t_p / std::cbrt(3.0) : t_p;
  const bool class3 = c.type >= 22 && c.type <= 24 && t_class >= 2.0;
  const double x = class3 ? 1.0 : en::thick_plate_share(t_class, d, clearance);
  const bool two = j.layout == SIDE_PLATES;
  const double thin = en::smallest(two ? en::thin_double(f, t, d, M, c_f) : en::thin_single(f, t, d, M, c_f), rope);
  const double thick = en::smallest(two ? en::thick_double(f, t, d, M, c_f) : en::thick_single(f, t, d, M, c_f), rope);
  return en::plate_capacity(thin, thick, x);
}

// The embedment strength of a member (null: a steel plate, 0) for the nail
// rules or the bolt rules, at the angle alpha (degrees) to its grain, t its
// thickness; -1 where EN 1995-1-1 gives none.
double en_embedment(const GRADE* g, bool bolt_rules, double d, bool predrilled, double alpha_deg, double t) {
  if (g == nullptr) return 0.0;
  const double a = alpha_deg * 3.14159265358979323846 / 180.0;
  const double rho = g->rho_k;
  switch (g->kind) {
    case 0:
    case 1:
    case 2:
      return bolt_rules ? f_h_bolt(rho, d, a, g->kind) : en::f_h_nail(rho, d, predrilled);
    case 6:  // plywood, (8.20), (8.36); (A5) predrilled nails (8.36)
      return bolt_rules || predrilled ? en::f_h_plywood_bolt(rho, d) : en::f_h_plywood_nail(rho, d);
    case 4:
    case 7:  // OSB and particleboard, (8.22), (8.37); (A5) predrilled nails (8.37)
      return bolt_rules || predrilled ? en::f_h_board_bolt(d, t) : en::f_h_board_nail(d, t);
    case 8:  // hardboard (8.21): nails only
      return bolt_rules ? -1.0 : en::f_h_hardboard_nail(d, t);
    case 10:
    case 11: {  // (A6) Kerto: 37 (1 - 0.01 d), with the LVL's k90 for the bolt rules
      const double f0 = 37.0 * (1.0 - 0.01 * d);
      return bolt_rules ? en::f_h_alpha(f0, en::k90_lvl(d), a) : f0;
    }
    case 17:  // (A7) laminated beech GL75: the hardwood k90
      return bolt_rules ? en::f_h_alpha(en::f_h_0(rho, d), en::k90_hardwood(d), a) : en::f_h_nail(rho, d, predrilled);
    case 18:
    case 19:  // LVL, (8.33)
      return bolt_rules ? en::f_h_alpha(en::f_h_0(rho, d), en::k90_lvl(d), a) : en::f_h_nail(rho, d, predrilled);
    default:
      return -1.0;
  }
}

// EN's values of a dowel-type fastener (a staple as two legs); *no_rule set
// where EN gives a member no embedment strength or no k_mod.
EN_VALUES en_values(const DRAW& j, double F_ax, bool* no_rule = nullptr) {
  const VM_CALC_PARAM& c = j.c;
  const double d = c.d;
  const bool staple = j.family == STAPLE;
  const bool small = j.family <= WOOD_SCREW || staple;
  // Thicknesses: nails and screws by their penetration (8.3.1.1(8)).
  double t1 = c.t_1, t2 = c.t_2;
  double shank_in_point = 0.0;  // smooth shank of a wood screw in the member of the point
  if (small) {
    if (c.n_shear == 2) {
      t1 = std::min(c.t_1, c.l - c.t_1 - c.t_2);
      shank_in_point = en::shank_in_member(c.l, c.l_ef, c.l - c.t_1 - c.t_2, c.t_1);
    } else {
      t2 = std::min(c.t_2, c.l - c.t_1);
      shank_in_point = en::shank_in_member(c.l, c.l_ef, c.l - c.t_1, c.t_2);
    }
  }
  // Embedment, each member with its own density and rule.
  const bool bolt_rules = j.family == DOWEL || j.family == BOLT || (j.family == WOOD_SCREW && d > 6.0);
  const bool predrilled = !staple && c.predrilled != 0;
  const double f1 = en_embedment(j.g1, bolt_rules, d, predrilled, c.alpha_1, c.t_1);
  const double f2 = en_embedment(j.g2, bolt_rules, d, predrilled, c.alpha_2, c.t_2);
  // Yield moment; (A1) wood screws 0.15 f_u d^2.6 unless a smooth shank of
  // 4 d reaches into the member of the point (EN 8.7.1(2)); staples 240
  // d^2.6 a leg (8.29).
  const bool shank = j.family == WOOD_SCREW && en::shank_diameter_counts(shank_in_point, d);
  const double M = staple                             ? en::staple_yield_moment(d)
                   : j.family == WOOD_SCREW && !shank ? 0.5 * en::yield_moment(j.f_u, d)
                                                      : en::yield_moment(j.f_u, d);
  // Rope share: F_ax,Rk/4, (A3) round nails and staples 0.15 F_ax,Rk, a
  // staple's legs half of it each.
  const double round = j.family == NAIL || staple ? 0.15 : 0.25;
  const double dF = c.rope_effect ? round * F_ax / (staple ? 2.0 : 1.0) : 0.0;
  const double p = staple ? en::kRopeRoundNail : rope_percentage(j.family);
  // k_mod of the joint: the timber's, the root of both between timber.
  const double k1 = j.g1 ? k_mod_of(*j.g1, c.service_class_1, c.load_duration) : 0.0;
  const double k2 = j.g2 ? k_mod_of(*j.g2, c.service_class_2, c.load_duration) : 0.0;
  if (no_rule != nullptr) *no_rule = f1 < 0.0 || f2 < 0.0 || k1 < 0.0 || k2 < 0.0;
  const double k_mod = j.g1 && j.g2 ? std::sqrt(k1 * k2) : std::max(k1, k2);
  // A staple: two legs, 0.7 at a crown of 30° or less to member 1's grain.
  const double legs = staple ? 2.0 * en::staple_crown_factor(c.theta_1) : 1.0;
  EN_VALUES v;
  v.F_v_Rk = legs * en_capacity(j, f1, f2, t1, t2, M, 1.05, 1.15, {dF, p});
  if (c.method == 1) {
    v.F_v_Rd = k_mod * v.F_v_Rk / kGammaM;
  } else {
    // (A4) the design-value method.
    const double kd1 = j.g1 ? k1 : k2, kd2 = j.g2 ? k2 : k1;
    v.F_v_Rd = legs * en_capacity(j, kd1 * f1 / kGammaM, kd2 * f2 / kGammaM, t1, t2, M / kGammaSteel, 1.0, 1.0,
                                  {k_mod * dF / kGammaM, p});
  }
  return v;
}

// What the axial comparison met: joints compared, those whose point's member
// holds less than the fastener's thread (a point standing out, a thread
// reaching back beyond the member's inner face), wood screws with less than
// 6 d of thread there although their thread or penetration reach 6 d.
struct AXIAL_TALLY {
  int compared = 0, thread_cut = 0, below_six_d = 0;
};

// EN's F_ax,Rk of a nail, special nail or wood screw of the first
// comparison (square to the members), -1 for the other families.
double en_axial(const DRAW& j, const Erg_Verbindungsmittel& r, AXIAL_TALLY* tally) {
  if (j.family != NAIL && j.family != SPECIAL_NAIL && j.family != WOOD_SCREW) return -1.0;
  const VM_CALC_PARAM& c = j.c;
  const double d = c.d;
  // The member that holds the point and how deep the point lies beyond its
  // inner face (the draw puts it at least 4 d into the member).
  const bool second = c.n_shear == 2;
  const double P = second ? c.l - c.t_1 - c.t_2 : c.l - c.t_1;
  const double T = second ? c.t_1 : c.t_2;
  const GRADE* point = second ? j.g1 : j.g2;
  if (point == nullptr) return -1.0;
  const double rho = point->rho_k;
  const double t_pen = std::min(P, T);
  double F_point;
  if (j.family == NAIL) {
    const double r500 = std::min(rho, 500.0);  // (A9)
    F_point = en::smooth_nail_point(20e-6 * r500 * r500, d, t_pen);
  } else {
    const double thread = en::thread_in_member(c.l_ef, P, T);
    if (thread < std::min(c.l_ef, t_pen)) ++tally->thread_cut;
    if (j.family == SPECIAL_NAIL) {
      const int t = c.type;
      const double k = (t >= 16 && t <= 18) || (t >= 34 && t <= 36)   ? 30e-6
                       : (t >= 19 && t <= 21) || (t >= 37 && t <= 39) ? 40e-6
                                                                      : 50e-6;
      const double r500 = std::min(rho, 500.0);
      F_point = en::threaded_nail_point(k * r500 * r500, d, thread);
    } else {
      if (thread < 6.0 * d && std::min(c.l_ef, t_pen) >= 6.0 * d) ++tally->below_six_d;
      const double k_d = d >= 6.0 ? std::min(d / 8.0, 1.0) : 1.0;  // (A8)
      F_point = en::screw_withdrawal(d, thread, rho, k_d, 3.14159265358979323846 / 2.0);
    }
  }
  ++tally->compared;
  // The head side as the library gives it; a steel plate under the head
  // holds it.
  return j.g1 == nullptr ? F_point : std::min(F_point, std::max(r.F_head_side, 0.0));
}

std::string describe(const DRAW& j, const Erg_Verbindungsmittel& r, const EN_VALUES& en) {
  const VM_CALC_PARAM& c = j.c;
  char s[900];
  std::snprintf(
      s, sizeof s,
      "%s (type %d) d %.1f l %.1f l_ef %.1f f_u %.0f (grade %d, record f_u %.0f) fitted %d threaded %d "
      "predrilled %d, %s, method %d, rope %d, SC %d/%d, duration %d, crown %.1f/%.1f\n"
      "  member 1: %s t %.2f alpha %.1f; member 2: %s t %.2f alpha %.1f\n"
      "  library F_v,Rk %.1f F_v,Rd %.1f F_c,Rk %.1f (mode %d/%d, dF %.1f, F_ax,Rk %.1f, plate class %d x %.3f)\n"
      "  EN      F_v,Rk %.1f F_v,Rd %.1f",
      kFamilyName[j.family], c.type, c.d, c.l, c.l_ef, j.f_u, c.bolt_grade, c.f_u_k, c.fitted_bolt, c.threaded_rod,
      c.predrilled, kLayoutName[j.layout], c.method, c.rope_effect, c.service_class_1, c.service_class_2,
      c.load_duration, c.theta_1, c.theta_2,
      j.g1    ? j.g1->name
      : j.alu ? "aluminium plate"
              : "steel plate",
      c.t_1, c.alpha_1,
      j.g2    ? j.g2->name
      : j.alu ? "aluminium plate"
              : "steel plate",
      c.t_2, c.alpha_2, r.F_v_Rk, r.F_v_Rd, r.F_c_Rk, r.mode_k, r.mode_d, r.dF_rope, r.F_ax_Rk, r.plate_class,
      r.plate_interp, en.F_v_Rk, en.F_v_Rd);
  return s;
}

TEST(EnComparison, RandomJointsNeverExceedTheEquationsOfSection8) {
  AnnexGuard annex(1);
  annex.ec5().gamma_m_glulam = kGammaM;
  DRAWS draws;
  int designed = 0, unsafe = 0;
  int per_family[FAMILIES] = {};
  AXIAL_TALLY axial;
  for (int i = 0; i < 6000; ++i) {
    const DRAW j = draw_joint(draws);
    Erg_Verbindungsmittel r{};
    const int code = Design_Fastener(j.c, &r);
    // 157: the library's refusal of a lateral part of 0, where EN designs.
    if (code == 157 && ++unsafe <= 25)
      ADD_FAILURE() << "joint " << i << " refused with 157: " << describe(j, r, {0, 0});
    if (code != 0) continue;
    if (!(r.F_v_Rk > 0.0) || !(r.F_v_Rd > 0.0)) {
      // Designed, and at 0: a case the rules cannot design is refused.
      if (++unsafe <= 25) ADD_FAILURE() << "joint " << i << " designed at 0: " << describe(j, r, {0.0, 0.0});
      continue;
    }
    ++designed;
    ++per_family[j.family];
    const double F_ax = en_axial(j, r, &axial);
    if (F_ax >= 0.0 && r.F_ax_Rk > F_ax * (1.0 + kTolerance) + 1e-9 && ++unsafe <= 25)
      ADD_FAILURE() << "joint " << i << ": F_ax,Rk " << r.F_ax_Rk << " (thread " << r.l_ef_point << ") above EN's "
                    << F_ax << ": " << describe(j, r, {0.0, 0.0});
    const EN_VALUES en = en_values(j, F_ax >= 0.0 ? F_ax : r.F_ax_Rk);
    const bool k_unsafe = r.F_v_Rk > en.F_v_Rk * (1.0 + kTolerance);
    const bool d_unsafe = r.F_v_Rd > en.F_v_Rd * (1.0 + kTolerance);
    if (k_unsafe || d_unsafe) {
      if (++unsafe <= 25) ADD_FAILURE() << "joint " << i << ": " << describe(j, r, en);
    }
  }
  EXPECT_EQ(unsafe, 0) << "of " << designed << " designed joints";
  // Every family is compared on many joints, and the axial part on many
  // whose member holds less than the thread, and on wood screws with less
  // than 6 d of thread there.
  for (int f = 0; f < FAMILIES; ++f) EXPECT_GT(per_family[f], 300) << kFamilyName[f];
  EXPECT_GT(axial.compared, 1000);
  EXPECT_GT(axial.thread_cut, 100);
  EXPECT_GT(axial.below_six_d, 10);
}

// ---- Beside an aluminium plate ---------------------------------------------

// EN 1999-1-1, Table 8.5: the bearing resistance of one fastener in the
// plate's hole, F_b,Rk = k1 alpha_b f_u d t, k1 = min(2.8 e2/d0 - 1.7; 1.4
// p2/d0 - 1.7; 2.5), alpha_b = min(e1/(3 d0); p1/(3 d0) - 1/4; f_ub/f_u; 1),
// with the connection's distances where the record carries them (the least
// place of the arrangement), else the plate's least distances of Table 8.2
// (e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0); d0 = d + 1 mm, d for a
// fitted bolt.
double en_alu_bearing(const VM_CALC_PARAM& c, double f_u, double f_ub, double t) {
  const double d = c.d;
  const double d0 = c.type == FT_BOLT && c.fitted_bolt ? d : d + 1.0;
  const PLATE_DISTANCES& a = c.plate_distances;
  const double e1 = a.known ? a.e1 : 1.2 * d0, e2 = a.known ? a.e2 : 1.2 * d0;
  const double p1 = a.known ? a.p1 : 2.2 * d0, p2 = a.known ? a.p2 : 2.4 * d0;
  const double k1 = std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5});
  const double alpha_b = std::min({e1 / (3.0 * d0), p1 / (3.0 * d0) - 0.25, f_ub / f_u, 1.0});
  return k1 * alpha_b * f_u * d * t;
}

// The distances of an arrangement in the plate for the hole d0: e1 = e2 (the
// smallest distance of a hole to the edge, as the connection takes it) from
// 0.9 d0 to 4 d0, p1 from 1.5 d0 to 5 d0, p2 from 1.8 d0 to 5 d0, each
// spacing one time in eight without a neighbour (infinite): below, at and
// above the least distances of Table 8.2.
PLATE_DISTANCES draw_distances(DRAWS& g, double d0) {
  PLATE_DISTANCES a{};
  a.known = 1;
  a.e1 = a.e2 = g.uni(0.9, 4.0) * d0;
  a.p1 = g.pick(8) == 0 ? HUGE_VAL : g.uni(1.5, 5.0) * d0;
  a.p2 = g.pick(8) == 0 ? HUGE_VAL : g.uni(1.8, 5.0) * d0;
  return a;
}

// An alloy of f_u 1e9 N/mm²: its bearing 1.66 f_ub d t (alpha_b = f_ub /
// f_u) lies far above the timber's but for the thinnest plates.
class NeverBoundingAlloy {
 public:
  NeverBoundingAlloy() {
    ALU_GRADE g = *Alu_Grade_Record(0);
    g.id = 0x7F01;
    g.f_u = 1e9;
    // Of every thickness the joints draw.
    g.t_min = 0.0;
    g.t_max = 1000.0;
    id_ = Alu_Grade_Add(&g);
  }
  ~NeverBoundingAlloy() { Alu_Grade_Remove(id_); }
  int id() const { return id_; }

 private:
  int id_ = 0;
};

// Joints beside an aluminium plate (draw_joint with aluminium) in all three
// methods, k_mod 0.6 to 1.1: the plate's bearing bounds the whole fastener,
// its rope share and every factor of the timber's rules included, F_v,Rk =
// min(F_v,Rk,timber; h F_b,Rk / n) and F_v,Rd = min(F_v,Rd,timber; h F_b,Rk /
// (n gamma_M2)), n the shear planes whose forces the hole carries (2 for a
// middle plate in two shear planes), h the holes of one fastener (a staple's
// two legs: 2), F_b,Rk at the plate's least distances or, every second joint,
// at the distances of an arrangement drawn for it (the connection's, below
// and above the least), gamma_M2 = 1.25 (EN 1999-1-1, Table 8.1)
// and no k_mod: a resistance of the metal. F_v,Rd,timber = k_mod
// F_v,Rk,timber / gamma_M (gamma_M 1.1 in the simplified method of the
// annex, 1.3 in the exact one); the design-value method's own value, the
// failure modes of design values. The timber's values are those of the
// same joint beside an alloy that never bounds, and in the exact and
// design-value methods they lie below EN's equations of section 8 above
// (with (A8)). Each joint is designed a second time on the road of the
// connection check (Design_Fastener_Group, then Design_Fastener_Load, a load
// of other angles first), which must give the same figures to the bit.
TEST(EnComparison, RandomJointsBesideAluminiumPlatesAreBoundByTheHoleBearing) {
  AnnexGuard annex(1);
  annex.ec5().gamma_m_glulam = kGammaM;
  const double gamma_M2 = annex.ec9().gamma_m2;
  ASSERT_DOUBLE_EQ(gamma_M2, 1.25);
  const NeverBoundingAlloy strong;
  DRAWS draws;
  draws.rng.seed(20270314u);
  // The arrangements' distances from a generator of their own (the joints
  // stay those drawn before).
  DRAWS spacings;
  spacings.rng.seed(20270521u);
  int designed = 0, failed = 0, arranged = 0;
  int per_family[ALL] = {}, per_method[3] = {}, per_layout[LAYOUTS] = {};
  int plate_k = 0, plate_d = 0, plate_k_only = 0, plate_d_only = 0;
  auto fail = [&](int i, const std::string& why, const DRAW& j, const Erg_Verbindungsmittel& r, const EN_VALUES& en) {
    if (++failed <= 25) ADD_FAILURE() << "joint " << i << " " << why << ": " << describe(j, r, en);
  };
  const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(b), 1.0); };
  for (int i = 0; i < 8000; ++i) {
    DRAW j = draw_joint(draws, true);
    // Every second joint in a connection whose arrangement is known.
    if (i % 2 == 1) {
      const double d0 = j.c.type == FT_BOLT && j.c.fitted_bolt ? j.c.d : j.c.d + 1.0;
      j.c.plate_distances = draw_distances(spacings, d0);
    }
    const VM_CALC_PARAM& c = j.c;
    Erg_Verbindungsmittel r{};
    const int code = Design_Fastener(c, &r);
    // The same joint beside the strong alloy: the timber's values, which no
    // alloy changes (where the strong alloy bounds as well, its record's).
    VM_CALC_PARAM timber_joint = c;
    (c.kind_1 == MAT_ALU_PLATE ? timber_joint.grade_1 : timber_joint.grade_2) = strong.id();
    Erg_Verbindungsmittel t{};
    const int timber_code = Design_Fastener(timber_joint, &t);
    if (code != timber_code) fail(i, "refused otherwise than the timber joint", j, r, {t.F_v_Rk, t.F_v_Rd});
    if (code != 0) continue;
    if (t.mode_k != 30 && t.mode_d != 30) {
      if (t.F_v_Rk_timber != t.F_v_Rk || t.F_v_Rd_timber != t.F_v_Rd) fail(i, "timber joint bounded", j, t, {});
    } else {
      t.F_v_Rk = t.F_v_Rk_timber;
      t.F_v_Rd = t.F_v_Rd_timber;
      t.mode_k = t.mode_k_timber;
      t.gamma_M = t.gamma_M_timber;
      t.dF_rope = t.dF_rope_timber;
    }
    if (!(r.F_v_Rk > 0.0) || !(r.F_v_Rd > 0.0)) {
      fail(i, "designed at 0", j, r, {0.0, 0.0});
      continue;
    }
    ++designed;
    ++per_family[j.family];
    ++per_method[c.method];
    ++per_layout[j.layout];
    arranged += c.plate_distances.known;
    // The hole's bearing by Table 8.5, the shear planes it carries and the
    // holes of one fastener (a staple's two legs, EN 1995-1-1, 8.4(5)).
    const bool plate_1 = c.kind_1 == MAT_ALU_PLATE;
    const double f_u = Alu_Grade_fu(plate_1 ? c.grade_1 : c.grade_2);
    const double F_b_Rk = en_alu_bearing(c, f_u, j.f_u, plate_1 ? c.t_1 : c.t_2);
    const int n = j.layout == MIDDLE_PLATE ? 2 : 1;
    const int holes = j.family == STAPLE ? 2 : 1;
    const EN_VALUES bound{holes * F_b_Rk / n, holes * F_b_Rk / (n * gamma_M2)};
    if (!same(r.F_b_Rk, F_b_Rk) || r.alu_planes != n)
      fail(i, "bearing " + std::to_string(r.F_b_Rk) + " of " + std::to_string(r.alu_planes) + " planes", j, r, bound);
    // The timber's values: k_mod F_v,Rk / gamma_M but in the design-value
    // method, below EN's in the exact methods.
    const GRADE& wood = j.g1 != nullptr ? *j.g1 : *j.g2;
    const double k_mod = k_mod_of(wood, j.g1 != nullptr ? c.service_class_1 : c.service_class_2, c.load_duration);
    if (c.method != 2 && !same(t.F_v_Rd, k_mod * t.F_v_Rk / (c.method == 0 ? 1.1 : kGammaM)))
      fail(i, "timber's F_v,Rd not k_mod F_v,Rk / gamma_M", j, t, {t.F_v_Rk, k_mod * t.F_v_Rk / kGammaM});
    if (c.method != 0) {
      const EN_VALUES en = en_values(j, t.F_ax_Rk);
      if (t.F_v_Rk > en.F_v_Rk * (1.0 + kTolerance) || t.F_v_Rd > en.F_v_Rd * (1.0 + kTolerance))
        fail(i, "timber above EN", j, t, en);
    }
    // The bound: the smaller of the timber's and the plate's, in every
    // method, the timber's values kept in the record.
    const EN_VALUES due{std::min(t.F_v_Rk, bound.F_v_Rk), std::min(t.F_v_Rd, bound.F_v_Rd)};
    if (!same(r.F_v_Rk, due.F_v_Rk) || !same(r.F_v_Rd, due.F_v_Rd)) fail(i, "not the bound", j, r, due);
    if (r.F_v_Rk > bound.F_v_Rk * (1.0 + 1e-12) || r.F_v_Rd > bound.F_v_Rd * (1.0 + 1e-12))
      fail(i, "above the plate's bearing", j, r, bound);
    if (!same(r.F_v_Rk_timber, t.F_v_Rk) || !same(r.F_v_Rd_timber, t.F_v_Rd) || r.mode_k_timber != t.mode_k ||
        !same(r.dF_rope_timber, t.dF_rope) || !same(r.gamma_M_timber, t.gamma_M))
      fail(i, "timber values not kept", j, r, {t.F_v_Rk, t.F_v_Rd});
    const bool governs_k = bound.F_v_Rk < t.F_v_Rk, governs_d = bound.F_v_Rd < t.F_v_Rd;
    if ((r.mode_k == 30) != governs_k || (r.mode_d == 30) != governs_d ||
        (governs_k && (r.gamma_M != gamma_M2 || r.dF_rope != 0.0)) || (!governs_k && r.gamma_M != t.gamma_M))
      fail(
          i,
          "mode " + std::to_string(r.mode_k) + "/" + std::to_string(r.mode_d) + " gamma_M " + std::to_string(r.gamma_M),
          j, r, due);
    if (!same(r.F_Rd, r.F_v_Rd + r.F_c_Rd) || !same(r.F_Rk, r.F_v_Rk + r.F_c_Rk)) fail(i, "sums", j, r, due);
    plate_k += governs_k;
    plate_d += governs_d;
    plate_k_only += governs_k && !governs_d;
    plate_d_only += governs_d && !governs_k;
    // The connection check's road: the group once, a load of other angles,
    // then this one.
    FASTENER_GROUP_DESIGN group;
    Erg_Verbindungsmittel other{}, load{};
    if (Design_Fastener_Group(c, &group) != 0 ||
        Design_Fastener_Load(&group, c.alpha_1 + 35.0, c.alpha_2 + 20.0, c.k_mod_given, c.compute_k_mod, &other) != 0 ||
        Design_Fastener_Load(&group, c.alpha_1, c.alpha_2, c.k_mod_given, c.compute_k_mod, &load) != 0) {
      fail(i, "refused on the connection's road", j, r, due);
      continue;
    }
    if (load.F_v_Rk != r.F_v_Rk || load.F_v_Rd != r.F_v_Rd || load.F_Rd != r.F_Rd || load.mode_k != r.mode_k ||
        load.gamma_M != r.gamma_M || load.dF_rope != r.dF_rope || load.F_v_Rk_timber != r.F_v_Rk_timber ||
        load.F_v_Rd_timber != r.F_v_Rd_timber || (c.method == 2 && load.mode_d != r.mode_d))
      fail(i,
           "the connection's road gives F_v,Rk " + std::to_string(load.F_v_Rk) + " F_v,Rd " +
               std::to_string(load.F_v_Rd),
           j, r, due);
  }
  Calc_Messages_Clear();
  EXPECT_EQ(failed, 0) << "of " << designed << " designed joints";
  // Every family, method and layout is drawn many times, and the plate and
  // the timber each govern either value, also one without the other.
  for (const FAMILY f : {NAIL, SPECIAL_NAIL, WOOD_SCREW, DOWEL, BOLT, STAPLE})
    EXPECT_GT(per_family[f], 200) << kFamilyName[f];
  for (int m = 0; m < 3; ++m) EXPECT_GT(per_method[m], 1000) << "method " << m;
  for (const LAYOUT l : {SIDE_PLATE, SIDE_PLATES, MIDDLE_PLATE, POINT_PLATE})
    EXPECT_GT(per_layout[l], 200) << kLayoutName[l];
  EXPECT_GT(plate_k, 300);
  EXPECT_GT(plate_d, 300);
  EXPECT_GT(designed - plate_d, 300);
  EXPECT_GT(plate_k_only, 20);
  EXPECT_GT(plate_d_only, 20);
  EXPECT_GT(arranged, 2000);
}

// ---- The second comparison: panels, LVL, staples and connectors -----------

// Softwood and glued laminated timber (the connectors' members).
const GRADE& softwood_or_glulam(DRAWS& g) {
  static const int indexes[] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14};
  return kGrades[g.any(indexes)];
}

// A member of the second comparison: a panel (only as member 1 or beside
// another panel), an LVL product or timber.
const GRADE& any_member(DRAWS& g, bool panel_allowed) {
  const int which = g.pick(panel_allowed ? 3 : 2);
  if (which == 2) return g.any(kPanels);
  if (which == 1) return g.any(kLvl);
  return g.any(kGrades);
}

double thickness_of(DRAWS& g, const GRADE& m, double d, bool splitting) {
  if (m.t_max > 0.0) return g.uni(m.t_min, m.t_max);
  // Solid timber not predrilled: at least 14 d against splitting (8.19).
  const double low = splitting && (m.kind == 0 || m.kind == 1) ? 14.0 * d : std::max(2.0 * d, 8.0);
  return g.uni(low, std::max(low + 10.0, 15.0 * d));
}

DRAW draw_second(DRAWS& g) {
  DRAW j{};
  static const FAMILY families[] = {STAPLE, STAPLE, NAIL, NAIL,    SPECIAL_NAIL, WOOD_SCREW, WOOD_SCREW,
                                    DOWEL,  BOLT,   RING, TOOTHED, TOOTHED,      SHEAR_PLATE};
  j.family = g.any(families);
  VM_CALC_PARAM& c = j.c;
  static const double staple_d[] = {1.53, 1.8, 2.0};
  static const double nail_d[] = {2.5, 3.1, 3.4, 3.8, 4.2, 4.6, 5.0, 5.5, 6.0};
  static const double special_d[] = {3.0, 3.5, 4.0, 4.2, 5.0, 6.0};
  static const double screw_d[] = {4.0, 5.0, 6.0, 8.0, 10.0, 12.0};
  static const double dowel_d[] = {6.0, 8.0, 10.0, 12.0, 16.0, 20.0};
  static const int special_types[] = {16, 18, 20, 22, 23, 24, 34, 37, 40, 42};
  int type = 0;
  double d = 0.0;
  switch (j.family) {
    case STAPLE:
      type = FT_STAPLE;
      d = g.any(staple_d);
      break;
    case NAIL:
      type = FT_NAIL;
      d = g.any(nail_d);
      break;
    case SPECIAL_NAIL:
      type = g.any(special_types);
      d = g.any(special_d);
      break;
    case WOOD_SCREW:
      type = 2 + g.pick(9);
      d = g.any(screw_d);
      break;
    case DOWEL:
      type = FT_DOWEL;
      d = g.any(dowel_d);
      break;
    case BOLT:
      type = FT_BOLT;
      d = g.any(dowel_d);
      break;
    case RING:
      type = FT_RING_A1;
      break;
    case TOOTHED: {
      static const int types[] = {FT_PLATE_C1, FT_PLATE_C10, FT_PLATE_C2, FT_PLATE_C11};
      type = g.any(types);
      break;
    }
    default:
      type = FT_PLATE_B1;
      break;
  }
  const bool connector = j.family >= RING;
  if (connector) {
    c = driver_record(type, 0.0, 0.0, 1 + g.pick(2));
    c.row = type == FT_PLATE_B1 ? 0 : g.pick(std::max(1, Fastener_Catalogue_Count(type)));
    c.d = type == FT_PLATE_B1 ? 65.0 : Fastener_Diameter(type, c.row);
    j.h_e = type == FT_PLATE_B1 ? 15.0 : Connector_Value(type, c.row, "he");
    const double bolt = type == FT_PLATE_B1 ? 12.0 : Connector_Value(type, c.row, "db_min");
    c.bolt_d = c.d_b = bolt > 0.0 ? bolt : 12.0;
  } else {
    c = driver_record(type, d, 0.0, 1 + g.pick(2));
  }
  c.insertion_angle = 90.0;
  c.rope_effect = g.pick(2);
  c.load_duration = g.pick(5);
  c.gamma_M_1 = c.gamma_M_2 = kGammaM;
  c.gamma_M_steel = kGammaSteel;
  // Layout and members.
  const bool small = j.family <= WOOD_SCREW || j.family == STAPLE;
  if (j.family == STAPLE) {
    j.layout = TIMBER_SINGLE;
  } else if (small) {
    static const LAYOUT layouts[] = {TIMBER_SINGLE, TIMBER_SINGLE, TIMBER_DOUBLE, SIDE_PLATE};
    j.layout = g.any(layouts);
  } else if (j.family == DOWEL || j.family == BOLT) {
    j.layout = static_cast<LAYOUT>(g.pick(LAYOUTS));
  } else if (j.family == TOOTHED && (type == FT_PLATE_C2 || type == FT_PLATE_C11)) {
    j.layout = MIDDLE_PLATE;
  } else if (j.family == SHEAR_PLATE) {
    j.layout = SIDE_PLATE;
  } else {
    // The ring A1 and the toothed plates C1, C10 join two timber members;
    // beside a plate EN gives them no rule (a refusal expected).
    static const LAYOUT layouts[] = {TIMBER_SINGLE, TIMBER_DOUBLE, TIMBER_SINGLE, TIMBER_DOUBLE,
                                     SIDE_PLATE,    MIDDLE_PLATE,  POINT_PLATE};
    j.layout = g.any(layouts);
  }
  c.n_shear = j.layout == TIMBER_DOUBLE || j.layout == SIDE_PLATES || j.layout == MIDDLE_PLATE ? 2 : 1;
  const bool plate_1 = j.layout == SIDE_PLATE || j.layout == SIDE_PLATES;
  const bool plate_2 = j.layout == MIDDLE_PLATE || j.layout == POINT_PLATE;
  if (connector) {
    j.g1 = plate_1 ? nullptr : &softwood_or_glulam(g);
    j.g2 = plate_2 ? nullptr : &softwood_or_glulam(g);
  } else if (plate_1 || plate_2) {
    // The timber beside a plate: an LVL product (timber in the first
    // comparison).
    j.g1 = plate_1 ? nullptr : &g.any(kLvl);
    j.g2 = plate_2 ? nullptr : &g.any(kLvl);
  } else if (j.family == STAPLE && g.pick(3) == 0) {
    // Staples between two members of one strength class as well.
    j.g1 = j.g2 = &g.any(kGrades);
  } else {
    j.g1 = &any_member(g, true);
    j.g2 = &any_member(g, j.g1->t_max > 0.0 && j.g1->kind >= 4 && j.g1->kind <= 8 && g.pick(4) == 0);
  }
  const bool predrilled = small && j.family != STAPLE && (j.family == WOOD_SCREW ? g.pick(2) : g.pick(4) == 0);
  c.predrilled = predrilled;
  auto member = [&](const GRADE* gr, int32_t* kind, int32_t* grade, double* t, double* alpha, int32_t* sc) {
    if (gr == nullptr) {
      *kind = MAT_STEEL_PLATE;
      *grade = 0;
      *t = connector ? g.uni(4.0, 20.0) : g.uni(std::max(1.0, 0.3 * d), 1.6 * d);
      *alpha = 0.0;
      *sc = 1 + g.pick(3);
      return;
    }
    *kind = gr->kind;
    *grade = gr->grade;
    *t = connector ? g.uni(2.0 * j.h_e, 8.0 * j.h_e) : thickness_of(g, *gr, d, small && !predrilled);
    *alpha = g.uni(0.0, 90.0);
    *sc = 1 + g.pick(3);
  };
  member(j.g1, &c.kind_1, &c.grade_1, &c.t_1, &c.alpha_1, &c.service_class_1);
  member(j.g2, &c.kind_2, &c.grade_2, &c.t_2, &c.alpha_2, &c.service_class_2);
  if (small) {
    const double through = c.t_1 + (c.n_shear == 2 ? c.t_2 : 0.0);
    const double beyond = c.n_shear == 2 ? c.t_1 : c.t_2;
    c.l = through + g.uni(4.0 * d, beyond + 2.0 * d);
    c.d_head = j.family == STAPLE ? 6.5 * d : 2.2 * d;
    c.d1 = 0.65 * d;
    c.l_ef = j.family == WOOD_SCREW ? g.uni(0.3, 1.0) * c.l : 0.7 * c.l;
    static const double nail_fu[] = {600.0, 800.0};
    static const double screw_fu[] = {300.0, 400.0, 500.0, 800.0};
    c.f_u_k = j.family == NAIL ? 600.0 : j.family == WOOD_SCREW ? g.any(screw_fu) : g.any(nail_fu);
    c.bolt_grade = -1;
    j.f_u = j.family == STAPLE ? 800.0 : c.f_u_k;
    if (j.family == STAPLE) {
      // The crown to member 1's grain, on and beside 30°; member 2's angle
      // is that less the angle between the grains.
      static const double crown[] = {0.0, 15.0, 29.9, 30.0, 30.0, 30.1, 45.0, 60.0, 90.0};
      static const double between[] = {0.0, 60.0, 90.0};
      c.theta_1 = g.any(crown);
      c.theta_2 = c.theta_1 - g.any(between);
    }
  } else {
    c.l = (c.n_shear == 2 ? 2.0 * c.t_1 : c.t_1) + c.t_2;
    c.d_washer = 3.0 * c.bolt_d;
    const STEEL& s = j.family == DOWEL ? g.any(kDowelSteel) : g.any(kBoltSteel);
    c.bolt_grade = s.id;
    c.f_u_k = 600.0;
    c.fitted_bolt = g.pick(2);
    j.f_u = s.f_u;
  }
  return j;
}

// EN's connector part per connector and shear plane (8.61 to 8.67, 8.72 to
// 8.75), characteristic; *k1_out its k1.
double en_connector(const DRAW& j, double* k1_out) {
  const VM_CALC_PARAM& c = j.c;
  const double d_c = c.d, h_e = j.h_e;
  const double rho_min = std::min(j.g1 ? j.g1->rho_k : 1e9, j.g2 ? j.g2->rho_k : 1e9);
  if (j.family == RING) {
    const double F0 = std::min(35.0 * std::pow(d_c, 1.5), 31.5 * d_c * h_e);
    const double k1 = std::min({1.0, c.t_1 / (3.0 * h_e), c.t_2 / (5.0 * h_e)});
    *k1_out = k1;
    const double k3 = std::min(1.75, rho_min / 350.0);
    const double k90 = 1.3 + 0.001 * d_c;
    auto k_alpha = [&](double alpha_deg) {
      const double a = alpha_deg * 3.14159265358979323846 / 180.0;
      return 1.0 / (k90 * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
    };
    return F0 * k1 * k3 * std::min(k_alpha(c.alpha_1), k_alpha(c.alpha_2));
  }
  const double base = (c.type == FT_PLATE_C10 || c.type == FT_PLATE_C11 ? 25.0 : 18.0) * std::pow(d_c, 1.5);
  const bool steel = j.layout == MIDDLE_PLATE;
  const double k1 =
      steel ? std::min(1.0, c.t_1 / (3.0 * h_e)) : std::min({1.0, c.t_1 / (3.0 * h_e), c.t_2 / (5.0 * h_e)});
  const double k3 = std::min(1.5, rho_min / 350.0);
  *k1_out = k1;
  return base * k1 * k3;
}

// The bolt of a toothed plate as a bolt of its own (8.10(1), 8.5).
DRAW bolt_of(const DRAW& j) {
  DRAW b = j;
  b.family = BOLT;
  b.c.type = FT_BOLT;
  b.c.d = j.c.bolt_d;
  return b;
}

// The refusal due to a joint of the second comparison by the rule that
// refuses it, written out from that rule; of several, the first in the order
// the library checks them: the connectors' rules, a member without k_mod in
// its service class, a member without embedment strength, the splitting of
// solid timber, a member without k_mod for the load-duration class, the
// penetration. 0 where none refuses it.
// - 174: a ring A1 or a double-sided toothed plate C1, C10 beside a steel
//   plate, where 8.9 and 8.10 give no capacity;
// - 81: a ring or shear-plate connector in service class 3 (German annex);
// - 170: the shear plate B1, whose catalogue has no row;
// - 25, 26: a ring A1 or a toothed plate in a member thinner than 2.25 h_e
//   (an outer member, 25) or 3.75 h_e (the inner one, 26), 8.9(2) with 8.10;
//   beside a steel middle plate both timber members are outer members (the
//   rings were designed below these before, down to 1.83 h_e);
// - 171: a member whose material has no k_mod in its service class for any
//   load-duration class, Table 3.1;
// - 172: a member without an embedment strength for the fastener: dowels,
//   bolts and screws above 6 mm in fibreboard (8.5.1.1, 8.7.1(4));
// - 15, 16 and 14: a nail or staple without predrilling in solid timber
//   thinner than (8.19), max(14 d, (13 d - 30) rho_k/200), the member of the
//   point first (15 in one shear plane, 16 in two), then member 1 (14);
// - 175: a member with a k_mod in its service class, but none for the
//   load-duration class (Table 3.1: medium fibreboard in service class 2);
// - 8: a nail, staple or screw whose point side penetration (8.3.1.1(8)) is
//   below 4 d (German annex).
int refusal_due(const DRAW& j) {
  const VM_CALC_PARAM& c = j.c;
  const double d = c.d;
  const bool beside_plate = j.g1 == nullptr || j.g2 == nullptr;
  const bool timber_connector = j.family == RING || c.type == FT_PLATE_C1 || c.type == FT_PLATE_C10;
  if (timber_connector && beside_plate) return 174;
  if ((j.family == RING || j.family == SHEAR_PLATE) && (c.service_class_1 == 3 || c.service_class_2 == 3)) return 81;
  if (j.family == SHEAR_PLATE) return 170;
  if (j.family == TOOTHED || j.family == RING) {
    const double outer = 2.25 * j.h_e, inner = 3.75 * j.h_e;
    if (j.layout == MIDDLE_PLATE || c.n_shear == 1) {
      if (c.t_1 < outer || (j.g2 != nullptr && c.t_2 < outer)) return 25;
    } else {
      if (c.t_1 < outer) return 25;
      if (c.t_2 < inner) return 26;
    }
  }
  const std::pair<const GRADE*, int> members[] = {{j.g1, c.service_class_1}, {j.g2, c.service_class_2}};
  for (const auto& [g, sc] : members) {
    if (g == nullptr) continue;
    bool any = false;
    for (int duration = 0; duration < 5; ++duration) any |= k_mod_of(*g, sc, duration) >= 0.0;
    if (!any) return 171;
  }
  const bool bolt_rules = j.family == DOWEL || j.family == BOLT || (j.family == WOOD_SCREW && d > 6.0);
  if (en_embedment(j.g1, bolt_rules, d, false, 0.0, c.t_1) < 0.0 ||
      en_embedment(j.g2, bolt_rules, d, false, 0.0, c.t_2) < 0.0)
    return 172;
  const bool nail_or_staple = j.family == NAIL || j.family == SPECIAL_NAIL || j.family == STAPLE;
  if (nail_or_staple && c.predrilled == 0) {
    const auto splits = [&](const GRADE* g, double t) {
      return g != nullptr && (g->kind == 0 || g->kind == 1) &&
             t < std::max(14.0 * d, (13.0 * d - 30.0) * g->rho_k / 200.0);
    };
    if (splits(j.g2, c.t_2)) return c.n_shear == 2 ? 16 : 15;
    if (splits(j.g1, c.t_1)) return 14;
  }
  for (const auto& [g, sc] : members)
    if (g != nullptr && k_mod_of(*g, sc, c.load_duration) < 0.0) return 175;
  if (nail_or_staple || j.family == WOOD_SCREW) {
    const double point_side = c.n_shear == 2 ? std::min(c.l - c.t_1 - c.t_2, c.t_1) : std::min(c.l - c.t_1, c.t_2);
    if (point_side < 4.0 * d) return 8;
  }
  return 0;
}

TEST(EnComparison, RandomPanelLvlStapleAndConnectorJointsNeverExceedTheEquationsOfSection8) {
  AnnexGuard annex(1);
  annex.ec5().gamma_m_glulam = kGammaM;
  annex.ec5().gamma_m_lvl_plywood_osb = kGammaM;
  ConnectorCatalogues catalogues;
  ASSERT_TRUE(catalogues.ok);
  DRAWS draws;
  draws.rng.seed(20270118u);
  int designed = 0, failed = 0;
  int per_family[ALL] = {}, refused_no_rule = 0, refused_simplified = 0;
  std::map<int, int> refused;  // by code
  int staples_at_30 = 0, lvl_behind_plates = 0, panel_joints = 0, designed_simplified = 0;
  int timber_connectors_by_plates = 0, connectors_without_k1 = 0;
  auto fail = [&](int i, const char* why, const DRAW& j, const Erg_Verbindungsmittel& r, const EN_VALUES& en) {
    if (++failed <= 25) ADD_FAILURE() << "joint " << i << " " << why << ": " << describe(j, r, en);
  };
  for (int i = 0; i < 15000; ++i) {
    DRAW j = draw_second(draws);
    // One in five by the simplified method of the annex: not an equation of
    // EN, but it must refuse what it has no rule for, never design it at 0.
    const bool simplified = draws.pick(5) == 0;
    if (simplified) j.c.method = 0;
    Erg_Verbindungsmittel r{};
    const int code = Design_Fastener(j.c, &r);
    // What EN gives: a rule for every member (embedment strength, k_mod), and
    // a catalogue row for the connector.
    bool no_rule = false;
    const bool connector = j.family >= RING;
    EN_VALUES en{0.0, 0.0};
    const bool timber_connector_by_plate = Is_Timber_Connector(j.c.type) && (!j.g1 || !j.g2);
    if (j.family == SHEAR_PLATE || timber_connector_by_plate) {
      no_rule = true;
      if (timber_connector_by_plate) ++timber_connectors_by_plates;
    } else if (connector) {
      for (const auto& [gr, sc] : {std::pair{j.g1, j.c.service_class_1}, std::pair{j.g2, j.c.service_class_2}})
        if (gr != nullptr && k_mod_of(*gr, sc, j.c.load_duration) < 0.0) no_rule = true;
    } else {
      en = en_values(j, r.F_ax_Rk, &no_rule);
    }
    // Every refusal is the one its rule gives, under that rule's code, and a
    // joint no rule refuses is designed. The library's refusal of a lateral
    // part of 0 (157, in the simplified method 173) stands for a rule that
    // designs nothing: where EN has no rule the refusal must say so itself,
    // and where EN designs the joint an exact method must do so too. The
    // simplified method of the annex may refuse a nail, staple or screw that
    // no other rule refuses (173: it has no rule for nails, staples and
    // screws in LVL, nor for some thicknesses).
    const int due = refusal_due(j);
    if (no_rule && due == 0) fail(i, "EN gives no rule, and no refusal is due", j, r, en);
    if (no_rule && code == 0) fail(i, "designed where EN gives no rule", j, r, en);
    if (no_rule && (code == 157 || code == NO_SIMPLIFIED_RULE_CODE)) fail(i, "refused without saying why", j, r, en);
    const bool small_fastener = j.family <= WOOD_SCREW || j.family == STAPLE;
    const bool no_simplified_rule = simplified && small_fastener && due == 0 && code == NO_SIMPLIFIED_RULE_CODE;
    if (code != due && !no_simplified_rule) {
      const std::string why = "refused with " + std::to_string(code) + " where the rules give " + std::to_string(due);
      fail(i, why.c_str(), j, r, en);
    }
    if (code != 0) {
      ++refused[code];
      if (no_rule) ++refused_no_rule;
      if (no_simplified_rule) ++refused_simplified;
      continue;
    }
    if (!(r.F_Rk > 0.0) || !(r.F_Rd > 0.0)) {
      fail(i, "designed at 0", j, r, en);
      continue;
    }
    if (simplified) {
      ++designed_simplified;
      continue;
    }
    ++designed;
    ++per_family[j.family];
    if (j.family == STAPLE && j.c.theta_1 == 30.0) ++staples_at_30;
    if (j.layout == SIDE_PLATE && j.g2 != nullptr && (j.g2->kind == 18 || j.g2->kind == 19)) ++lvl_behind_plates;
    if (j.g1 != nullptr && j.g1->kind >= 4 && j.g1->kind <= 8) ++panel_joints;
    const auto above = [](double library, double limit) { return library > limit * (1.0 + kTolerance); };
    if (connector) {
      const double k1 = j.g1 ? k_mod_of(*j.g1, j.c.service_class_1, j.c.load_duration) : 0.0;
      const double k2 = j.g2 ? k_mod_of(*j.g2, j.c.service_class_2, j.c.load_duration) : 0.0;
      const double k_mod = j.g1 && j.g2 ? std::sqrt(k1 * k2) : std::max(k1, k2);
      double en_k1 = 0.0;
      const double F_c = en_connector(j, &en_k1);
      const EN_VALUES bolt = j.family == TOOTHED ? en_values(bolt_of(j), r.F_ax_Rk) : EN_VALUES{0.0, 0.0};
      const EN_VALUES total{F_c + bolt.F_v_Rk, k_mod * F_c / kGammaM + bolt.F_v_Rd};
      if (above(r.F_c_Rk, F_c) || above(r.F_c_Rd, k_mod * F_c / kGammaM) || above(r.F_v_Rk, bolt.F_v_Rk) ||
          above(r.F_v_Rd, bolt.F_v_Rd) || above(r.F_Rk, total.F_v_Rk) || above(r.F_Rd, total.F_v_Rd))
        fail(i, "above EN", j, r, total);
      // Where neither EN nor the library reduces for the thicknesses (k1 =
      // 1; the library asks at least 24 mm as well), the connector part is
      // EN's value.
      if (en_k1 == 1.0 && r.k1 == 1.0) {
        ++connectors_without_k1;
        if (std::fabs(r.F_c_Rk / F_c - 1.0) > kTolerance ||
            std::fabs(r.F_c_Rd / (k_mod * F_c / kGammaM) - 1.0) > kTolerance)
          fail(i, "connector part not EN's", j, r, total);
      }
      continue;
    }
    if (above(r.F_v_Rk, en.F_v_Rk) || above(r.F_v_Rd, en.F_v_Rd)) fail(i, "above EN", j, r, en);
    // A staple between two members of one strength class has no rule of
    // its own (without the rope effect, which the library gives only
    // resin-coated staples).
    const bool one_class = j.g1 == j.g2 && j.g1->kind <= 2;
    const bool exact = j.c.method == 1;  // the design-value method's F_v,Rk is without 1.05 and 1.15 (A4)
    const double ratio = exact ? r.F_v_Rk / en.F_v_Rk : r.F_v_Rd / en.F_v_Rd;
    if (j.family == STAPLE && one_class && j.c.rope_effect == 0 && std::fabs(ratio - 1.0) > kTolerance)
      fail(i, "not the value of EN", j, r, en);
  }
  EXPECT_EQ(failed, 0) << "of " << designed << " designed joints";
  // Every family but the refused B1 is compared on many joints.
  for (int f = NAIL; f < ALL; ++f) {
    if (f == SHEAR_PLATE) continue;
    EXPECT_GT(per_family[f], 150) << kFamilyName[f];
  }
  // The cases of the rules this comparison guards are drawn.
  EXPECT_GT(staples_at_30, 50);
  EXPECT_GT(lvl_behind_plates, 30);
  EXPECT_GT(panel_joints, 500);
  EXPECT_GT(refused_no_rule, 500);
  EXPECT_GT(timber_connectors_by_plates, 300);
  EXPECT_GT(connectors_without_k1, 300);
  EXPECT_GT(designed_simplified, 1000);
  // Each rule refuses joints of this draw.
  for (const int code : {174, 81, 170, 25, 26, 171, 172, 14, 15, 16, 175, 8})
    EXPECT_GT(refused[code], 10) << "refusals with " << code;
  EXPECT_GT(refused_simplified, 100);
}

}  // namespace
