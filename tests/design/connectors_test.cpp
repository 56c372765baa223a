// Ring connectors, shear plates and toothed plates, EN 1995-1-1 eq. (8.61)
// to (8.66) and (8.72) to (8.75), computed by hand (tolerance 0.05 N).
#include <gtest/gtest.h>

#include <cmath>

#include "angles.h"
#include "vm_connectors.h"

TEST(Connectors, AngleFactor) {
  EXPECT_DOUBLE_EQ(Connector_Angle_Factor(65, 0), 1.0);
  EXPECT_NEAR(Connector_Angle_Factor(65, 90 * kRadiansPerDegree), 1.0 / 1.365, 1e-12);  // eq. (8.66)
}

TEST(Connectors, RingConnectorA1) {
  // d_c = 65, h_e = 15: F0 = min(35 · 65^1.5, 31.5 · 65 · 15) = min(18341.636, 30712.5);
  // t1,req = 3 h_e = 45, t2,req = 5 h_e = 75; t1 = 40: k1 = 40/45.
  Erg_Verbindungsmittel r{};
  EXPECT_NEAR(Ring_Connector_Lateral(65, 15, 0, 40, 80, 350, &r), 16303.677, 0.05);
  EXPECT_NEAR(r.k1, 0.888889, 1e-6);
  EXPECT_DOUBLE_EQ(r.k3, 1.0);
  EXPECT_DOUBLE_EQ(r.t1_req, 45.0);
  EXPECT_DOUBLE_EQ(r.t2_req, 75.0);
  // 90°, rho 420: k_alpha = 1/1.365, k3 = 1.2 -> 14332.903.
  EXPECT_NEAR(Ring_Connector_Lateral(65, 15, 90 * kRadiansPerDegree, 40, 80, 420, nullptr), 14332.903, 0.05);
  // k3 = rho/350 below 350, at most 1.75 above.
  Ring_Connector_Lateral(65, 15, 0, 80, 80, 300, &r);
  EXPECT_NEAR(r.k3, 0.857143, 1e-6);
  EXPECT_DOUBLE_EQ(r.k1, 1.0);
  Ring_Connector_Lateral(65, 15, 0, 80, 80, 700, &r);
  EXPECT_DOUBLE_EQ(r.k3, 1.75);
  // h_e = 6: required thicknesses 24 and 30 (stored values only rise).
  r = Erg_Verbindungsmittel{};
  Ring_Connector_Lateral(65, 6, 0, 80, 80, 350, &r);
  EXPECT_DOUBLE_EQ(r.t1_req, 24.0);
  EXPECT_DOUBLE_EQ(r.t2_req, 30.0);
}

TEST(Connectors, ShearPlateB1) {
  // d_c = 67, h_e = 15: min(1.1 · 35 · 67^1.5, 31.5 · 67 · 15) = min(21114.117, 31657.5);
  // member of 60 mm against max(5 h_e, 24) = 75: k1 = 0.8.
  Erg_Verbindungsmittel r{};
  const double F0 = 1.1 * 35 * std::pow(67.0, 1.5);
  EXPECT_NEAR(F0, 21114.117, 0.01);
  EXPECT_NEAR(Shear_Plate_Lateral(67, 15, 0, 60, 350, &r), 0.8 * F0, 0.05);
  EXPECT_DOUBLE_EQ(r.t2_req, 75.0);
  EXPECT_DOUBLE_EQ(r.k1, 0.8);
}

TEST(Connectors, ToothedPlates) {
  // C10 (type 28), d_c = 100, M16: 25 d_c^1.5 = 25000; a3t,min = max(7 · 16, 80, 1.5 · 100)
  // = 150; k2 = 150/200 = 0.75 (reported, not applied).
  Erg_Verbindungsmittel r{};
  EXPECT_NEAR(Toothed_Plate_Lateral(28, 100, 16, 12, 80, 80, 350, &r), 25000.0, 0.05);
  EXPECT_DOUBLE_EQ(r.a3t_min, 150.0);
  EXPECT_DOUBLE_EQ(r.k2, 0.75);
  EXPECT_DOUBLE_EQ(r.t1_req, 36.0);
  EXPECT_DOUBLE_EQ(r.t2_req, 60.0);
  // C1 (type 26), d_c = 62, M12: 18 · 62^1.5 = 8787.393; a3t,min = 84, k2 = 84/93.
  // rho 600: k3 = min(1.5, 600/350) = 1.5; t1 = 30 against 36: k1 = 30/36.
  r = Erg_Verbindungsmittel{};
  EXPECT_NEAR(Toothed_Plate_Lateral(26, 62, 12, 12, 30, 80, 600, &r), 8787.393 * 1.5 * 30 / 36, 0.05);
  EXPECT_DOUBLE_EQ(r.a3t_min, 84.0);
  EXPECT_NEAR(r.k2, 0.903226, 1e-6);
  EXPECT_DOUBLE_EQ(r.k3, 1.5);
  // With a steel plate: member of 40 mm against max(5 h_e, 24) = 60.
  r = Erg_Verbindungsmittel{};
  r.t2_req = 100.0;
  EXPECT_NEAR(Toothed_Plate_Steel_Lateral(28, 100, 16, 12, 40, 350, &r), 25000.0 * 40 / 60, 0.05);
  EXPECT_DOUBLE_EQ(r.t2_req, 100.0);  // the larger stored value stays
  // Not a toothed plate: 0.
  EXPECT_DOUBLE_EQ(Toothed_Plate_Lateral(25, 100, 16, 12, 80, 80, 350, nullptr), 0.0);
}
