// Small general operations of the fastener design library: partial factors
// of member materials, design strengths of members, labels and texts beside
// results, the buckling check of a compressed self-tapping screw, the areas
// that fasteners remove from a member, running sums of a net section, washer
// diameters and the defaults of the user-defined screw.
//
// Lengths in mm, forces in N, strengths in N/mm². Texts are code-page-437
// bytes in static buffers that the next call overwrites.
#pragma once

#include <cstdint>

#include "vm_records.h"

// gamma_M of a member material (MATERIAL_TYPE) from the active annex;
// fibreboard_variant 0 hard, 1 medium, other soft; accidental: the factor of
// the accidental design situation. 0 for kinds without one.
double Gamma_M(int32_t kind, int32_t fibreboard_variant, int32_t accidental);

// Design strengths f_d = k_mod f_k / gamma_M of a member (service class 2);
// a gamma_M that is not positive gives 0.
double Material_f_m_d(int32_t kind, int32_t grade, int32_t selector, double h, double b, double k_mod, double gamma_M,
                      double* size_factor);
double Material_f_t_d(int32_t kind, int32_t grade, int32_t selector, double h, double b, double k_mod, double gamma_M,
                      double* size_factor);
double Material_f_c_d(int32_t kind, int32_t grade, int32_t service_class, int32_t unused, double h, double k_mod,
                      double gamma_M);
double Material_f_v_d(int32_t kind, int32_t grade, int32_t selector, double h, double k_mod, double gamma_M);
// A member's section as the strength tables read it: kind and grade, the
// stress selector of Material_Strengths and the section's depth h and
// width b (mm).
struct MEMBER_STRENGTH_CASE {
  int32_t kind;  // MATERIAL_TYPE
  int32_t grade;
  int32_t selector;
  double h, b;
};
// Tensile strength of a member in a symmetric tension joint of the fastener
// type (predrilled or not), reduced by the annex rule (characteristic, and
// as design value).
double Material_f_t_d_Joint(int32_t type, int32_t predrilled, const MEMBER_STRENGTH_CASE& m, double* size_factor);
double Material_f_t_d_Joint_Design(int32_t type, int32_t predrilled, const MEMBER_STRENGTH_CASE& m, double k_mod,
                                   double gamma_M, double* size_factor);

double Unit_Factor(void);
// Crack factor k_cr (EN 1995-1-1, 6.1.7(2), or the annex values).
double K_cr(int32_t kind, double f_v_k);
double Material_Factor(int32_t kind);
int32_t Material_Equation_Class(int32_t kind, double x);

// Label of a failure-mode code for the print list: "Gl.(a)" ...; the letters
// of the modes between timber members (1..10) and of the steel-plate modes
// (11..29) are those of EN 1995-1-1, 8.2.2 and 8.2.3; 30 is the hole bearing
// of an aluminium plate.
const char* Equation_Label(int32_t n);
// Name of a calculation method for the print list.
const char* Verification_Method_Text(int32_t method, int32_t annex_flag);

// Buckling of an axially compressed SPAX-type screw with the free length x;
// fills the buckling block of the result record. Returns 0.
int32_t Screw_Buckling(VM_CALC_PARAM param, double x, Erg_Verbindungsmittel* result);

// Tensile strength f_u,k of the fastener's steel: that of its steel grade
// (bolt_grade) where the record names one, else the record's f_u_k.
double Fastener_Grade_f_u(const VM_CALC_PARAM& c);

// The approved nails through a metal plate (Simpson CNA, CSA) are designed
// with this steel, whatever the record holds (N/mm²).
inline constexpr double kPlateNailTensileStrength = 600.0;

// Tensile strength f_u,k of the fastener's steel as the design takes it
// (N/mm²), the one rule for every place that needs it (the yield moment of
// the fastener, its bearing in a plate): a dowel's, a bolt's and a connector
// bolt's that of its steel grade (Fastener_Grade_f_u); the approved plate
// nails' kPlateNailTensileStrength; a staple's wire at least
// kStapleWireLeastTensileStrength; every other fastener's (nails, special
// nails, screws) the record's f_u_k, which is its own steel (the connection
// model fills it: the value the fastener dialog shows, or the fixed 600
// N/mm² where it shows none). No steel grade the record may still hold from
// another type counts for these.
double Fastener_Steel_f_u(const VM_CALC_PARAM& c);

// The entry of the fixed bolt list at bolt_index (the bolt of a connector,
// as its mask holds it); 0 outside the list.
double Bolt_List_Diameter(int32_t bolt_index);

// Area removed from a member of thickness t by one fastener (mm²).
double Fastener_Area_Deduction(int32_t type, double d, int32_t row, int32_t bolt_index, int32_t predrilled,
                               int32_t fitted, double t);
// Its parts: a connector's own area (the catalogue value "F") and a hole of
// the width over the length (a ring's or shear plate's bolt hole below its
// groove, t - h_e); the area is connector + width · length. Nails, staples
// and screws of up to 6 mm driven without predrilling remove nothing.
struct AREA_DEDUCTION {
  double connector = 0.0;  // mm²
  double width = 0.0;      // mm
  double length = 0.0;     // mm
  friend bool operator==(const AREA_DEDUCTION&, const AREA_DEDUCTION&) = default;
};
AREA_DEDUCTION Fastener_Area_Deduction_Parts(int32_t type, double d, int32_t row, int32_t bolt_index,
                                             int32_t predrilled, int32_t fitted, double t);
// The same from the catalogue diameter; the hole width through the optional
// output.
double Fastener_Area_Deduction_Cat(int32_t type, int32_t row, int32_t bolt_index, int32_t predrilled, int32_t fitted,
                                   double t, double* width);

// Adds a strip of area c (n - 1) between the ordinates a and b to the running
// sums of a section: second moment about the centroid I, centroid z, first
// moment S, area A (each optional; taken as 0 when null).
void Section_Add_Strip(double* I, double* z, double* S, double* A, double a, double b, double c, double n);

// Outer diameter of the washer for bolt diameter d in one of four series;
// -1 when no row matches.
double Washer_Outer_Diameter(double d, int32_t series);
// Smallest outer diameter (or side) of the washer of a bolt of diameter d:
// 3 d (EN 1995-1-1, 10.4.3(2)).
double Bolt_Washer_Minimum(double d);

// Defaults of the user-defined screw of type 43 (ASSY) or 44 (SPAX); returns
// 1 when filled, else 0 (only the last option is set).
int32_t Default_User_Screw(int32_t type, USER_SCREW* screw);

int32_t Always_Zero(void);
int32_t Always_Zero_B(void);
int32_t Always_Zero_C(void);
int32_t Always_One(void);
