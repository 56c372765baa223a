// EN 1999 parameter block (aluminium): values, text form, report, and the
// designations of standards used by the annex reports.
#include "nad_ec9.h"

#include <cmath>
#include <cstring>

#include "codepage.h"
#include "nad_hooks.h"
#include "nad_record.h"
#include "nad_registry.h"
#include "olve.h"

int NAD_EC9_Report_Flags[3] = {1, 1, 1};

void NAD_EC9_Defaults(NAD_EC9_PARAM* b) {
  if (!b) return;
  b->national_mode = 0;
  b->version = 4;
  // EN 1999-1-1, 6.1.3(1), 8.1.1(2) and 6.2.1(5): recommended values
  b->gamma_m0 = 1.1;
  b->gamma_m1 = 1.1;
  b->gamma_m2 = 1.25;
  b->gamma_mp = 1.25;
  b->gamma_mw = 1.25;
  b->gamma_ms_ser = 1.1;
  b->gamma_ms_ult = 1.25;
  b->gamma_ma = 3.0;
  b->gamma_mp_ser = 1.0;
  b->c_constant = 1.2;
}

void NAD_EC9_Defaults_National(NAD_EC9_PARAM* b) {
  if (!b) return;
  NAD_EC9_Defaults(b);
  b->national_mode = 1;
}

void NAD_EC9_Set_Mode(NAD_EC9_PARAM* b, int mode) {
  if (b) b->national_mode = mode;
}

void NAD_EC9_Write(FILE* s, const NAD_EC9_PARAM* b) {
  if (!s || !b) return;
  if (std::fprintf(s, " %d\n", 4) < 0) return;
  if (std::fprintf(s, " %d\n", b->national_mode) < 0) return;
  for (double v :
       {b->gamma_m0, b->gamma_m1, b->gamma_m2, b->gamma_mp, b->gamma_mw, b->gamma_ms_ser, b->gamma_ms_ult, b->gamma_ma})
    if (std::fprintf(s, " %lf", v) < 0) return;
  if (std::fprintf(s, " %lf\n", b->gamma_mp_ser) < 0) return;
  std::fprintf(s, " %lf\n", b->c_constant);
}

int NAD_EC9_Read(FILE* s, NAD_EC9_PARAM* b) {
  if (!s || !b) return 0;
  NAD_EC9_Defaults(b);
  int v = 0;
  int n = std::fscanf(s, "%d", &v);
  if (n != 1) return n;
  b->version = v;
  n = std::fscanf(s, "%d", &b->national_mode);
  if (n != 1 || v <= 0) return n;
  const auto read = [&](double* f) {
    n = std::fscanf(s, "%lf", f);
    return n == 1;
  };
  if (v <= 3) {
    // The older form has one factor for cross-section failure and instability.
    if (!read(&b->gamma_m0) || !read(&b->gamma_m2)) return n;
    b->gamma_m1 = b->gamma_m0;
  } else if (!read(&b->gamma_m0) || !read(&b->gamma_m1) || !read(&b->gamma_m2)) {
    return n;
  }
  if (!read(&b->gamma_mp) || v <= 1) return n;
  for (double* f : {&b->gamma_mw, &b->gamma_ms_ser, &b->gamma_ms_ult, &b->gamma_ma, &b->gamma_mp_ser})
    if (!read(f)) return n;
  if (v <= 2) return n;
  read(&b->c_constant);
  return n;
}

int NAD_EC9_Equal(const NAD_EC9_PARAM* a, const NAD_EC9_PARAM* b) {
  if (!a || !b || a->national_mode != b->national_mode) return 0;
  const double x[] = {a->gamma_m0,     a->gamma_m1,     a->gamma_m2, a->gamma_mp,     a->gamma_mw,
                      a->gamma_ms_ser, a->gamma_ms_ult, a->gamma_ma, a->gamma_mp_ser, a->c_constant};
  const double y[] = {b->gamma_m0,     b->gamma_m1,     b->gamma_m2, b->gamma_mp,     b->gamma_mw,
                      b->gamma_ms_ser, b->gamma_ms_ult, b->gamma_ma, b->gamma_mp_ser, b->c_constant};
  for (int i = 0; i < 10; ++i)
    if (std::fabs(x[i] - y[i]) > 0.0001) return 0;
  return 1;
}

