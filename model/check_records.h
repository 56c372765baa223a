// Records of the connection checks: fastener positions, the fastener group
// with its load combinations, the fastener, bearing and member results and
// one line of the result list. The data object owns them; the checks fill
// them and the print list of results reads them.
//
// Forces in N, moments in Nmm, lengths in mm unless stated.
#pragma once

#include <QList>
#include <QMatrix>
#include <QString>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "crack_factor.h"
#include "plate_lines.h"
#include "vm_data_maske.h"
#include "vm_records.h"

// One fastener position of the arrangement.
struct VM_POSITION {
  VM_DATA_MASKE* maske = nullptr;    // mask of the group it belongs to (not owned)
  double pos[2] = {0.0, 0.0};        // x, y in the drawing frame of the joint (origin at the node)
  double r_schwerpunkt = -1.0;       // distance to the centroid of the group
  double gewicht = -1.0;             // weight of the fastener in the group
  double winkel_schwerpunkt = -1.0;  // polar angle about the centroid
  int seite = 1;                     // driving side: 0 none or both, 1 side member, 2 middle member
  int n_reihe_1 = 1;                 // fasteners in the position's row along member 1
  int n_reihe_2 = 1;                 // the same along member 2
  double n_ef_1 = 1.0;               // effective number along member 1
  double n_ef_2 = 1.0;               // effective number along member 2
  double a_reihe_1 = 9999.0;         // mean spacing in the row along member 1, 9999 while not computed
  double a_reihe_2 = 9999.0;         // the same along member 2
};

// The force on one fastener in one load combination.
struct VM_KRAFT {
  double reserve_1 = 0.0;
  double M = 0.0;  // moment M' of the combination
  double reserve_2 = 0.0;
  double reserve_3 = -1.0;
  double reserve_4 = 0.0;
  double reserve_5 = 0.0;
  double F_M = 0.0;     // moment share r·M'/I_p
  double F_M_y = 0.0;   // Δy·M'/I_p
  double F_M_x = 0.0;   // Δx·M'/I_p
  double F_a_n = 0.0;   // F_a / n
  double F_c_n = 0.0;   // F_c / n
  double F = 0.0;       // magnitude of the resultant
  double F_A = 0.0;     // component along direction 2 of the rows
  double F_C = 0.0;     // component across it
  double winkel = 0.0;  // force angle atan2(F_C, F_A), radians

  // Shares of one fastener at (x, y) of a group of n fasteners with centroid
  // (xs, ys) and polar moment ip under the forces Fx, M, Fy; returns 1.
  int cal(double Fx, double M_, double Fy, const VM_POSITION& position, int n, double xs, double ys, double ip,
          double phi = 0.0);
};

// The lever of one fastener about the centroid of its group: the distance r
// and the offsets along A (the middle member's grain, at phi) and C.
struct VM_HEBEL {
  double r = 0.0, dA = 0.0, dC = 0.0;
};

// The lever of the position about (xs, ys) with cos phi and sin phi of the
// direction A.
inline VM_HEBEL Fastener_Lever(const VM_POSITION& position, double xs, double ys, double c, double s) {
  VM_HEBEL h;
  const double dx = position.pos[0] - xs, dy = position.pos[1] - ys;
  h.dA = dx * c + dy * s;
  h.dC = -dx * s + dy * c;
  h.r = std::sqrt(dx * dx + dy * dy);
  return h;
}

// The magnitude of a fastener's force from its components F_A and F_C, and
// its angle (radians from A).
inline double Fastener_Magnitude(double F_A, double F_C) { return std::sqrt(F_A * F_A + F_C * F_C); }
inline double Fastener_Angle(double F_A, double F_C) { return std::atan2(F_C, F_A); }

// The magnitude of the force from its components F_A and F_C, and its angle
// (left 0 when with_angle is 0).
inline void Fastener_Resultant(VM_KRAFT* k, int with_angle = 1) {
  k->F = Fastener_Magnitude(k->F_A, k->F_C);
  k->winkel = with_angle ? Fastener_Angle(k->F_A, k->F_C) : 0.0;
}

