// Member report: the material line, the cross-section line with a notch and
// the eccentricity of the normal force that the notch causes, and the line of
// cross-section values, written to member_report_file.
//
// Dimensions in cm (positions 20 to 25 of MEMBER_VALUES, by shape: rectangle
// b, d; T-beam b_o, web depth below the flange, web width b, d_o; I-beam d_o,
// b_o, web depth, web width b, d_u, b_u; circle d and inner diameter).
//
// Every writer returns 1 when it wrote, 0 when it wrote nothing (no stream, no
// hook or the hook delivered no records).
#pragma once

#include "member_check.h"
#include "member_report.h"

// The "Kennwerte" line of a shape with its dimensions; `biaxial` chooses the form.
int Print_Section_Values(int shape, const SECTION_DIMS* dims, int biaxial);
// The section line of the member's shape, then its "Kennwerte" line.
int Print_Section(int unused_1, const MEMBER_RECORD* member, const MEMBER_VALUES* values, int unused_2, int biaxial);
// As Print_Section, with the notch of a rectangle designed to the limit-state standards.
int Print_Section_Notched(int unused_1, const MEMBER_RECORD* member, const MEMBER_VALUES* values, int unused_2,
                          int biaxial);
// Material line of the old standard and the section lines of the hooked member.
int Print_Member_Old(int key, int biaxial);
// Material line(s) of the standard that position 41 chooses and the section
// lines with the notch of the hooked member.
int Print_Member(int key, int biaxial);

// Reduction of a rectangle by a notch (side 1 top, 2 left, 3 bottom, 4 right)
// and by uniform charring t (cm) for the exposure codes 0 (four sides) to 4
// (one side protected); method 2 (reduced cross-section) adds d_0 = 0.7 cm.
// Outputs Δb, Δd, e_y, e_z in cm (optional); 1 when anything was reduced.
int Reduced_Rectangle_Uniform(int shape, int notch_side, double notch_depth, int exposure, int method, double charring,
                              double* d_b, double* d_d, double* e_y, double* e_z);
