// Concrete and reinforcing-steel records after DIN 1045-1 (2001), with the
// initialisers and the mean modulus that the grade pickers of the sheets
// need. They live here, in the lowest library that needs them; the rest of
// the concrete and steel material library (the old DIN 1045 (7.88) grades,
// tensile strengths, partial factors, the record file and the rebar area
// sheet) is materials/concrete.h, which includes this header.
//
// Units: strengths and moduli in kN/m² (N/mm² x 1000), densities in kg/m³,
// strains dimensionless and negative in compression.
#pragma once

extern "C" {

// A concrete grade of DIN 1045-1.
typedef struct CONCRETE_GRADE {
  char name[56];
  double f_ck;      // characteristic cylinder strength, kN/m²
  double alpha;     // stress-block factor: 0.85 normal, 0.80 lightweight concrete
  double eps_c2;    // strain at the peak of the parabola (parabola-rectangle diagram)
  double eps_c2u;   // ultimate strain of the parabola-rectangle diagram
  double eps_c3;    // strain at the peak of the bilinear diagram
  double eps_c3u;   // ultimate strain of the bilinear diagram
  double n;         // exponent of the parabola
  int lightweight;  // 1: lightweight concrete (LC)
  double rho;       // density, kg/m³ (2200 for normal concrete)
  int kind;         // 1: E_cm follows f_ck (the grade pages then compute it)
  double E_cm;      // mean modulus of elasticity, kN/m²
} CONCRETE_GRADE;

// A reinforcing steel of DIN 1045-1.
typedef struct REBAR_STEEL {
  char name[56];
  double f_yk;    // characteristic yield strength, kN/m²
  double f_tk;    // characteristic tensile strength, kN/m²
  double eps_uk;  // characteristic strain at the maximum load
  double E;       // modulus of elasticity, kN/m²
} REBAR_STEEL;

// The class names by index: [0] normal concrete "C12/15" ... "C100/115",
// [1] lightweight concrete "LC12/13" ... "LC60/66" and four empty slots.
extern const char* const Concrete_Class_Names[2][15];

// Fills the record with class index cls (0..14 normal, 0..10 lightweight):
// name, f_ck, stress-block factor, strains, exponent, kind 1 and E_cm. The
// flag and the density are stored always (normal concrete 2200, whatever the
// density given); a class outside the table fills nothing else.
void Concrete_Grade_Init(CONCRETE_GRADE* record, int cls, int lightweight, double density);

// DIN 1045-1 Table 9 footnote: E_c0m = 9500 (f_ck + 8)^(1/3) in N/mm²;
// f_ck and the result in kN/m².
double Concrete_E_c0m(double f_ck);
// DIN 1045-1 Table 9 footnote: E_cm = alpha_i E_c0m with
// alpha_i = 0.8 + 0.2 f_cm / 88 = 0.8 + f_cm / 440, at most 1.0,
// f_cm = f_ck + 8 N/mm²; f_ck and the result in kN/m².
double Concrete_E_cm(double f_ck);

// Fills the record with the reinforcing steel grade 0 "BSt 500 (A)" or
// 1 "BSt 500 (B)"; a grade above 1 leaves the record as it was.
void Rebar_Steel_Init(REBAR_STEEL* record, int grade);
// The same values, named "B500A" or "B500B".
void Rebar_Init_Named(REBAR_STEEL* record, int grade);

}  // extern "C"
