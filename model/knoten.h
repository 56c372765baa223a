// Load combinations at the node: the internal forces of the four bars that
// meet at the joint, with the combination's name and load-duration class.
//
// Forces and moments as the load table holds them (kN, kNm); angles of the
// bar axes in degrees in the drawing frame of the joint.
#pragma once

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
// kBarKmodLow to kBarKmodHigh.
constexpr double kBarLoadLimit = 9999.0;
constexpr double kBarKmodLow = 0.1;
constexpr double kBarKmodHigh = 2.0;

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

// The bars that the members bring to the node, with their angles, as the
// load table sets them from the members page (the input file keeps
// neither): the side member's ends by seitig_sh at δ and δ + 180°, the
// middle member's by seitig_mh at 0° and 180°, δ = alfa_mh - alfa_sh the
// angle between the members; then the resultant. Names, forces, k_mod and
// the class stay.
void Fill_Load_Members(const BRAMID_2_INPUT& in, KNOTEN_SCHNITTGROESSEN* last);
