// EN 1995 parameter block: standard values, text form, comparison and copy.
#include "nad_ec5.h"

#include <cstring>
#include <initializer_list>

#include "nad_file.h"

// Shared state indexed by report table number. NAD_EC5_Report reruns NAD_EC5_Relevance, which
// rewrites all nine entries, so a value set elsewhere does not last until the tables are printed.
int NAD_EC5_Report_Flags[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// Hands back its argument, also when it is null, so a call can be chained. NAD_EC5_Read runs it
// first, so these values are also what a file in an older form keeps for the items it does not
// hold.
NAD_EC5_PARAM* NAD_EC5_Defaults(NAD_EC5_PARAM* b) {
  if (!b) return b;
  // Clears the whole block before the single assignments, so a field added to the struct without a
  // line here starts at 0. For a partial factor that would be a divisor of 0, so it needs its own
  // line.
  std::memset(b, 0, sizeof(*b));
  b->national_mode = 0;
  b->version = kNadEc5Version;
  b->na1_load_duration = 0;
  b->na11_penetration = 0;
  // EN 1995-1-1, table 2.3 (with 1.3 for glulam as this system has always kept it)
  b->gamma_m_lvl_plywood_osb = 1.2;
  b->gamma_m_particle_board = 1.3;
  b->gamma_m_hard_fibreboard = 1.3;
  b->gamma_m_medium_fibreboard = 1.3;
  b->gamma_m_mdf = 1.3;
  b->gamma_m_soft_fibreboard = 1.3;
  b->gamma_m_connections = 1.3;
  b->gamma_m_punched_metal_plates = 1.25;
  b->gamma_m_steel_in_connections = 1.3;
  b->gamma_m_gypsum_boards = 1.3;
  b->na4_kmod = 0;
  b->na15_profiled_nails = 0;
  b->na_threaded_rods = 0;
  b->na_lateral_torsional = 0;
  b->na_simplified_fasteners = 0;
  b->kled_short_mean = 0;
  b->fire_switch = 1;
  b->gamma_m_solid_timber = 1.3;
  b->gamma_m_glulam = 1.3;
  b->gamma_m_accidental = 1.0;
  b->gamma_m_fire = 1.0;
  // EN 1995-1-1, table 3.1 (solid timber, glulam, LVL): one row per
  // load-duration class, service classes 1, 2, 3.
  static const double k_mod[5][3] = {
      {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  // Copies all 15 values in one go. This relies on the local table having the same shape as the
  // field, load duration first and service class second: k_mod[2][2] is medium duration in service
  // class 3, 0.65.
  std::memcpy(b->k_mod, k_mod, sizeof(k_mod));
  // EN 1995-1-1, table 3.2
  b->k_def[0] = 0.6;
  b->k_def[1] = 0.8;
  b->k_def[2] = 2.0;
  // EN 1995-1-1, 7.2: l/300, l/200, l/300; cantilevers l/150, l/100, l/150
  b->w_inst_limit[0] = 300;
  b->w_inst_limit[1] = 150;
  b->w_fin_limit[0] = 200;
  b->w_fin_limit[1] = 100;
  b->w_net_fin_limit[0] = 300;
  b->w_net_fin_limit[1] = 150;
  b->k_cr_variant = 1;
  b->w_net_fin_combination = 1;
  b->k_cr_solid_glulam = 0.67;  // EN 1995-1-1, 6.1.7(2)
  b->k_cr_other = 1.0;
  b->na20_wall_reduction = 0;
  b->na21_wall_increase = 0;
  b->na816_tension_joints = 0;
  b->na86_bolt_hole = 0;
  // With 0.15 and the cap 2.0, a section with h/b = 4 gets 1 + 0.15 * 4 = 1.6, and the cap takes
  // over from h/b of about 6.7.
  b->k_shape_factor = 0.15;  // EN 1995-1-1, eq. (6.15)
  b->k_shape_max = 2.0;
  b->ltb_factor_glulam = 1.0;
  b->gamma_m_clt = 1.3;
  return b;
}

// Changes the mode alone. Factors, limits and switches keep their values, so a caller who wants
// other values with the new mode has to set them too.
NAD_EC5_PARAM* NAD_EC5_Set_Mode(NAD_EC5_PARAM* b, int mode) {
  if (b) b->national_mode = mode;
  return b;
}

// The order of the items is the file format: NAD_EC5_Read takes them by position, without names. A
// new item goes at the end, together with a higher kNadEc5Version and a matching version test in
// the reader.
void NAD_EC5_Write(FILE* s, const NAD_EC5_PARAM* b) {
  if (!s || !b) return;
  const auto ok = [](int n) { return n >= 0; };
  // Writes the constant and not b->version, because the layout below is always the full current
  // one. A block read from a version 9 file is therefore written as version 17.
  if (!ok(std::fprintf(s, " %d\n", kNadEc5Version))) return;
  if (!ok(std::fprintf(s, " %d\n", b->national_mode))) return;
  if (!ok(std::fprintf(s, " %d\n", b->na1_load_duration))) return;
  // Kept for older readers: the former "EC k_cr" switch and its values.
  if (!ok(std::fprintf(s, " %d %lf %lf %lf\n", b->k_cr_variant == 0 ? 1 : 0, b->k_cr_solid_glulam, b->k_cr_solid_glulam,
                       b->k_cr_other)))
    return;
  if (!ok(std::fprintf(s, " %d\n", b->na11_penetration))) return;
  if (!ok(std::fprintf(s, " %lf %lf %lf %lf %lf %lf\n", b->gamma_m_solid_timber, b->gamma_m_glulam,
                       b->gamma_m_lvl_plywood_osb, b->gamma_m_particle_board, b->gamma_m_hard_fibreboard,
                       b->gamma_m_medium_fibreboard)))
    return;
  if (!ok(std::fprintf(s, " %lf %lf %lf %lf %lf\n", b->gamma_m_mdf, b->gamma_m_soft_fibreboard, b->gamma_m_connections,
                       b->gamma_m_punched_metal_plates, b->gamma_m_accidental)))
    return;
  if (!ok(std::fprintf(s, " %lf %lf\n", b->gamma_m_steel_in_connections, b->gamma_m_gypsum_boards))) return;
  if (!ok(std::fprintf(s, " %d\n", b->na4_kmod))) return;
  if (!ok(std::fprintf(s, " %d\n", b->na15_profiled_nails))) return;
  if (!ok(std::fprintf(s, " %d\n", b->na_threaded_rods))) return;
  if (!ok(std::fprintf(s, " %d %d\n", b->na_lateral_torsional, b->na_simplified_fasteners))) return;
  if (!ok(std::fprintf(s, " %d %.2f %.2f %.2f\n", b->kled_short_mean, b->gamma_m_solid_timber, b->gamma_m_glulam,
                       b->gamma_m_accidental)))
    return;
  // One line per service class with the five load durations across, so the table is turned against
  // its order in memory. The standard values give " 0.60 0.70 0.80 0.90 1.10" as the first line.
  for (int sc = 0; sc < 3; ++sc)
    if (!ok(std::fprintf(s, " %.2f %.2f %.2f %.2f %.2f\n", b->k_mod[0][sc], b->k_mod[1][sc], b->k_mod[2][sc],
                         b->k_mod[3][sc], b->k_mod[4][sc])))
      return;
  if (!ok(std::fprintf(s, " %.2f %.2f %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]))) return;
  // From here to the fire factor the items share one text line, spans before cantilevers. The
  // standard block gives " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00". The line breaks are only
  // for the eye, since the reader skips any white space.
  if (!ok(std::fprintf(s, " %.0f %.0f %.0f", b->w_inst_limit[0], b->w_fin_limit[0], b->w_net_fin_limit[0]))) return;
  if (!ok(std::fprintf(s, " %.0f %.0f %.0f", b->w_inst_limit[1], b->w_fin_limit[1], b->w_net_fin_limit[1]))) return;
  if (!ok(std::fprintf(s, " %d %.2f %.2f", b->k_cr_variant, b->k_cr_solid_glulam, b->k_cr_other))) return;
  if (!ok(std::fprintf(s, " %d", b->w_net_fin_combination))) return;
  if (!ok(std::fprintf(s, " %d %.2f\n", b->fire_switch, b->gamma_m_fire))) return;
  // The wall increase stands before the wall reduction because it came with version 11 and the
  // reduction with version 12. The reader's switch table has the same order.
  if (!ok(std::fprintf(s, " %d  \n", b->na21_wall_increase))) return;
  if (!ok(std::fprintf(s, " %d  \n", b->na20_wall_reduction))) return;
  if (!ok(std::fprintf(s, " %d  \n", b->na816_tension_joints))) return;
  if (!ok(std::fprintf(s, " %d  \n", b->na86_bolt_hole))) return;
  if (!ok(std::fprintf(s, " %f %f %f\n", b->k_shape_factor, b->k_shape_max, b->ltb_factor_glulam))) return;
  std::fprintf(s, " %lf \n", b->gamma_m_clt);
}

namespace {

// A null target takes the number from the stream and drops it, which is how superseded items are
// passed over. On failure the target is left alone. The type must fit the item: "%d" on "1.30"
// would take the 1 and leave ".30" for the next read.
bool read_int(FILE* s, int* v) {
  int x = 0;
  if (std::fscanf(s, "%d", &x) != 1) return false;
  if (v) *v = x;
  return true;
}

bool read_double(FILE* s, double* v) {
  double x = 0;
  if (std::fscanf(s, "%lf", &x) != 1) return false;
  if (v) *v = x;
  return true;
}

// Reads from left to right and stops at the first failure; the fields before it already have their
// new values. A null entry skips one number.
bool read_doubles(FILE* s, std::initializer_list<double*> fields) {
  for (double* f : fields)
    if (!read_double(s, f)) return false;
  return true;
}

}  // namespace

// The version tests add up: a form of version n holds the items of every step up to n. The block
// is reset even when the stream is null, and a failure part-way leaves the standard values mixed
// with the items read so far, so a result of 0 means the block is not what the file holds.
int NAD_EC5_Read(FILE* s, NAD_EC5_PARAM* b, int flag) {
  if (!b) return 0;
  NAD_EC5_Defaults(b);
  if (!s) return 0;
  if (flag == 0 && Find_NAD_Section(s, " EC5 Parameter", "#NAD", nullptr) != 1) return 0;

  int v = 0;
  if (!read_int(s, &v)) return 0;
  b->version = v;
  if (!read_int(s, &b->national_mode)) return 0;
  // A version 0 form has one more number after the mode. It is read and dropped so that the stream
  // stands behind the section.
  if (v == 0 && !read_double(s, nullptr)) return 0;
  if (v >= 1) {
    if (!read_int(s, &b->na1_load_duration)) return 0;
    // Passes over the former k_cr switch and its three values. From version 8 on the k_cr data
    // come from their own items further down; older forms keep variant 1 with 0.67 and 1.0.
    if (!read_int(s, nullptr) || !read_doubles(s, {nullptr, nullptr, nullptr})) return 0;
  }
  if (v >= 2 && !read_int(s, &b->na11_penetration)) return 0;
  if (v >= 3) {
    // Line 6 repeats the two timber factors (read again from line 13), line 7
    // the accidental factor.
    if (!read_doubles(s, {nullptr, nullptr, &b->gamma_m_lvl_plywood_osb, &b->gamma_m_particle_board,
                          &b->gamma_m_hard_fibreboard, &b->gamma_m_medium_fibreboard}))
      return 0;
    if (!read_doubles(s, {&b->gamma_m_mdf, &b->gamma_m_soft_fibreboard, &b->gamma_m_connections,
                          &b->gamma_m_punched_metal_plates, nullptr}))
      return 0;
    if (!read_doubles(s, {&b->gamma_m_steel_in_connections, &b->gamma_m_gypsum_boards})) return 0;
    if (!read_int(s, &b->na4_kmod)) return 0;
  }
  if (v >= 4 && !read_int(s, &b->na15_profiled_nails)) return 0;
  if (v >= 5 && !read_int(s, &b->na_threaded_rods)) return 0;
  if (v >= 6 && (!read_int(s, &b->na_lateral_torsional) || !read_int(s, &b->na_simplified_fasteners))) return 0;
  if (v >= 7) {
    if (!read_int(s, &b->kled_short_mean)) return 0;
    if (!read_doubles(s, {&b->gamma_m_solid_timber, &b->gamma_m_glulam, &b->gamma_m_accidental})) return 0;
    // The service class has to be the outer loop to follow the lines of the text form. Swapping
    // the loops would still read 15 numbers but put them in the wrong cells.
    for (int sc = 0; sc < 3; ++sc)
      for (int kled = 0; kled < 5; ++kled)
        if (!read_double(s, &b->k_mod[kled][sc])) return 0;
    if (!read_doubles(s, {&b->k_def[0], &b->k_def[1], &b->k_def[2]})) return 0;
    if (!read_doubles(s, {&b->w_inst_limit[0], &b->w_fin_limit[0], &b->w_net_fin_limit[0]})) return 0;
    if (!read_doubles(s, {&b->w_inst_limit[1], &b->w_fin_limit[1], &b->w_net_fin_limit[1]})) return 0;
  }
  if (v >= 8) {
    if (!read_int(s, &b->k_cr_variant)) return 0;
    if (!read_doubles(s, {&b->k_cr_solid_glulam, &b->k_cr_other})) return 0;
  }
  if (v >= 9 && !read_int(s, &b->w_net_fin_combination)) return 0;
  if (v >= 10 && (!read_int(s, &b->fire_switch) || !read_double(s, &b->gamma_m_fire))) return 0;

  // Switches that an older form lacks take the national setting when the
  // annex has national rules, and the EC setting otherwise.
  const int national = b->national_mode != 0 ? 1 : 0;
  const struct {
    int from_version;
    int* field;
  } switches[] = {{11, &b->na21_wall_increase},
                  {12, &b->na20_wall_reduction},
                  {13, &b->na816_tension_joints},
                  {14, &b->na86_bolt_hole}};
  // The entries must stay in rising order of version, which is also their order in the file. A
  // version 12 file with mode 1 supplies the first two switches, and the other two become 1.
  for (const auto& sw : switches) {
    if (v >= sw.from_version) {
      if (!read_int(s, sw.field)) return 0;
    } else {
      *sw.field = national;
    }
  }
  if (v >= 15) {
    if (!read_doubles(s, {&b->k_shape_factor, &b->k_shape_max})) return 0;
  } else {
    // The fallback again follows the mode. For h/b = 4 the national pair gives 1 + 0.05 * 4 = 1.2,
    // the EC pair 1.6.
    b->k_shape_factor = national ? 0.05 : 0.15;
    b->k_shape_max = national ? 1.3 : 2.0;
  }
  if (v >= 16 && !read_double(s, &b->ltb_factor_glulam)) return 0;
  if (v >= 17 && !read_double(s, &b->gamma_m_clt)) return 0;
  return 1;
}

// Returns 1 for a difference. The 0 is also the answer for a null block or a version below 10, so
// it does not prove that the blocks are equal. Numbers are compared exactly, without a tolerance.
// A new field needs a line here.
int NAD_EC5_Differs(const NAD_EC5_PARAM* a, const NAD_EC5_PARAM* b) {
  if (!a || !b) return 0;
  if (a->version < 10 || b->version < 10) return 0;
  // Every field but the version, the switch beside the fire factor and the
  // fire factor itself.
  const NAD_EC5_PARAM& x = *a;
  const NAD_EC5_PARAM& y = *b;
  const auto differs = [](auto u, auto w) { return u != w ? 1 : 0; };
  int d = 0;
#define NAD_EC5_CMP(f) d |= differs(x.f, y.f)
  NAD_EC5_CMP(national_mode);
  NAD_EC5_CMP(na1_load_duration);
  NAD_EC5_CMP(na11_penetration);
  NAD_EC5_CMP(gamma_m_lvl_plywood_osb);
  NAD_EC5_CMP(gamma_m_particle_board);
  NAD_EC5_CMP(gamma_m_hard_fibreboard);
  NAD_EC5_CMP(gamma_m_medium_fibreboard);
  NAD_EC5_CMP(gamma_m_mdf);
  NAD_EC5_CMP(gamma_m_soft_fibreboard);
  NAD_EC5_CMP(gamma_m_connections);
  NAD_EC5_CMP(gamma_m_punched_metal_plates);
  NAD_EC5_CMP(gamma_m_steel_in_connections);
  NAD_EC5_CMP(gamma_m_gypsum_boards);
  NAD_EC5_CMP(na4_kmod);
  NAD_EC5_CMP(na15_profiled_nails);
  NAD_EC5_CMP(na_threaded_rods);
  NAD_EC5_CMP(na_lateral_torsional);
  NAD_EC5_CMP(na_simplified_fasteners);
  NAD_EC5_CMP(kled_short_mean);
  NAD_EC5_CMP(gamma_m_solid_timber);
  NAD_EC5_CMP(gamma_m_glulam);
  NAD_EC5_CMP(gamma_m_accidental);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j) NAD_EC5_CMP(k_mod[i][j]);
  for (int i = 0; i < 3; ++i) NAD_EC5_CMP(k_def[i]);
  for (int i = 0; i < 2; ++i) {
    NAD_EC5_CMP(w_inst_limit[i]);
    NAD_EC5_CMP(w_fin_limit[i]);
    NAD_EC5_CMP(w_net_fin_limit[i]);
  }
  NAD_EC5_CMP(k_cr_variant);
  NAD_EC5_CMP(w_net_fin_combination);
  NAD_EC5_CMP(k_cr_solid_glulam);
  NAD_EC5_CMP(k_cr_other);
  NAD_EC5_CMP(na20_wall_reduction);
  NAD_EC5_CMP(na21_wall_increase);
  NAD_EC5_CMP(na816_tension_joints);
  NAD_EC5_CMP(na86_bolt_hole);
  NAD_EC5_CMP(k_shape_factor);
  NAD_EC5_CMP(k_shape_max);
  NAD_EC5_CMP(ltb_factor_glulam);
  NAD_EC5_CMP(gamma_m_clt);
#undef NAD_EC5_CMP
  return d;
}

// The target keeps its own version number while everything else is taken over, so the version must
// be saved before the assignment overwrites it.
void NAD_EC5_Copy(NAD_EC5_PARAM* target, const NAD_EC5_PARAM* source) {
  if (!target || !source || target == source) return;
  const int version = target->version;
  *target = *source;
  target->version = version;
}

namespace {
// Borrowed, not owned: whoever sets it must reset it to null before the block goes away, or
// NAD_EC5_kcr_Choice writes into freed memory.
NAD_EC5_PARAM* edited_block = nullptr;
}  // namespace

void NAD_EC5_Set_Edited_Block(NAD_EC5_PARAM* block) { edited_block = block; }

// Works without a block too; then only the number is returned. Both results are non-zero, and the
// report takes 1 as the EC rule and anything else as the national one.
int NAD_EC5_kcr_Choice(int state) {
  const int variant = state ? 2 : 1;
  if (edited_block) edited_block->k_cr_variant = variant;
  return variant;
}
