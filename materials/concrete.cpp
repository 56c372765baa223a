// Concrete and reinforcing steel: the old DIN 1045 (7.88) grades, the
// formulas of DIN 1045-1 and the cache of the EN 1992 annex values.
#include "concrete.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codepage.h"
#include "nad_record.h"
#include "numeric.h"
#include "olve.h"
#include "sorting.h"

namespace {

// DIN 1045 (7.88) Table 12 and the values this library keeps with a class.
struct OldConcrete {
  const char* name;
  double beta_wn, beta_r, a1, a2, a3, a4, a5, E;
};
// clang-format off
constexpr OldConcrete kOldConcrete[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400,  700, 2.6e7},
    {"B25", 25000, 17500, 350, 500, 1800, 1800,  900, 3.0e7},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 3.4e7},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 3.7e7},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 3.9e7},
};
// clang-format on

struct OldRebar {
  const char* name;
  double f_y, eps_u, factor, E;
  double f_t;  // tensile strength of the record as DIN 1045-1 steel
};
// clang-format off
constexpr OldRebar kOldRebar[3] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 2.1e8, 340000},
    {"BSt 420 S", 420000, 0.005, 1.3, 2.1e8, 420000},
    {"BSt 500 S", 500000, 0.005, 1.4, 2.1e8, 500000},
};
// clang-format on

// DIN 1045-1 Table 9: eps_c2 and eps_c2u (per mille) at the class strengths.
struct StrainPoint {
  double f_ck;  // kN/m²
  double eps_c2, eps_c2u;
};
// clang-format off
constexpr StrainPoint kStrains[15] = {
    {12000, -1.8, -3.5},  {16000, -1.9, -3.5},  {20000, -2.1, -3.5},  {25000, -2.2, -3.5},  {30000, -2.3, -3.5},
    {35000, -2.4, -3.5},  {40000, -2.5, -3.5},  {45000, -2.55, -3.5}, {50000, -2.6, -3.5},  {55000, -2.65, -3.4},
    {60000, -2.7, -3.3},  {70000, -2.8, -3.2},  {80000, -2.9, -3.1},  {90000, -2.95, -3.0}, {100000, -3.0, -3.0},
};
// clang-format on

const char* const kOldStandard = "DIN 1045 (7.88)";

EC2_CONSTANTS cache{};
bool cache_loaded = false;

}  // namespace

