// Load combinations at the node: the internal forces of the four bars that
// meet at the joint, with the combination's name and load-duration class.
//
// Forces and moments as the load table holds them (kN, kNm); angles of the
// bar axes in degrees in the drawing frame of the joint.
#pragma once

#include <QList>
#include <QString>

struct NODE_BAR {
  int nummer = 4;  // number of the bar
  QString name = QStringLiteral("Stab");
  int vorhanden = 0;     // takes part in the resultant
  double M = 0.0;        // bending moment
  double V = 0.0;        // force across the bar axis
  double N = 0.0;        // force along the bar axis
  double k_mod = 0.8;    // modification factor of the bar's member
  double winkel = 0.0;   // angle of the bar axis
  double reserve = 0.0;  // not used

  // The bar's forces in the frame of the joint.
  double force_x() const;
  double force_y() const;
};

// The values a bar can take in the load table, as its fields let them be
// typed: forces and moments within +-kBarLoadLimit (kN, kNm), k_mod from
// kBarKmodLow to kBarKmodHigh. Where a member's material has no k_mod for
// the class of the combination, the table puts kBarKmodNone in its rows.
constexpr double kBarLoadLimit = 9999.0;
// The decimals the input file keeps of a bar's forces, moment and k_mod.
constexpr int kBarValueDecimals = 6;
constexpr double kBarKmodLow = 0.1;
constexpr double kBarKmodHigh = 2.0;
constexpr double kBarKmodNone = 0.0;

// Bars by index: 0 side member left, 1 side member right, 2 middle member
// left, 3 middle member right.
constexpr int kStaebe = 4;

struct BRAMID_2_INPUT;

struct KNOTEN_SCHNITTGROESSEN {
  QString name;
  NODE_BAR staebe[kStaebe];
  double resultierende[3];  // force along x, force along y, moment of the present bars
  int kled;                 // load-duration class index (3: "kurz")

  KNOTEN_SCHNITTGROESSEN();

  // Resultant of the present bars into resultierende.
  void cal_resultant();
  // Sets bar k so that the node is in equilibrium with the other present bars.
  void set_equilibrium(int k);
};

// The angle of bar `end` as the load table sets it from the members: the
// side member's ends at δ and δ + 180°, the middle member's at 0° and 180°,
// δ = alfa_mh - alfa_sh the angle between the members (degrees).
double Bar_Angle(const BRAMID_2_INPUT& in, int end);

// The bars that the members bring to the node, with their angles, as the
// load table sets them from the members page (the input file keeps
// neither): the side member's ends by seitig_sh, the middle member's by
// seitig_mh, at Bar_Angle; then the resultant. Names, forces, k_mod and the
// class stay.
void Fill_Load_Members(const BRAMID_2_INPUT& in, KNOTEN_SCHNITTGROESSEN* last);

// The load that the fasteners carry, from the bars of one member group.
//
// Signs of the load table (its picture of the signs): at each member end
// N_d runs along the member pulling away from the node, V_d is N_d turned
// 90° clockwise, M_d turns clockwise. The table's angles (Bar_Angle) give
// these ends in the table's own frame, the drawing of the joint mirrored
// about the node's vertical: a bar at θ in the table lies at 180° - θ from
// the middle member in the drawing, and the table's counter-clockwise is
// the drawing's clockwise. So X = N cos θ - V sin θ, Y = N sin θ + V cos θ
// and M of all bars add up to the table's sums ΣH, ΣV, ΣM, which vanish in
// equilibrium.
//
// The fastener check works in the drawing's directions A (the middle
// member's grain) and C (90° counter-clockwise from A), M counter-clockwise.
// There the bars of a group act on the node with (-ΣX, ΣY, -ΣM) of the
// group. The fasteners carry what the side members bring: (ΣX, -ΣY, ΣM) of
// the side members' bars, or, from the other side, (-ΣX, ΣY, -ΣM) of the
// middle member's; the two are the same exactly when the node is in
// equilibrium. A force along the side member lies along its grain (at
// alfa_sh - alfa_mh from A).
enum NODE_GROUP { kSideMembers = 0, kMiddleMember = 1 };
struct GROUP_LOAD {
  double F_a = 0.0;  // along A (N)
  double F_c = 0.0;  // along C (N)
  double M = 0.0;    // counter-clockwise (Nmm)
};
// Every bar of the group that meets at the node counts (Member_End_Present,
// as the load table and the list show them); the file never holds a load on
// another (the reader refuses it at its line).
GROUP_LOAD Group_Load(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last, int group);

// The sums ΣH, ΣV (kN) and ΣM (kNm) of the bars that meet at the node, at
// their Bar_Angle (the difference of the two groups' loads): the sums row of
// the load table and of the list (cal_resultant after Fill_Load_Members).
void Node_Sums(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last, double sums[3]);

// The node is in equilibrium when each sum is below kEquilibriumTolerance:
// the table holds three decimals, and a bar that balances the others,
// rounded to them, leaves sums of at most 0.0005·√2.
constexpr double kEquilibriumTolerance = 1e-3;  // kN, kNm
bool Node_In_Equilibrium(const BRAMID_2_INPUT& in, const KNOTEN_SCHNITTGROESSEN& last);

// Some bar that meets at the node carries a force or a moment in some
// combination.
bool Combinations_Carry_Loads(const BRAMID_2_INPUT& in, const QList<KNOTEN_SCHNITTGROESSEN>& lasten);

// Some combination holds a force or a moment on a bar that does not meet at
// the node: a load that no row shows and no check takes.
bool Loads_On_Absent_Bars(const BRAMID_2_INPUT& in, const QList<KNOTEN_SCHNITTGROESSEN>& lasten);
