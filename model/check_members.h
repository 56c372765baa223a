// Member checks of the joint: the net section of a timber member through the
// member check engine, a steel or aluminium plate by its normal, shear and
// equivalent stresses.
#pragma once

#include <QList>
#include <vector>

#include "check_records.h"

class BRAMID_2_DATA;

// The shear force of a member in the joint under the load combination lf
// (EN 1995-1-1, 6.1.7 and EN 1993-1-1, 6.2.6 take it as the design shear
// force): the largest over the sections through the fastener group of the
// bar's shear force V_bar (kN) minus the forces that the fasteners between
// the bar's end and the section take from the member across its axis, never
// less than |V_bar| (the section at the bar's end).
//
// The bar meets the joint in the direction axis_deg (drawing frame, degrees:
// the side member's left bar at alfa_sh, its right bar at alfa_sh + 180°,
// the middle member's at alfa_mh and alfa_mh + 180°), its shear force acts
// at axis_deg + 90° (the load table's V, turned 90° clockwise from N that
// pulls away from the node); side: the member is the side member. The
// fastener forces are those of the distribution (Fastener_Force): what each
// fastener gives to the side member and takes from the middle member
// (Group_Load, knoten.h).
struct MEMBER_JOINT_SHEAR {
  double V = 0.0;      // kN, in the sense of the bar's V; V_bar where no section gives more
  double V_bar = 0.0;  // kN
  double F_q = 0.0;    // kN: the fasteners between the bar's end and the governing section take this across the axis
  int n = 0;           // the number of these fasteners; 0 when the bar's end governs
  // The governing section lies between these two places along the bar's
  // axis (mm from the group's centroid, positive towards the bar's end).
  double x_1 = 0.0, x_2 = 0.0;
};
MEMBER_JOINT_SHEAR Member_Joint_Shear(const VM_LASTFALL& lf, const QList<VM_POSITION>& positions, double axis_deg,
                                      bool side, double V_bar);

// The same for member stab_typ (BRAMID_2_STAB_TYP) of the data object in its
// load combination lastfall (its bar's V, the distribution of the check).
MEMBER_JOINT_SHEAR Member_Joint_Shear_Of(const BRAMID_2_DATA& data, int stab_typ, int lastfall);

// What the sections of Member_Joint_Shear need that does not depend on the
// load: the first n fasteners in the order of their places along the bar's
// axis, measured from the centroid (x_s, y_s) of the group (the bar's end
// towards -infinity). Worked out once per arrangement, the sections of a
// combination are then running sums over this order.
struct JOINT_SHEAR_ORDER {
  double axis_deg = 0.0, x_s = 0.0, y_s = 0.0;
  double ca = 1.0, sa = 0.0;  // cos and sin of the axis
  std::vector<int> order;     // fastener indexes along the axis
  std::vector<double> c;      // their places along the axis (mm), in that order
  std::vector<int> line_end;  // the lines across the axis: one past each line's last fastener in order
};
JOINT_SHEAR_ORDER Joint_Shear_Order(const QList<VM_POSITION>& positions, int n, double axis_deg, double x_s,
                                    double y_s);
// The force that a fastener takes from the member across the axis of the
// order, in the sense of the bar's V (N), from its force on the member (gx,
// gy: what it gives the member, N, drawing frame).
inline double Joint_Shear_Taken(const JOINT_SHEAR_ORDER& order, double gx, double gy) {
  return -(gy * order.ca - gx * order.sa);
}
// Member_Joint_Shear over the order, with q[j] what fastener j takes
// (Joint_Shear_Taken).
MEMBER_JOINT_SHEAR Member_Joint_Shear(const JOINT_SHEAR_ORDER& order, const double* q, double V_bar);

// Stresses of a plate's net section (A_n mm², W_n mm³) under N (kN), V (kN)
// and M (kNm), in N/mm²: the normal stress at the governing edge, σ =
// ±(|N|·1000/A_n + |M|·10⁶/W_n) with the sign of N (EN 1993-1-1, 6.2.1(7):
// the edge where the stresses of N and M add), τ = 1500·V/A_n, σ_v = √(σ² +
// 3τ²). 0 when the section has no area or modulus (nothing written).
int Plate_Stresses(double A_n, double W_n, double N, double V, double M, double* sigma, double* tau, double* sigma_v);