void NAD_EC9_Copy(NAD_EC9_PARAM* target, const NAD_EC9_PARAM* source) {
  if (!target || !source) return;
  const int version = target->version;
  *target = *source;
  target->version = version;
}

void NAD_EC9_Report(FILE* stream) {
  if (!stream) return;
  const NAD_EC9_PARAM* b = Get_NAD_EC9();
  int* flag = NAD_EC9_Report_Flags;
  if (NAD_App_Has_Flags()) {
    for (int i = 0; i < 3; ++i) flag[i] = NAD_Is_Relevant(9, i);
  } else {
    flag[0] = flag[1] = flag[2] = 1;
  }

  NAD_OLI_setFlags(stream, 896);
  NAD_OLI_reserveSpaceCM(stream, 6.0f);
  Print_To_File(stream, "#SHOWTABLE\n0 0 1\n");
  Print_To_File(stream, " %s\n", NAD_Standard_Name(29, 0, 0));
  Print_To_File(stream, "0 0 -1 -1\n");
  Print_To_File(stream, "#END_OF_TEXT\n");
  NAD_OLI_setYPositionCM(stream, 1, -0.5f);

  Print_To_File(stream, "#SHOWTABLE\n0 0 0\n");
  Print_To_File(stream, "1 0 -1 -1 2\n 12 42\n");
  Print_To_File(stream, " Kapitel      Wert                          Bedeutung\n");
  const char* row = "              %-11.11s = %-5.2lf               %-40s\n";
  char symbol[32];
  if (flag[0]) {
    Print_To_File(stream, "%s", " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_dos);
    const double values[3] = {b->gamma_m0, b->gamma_m1, b->gamma_m2};
    const char* meanings[3] = {"Querschnittsversagen", "Stabilitätsversagen"_dos, "Bruchversagen infolge Zug"};
    for (int i = 0; i < 3; ++i) {
      if (i == 2 && !flag[1]) break;
      std::snprintf(symbol, sizeof(symbol), "\xC0\xCE\\M%d\xCEr", i);
      Print_To_File(stream, row, symbol, values[i], meanings[i]);
    }
  }
  Print_To_File(stream, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  Print_To_File(stream, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->c_constant,
                "Konstante, ANMERKUNG 2");
  if (flag[0] && flag[2]) {
    Print_To_File(stream, "%s", " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_dos);
    const struct {
      const char* symbol;
      double value;
      const char* meaning;
    } rows[] = {
        {"\xC0\xCE\\Mp\xCEr", b->gamma_mp, "Bolzenverbindungen"},
        {"\xC0\xCE\\Mw\xCEr", b->gamma_mw, "Schweißverbindungen"_dos},
        {"\xC0\xCE\\Ms,ser\xCEr", b->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
        {"\xC0\xCE\\Ms,ult\xCEr", b->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf."},
        {"\xC0\xCE\\Ma\xCEr", b->gamma_ma, "Geklebte Verbindungen"},
        {"\xC0\xCE\\Mp,ser\xCEr", b->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst."},
    };
    for (const auto& r : rows) Print_To_File(stream, row, r.symbol, r.value, r.meaning);
  }
  Print_To_File(stream, "\n");
  Print_To_File(stream, "#END_OF_TEXT\n");
}

namespace {

int designation_edition = 1;
int title_switch = 0;

struct StandardName {
  int index;
  const char* long_form;
  const char* short_form;
  const char* long_dated;
  const char* short_dated;
  const char* long_dated_edition_0;  // null: as with edition 1
  const char* short_dated_edition_0;
};

// clang-format off
const StandardName standard_names[] = {
    {0, "DIN 1045", "DIN 1045", "DIN 1045 (7.88)", "DIN 1045 (7.88)", nullptr, nullptr},
    {1, "DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (7.01)", "DIN 1045-1 (8.08)",
     "DIN 1045-1 (8.08)"},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102 (3.03)",
     "DIN-Fachbericht 102 (3.09)", "DIN-Fb 102 (3.09)"},
    {3, "ÖNORM B 4700"_dos, "ÖN B 4700"_dos, "ÖNORM B 4700 (6.01)"_dos, "ÖN B 4700 (6.01)"_dos, nullptr, nullptr},
    {4, "DIN EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2 (1.11)", nullptr,
     nullptr},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101 (3.03)",
     "DIN-Fachbericht 101 (3.09)", "DIN-Fb 101 (3.09)"},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103 (3.03)",
     "DIN-Fachbericht 103 (3.09)", "DIN-Fb 103 (3.09)"},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104 (3.03)",
     "DIN-Fachbericht 104 (3.09)", "DIN-Fb 104 (3.09)"},
    {8, "DIN 1055-100", "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)", nullptr, nullptr},
    {9, "DIN 1053-100", "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)", nullptr, nullptr},
    {10, "DIN EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "DIN EN 1992-1-2 (EC 2, Brandfall, 12.10)",
     "EC 2-1-2 (12.10)", nullptr, nullptr},
    {11, "DIN EN 1990 (EC 0)", "EC 0", "DIN EN 1990 (EC 0, 12.10)", "EC 0 (12.10)", nullptr, nullptr},
    {12, "DIN EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "DIN EN 1993-1-1 (EC 3, Hochbau, 12.10)",
     "EC 3-1-1 (12.10)", nullptr, nullptr},
    {13, "DIN EN 1993-1-8 (EC 3, Anschlüsse)"_dos, "EC 3-1-8", "DIN EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_dos,
     "EC 3-1-8 (12.10)", nullptr, nullptr},
    {16, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", nullptr, nullptr},
    {21, "DIN EN 1992-2 (EC 2, Betonbrücken)"_dos, "EC 2-2", "DIN EN 1992-2 (EC 2, Betonbrücken, 12.10)"_dos,
     "EC 2-2 (12.10)", nullptr, nullptr},
    {22, "DIN EN 1996-1-1 (EC 6)", "EC 6", "DIN EN 1996-1-1 (EC 6, 2.13)", "EC 6 (2.13)", nullptr, nullptr},
    {23, "DIN EN 1991 (EC 1)", "EC 1", "DIN EN 1991 (EC 1, 12.10)", "EC 1 (12.10)", nullptr, nullptr},
    {24, "DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "DIN EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     "EC 3-1-5 (10.19)", nullptr, nullptr},
    {25, "DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", nullptr, nullptr},
    {26, "DIN EN 1993-1-9 (EC 3, Ermüdung)"_dos, "EC 3-1-9", "DIN EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_dos,
     "EC 3-1-9 (12.10)", nullptr, nullptr},
    {27, "DIN EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "DIN EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6 (12.10)",
     nullptr, nullptr},
    {29, "DIN EN 1999-1-1 (EC 9)", "EC 9-1-1", "DIN EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1 (3.14)", nullptr, nullptr},
    {31, "DIN EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "DIN EN 1993-1-2 (EC 3, Brandfall, 12.10)",
     "EC 3-1-2 (12.10)", nullptr, nullptr},
    {32, "DIN EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "DIN EN 1991-1-2 (EC 1, Brandfall, 12.10)",
     "EC 1-1-2 (12.10)", nullptr, nullptr},
};
// clang-format on

}  // namespace

const char* NAD_Standard_Name(int index, int with_date, int short_form) {
  static char buffer[128];
  buffer[0] = '\0';
  for (const StandardName& n : standard_names) {
    if (n.index != index) continue;
    const char* text;
    if (!with_date) {
      text = short_form ? n.short_form : n.long_form;
    } else if (designation_edition == 0 && n.long_dated_edition_0) {
      text = short_form ? n.short_dated_edition_0 : n.long_dated_edition_0;
    } else {
      text = short_form ? n.short_dated : n.long_dated;
    }
    std::snprintf(buffer, sizeof(buffer), "%s", text);
    break;
  }
  return buffer;
}

void Set_Standard_Designation_Edition(int edition) { designation_edition = edition; }
int Get_Standard_Designation_Edition(void) { return designation_edition; }
void Set_Standard_Title_Switch(int value) { title_switch = value; }
int Get_Standard_Title_Switch(void) { return title_switch; }
