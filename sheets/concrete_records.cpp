#include "concrete_records.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// DIN 1045-1 Table 9, one row a strength class (normal concrete C12/15 to
// C100/115; lightweight concrete LC12/13 to LC60/66 takes the row of the
// same f_ck, classes 0..10). Strains in per mille.
struct ConcreteClass {
  double f_ck;  // N/mm²
  double eps_c2, eps_c2u, eps_c3, eps_c3u, n;
};
// clang-format off
constexpr ConcreteClass kClasses[15] = {
    // f_ck  eps_c2 eps_c2u eps_c3 eps_c3u  n
    {12.0,  -1.8,  -3.5,  -2.0,  -3.5,  2.0},
    {16.0,  -1.9,  -3.5,  -2.0,  -3.5,  2.0},
    {20.0,  -2.1,  -3.5,  -2.0,  -3.5,  2.0},
    {25.0,  -2.2,  -3.5,  -2.0,  -3.5,  2.0},
    {30.0,  -2.3,  -3.5,  -2.0,  -3.5,  2.0},
    {35.0,  -2.4,  -3.5,  -2.0,  -3.5,  2.0},
    {40.0,  -2.5,  -3.5,  -2.0,  -3.5,  2.0},
    {45.0,  -2.55, -3.5,  -2.0,  -3.5,  2.0},
    {50.0,  -2.6,  -3.5,  -2.0,  -3.5,  2.0},
    {55.0,  -2.65, -3.4,  -2.03, -3.1,  2.0},
    {60.0,  -2.7,  -3.3,  -2.06, -2.7,  1.9},
    {70.0,  -2.8,  -3.2,  -2.1,  -2.5,  1.8},
    {80.0,  -2.9,  -3.1,  -2.14, -2.4,  1.7},
    {90.0,  -2.95, -3.0,  -2.17, -2.3,  1.6},
    {100.0, -3.0,  -3.0,  -2.2,  -2.2,  1.55},
};
// clang-format on

constexpr int kLightweightClasses = 11;

// The reinforcing steels of DIN 1045-1 Table 11 as this library keeps them.
struct RebarGrade {
  const char* name;
  const char* short_name;
  double f_yk, f_tk, eps_uk, E;  // kN/m²
};
// clang-format off
constexpr RebarGrade kRebars[2] = {
    {"BSt 500 (A)", "B500A", 500000.0, 525000.0, 0.025, 2.0e8},
    {"BSt 500 (B)", "B500B", 500000.0, 525000.0, 0.025, 2.0e8},
};
// clang-format on

void set_name(char* target, const char* name) { std::snprintf(target, 56, "%s", name); }

// Strain at the peak and ultimate strain of lightweight concrete after the
// stress-strain rule this library follows: 1.2 f_lcm / E_lc0m, both with the
// mean strength f_cm = f_ck + 8 N/mm² (negative in compression).
double lightweight_strain(double f_ck_kn) {
  const double f_cm = f_ck_kn / 1000.0 + 8.0;
  return -1.2 * f_cm / (9500.0 * std::cbrt(f_cm));
}

}  // namespace

extern "C" {

// clang-format off
const char* const Concrete_Class_Names[2][15] = {
    {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60", "C55/67", "C60/75",
     "C70/85", "C80/95", "C90/105", "C100/115"},
    {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55", "LC55/60",
     "LC60/66", "", "", "", ""},
};
// clang-format on

double Concrete_E_c0m(double f_ck) { return 9500000.0 * std::cbrt(f_ck / 1000.0 + 8.0); }

double Concrete_E_cm(double f_ck) {
  const double f_cm = f_ck / 1000.0 + 8.0;
  const double alpha_i = 0.8 + f_cm / 440.0;
  return Concrete_E_c0m(f_ck) * (alpha_i < 1.0 ? alpha_i : 1.0);
}

void Concrete_Grade_Init(CONCRETE_GRADE* record, int cls, int lightweight, double density) {
  if (!record) return;
  record->lightweight = lightweight ? 1 : 0;
  record->rho = lightweight ? density : 2200.0;
  const int classes = lightweight ? kLightweightClasses : 15;
  if (cls < 0 || cls >= classes) return;
  const ConcreteClass& c = kClasses[cls];
  set_name(record->name, Concrete_Class_Names[lightweight ? 1 : 0][cls]);
  record->f_ck = c.f_ck * 1000.0;
  record->alpha = lightweight ? 0.80 : 0.85;
  record->eps_c2 = c.eps_c2 / 1000.0;
  record->eps_c2u = c.eps_c2u / 1000.0;
  record->eps_c3 = c.eps_c3 / 1000.0;
  record->eps_c3u = c.eps_c3u / 1000.0;
  record->n = c.n;
  record->kind = 1;
  record->E_cm = Concrete_E_cm(record->f_ck);
  if (lightweight) {
    record->eps_c2 = record->eps_c2u = lightweight_strain(record->f_ck);
    // DIN 1045-1 (9.1.3): E_lcm = eta_E E_cm, eta_E = (rho / 2200)².
    record->E_cm *= (record->rho / 2200.0) * (record->rho / 2200.0);
  }
}

void Rebar_Steel_Init(REBAR_STEEL* record, int grade) {
  if (!record || grade < 0 || grade > 1) return;
  const RebarGrade& g = kRebars[grade];
  set_name(record->name, g.name);
  record->f_yk = g.f_yk;
  record->f_tk = g.f_tk;
  record->eps_uk = g.eps_uk;
  record->E = g.E;
}

void Rebar_Init_Named(REBAR_STEEL* record, int grade) {
  if (!record || grade < 0 || grade > 1) return;
  Rebar_Steel_Init(record, grade);
  set_name(record->name, kRebars[grade].short_name);
}

}  // extern "C"
