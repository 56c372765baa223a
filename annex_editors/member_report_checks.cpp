/*
 * Writes the German report text of one design check of a member, mostly by reading stored numbers
 * and formatting them. Print_Member_Check turns the check code and its options into a mask;
 * Print_Limit_State_Check looks up the hooked member and hands its values to a deflection text or
 * to resistance(). Stored fire values under DIN EN 1995 take a further path through
 * Print_Fire_Stored_Case, which finishes the text itself. Many helpers leave their output line
 * open for the next one, so the order of the calls is part of the layout.
 */
#include "member_report_checks.h"

#include "codepage.h"
#include "member_report_engine.h"
#include "member_report_p.h"
#include "member_report_section.h"

using namespace member_report;

namespace {

// Indexed directly by the exposure code 0 to 4, so a reader has to check the range first, as
// fire_rectangle does.
const char* const kExposureText[5] = {" (vierseitig)", " (oben geschützt)"_dos, " (links geschützt)"_dos,
                                      " (unten geschützt)"_dos, " (rechts geschützt)"_dos};

// The limit L·1000/q in mm of a comparison length L (m) and a divisor q; 0 when q is 0.
double limit_mm(double L, double q) { return q != 0 ? L * 1000 / q : 0; }

// Precambers w_0 (mm) in the directions m and n: the side (1 top, 2 left,
// 3 bottom, 4 right) chooses the direction and the sign.
void precambers(const MEMBER_VALUES* v, int side_position, int depth_position, double* w0_m, double* w0_n) {
  const double w0 = 10.0 * value(v, depth_position);  // cm to mm
  *w0_m = *w0_n = 0;
  // Both outputs are already 0 here. Going on with w0 = 0 would store -0.0 for sides 1 and 2,
  // which printf shows as "-0.00".
  if (w0 == 0) return;
  switch (code(v, side_position)) {
    // A precamber of 0.5 cm gives w0 = 5 mm: side 1 yields w0_n = -5, side 3 yields +5, and the
    // direction m stays 0.
    case 1:
      *w0_n = -w0;
      break;
    case 2:
      *w0_m = -w0;
      break;
    case 3:
      *w0_n = w0;
      break;
    case 4:
      *w0_m = w0;
      break;
    // Without a side code from 1 to 4 the stored amount has no direction, so both results stay 0.
    default:
      break;
  }
}

void gamma_line(const MEMBER_VALUES* v, int position) {
  // No indent is written because the callers have just printed a header without a line break; this
  // text completes that line.
  member_out("  %s" MR_SUB "M,EMod" MR_END " = %.2f\n", MEMBER_GLYPH_GAMMA, value(v, position));
}

void lengths_line(double L_m, double L_n) {
  member_out(" %sVergleichslängen:"_dos, member_indent());
  // The comparison is exact, but only three decimals are printed: 4.0001 m and 4.0004 m appear as
  // two separate lengths that look the same.
  if (L_n == L_m)
    member_out("  L" MR_SUB "v,%s" MR_END " = L" MR_SUB "v,%s" MR_END " = %.3f m\n", dir_m(), dir_n(), L_m);
  else
    member_out("  L" MR_SUB "v,%s" MR_END " = %.3f m,  L" MR_SUB "v,%s" MR_END " = %.3f m\n", dir_m(), L_m, dir_n(),
               L_n);
}

// One limit block: the header " Grenzwert <part> in <d>-Richtung:" and the
// formula "u_<u>/γ_M,EMod = <deflection> ≤ <limit> = L_v,d/q = w mm".
// `deflection` and `limit` are formats of the subscripts with %s for the
// direction; `deflection` names it once or twice (printf ignores a second
// argument that a format does not use).
void limit_block(const char* part, const char* u, const char* d, const char* deflection, const char* limit, double L,
                 double q) {
  // The part text brings its own trailing blank, so an empty part leaves no double space. The line
  // stays open until the last output of this function.
  member_out(" %sGrenzwert %sin %s-Richtung:", member_indent(), part, d);
  member_out("  u" MR_SUB "%s" MR_END "/%s" MR_SUB "M,EMod" MR_END " = ", u, MEMBER_GLYPH_GAMMA);
  member_out(deflection, d, d);
  member_out(" %s ", MEMBER_GLYPH_LE);
  member_out(limit, d);
  // With L = 6 m and q = 300 the line ends in "/300 = 20.0 mm". The divisor is rounded for display
  // only, the limit uses its full value; q = 0 prints a limit of 0.0 mm.
  member_out(" = L" MR_SUB "v,%s" MR_END "/%.0f = %.1f mm\n", d, q, limit_mm(L, q));
}

// Code 122: deflections of the rare combination, DIN 1052:2008.
void deflection_rare(const MEMBER_VALUES* v) {
  member_out(" %sNachweis der Verformungen (seltene BS):", member_indent());
  // The header is already written when the switch is read, so the refusal text completes the line
  // instead of leaving it dangling.
  if (code(v, MV_DEFLECTION_RARE) == 0) {
    member_out("%s", "  wird nicht geführt\n"_dos);
    return;
  }
  gamma_line(v, MV_GAMMA_EMOD);
  const double L_m = value(v, MV_LENGTH_M), L_n = value(v, MV_LENGTH_N);
  lengths_line(L_m, L_n);
  // These strings are formats, not finished text: limit_block fills each %s with the direction, so
  // the same pair serves both m and n.
  const char* a_w = "w" MR_SUB "Q,inst,%s" MR_END;
  const char* a_lim = "w" MR_SUB "A,%s,req" MR_END;
  // The divisors of a direction lie side by side: the first belongs to part A, the second to part
  // B, and the third to the quasi-permanent check below.
  limit_block("Teil A ", "m", dir_m(), a_w, a_lim, L_m, value(v, MV_DIVISORS_M));
  limit_block("Teil A ", "n", dir_n(), a_w, a_lim, L_n, value(v, MV_DIVISORS_N));
  const char* b_w = "w" MR_SUB "fin,%s" MR_END "-w" MR_SUB "G,inst,%s" MR_END;
  const char* b_lim = "w" MR_SUB "B,%s,req" MR_END;
  limit_block("Teil B ", "m", dir_m(), b_w, b_lim, L_m, value(v, MV_DIVISORS_M + 1));
  limit_block("Teil B ", "n", dir_n(), b_w, b_lim, L_n, value(v, MV_DIVISORS_N + 1));
}

// Code 123: deflections of the quasi-permanent combination, DIN 1052:2008.
void deflection_quasi_permanent(const MEMBER_VALUES* v) {
  member_out(" %sNachweis der Verformungen (quasiständige BS):"_dos, member_indent());
  if (code(v, MV_DEFLECTION_QP) == 0) {
    member_out("%s", " wird nicht geführt\n"_dos);
    return;
  }
  gamma_line(v, MV_GAMMA_EMOD);
  const double L_m = value(v, MV_LENGTH_M), L_n = value(v, MV_LENGTH_N);
  lengths_line(L_m, L_n);
  double w0_m, w0_n;
  // The signs matter for the printed values: the limit texts below subtract w_0 from the final
  // deflection.
  precambers(v, MV_PRECAMBER_SIDE, MV_PRECAMBER, &w0_m, &w0_n);
  member_out(" %sÜberhöhungen:  w"_dos MR_SUB "0,%s" MR_END " = %.2f mm,  w" MR_SUB "0,%s" MR_END " = %.2f mm\n",
             member_indent(), dir_m(), w0_m, dir_n(), w0_n);
  const char* w = "w" MR_SUB "fin,%s" MR_END "-w" MR_SUB "0,%s" MR_END;
  const char* lim = "w" MR_SUB "%s,req" MR_END;
  limit_block("", "m", dir_m(), w, lim, L_m, value(v, MV_DIVISORS_M + 2));
  limit_block("", "n", dir_n(), w, lim, L_n, value(v, MV_DIVISORS_N + 2));
}

// Code 222: deflections of DIN EN 1995 (w_inst, w_fin, w_net,fin).
void deflection_en(const MEMBER_VALUES* v) {
  member_out(" %sNachweis der Verformungen:", member_indent());
  if (code(v, MV_EN_DEFLECTION) == 0) {
    member_out("%s", "  wird nicht geführt\n"_dos);
    return;
  }
  // The DIN EN 1995 values form one block: 108 the divisor gamma, 109 the length for m with its
  // three divisors at 110 to 112, 113 the length for n with its divisors at 114 to 116, and 117
  // the precamber. Only the precamber side lies elsewhere, at 87.
  gamma_line(v, 108);
  const double L_m = value(v, 109), L_n = value(v, 113);
  lengths_line(L_m, L_n);
  static constexpr struct {
    const char* part;
    const char* w;
    const char* lim;
  } kParts[] = {
      {"Teil A ", "w" MR_SUB "%s,inst" MR_END, "w" MR_SUB "%s,inst,req" MR_END},
      {"Teil B ", "w" MR_SUB "%s,fin" MR_END, "w" MR_SUB "%s,fin,req" MR_END},
      {"Teil C ", "w" MR_SUB "%s,net,fin" MR_END, "w" MR_SUB "%s,net,fin,req" MR_END},
  };
  // The row index doubles as the divisor offset, so the order of kParts has to match the order of
  // the stored divisors: part C reads 112 for m and 116 for n.
  for (int i = 0; i < 3; ++i) {
    limit_block(kParts[i].part, "m", dir_m(), kParts[i].w, kParts[i].lim, L_m, value(v, 110 + i));
    limit_block(kParts[i].part, "n", dir_n(), kParts[i].w, kParts[i].lim, L_n, value(v, 114 + i));
  }
  double w0_m, w0_n;
  precambers(v, 87, 117, &w0_m, &w0_n);
  member_out(" %sÜberhöhungen:  w"_dos MR_SUB "%s,0" MR_END " = %.2f mm,  w" MR_SUB "%s,0" MR_END " = %.2f mm\n",
             member_indent(), dir_m(), w0_m, dir_n(), w0_n);
}

// " k_<name>,y = …, k_<name>,z = …" of the stability line, with its separator.
void stability_factor(const char*& sep, const char* name, const char* axis, double k) {
  member_out("%s k" MR_SUB "%s,%s" MR_END " = %.3f", sep, name, axis, k);
  // The caller's separator is changed through the reference: the first factor follows the heading
  // without a comma, each later one gets a comma, whichever factors are switched on.
  sep = ",";
}

// The k_h text "k_h = …" when both axes agree, else "k_h,y = …, k_h,z = …".
void pair_text(const char* name, double y, double z) {
  // Values 1.05 and 1.05 print as one factor without an axis; 1.05 and 1.10 print as two factors,
  // each with its axis name.
  if (y == z)
    member_out("k" MR_SUB "%s" MR_END " = %.3f", name, y);
  else
    member_out("k" MR_SUB "%s,%s" MR_END " = %.3f, k" MR_SUB "%s,%s" MR_END " = %.3f", name, axis_y(), y, name,
               axis_z(), z);
}

// f_m,y = f_m,z when both agree, else both.
void bending_strengths(const char* kind, double f_y, double f_z) {
  // The kind is the last subscript: resistance() passes "k" for characteristic strengths,
  // Print_Fire_Stored_Case passes "d" for design values.
  if (f_y == f_z)
    member_out("  f" MR_SUB "m,%s,%s" MR_END " = f" MR_SUB "m,%s,%s" MR_END " = %.2f", axis_y(), kind, axis_z(), kind,
               f_y);
  else
    member_out("  f" MR_SUB "m,%s,%s" MR_END " = %.2f, f" MR_SUB "m,%s,%s" MR_END " = %.2f", axis_y(), kind, f_y,
               axis_z(), kind, f_z);
}

// The line is left open on purpose. Each caller writes the line break itself, and resistance()
// puts it at the start of its shear line.
void k_m_line(const MEMBER_VALUES* v) {
  member_out(" %sReduktionsfaktoren für Normalspannungsnachweis:  k"_dos MR_SUB "m" MR_END " = %.3f,  ",
             member_indent(), value(v, 91));
  // From MV_EN_K_H on lie k_h for y and z and then k_h,t. The next three values, k_cr for y and z
  // and k_shape, are printed by resistance().
  pair_text("h", value(v, MV_EN_K_H), value(v, MV_EN_K_H + 1));
  member_out(",  k" MR_SUB "h,t" MR_END " = %.3f", value(v, MV_EN_K_H + 2));
}

// The rectangle of a member in fire: notch, charring with its exposure and
// eccentricity, the residual rectangle; returns the printed dimensions.
SECTION_DIMS fire_rectangle(const MEMBER_VALUES* v, int exposure, int method, double t) {
  SECTION_DIMS dims = dimensions(v);
  const int side = code(v, MV_NOTCH_SIDE);
  const double e = value(v, MV_NOTCH_DEPTH);
  // A depth without a valid side, or a side without a depth, is not reported as a notch.
  if (e > 0 && side >= 1 && side <= 4) notch_line(side, e);
  double d_b, d_d, e_y, e_z;
  // The first call leaves the notch out, so the eccentricities printed here come from charring
  // alone. When nothing is reduced, the whole fire line is dropped.
  if (residual_rectangle(1, 0, 0, exposure, method, t, nullptr, &d_b, &d_d, &e_y, &e_z, nullptr) == 1) {
    member_out(" %sBrandbeanspruchung:  t = %.1f cm", member_indent(), t);
    // Guards the table index; an exposure outside 0 to 4 simply gets no remark.
    if (exposure >= 0 && exposure <= 4) member_out("%s", kExposureText[exposure]);
    if (e_y != 0 || e_z != 0) {
      member_out("%s", ",  Exzentrizität der Normalkraft:"_dos);
      eccentricity_text(e_y, e_z);
    }
    member_out("\n");
  }
  // The second call takes notch and charring together, and its changes overwrite those of the
  // first. They are added, so a loss arrives as a negative number: b = 20 cm with a change of -4
  // cm leaves 16 cm. If nothing is reduced, the full dimensions stay.
  if (residual_rectangle(1, side, e, exposure, method, t, nullptr, &d_b, &d_d, nullptr, nullptr, nullptr) == 1) {
    dims.d[0] = static_cast<float>(dims.d[0] + d_b);
    dims.d[1] = static_cast<float>(dims.d[1] + d_d);
  }
  // Only the display is rounded to one decimal; the caller derives the section values from the
  // unrounded dimensions.
  member_out(" %sRechteck:  b = %.1f cm,  d = %.1f cm\n", member_indent(), dims.d[0], dims.d[1]);
  return dims;
}

// Codes 121, 124, 125 and 221, 224, 225: resistance.
void resistance(int check_code, const MEMBER_RECORD& member, const MEMBER_VALUES* v, int biaxial, int mask) {
  // The standard comes from the mask and not from the check code, so a direct caller has to set
  // LIMIT_EN_1995 together with codes 221, 224 and 225. Otherwise the DIN 1052 positions are read.
  const bool en = mask & LIMIT_EN_1995;
  const bool fire = mask & LIMIT_FIRE;
  const bool tilting_only = check_code == 125 || check_code == 225;
  int s = 0;
  if (!tilting_only) {
    // A buckling axis counts only if the mask does not exclude it and its stored switch is on.
    // Codes 125 and 225 skip both axes whatever the mask says.
    if (!(mask & LIMIT_NO_BUCKLING_Y) && code(v, pick(en, MV_BUCKLING_Y, 84))) s |= STABILITY_BUCKLING_Y;
    if (!(mask & LIMIT_NO_BUCKLING_Z) && code(v, pick(en, MV_BUCKLING_Z, 85))) s |= STABILITY_BUCKLING_Z;
  }
  if (code(v, pick(en, MV_TILTING, 86))) s |= STABILITY_TILTING;

  const char* in = member_indent();
  member_out(" %sNachweis der Tragfähigkeit"_dos, in);
  const bool resistance_on = code(v, pick(en, MV_RESISTANCE, MV_EN_RESISTANCE)) != 0;
  if (check_code == 124 || check_code == 224) {
    // The fire text needs two switches, the general one for resistance and the one for fire. If
    // either is off, the refusal names fire so that it can be told apart from the normal check.
    if (!(resistance_on && code(v, pick(en, MV_FIRE, 83)))) {
      member_out(" (Brandschutz)");
      member_out("%s", " wird nicht geführt\n"_dos);
      return;
    }
  } else if (!resistance_on) {
    member_out("%s", " wird nicht geführt\n"_dos);
    return;
  }
  // Four factors follow each other from this position: k_c for y and z, then the tilting factors
  // for y and z. Under DIN EN 1995 that is 104 to 107, or 119 to 122 in fire.
  const int k_at = fire ? pick(en, MV_FIRE_STABILITY, 119) : pick(en, MV_STABILITY, 104);
  const double k[4] = {value(v, k_at), value(v, k_at + 1), value(v, k_at + 2), value(v, k_at + 3)};
  if (s != 0) member_out(": ");
  // With all three bits set the heading reads "mit Knicken um", then both axis names joined by a
  // slash, then "und Kippen". With tilting alone it reads "mit Kippen".
  if (s & (STABILITY_BUCKLING_Y | STABILITY_BUCKLING_Z)) {
    member_out(" mit Knicken um ");
    if (s & STABILITY_BUCKLING_Y) member_out("%s", axis_y());
    if ((s & STABILITY_BUCKLING_Y) && (s & STABILITY_BUCKLING_Z)) member_out("/%s", axis_z());
    if ((s & STABILITY_BUCKLING_Z) && !(s & STABILITY_BUCKLING_Y)) member_out("%s", axis_z());
    if (s & STABILITY_TILTING) member_out(" %s Kippen", "und");
  } else if (s & STABILITY_TILTING) {
    member_out(" %s Kippen", "mit");
  }
  member_out("\n");

  // 6. Fire: the method and the residual section.
  if (fire) {
    // These numbers are passed on as the fire method to residual_rectangle and as the fire case to
    // Print_Fire_Stored_Case, so both have to keep the same meaning.
    const int method = (mask & LIMIT_FIRE_REDUCED_SECTION) ? 2 : 1;
    member_out(" %sBrandschutznachweis:  Methode mit %s\n", in,
               method == 2 ? "reduziertem Querschnitt" : "reduzierten Eigenschaften");
    // Stored fire values replace everything below: the called function prints its own section,
    // stability factors and design strengths. Without the return, those parts would appear twice.
    if (en && whole_number(v, MV_EN_FIRE_STORED) == 1) {
      Print_Fire_Stored_Case(0, s, member.shape, nullptr, method, biaxial, code(v, MV_NOTCH_SIDE),
                             value(v, MV_NOTCH_DEPTH), v);
      return;
    }
    const double t = value(v, pick(en, MV_CHARRING, 118));
    const int exposure = code(v, pick(en, MV_EXPOSURE, 90));
    SECTION_DIMS dims = dimensions(v);
    if (member.shape == 1)
      dims = fire_rectangle(v, exposure, method, t);
    else
      section_line(member.shape, dims);  // no fire reduction is shown for other shapes
    Print_Section_Values(member.shape, &dims, biaxial);
  }

  // 7. Stability factors.
  if (s != 0) {
    member_out(" %sBeiwerte für Stabilität: "_dos, in);
    const char* sep = "";
    if (s & STABILITY_BUCKLING_Y) stability_factor(sep, "c", axis_y(), k[0]);
    if (s & STABILITY_BUCKLING_Z) stability_factor(sep, "c", axis_z(), k[1]);
    // One switch covers both axes, so the two tilting factors are printed as a pair. The subscript
    // follows the standard: "crit" for DIN EN 1995, "m" for DIN 1052.
    if (s & STABILITY_TILTING) {
      stability_factor(sep, en ? "crit" : "m", axis_y(), k[2]);
      stability_factor(sep, en ? "crit" : "m", axis_z(), k[3]);
    }
    member_out("\n");
  }

  // 8. Reduction factors and characteristic strengths.
  if (!en) {
    member_out(" %sReduktionsfaktor für Normalspannungsnachweis:  k"_dos MR_SUB "red" MR_END " = %.3f\n", in,
               value(v, MV_K_RED));
  } else {
    k_m_line(v);
    // The leading line break closes the line that k_m_line left open.
    member_out("\n %sReduktionsfaktoren für Schubspannungsnachweis:  "_dos, in);
    pair_text("cr", value(v, MV_EN_K_H + 3), value(v, MV_EN_K_H + 4));
    member_out(",  k" MR_SUB "shape" MR_END " = %.3f\n", value(v, MV_EN_K_H + 5));
  }
  // Five strengths lie in a row from here: bending about y and z, tension, compression and shear.
  const int f = pick(en, MV_STRENGTHS, 92);
  member_out(" %sFestigkeitskennwerte in MN/m" MR_SUP "2" MR_END ":", in);
  bending_strengths("k", value(v, f), value(v, f + 1));
  member_out(", f" MR_SUB "t,0,k" MR_END " = %.2f, f" MR_SUB "c,0,k" MR_END " = %.2f, f" MR_SUB "v,k" MR_END
             " = %.2f\n",
             value(v, f + 2), value(v, f + 3), value(v, f + 4));
}

}  // namespace