// The shares of one fastener with the lever h (what VM_KRAFT::cal computes;
// ip not above zero: no moment share); without the angle winkel (left 0)
// when with_angle is 0.
inline void Fastener_Shares(VM_KRAFT* k, double Fx, double M_, double Fy, const VM_HEBEL& h, int n, double ip,
                            int with_angle = 1) {
  k->M = M_;
  k->F_M = k->F_M_x = k->F_M_y = 0.0;
  if (n > 1) {
    k->F_a_n = Fx / n;
    k->F_c_n = Fy / n;
    if (ip > 0.0) {
      // Share of the moment on a fastener at r from the centroid: M·r/I_p,
      // perpendicular to r and turning with M (counter-clockwise positive).
      k->F_M = h.r * M_ / ip;
      k->F_M_y = -h.dC * M_ / ip;  // share along A
      k->F_M_x = h.dA * M_ / ip;   // share along C
    }
  } else {
    k->F_a_n = Fx;
    k->F_c_n = Fy;
  }
  k->F_A = k->F_a_n + k->F_M_y;
  k->F_C = k->F_c_n + k->F_M_x;
  Fastener_Resultant(k, with_angle);
}

// One load combination distributed onto the fasteners. The force on each
// fastener is not kept: Fastener_Force (check_fasteners.h) gives it from the
// combination and the fastener's position, exactly as the distribution
// computed it (a record of 120 bytes for every fastener and combination
// would hold more than a hundred megabytes for 100 fasteners and 10,000
// combinations).
struct VM_LASTFALL {
  double phi = 0.0;  // angle of direction A (the middle member's grain), degrees
  double I_p = 0.0, x_s = 0.0, y_s = 0.0, r_s = 0.0, e_y = 0.0, e_x = 0.0, phi_s = 0.0;
  double M = 0.0;              // moment (Nmm)
  double F_a = 0.0;            // force component 1
  double F_c = 0.0;            // force component 2
  double M_strich = 0.0;       // M' = M - (F_a·e_x + F_c·e_y)
  double M_exzentrisch = 0.0;  // F_a·e_x + F_c·e_y
  int n = 0;                   // number of fasteners
  double k_mod = 0.0;          // the combination's k_mod
  int gruppe = -1;             // member group whose bars gave the load (NODE_GROUP, knoten.h), -1 none

  VM_LASTFALL() = default;
  // From the group values d1..d7 (I_p, x_s, y_s, r_s, e_y, e_x, phi_s), the
  // forces d8 F_a, d9 M, d10 F_c and d11 k_mod.
  VM_LASTFALL(int n_, double d1, double d2, double d3, double d4, double d5, double d6, double d7, double d8, double d9,
              double d10, double d11);
};

// The fastener group of the arrangement.
struct VM_GRUPPE {
  QMatrix matrix;                   // rotation of the grid
  QList<VM_POSITION> positionen;    // fastener positions
  QVector<VM_LASTFALL> lastfaelle;  // one per load combination
  // One per load combination: the load of the other member group when the
  // node is not in equilibrium (gruppe -1 when it is). The fastener check
  // designs both and keeps in lastfaelle the one that governs.
  QVector<VM_LASTFALL> andere_lastfaelle;
  int P = 0;                    // fasteners in the fullest grid column
  int L = 0;                    // grid columns that hold fasteners
  int layout_mark = 0;          // set to -1 by the layout
  int requested = 0;            // fasteners the grid or the circles ask for (set by the layout)
  double I_p = -1.0;            // polar moment about the centroid, -1 until computed
  double x_s = 0.0, y_s = 0.0;  // centroid
  double e_y = 0.0;
  double r_s = 0.0;
  double sum_x2 = 0.0, sum_y2 = 0.0, sum_abs_x = 0.0;
  double k_s = 0.0;
  double phi_s = 0.0;
  double e_x = 0.0;
  double wert_1 = 0.0, wert_2 = 0.0;
  double faktor = 1.0;
};

// The other member group's load (andere_lastfaelle) takes the place of each
// combination marked in other_governs, and the combination's goes beside it.
void Take_Governing_Loads(VM_GRUPPE* gruppe, const std::vector<char>& other_governs);