extern "C" {

int Old_Concrete_Init(OLD_CONCRETE_GRADE* record, int cls) {
  const int c = std::clamp(cls, 0, 4);
  if (record) {
    const OldConcrete& o = kOldConcrete[c];
    std::snprintf(record->name, sizeof record->name, "%s", o.name);
    record->beta_wn = o.beta_wn;
    record->beta_r = o.beta_r;
    record->a1 = o.a1, record->a2 = o.a2, record->a3 = o.a3, record->a4 = o.a4, record->a5 = o.a5;
    record->E = o.E;
  }
  return c + 5;
}

int Old_Concrete_Free(OLD_CONCRETE_GRADE* record) {
  Console_Printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.\n"_dos, kOldStandard, "B25");
  Old_Concrete_Init(record, 1);
  return 1;
}

int Old_Concrete_Check(void) { return 1; }
int Old_Rebar_Check(void) { return 1; }

void Old_Rebar_Init(OLD_REBAR_GRADE* record, int grade) {
  if (!record) return;
  const OldRebar& o = kOldRebar[std::clamp(grade, 0, 2)];
  std::snprintf(record->name, sizeof record->name, "%s", o.name);
  record->f_y = o.f_y;
  record->eps_u = o.eps_u;
  record->factor = o.factor;
  record->E = o.E;
}

int Old_Rebar_Free(OLD_REBAR_GRADE* record) {
  Console_Printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.\n"_dos, kOldStandard, "BSt 500 S");
  Old_Rebar_Init(record, 2);
  return 1;
}

void Old_Concrete_As_New(CONCRETE_GRADE* record, int cls) {
  if (!record) return;
  const OldConcrete& o = kOldConcrete[std::clamp(cls, 0, 4)];
  std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", o.name);
  record->f_ck = o.beta_wn / 1.28;
  record->alpha = 0.85;
  Concrete_Strains(&record->eps_c2, &record->eps_c2u, record->f_ck);
  record->eps_c3 = -0.002;
  record->eps_c3u = -0.0035;
  record->n = 2.0;
  record->lightweight = 0;
  record->rho = 2200.0;
  record->kind = 0;  // E_cm from the old table, not from f_ck
  record->E_cm = o.E;
}

void Old_Rebar_As_New(REBAR_STEEL* record, int grade) {
  if (!record) return;
  const OldRebar& o = kOldRebar[std::clamp(grade, 0, 2)];
  std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", o.name);
  record->f_yk = o.f_y;
  record->f_tk = o.f_t;
  record->eps_uk = 0.005;
  record->E = 2.1e8;
}

void Concrete_Strains(double* eps_c2, double* eps_c2u, double f_ck) {
  double c2 = -0.0018, c2u = -0.0035;
  if (f_ck > 100000.0) {
    c2 = c2u = -0.003;
  } else if (f_ck > 12000.0) {
    for (int i = 1; i < 15; ++i) {
      if (f_ck > kStrains[i].f_ck) continue;
      const StrainPoint& a = kStrains[i - 1];
      const StrainPoint& b = kStrains[i];
      const double t = (f_ck - a.f_ck) / (b.f_ck - a.f_ck);
      c2 = (a.eps_c2 + t * (b.eps_c2 - a.eps_c2)) / 1000.0;
      c2u = (a.eps_c2u + t * (b.eps_c2u - a.eps_c2u)) / 1000.0;
      break;
    }
  }
  if (eps_c2) *eps_c2 = c2;
  if (eps_c2u) *eps_c2u = c2u;
}

// DIN 1045-1 Table 9: f_ctm = 0.30 f_ck^(2/3) up to C50/60, 2.12 ln(1 +
// f_cm / 10) above; rounded to 0.1 N/mm² as the table gives it; eta_1 for
// lightweight concrete (Table 10).
double Concrete_f_ctm(double f_ck, double rho) {
  const double f = f_ck / 1000.0;
  const double v = std::lround(f_ck) < 55000 ? 0.3 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
  return RoundToDecimals(v, 1) * Concrete_eta1(rho) * 1000.0;
}

// DIN 1045-1 Table 9: f_ctk;0.05 = 0.7 f_ctm.
double Concrete_f_ctk005(double f_ck, double rho) {
  const double f = f_ck / 1000.0;
  const double v = std::lround(f_ck) < 55000 ? 0.3 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
  return RoundToDecimals(v, 1) * Concrete_eta1(rho) * 700.0;
}

// DIN 1045-1 Table 10: eta_1 = 0.40 + 0.60 rho / 2200.
double Concrete_eta1(double rho) { return 0.4 + 0.6 * rho / 2200.0; }

// DIN 1045-1 (9.1.4): beta_cc(t) = exp(s (1 - sqrt(28 / t))).
double Concrete_beta_cc(double t, int cement_class) {
  if (t <= 1.0) return 1.0;
  const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.2 : 0.21;
  return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

// DIN 1045-1 Table 2 with the factor gamma_c' = 1 / (1.1 - f_ck / 500) >= 1
// of high-strength concrete (5.3.3 (9)).
double Concrete_gamma_c_Factor(double f_ck, int kind) {
  const double gamma = kind == 1 ? 1.3 : kind == 4 ? 1.0 : 1.5;
  return gamma * std::max(1.0 / (1.1 - 2.0e-6 * f_ck), 1.0);
}

double Rebar_gamma_s(int kind) { return kind == 1 ? 1.0 : 1.15; }

double Ratio_Or_Zero(double a, double b, double c) { return std::fabs(c) >= 0.00001 ? -a * b / c : 0.0; }

void LoadConcreteConstants(void) {
  static bool registered = false;
  if (!registered) {
    // An annex changed later reloads the cache through base's hook.
    Set_Concrete_Constants_Loader(LoadConcreteConstants);
    registered = true;
  }
  const NAD_EC2_PARAM* ec2 = Get_NAD_EC2();
  if (!ec2) return;
  static constexpr int kColumn[5] = {0, 3, 2, 1, 3};
  for (int i = 0; i < 5; ++i) {
    cache.gamma_c[i] = ec2->gamma_c[kColumn[i]];
    cache.gamma_s[i] = ec2->gamma_s[kColumn[i]];
  }
  cache.ndp_15_5 = ec2->ndp_15_5;
  cache.ndp_15_6 = ec2->ndp_15_6;
  cache.alpha_cc = ec2->alpha_cc;
  cache.ndp_19_2 = ec2->alpha_lct;
  cache_loaded = true;
}

const EC2_CONSTANTS* EC2_Cache(void) {
  if (!cache_loaded) LoadConcreteConstants();
  return &cache;
}

double EC2_gamma_c(int situation) { return EC2_Cache()->gamma_c[std::clamp(situation, 0, 4)]; }
double EC2_gamma_s(int situation) { return EC2_Cache()->gamma_s[std::clamp(situation, 0, 4)]; }

// EN 1992-1-1 (3.15): f_cd = alpha_cc f_ck / gamma_c.
double EC2_f_cd(double f_ck, int situation) {
  const EC2_CONSTANTS* c = EC2_Cache();
  const double gamma = c->gamma_c[std::clamp(situation, 0, 4)];
  return gamma != 0.0 ? f_ck * c->alpha_cc / gamma : 0.0;
}

}  // extern "C"
