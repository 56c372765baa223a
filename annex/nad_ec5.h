// EN 1995 parameter block of a national annex (DIN EN 1995-1-1 and
// DIN EN 1995-1-2, timber): partial factors per material, k_mod, k_def,
// deflection limits and the national switches. Section "#EC5" of an annex file.
#pragma once

#include <cstdio>

typedef struct NAD_EC5_PARAM {
  int national_mode;      // national rules in force (non-zero) or the EC rules (0)
  int version;            // version of the text form; after reading, the file's
  int na1_load_duration;  // 2.3.1.2(2)P: actions to load-duration classes by table NA.1
  int na11_penetration;   // 8.3.1.2: rule NA.11, penetration depths above 4 d
  double gamma_m_lvl_plywood_osb;
  double gamma_m_particle_board;
  double gamma_m_hard_fibreboard;
  double gamma_m_medium_fibreboard;
  double gamma_m_mdf;
  double gamma_m_soft_fibreboard;
  double gamma_m_connections;
  double gamma_m_punched_metal_plates;
  double gamma_m_steel_in_connections;
  double gamma_m_gypsum_boards;
  int na4_kmod;                 // 3.1.3: modification factors by table NA.4
  int na15_profiled_nails;      // 8.3.2: f_ax, f_head of profiled nails by table NA.15
  int na_threaded_rods;         // 8.5.3(2): threaded rods allowed as by the annex
  int na_lateral_torsional;     // 6.3.3(7): lateral torsional buckling by the annex
  int na_simplified_fasteners;  // 8.2.4(1): simplified method for fasteners
  int kled_short_mean;          // class "kurz/sehr kurz": mean of k_mod short and very short
  int fire_switch;              // switch kept beside the fire factor; stored, not interpreted
  double gamma_m_solid_timber;  // persistent and transient design situations
  double gamma_m_glulam;        // persistent and transient design situations
  double gamma_m_accidental;    // all kinds, accidental design situation
  double gamma_m_fire;          // all kinds, fire
  double k_mod[5][3];           // [permanent, long, medium, short, very short][service class 1..3]
  double k_def[3];              // service class 1..3
  double w_inst_limit[2];       // denominators x of l/x: [span, cantilever]
  double w_fin_limit[2];
  double w_net_fin_limit[2];
  int k_cr_variant;           // 1 EC values of k_cr, any other value the national rule
  int w_net_fin_combination;  // 1 characteristic combination, any other value quasi-permanent
  double k_cr_solid_glulam;   // EC variant: solid timber and glulam
  double k_cr_other;          // EC variant: other materials
  int na20_wall_reduction;    // 9.2.4.2 (NA.20)
  int na21_wall_increase;     // 9.2.4.2 (NA.21)
  int na816_tension_joints;   // 6.1 (NA.8.1.6)
  int na86_bolt_hole;         // 8.6 (NA.7)
  double k_shape_factor;      // c in k_shape = 1 + c h/b
  double k_shape_max;
  double ltb_factor_glulam;  // NCI to 6.3.3(2)
  double gamma_m_clt;        // cross-laminated timber
} NAD_EC5_PARAM;

// The version of the text form written now.
constexpr int kNadEc5Version = 17;

// Relevance flags of the report tables 0 to 8 (initially all 1).
extern int NAD_EC5_Report_Flags[9];

NAD_EC5_PARAM* NAD_EC5_Defaults(NAD_EC5_PARAM* block);
NAD_EC5_PARAM* NAD_EC5_Set_Mode(NAD_EC5_PARAM* block, int mode);
// Text form of the section; nothing for a null stream; stops at a failed write.
void NAD_EC5_Write(FILE* stream, const NAD_EC5_PARAM* block);
// flag non-zero: reads the text form at the current position; flag 0: first
// finds the key line " EC5 Parameter" inside the current "#NAD" section of the
// older single annex file. Returns 1 when every item of the version was read.
int NAD_EC5_Read(FILE* stream, NAD_EC5_PARAM* block, int flag);
int NAD_EC5_Differs(const NAD_EC5_PARAM* a, const NAD_EC5_PARAM* b);
void NAD_EC5_Copy(NAD_EC5_PARAM* target, const NAD_EC5_PARAM* source);
void NAD_EC5_Relevance(void);
// The application numbers of the report's fixed relevance list (the maker's
// product numbers, supplied with the registry data): the first group prints
// only the table of national rules, the second all tables but that one, the
// first number of the second group with the torsion table.
void NAD_EC5_Set_App_Groups(const int first[4], const int second[2]);
// Change callback of the editor's k_cr check box: the block being edited
// takes variant 2 (national rule) for a set box, else 1; returns that number.
void NAD_EC5_Set_Edited_Block(NAD_EC5_PARAM* block);
int NAD_EC5_kcr_Choice(int state);
// Report of the active block in the print list; the last write's result.
int NAD_EC5_Report(FILE* stream);