// One fastener designed for one load combination: what the check and the
// print list read. The check keeps none of them (a result for every fastener
// and combination would take 80 bytes each: 4.8 GB for 2,000 fasteners and
// 30,000 combinations); BRAMID_2_DATA::fastener_results gives those of one
// combination, and the whole design record of a pair is computed again on
// demand (BRAMID_2_DATA::fastener_design).
struct VM_ERGEBNIS {
  int code = 0;         // the driver's message code
  int mode = 0;         // governing failure mode (of the design values in the design-value method)
  double R = 0.0;       // capacity (N)
  double R_k = 0.0;     // characteristic capacity (N)
  double n_ef_1 = 1.0;  // effective number along direction 1
  double n_ef_2 = 1.0;  // effective number along direction 2
  // Toothed-plate connectors: the bolt's part of R and the bolts' own
  // effective numbers (R - R_bolt is the connectors' part, with n_ef_1/2).
  double R_bolt = 0.0;
  double n_ef_bolt_1 = 1.0;
  double n_ef_bolt_2 = 1.0;
  double ausnutzung_F = 0.0;      // resultant utilisation |F|/R
  double ausnutzung_reihe = 0.0;  // row utilisation
  static constexpr double faktor = 1.0;

  // The utilisation: the larger of the two (2.0e100 when the fastener cannot
  // be verified, as both are then).
  double ausnutzung() const { return std::max(ausnutzung_F, ausnutzung_reihe); }
};

// A fastener that could not be verified in the fastener check (a failed
// design, or no capacity): the first combination in which it failed with the
// code, kept once for each fastener and code, in the order of combinations
// and fasteners; what the reasons of the window and the list take from all
// combinations (BRAMID_2_DATA::fastener_failures).
struct VM_NICHT_NACHWEISBAR {
  int lastfall = -1;
  int vm = -1;
  int code = 0;
};

// One reason why fasteners of a check could not be designed, with the
// numbers of the fasteners (from 1) it concerns.
struct FASTENER_FAILURE {
  QString text;
  QVector<int> numbers;
};
// The numbers as runs: "1-4, 6, 8-9".
QString Fastener_Numbers_Text(const QVector<int>& numbers);

// The fastener check of one load combination: its governing values. The
// results of its fasteners are not kept (BRAMID_2_DATA::fastener_results).
struct VM_LASTFALL_ERGEBNIS {
  int n_vm = 0;                 // fasteners designed (the number of its results)
  int nicht_nachweisbar = 0;    // of them not verifiable (utilisation 2.0e100: a failed design, no capacity)
  double max_ausnutzung = 0.0;  // largest utilisation of the combination
  double k_mod = 0.8;           // the k_mod its fasteners were designed with
  int massgebend = -1;          // governing fastener, -1 when none
  // Node not in equilibrium: the largest utilisation under the load of the
  // member group that does not govern (kNotVerifiable when a fastener could
  // not be verified under it); -1 when the node is in equilibrium.
  double ausnutzung_andere = -1.0;
};

// The bearing check of one fastener in one load combination. Its place
// (BEARING_PLACE, check_bearing.h) along its force: 1 end fastener (αb from
// e1), 0 inner fastener (p1 ahead); across its force: 1 edge fastener (k1
// from e2), 0 inner fastener (p2 on both sides); 2 in either where the force
// runs along no line of fasteners: the smaller of both.
struct LOCHLEIBUNG_ZEILE {
  int rand = -1;  // place along the force
  int quer = -1;  // place across the force
  double ausnutzung = 0.0;
  double F = 0.0;                  // fastener force (N)
  double F_b_Rd = 0.0;             // design bearing resistance (N)
  double alpha_b = 0.0, k1 = 0.0;  // the factors of its place
  // The spacings they took (infinite: e1 alone, e2 alone), and the family
  // of lines of p2 (0 the rows, 1 the columns; -1 none or the arrangement's
  // own, as on circles).
  double p1 = HUGE_VAL, p2 = HUGE_VAL;
  int p2_linien = -1;
};