int Print_Member_Check(int key, const MEMBER_CHECK_REQUEST* request, int, int, int, int extra) {
  if (!request) return 0;
  const int c = request->check_code;
  const int en = c >= 221 ? LIMIT_EN_1995 : 0;
  switch (c) {
    case 21:
    case 22:
    case 23:
      return Print_Allowable_Stresses_Masked(key, request, 0, 0, 0, extra, 0);
    case 24:
    case 25:
      return Print_Allowable_Stresses(key, request, 0, 0, 0, extra);
    case 121:
    case 122:
    case 123:
    case 221:
    case 222:
      return Print_Limit_State_Check(key, request, extra, en);
    case 124:
    case 224: {
      // The method is an optional pointer; null or any value other than 2 selects reduced
      // properties.
      const bool reduced_section = request->fire_method && *request->fire_method == 2;
      return Print_Limit_State_Check(key, request, extra,
                                     (reduced_section ? LIMIT_FIRE | LIMIT_FIRE_REDUCED_SECTION : LIMIT_FIRE) | en);
    }
    case 125:
    case 225:
      // A biaxial request excludes buckling about both axes (mask 0x28), a uniaxial one only about
      // y (mask 8); code 225 adds 0x200000.
      return Print_Limit_State_Check(key, request, extra,
                                     (extra ? LIMIT_NO_BUCKLING_Y | LIMIT_NO_BUCKLING_Z : LIMIT_NO_BUCKLING_Y) | en);
    default:
      return 0;  // 223 and unknown codes have no text
  }
}