// The timber sections that the member check engine checks in a combination,
// from their ranking by the interaction of N and M on the section's A_n and
// W_n (σ_N/f_t,0,d + |σ_m|/f_m,d in tension, eq. (6.17); the larger of
// σ_c/f_c,0,d and (σ_c/f_c,0,d)² + |σ_m|/f_m,d in compression, eq. (6.2),
// (6.19)): every section whose measure comes within kRankingBand of the
// largest. The engine's normal stress utilisation is that interaction on
// the same section values and forces, with strengths from the same tables.
// In a combination of the fundamental situations both take the same design
// strengths: the ranking's order is the engine's, and the band takes what
// rounding could turn round. In an accidental or earthquake combination
// the engine's record keeps γM of the fundamental situations while the
// ranking takes the combination's γM,A: the engine's terms are γM/γM,A
// times the ranking's in tension and bending and its square in the squared
// compression term, so that its order may differ by more than the band;
// every engine value is then at least γM/γM,A times the section's ranking,
// and the one kept at least that of the best-ranked section, above the
// ranking's largest (the interaction with γM,A). A factor that the engine
// applied to tension and bending differently in the same situation would
// turn no section outside the band above the best one inside while the two
// stay within 1/(1 - kRankingBand) = 1.053 of each other.
constexpr double kRankingBand = 0.05;

// Of n sections ranked by measure(k), the largest measure largest: the one
// of the largest engine utilisation engine(k) among those within
// kRankingBand of largest (the first of equal ones; negative or not a
// number: the engine could not check it), -1 when none. engine runs on the
// band's sections only, each once.
template <class MEASURE, class ENGINE>
int Ranking_Band_Governing(int n, double largest, const MEASURE& measure, const ENGINE& engine) {
  const double band = largest * (1.0 - kRankingBand);
  int governing = -1;
  double best = -1.0;
  for (int k = 0; k < n; ++k) {
    if (!(measure(k) >= band)) continue;
    const double u = engine(k);
    if (!(u > best) || !(u >= 0.0)) continue;
    best = u;
    governing = k;
  }
  return governing;
}

// Partial factor of a steel or aluminium plate's own check in a combination
// of the load-duration class: γM0 of the active EN 1993 block for steel
// (EN 1993-1-1, 6.1; 1.25 without the block), the aluminium factor of the
// annex for aluminium (1.10 when the annex has none); accidental and
// earthquake combinations (classes 6, 7) take their accidental factors.
double Plate_Gamma_M(int kind, int grade, int kled);

// Partial factor γM2 of a plate's net section against its ultimate
// resistance 0.9 A_net f_u / γM2 in a combination of the load-duration
// class: steel the active EN 1993 block's γM2 (EN 1993-1-1, 6.1; its
// accidental value in accidental and earthquake combinations, 6 and 7;
// 1.25 without the block), aluminium the EN 1999 block's γM2 (EN 1999-1-1,
// 6.1.3, tensile fracture; the block holds no accidental value, so it holds
// in every combination; 1.25 without the block).
double Plate_Gamma_M2(int kind, int kled);

// The design ultimate strength of a plate's net section, 0.9 f_u / γM2
// (EN 1993-1-1, 6.2.3(2) b), eq. (6.7); EN 1999-1-1, 6.2.3(1), eq. (6.19)),
// in N/mm²; 0 for a factor that is not positive.
double Net_Section_Ultimate_Strength(double f_u, double gamma_m2);

// Which resistance governs a plate's utilisation in one combination: the
// largest of U_σ,y (the yield of the net section, "Fließen, fy,d"), U_σ,u
// (its fracture, "Bruch im Nettoquerschnitt, fu,d", where N_d pulls the
// plate; under N_d ≤ 0 the program's own check of |σ| against f_u,d, named
// as the print list names that rule, "Regel des Programms bei Nd ≤ 0, fu,d",
// never as a fracture), U_τ ("Schub, fv,d") and U_σsv (the
// comparison stress, "Vergleichsspannung, fy,d"). σ_sv = √(σ² + 3τ²) equals
// |σ| without shear and √3 |τ| without normal stress: within 1e-9 of each
// other the yield is named before the fracture and the comparison stress,
// and the shear before the comparison stress. Empty for a plate that could
// not be verified or carries nothing.
QString Plate_Governing_Text(const MEMBER_CASE_RESULT& cr);