// The bearing check of one load combination. Its lines (one per fastener,
// in position order) are not kept: BRAMID_2_DATA::bearing_line gives each
// from the combination's force and the check's resistances, as the check
// computed it.
struct LOCHLEIBUNG_LASTFALL {
  int n_zeilen = 0;  // number of lines (fasteners)
  double max_ausnutzung = 0.0;
  double gamma_m2 = 0.0;  // γM2 used
  int massgebend = -1;    // fastener with the largest utilisation, -1 when none
  int andere = 0;         // 1: of the other member group's load (VM_GRUPPE::andere_lastfaelle), which governs here
};

// The summary result of one member.
struct MEMBER_RESULT {
  int lastfall = 0;                                                          // governing load combination
  double ausnutzung = 0.0;                                                   // largest utilisation
  double f_m_k = 0.0, f_t_k = 0.0, f_c_k = 0.0, f_v_k = 0.0, f_c90_k = 0.0;  // N/mm²
  double f_t90_k = 0.0;
  double k_h = 1.0;  // size factor
  // The net section of the governing section of the governing combination
  // (MEMBER_CASE_RESULT::schnitt_...); before the member check the one of the
  // smallest area.
  double A_n = 0.0;    // net area (mm²)
  double W_n = 0.0;    // net section modulus (mm³)
  double I_n = 0.0;    // net second moment (mm⁴)
  double A_n_v = 0.0;  // the smallest net area of the sections through the group (mm²): the shear stress's
  CRACK_FACTOR k_cr;   // crack factor of the shear stress (EN 1995-1-1, 6.1.7(2)) and its rule; timber only
};

// The member check of one member in one load combination.
struct MEMBER_CASE_RESULT {
  double k_mod = 0.8;
  double gamma_m = 1.3;
  // Plate: the design ultimate strength of its net section, 0.9 f_u / γM2
  // (EN 1993-1-1, 6.2.3(2) b); EN 1999-1-1, 6.2.3(1); N/mm²), and the
  // utilisation of the normal stress against it; 0.0 for timber and for a
  // section without holes.
  double f_u_d = 0.0, ausnutzung_u = 0.0;
  double faktor = 1.0;
  double ausnutzung = 0.0;  // governing utilisation of the combination
  double ausnutzung_1 = 0.0;
  double ausnutzung_2 = 0.0;
  double ausnutzung_3 = 0.0;
  double f_m_d = 0.0, f_t_d = 0.0, f_c_d = 0.0, f_v_d = 0.0, f_c90_d = 0.0, f_t90_d = 0.0;
  double sigma = 0.0, tau = 0.0, sigma_v = 0.0;  // plate stresses, N/mm²
  double gamma_m_stahl = 0.0, gamma_m_alu = 0.0;
  double f_y_d = 0.0, tau_Rd = 0.0;
  double schnittgroessen[6] = {};  // N, 0, V, 0, M, 0 (kN, kNm): N and M of the governing section, the largest V
  double engine[20] = {};          // result record of the section check
  // The governing net section of the normal stresses: its place from the
  // centroid of the group towards the bar's end (mm), the holes it cuts, its
  // values, the fasteners between the bar's end and it, and 1 when the load
  // of the other member group governs (a node not in equilibrium). Doubles
  // only: the record is compared byte for byte.
  double schnitt_x = 0.0, schnitt_loecher = 0.0;
  double schnitt_A_n = 0.0, schnitt_W_n = 0.0, schnitt_I_n = 0.0;
  double schnitt_davor = 0.0, schnitt_andere = 0.0;
  // A plate's section along a zig-zag path (EN 1993-1-1, 6.2.2.2(4)): 1
  // where it governs, the section's index in the member's sections (-1 the
  // gross section), the thickness t and gross area A it takes (mm, mm²), Σ d0
  // of the path's holes and Σ s²/(4 p) of its links (mm): A_n = A - t (Σ d0
  // - Σ s²/(4 p)).
  double schnitt_zickzack = 0.0, schnitt_nr = -1.0;
  double schnitt_t = 0.0, schnitt_A = 0.0, schnitt_summe_d0 = 0.0, schnitt_summe_s2_4p = 0.0;
};