int Print_Limit_State_Check(int key, const MEMBER_CHECK_REQUEST* request, int biaxial, int mask) {
  MEMBER_RECORD* member;
  MEMBER_VALUES* v;
  if (!member_report_file || !request || !hooked_member(key, &member, &v)) return 0;
  // A member whose limit-state switch is off gets no text at all, not even a header, and the
  // caller sees 0.
  if (code(v, MV_LIMIT_STATE) == 0) return 0;
  NameScope names;
  // The result 1 means that text was written, which includes a check reported as not carried out.
  // The deflection texts need neither the biaxial flag nor the mask, as each belongs to one
  // standard.
  switch (request->check_code) {
    case 122:
      deflection_rare(v);
      return 1;
    case 123:
      deflection_quasi_permanent(v);
      return 1;
    case 222:
      deflection_en(v);
      return 1;
    case 121:
    case 124:
    case 125:
    case 221:
    case 224:
    case 225:
      resistance(request->check_code, *member, v, biaxial, mask);
      return 1;
    default:
      return 0;
  }
}

int Print_Fire_Stored_Case(int, int stability, int shape, const void*, int fire_case, int biaxial, int notch_side,
                           double notch_depth, const MEMBER_VALUES* v) {
  if (!member_report_file || !v || (fire_case != 1 && fire_case != 2)) return 0;
  const int stab = fire_case == 1 ? 119 : MV_FIRE_STORED_2_STABILITY;
  const int at = fire_case == 1 ? MV_FIRE_STORED_1 : MV_FIRE_STORED_2;
  // The depth is stored before the width, while SECTION_DIMS takes the width first for a
  // rectangle. The strengths follow the two eccentricities at offsets 4 to 7.
  const double d = value(v, at), b = value(v, at + 1), e_y = value(v, at + 2), e_z = value(v, at + 3);
  const char* in = member_indent();

  SECTION_DIMS dims;
  if (shape == 1) {
    // The stored dimensions are printed as they are, so a notch only causes a remark that it was
    // not taken into account.
    if (notch_depth > 0 && notch_side >= 1 && notch_side <= 4)
      member_out(" %sKerben werden beim Brandnachweis nicht berücksichtigt.\n"_dos, in);
    member_out(" %sRechteck:  b = %.1f cm,  d = %.1f cm\n", in, b, d);
    dims.d[0] = static_cast<float>(b);
    dims.d[1] = static_cast<float>(d);
  } else if (shape == 4) {
    member_out(" %sKreis:  d = %.1f cm\n", in, d);
    dims.d[0] = static_cast<float>(d);
    dims.d[1] = static_cast<float>(b);
  } else {
    member_out(" %sUnzulässiger Querschnittstyp %d !!!\n"_dos, in, shape);
  }
  if (e_y != 0 || e_z != 0) {
    member_out(" %sExzentrizität der Normalkraft:"_dos, in);
    eccentricity_text(e_y, e_z);
    member_out("\n");
  }
  Print_Section_Values(shape, &dims, biaxial);

  // Without this test a member with no stability case would get a heading with nothing after it.
  if (stability & (STABILITY_BUCKLING_Y | STABILITY_BUCKLING_Z | STABILITY_TILTING)) {
    member_out(" %sBeiwerte für Stabilität: "_dos, in);
    const char* sep = "";
    if (stability & STABILITY_BUCKLING_Y) stability_factor(sep, "c", axis_y(), value(v, stab));
    if (stability & STABILITY_BUCKLING_Z) stability_factor(sep, "c", axis_z(), value(v, stab + 1));
    if (stability & STABILITY_TILTING) {
      stability_factor(sep, "crit", axis_y(), value(v, stab + 2));
      stability_factor(sep, "crit", axis_z(), value(v, stab + 3));
    }
    member_out("\n");
  }
  k_m_line(v);
  // Ends the line of k_m_line; the shear factors that resistance() adds there are left out, in
  // keeping with the closing remark on shear.
  member_out("\n");
  member_out(" %sFestigkeitskennwerte in MN/m" MR_SUP "2" MR_END ":", in);
  bending_strengths("d", value(v, at + 4), value(v, at + 5));
  member_out(", f" MR_SUB "t,0,d" MR_END " = %.2f, f" MR_SUB "c,0,d" MR_END " = %.2f", value(v, at + 6),
             value(v, at + 7));
  member_out("\n %sEine Schubbeanspruchung darf vernachlässigt werden. "_dos, in);
  member_out("\n");
  return 1;
}
