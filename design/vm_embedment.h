// Material side of a dowel-type connection: slip modulus (EN 1995-1-1,
// Table 7.1), embedment strengths (8.3.1, 8.5.1.1, 8.3.1.3 and the annex
// rules of the panel products), k90, and the tables of yield moments,
// tensile capacities and thread diameters of the fasteners.
//
// d, t in mm; densities kg/m³; strengths N/mm²; moments Nmm; forces N; slip
// moduli N/mm. Member 1 is the side member, member 2 the middle member.
#pragma once

#include <cstdint>

#include "vm_joint.h"
#include "vm_records.h"

// Mean density rho_m of a member (kg/m³) for the slip modulus (EN 1995-1-1,
// 7.1(1)): the material table's rho_mean where it gives one, otherwise
// 1.2 rho_k (panels, the DIN glulam classes, Steico products, user values).
double Mean_Density(int32_t kind, int32_t grade, double t, const double* user_material);

// K_ser per shear plane and fastener (Table 7.1) of the record's fastener
// (type, predrilled, d) between its members (kinds, grades, thicknesses),
// with the mean densities of Mean_Density (with the record's user values for
// kind 14 or grade -999). For connectors d is the connector diameter d_c.
double Slip_Modulus(const VM_CALC_PARAM& c);

// Embedment strengths of both members for a fastener of the type with the
// diameter d (the hole's, where the rule takes it) and predrilling; the
// members' angles in radians, their laws may be null; the outputs are
// optional. Returns 0, 158 (member 1 has no embedment strength) or 159
// (member 2 has none; wins when both apply).
int32_t Embedment_Strengths(int32_t type, double d, int32_t predrilled, const JOINT_MEMBER& m1, const JOINT_MEMBER& m2,
                            double* f_h1, double* f_h2);

// The predrilling of a fastener as its design takes it: a staple is driven,
// never predrilled (EN 1995-1-1, 8.4(1) keeps for staples the rules of 8.3
// for nails in holes that are not predrilled), whatever the input says; any
// other fastener as given. The one place of that rule: the record of a
// design, the reader of the input file (which says so where a file states a
// predrilled staple), the windows and the staple kernels take it here.
int32_t Designed_Predrilling(int32_t type, int32_t predrilled);

// Wood screws of 8 mm and more are designed as set in predrilled holes,
// whatever the input says (EN 1995-1-1, 10.4.5 asks for predrilling of
// screws in softwood from d > 6 mm on).
bool Wood_Screw_Predrilled_By_Rule(int32_t type, double d);

// 1 where the fastener (type, d, predrilling) takes the embedment rules of
// bolts, EN 1995-1-1 eq. (8.31) to (8.33), with the angle to the grain; 0
// where it takes the nail rules, eq. (8.15), (8.16) and the panel formulas.
bool Embedment_Bolt_Class(int32_t type, double d, int32_t predrilled);

// Diameter of the hole of a dowel-type fastener in the design's embedment
// and plate rules: an ordinary bolt (not fitted) sits in a hole of d + 1 mm,
// every other fastener in d.
double Fastener_Hole_Diameter(int32_t type, double d, int32_t fitted);

// k90 of eq. (8.33) by member kind, K90_Constant(kind) + 0.015 d: softwood
// and glulam 1.35, hardwood 0.90, LVL and the other engineered woods 1.30;
// 0 for kinds without it (both).
double K90_Constant(int32_t kind);
double K90_Factor(double d, int32_t kind);

// Single embedment formulas.
double Embedment_Osb(double d, double t, int32_t predrilled);
double Embedment_Timber(double d, double rho, int32_t predrilled);
double Embedment_Plywood(double d, double rho, int32_t predrilled);
double Embedment_Hardboard(double d, double t);
double Embedment_Gypsum(double d, double t);
double Embedment_Lvl(double d);
// Screws at an angle: alpha force-to-grain, beta and epsilon the screw axis
// angles, all in radians.
double Embedment_Screw_Angled(double d, double rho, double alpha, double beta, double epsilon);

// Thread diameters, yield moments and tensile capacities.
double Thread_Diameter(double d);
// Tensile stress area A_s (mm²) of a bolt or threaded rod of nominal
// diameter d (ISO 898-1): the table value of the largest metric size not
// above d.
double Bolt_Stress_Area(double d);
double Yield_Moment_Round(double d, double f_u);
double Yield_Moment_Half(double d, double f_u);
double Simpson_Yield_Moment(double d, int32_t variant);
double Spax_Yield_Moment(double d);
double Spax_Yield_Moment_Stainless(double d);
double Assy_Yield_Moment(double d);
double Assy_Yield_Moment_Stainless(double d);
double Spax_Tensile_Capacity(double d);
double Spax_Tensile_Capacity_Stainless(double d);
double Assy_Tensile_Capacity(double d, int32_t variant);
double Screw_Value_Table_B(double d);
double Min_Thickness_3(double x);
double Min_Thickness_5(double x);