// One line of the result list of a connection check.
struct CHECK_RESULT {
  QString title;
  double utilisation = 0.0;
  int reserve = 0;
  // What governs the utilisation, as the window names it beside the
  // percentage (a plate: Plate_Governing_Text of check_members.h); empty
  // where the line names nothing.
  QString governs;
};

// Governing record of the fastener check.
struct VM_MASSGEBEND {
  int vm = -1;              // governing fastener
  int lastfall = -1;        // governing load combination
  double ausnutzung = 0.0;  // fastener utilisation
};

// Governing record and factors of the bearing check. The factors of an end
// or edge fastener (rand) and of an inner one (innen) hold for a force along
// the grid's rows, and on circles; those of a force along the grid's columns
// stand in the fields ending in _2.
struct LOCHLEIBUNG_MASSGEBEND {
  int vm = -1;
  int lastfall = -1;
  double ausnutzung = 0.0;
  double F_b_rand = 0.0, F_b_innen = 0.0;  // before the partial factor (N)
  double alpha_b_rand = 0.0, alpha_b_innen = 0.0;
  double k1_rand = 0.0, k1_innen = 0.0;
  double e1 = 0.0, e2 = 0.0, p1 = 0.0, p2 = 0.0;  // mm; a spacing without neighbours is infinite
  double F_b_innen_2 = 0.0, alpha_b_innen_2 = 0.0, k1_rand_2 = 0.0, k1_innen_2 = 0.0;
  double p1_2 = 0.0, p2_2 = 0.0;
  double d = 0.0, f_u = 0.0, t = 0.0;  // F_b = k1·αb·d·f_u·t (mm, N/mm², mm)
  // The lines of the grid in the drawing frame (unit vectors: the rows, and
  // the columns towards the next row); 0: no lines (circles, or a grid whose
  // positions could not be placed), every force runs along none.
  int linien = 0;
  double zeile[2] = {1.0, 0.0}, spalte[2] = {0.0, -1.0};
  QVector<int> nachbarn;  // neighbour bits of each fastener (BEARING_ROW_PLUS ...)
  // The holes in the lines of the arrangement as they stand (plate_lines.h):
  // each fastener's own spacings along and across both families of lines,
  // which its place and factors take.
  PLATE_LINES loecher;
  int stahl = 0;        // 1: the joint's plate is steel (k1 of an edge hole also from p2)
  int halbe_kraft = 0;  // 1: each of two side plates takes half of it
  int richtung = 1;     // 1: the plate bears in the direction of the fastener force, -1 against it
  double d0 = 0.0;      // the plate's hole (mm) and the fastener's tensile strength (N/mm²) of the
  double f_ub = 0.0;    // values above
  // e1 = e2: the smallest distance of a fastener (rand_vm, from 0) to the
  // plate's outline, towards its end or edge rand_seite (END_LEFT ...
  // EDGE_LOWER of arrangement_spacings.h); -1 when not known.
  int rand_vm = -1, rand_seite = -1;
  // Each fastener group of the arrangement (the grid, or each circle) with
  // its own fastener: d, its hole d0 in the plate, f_ub and the factors
  // above for its fasteners; gruppe_von gives each fastener's group. The
  // values above are those of the group with the largest d.
  struct GRUPPE {
    QString name;  // "" for the grid, "Kreis 1", "Kreis 2"
    double d = 0.0, d0 = 0.0, f_ub = 0.0;
    double F_b_rand = 0.0, F_b_innen = 0.0, alpha_b_rand = 0.0, alpha_b_innen = 0.0, k1_rand = 0.0, k1_innen = 0.0;
    double F_b_innen_2 = 0.0, alpha_b_innen_2 = 0.0, k1_rand_2 = 0.0, k1_innen_2 = 0.0;
    // The least place of the holes under the forces of the load
    // distribution (as the bearing reads each; of all places where the
    // forces are not known), which the bound of each fastener beside an
    // aluminium plate takes.
    double F_b_min = 0.0, alpha_b_min = 0.0, k1_min = 0.0;
  };
  QVector<GRUPPE> gruppen;
  QVector<int> gruppe_von;
};
