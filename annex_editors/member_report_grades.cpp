/*
 * Holds the timber grades as constant tables and answers lookups by grade id, family index or list
 * position. An id goes through Timber_Grade_Record, which takes the family from the design
 * library, picks that family's table and finds the row by its distance from the first id. The
 * allowable stresses of the old standard take a second path: they sit in three parallel tables,
 * one per moisture condition, indexed directly by the grade. Nothing here changes at run time, so
 * the functions need no order of calls. Bad input leads to a default row, text or id, or to -1
 * from Timber_Grade_Id.
 */
#include "member_report_grades.h"

#include "codepage.h"
#include "member_check.h"
#include "ps_stringlist.h"
#include "view_areas.h"

namespace {

// Columns: id, name, E0,mean, E90,mean, G_mean, ρ_k, f_m,k, f_t,0,k, f_t,90,k, f_c,0,k, f_c,90,k, f_v,k.
// Softwood of DIN 1052:2008 (EN 338).
constexpr MEMBER_GRADE kSoftwood[] = {
    {1000, "C14", 7000, 230, 440, 290, 14, 8, 0.4, 16, 2, 2},
    {1001, "C16 (S7)", 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2},
    {1002, "C18", 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2},
    {1003, "C20", 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2},
    {1004, "C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2},
    {1005, "C24 (S10)", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2},
    {1006, "C27", 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2},
    {1007, "C30 (S13)", 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2},
    {1008, "C35", 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2},
    {1009, "C40", 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2},
    {1010, "C45", 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2},
    {1011, "C50", 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2},
};

// Hardwood of DIN 1052:2008.
constexpr MEMBER_GRADE kHardwood[] = {
    {2000, "D30", 10000, 640, 600, 530, 30, 18, 0.5, 23, 8, 3},
    {2001, "D35", 10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4},
    {2002, "D40", 11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8},
    {2003, "D50", 14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6},
    {2004, "D60", 17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3},
    {2005, "D70", 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6},
    {2006, "D18", 9500, 630, 590, 475, 18, 11, 0.5, 18, 7.5, 2.3},
    {2007, "D24", 10000, 670, 620, 485, 24, 14, 0.5, 21, 7.8, 2.7},
};

// Glued laminated timber of DIN 1052:2008.
constexpr MEMBER_GRADE kGlulam[] = {
    {3000, "GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5},
    {3001, "GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5},
    {3002, "GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3, 2.5},
    {3003, "GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5},
    {3004, "GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5},
    {3005, "GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3, 2.5},
    {3006, "GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5},
    {3007, "GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5},
};

// Grades of the old allowable-stress standard: id and name only (their
// strengths are those of Member_Grade_Values).
constexpr MEMBER_GRADE kOldGrades[] = {
    {0, "S7"},      // softwood, visually graded
    {1, "S10"},     // softwood, visually graded
    {2, "S13"},     // softwood, visually graded
    {3, "MS7"},     // softwood, machine graded
    {4, "MS10"},    // softwood, machine graded
    {5, "MS13"},    // softwood, machine graded
    {6, "MS17"},    // softwood, machine graded
    {7, "BS11"},    // glued laminated timber
    {8, "BS14"},    // glued laminated timber
    {9, "B16"},     // glued laminated timber
    {10, "BS18"},   // glued laminated timber
    {11, "LH A"},   // hardwood group A
    {12, "LH B"},   // hardwood group B
    {13, "LH C"},   // hardwood group C
    {14, "Kerto"},  // LVL
};

// Softwood of DIN EN 1995 (EN 338:2009): the values of 1000-1011 with f_v,k of EN 338.
constexpr MEMBER_GRADE kSoftwoodEn[] = {
    {4000, "C14", 7000, 230, 440, 290, 14, 8, 0.4, 16, 2, 3},
    {4001, "C16 (S7)", 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 3.2},
    {4002, "C18", 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 3.4},
    {4003, "C20", 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 3.6},
    {4004, "C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8},
    {4005, "C24 (S10)", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 4},
    {4006, "C27", 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 4},
    {4007, "C30 (S13)", 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 4},
    {4008, "C35", 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 4},
    {4009, "C40", 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 4},
    {4010, "C45", 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 4},
    {4011, "C50", 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 4},
};

// Hardwood of DIN EN 1995.
constexpr MEMBER_GRADE kHardwoodEn[] = {
    {5000, "D30", 11000, 730, 690, 530, 30, 18, 0.6, 23, 8, 4},
    {5001, "D35", 12000, 800, 750, 540, 35, 21, 0.6, 25, 8.1, 4},
    {5002, "D40", 13000, 860, 810, 550, 40, 24, 0.6, 26, 8.3, 4},
    {5003, "D50", 14000, 930, 880, 620, 50, 30, 0.6, 29, 9.3, 4},
    {5004, "D60", 17000, 1130, 1060, 700, 60, 36, 0.6, 32, 10.5, 4.5},
    {5005, "D70", 20000, 1330, 1250, 900, 70, 42, 0.6, 34, 13.5, 5},
    {5006, "D18", 9500, 630, 590, 475, 18, 11, 0.6, 18, 7.5, 3.4},
    {5007, "D24", 10000, 670, 620, 485, 24, 14, 0.6, 21, 7.8, 4},
};

// Glued laminated timber of DIN EN 1995 (EN 1194).
constexpr MEMBER_GRADE kGlulamEn[] = {
    {6000, "GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.4, 24, 2.7, 2.7},
    {6001, "GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.35, 21, 2.4, 2.2},
    {6002, "GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.45, 26.5, 3, 3.2},
    {6003, "GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.4, 24, 2.7, 2.7},
    {6004, "GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 3.8},
    {6005, "GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.45, 26.5, 3, 3.2},
    {6006, "GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.6, 31, 3.6, 4.3},
    {6007, "GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 3.8},
};

// Glued laminated timber of EN 14080.
constexpr MEMBER_GRADE kGlulam14080[] = {
    {7000, "GL20h", 8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5},
    {7001, "GL22h", 10500, 300, 650, 370, 22, 17.6, 0.5, 22.5, 2.5, 3.5},
    {7002, "GL24h", 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5},
    {7003, "GL26h", 12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5},
    {7004, "GL28h", 12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5},
    {7005, "GL30h", 13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5},
    {7006, "GL32h", 14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5},
    {7007, "GL20c", 10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5},
    {7008, "GL22c", 10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5},
    {7009, "GL24c", 11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5},
    {7010, "GL26c", 12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5},
    {7011, "GL28c", 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5},
    {7012, "GL30c", 13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5},
    {7013, "GL32c", 13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5},
};

// Veneer products ("Furnier"); names are code-page-437 texts.
constexpr MEMBER_GRADE kVeneer[] = {
    {8000, "Träger GL70"_dos, 16700, 470, 850, 680, 70, 55, 0.6, 49.5, 8.5, 4},
    {8001, "Pl. S 20-80 (w)", 16800, 470, 850, 730, 80, 60, 1.5, 57.5, 10, 8},
    {8002, "Pl. S 20-80 (s)", 16800, 470, 760, 730, 75, 60, 1.5, 57.5, 14, 8},
    {8003, "Pl. Q 20 (w)", 11800, 3900, 430, 730, 70, 45, 16, 45.6, 13, 3.8},
    {8004, "Pl. Q 20 (s)", 11800, 3900, 820, 730, 54, 45, 16, 45.6, 37, 7.8},
    {8005, "Pl. S 30-80 (w)", 13200, 2200, 430, 730, 75, 51, 8, 53.3, 13, 3.8},
    {8006, "Pl. S 30-80 (s)", 13200, 2200, 820, 730, 60, 51, 8, 53.3, 19, 7.8},
};

// Kerto LVL.
constexpr MEMBER_GRADE kKerto[] = {
    {9000, "S 21-90 (w)", 13800, 130, 600, 480, 50, 35, 0.8, 35, 1.8, 2.3},
    {9001, "S 21-90 (s)", 13800, 430, 600, 480, 44, 35, 0.8, 35, 6, 4.1},
    {9002, "Q 21-24 (w)", 10000, 1200, 60, 480, 32, 19, 0.01, 19, 2.2, 1.3},
    {9003, "Q 21-24 (s)", 10000, 1200, 600, 480, 28, 19, 6, 19, 9, 4.5},
    {9004, "Q 27-75 (w)", 10500, 2000, 120, 480, 36, 26, 0.01, 26, 2.2, 1.3},
    {9005, "Q 27-75 (s)", 10500, 2000, 600, 480, 32, 26, 6, 26, 9, 4.5},
};

// View of one family's table. It owns nothing: rows points at a constant array that lives as long
// as the program, and rows[0] must exist because Timber_Grade_Record reads its id as the base of
// the family.
struct GradeTable {
  const MEMBER_GRADE* rows;
  int count;
};

// Takes the row count from the array type, so a row added to a table widens the accepted id range
// without a second edit. The parameter has to stay a reference to an array; a plain pointer would
// lose N.
template <int N>
constexpr GradeTable table_of(const MEMBER_GRADE (&rows)[N]) {
  return {rows, N};
}

// By family index 0 to 9.
constexpr GradeTable kFamilies[] = {
    table_of(kSoftwood),   table_of(kHardwood), table_of(kGlulam),      table_of(kOldGrades), table_of(kSoftwoodEn),
    table_of(kHardwoodEn), table_of(kGlulamEn), table_of(kGlulam14080), table_of(kVeneer),    table_of(kKerto),
};
// Bound for both kFamilies and kFamilyNames. kFamilies takes its own length from its initialisers,
// so nothing ties the two together at compile time: a new family needs its table, its name, this
// count and a branch in Timber_Grade_Id.
constexpr int kFamilyCount = 10;

// Allowable stresses of DIN 1052:1988 in MN/m² (zul σ_D, zul σ_Z, zul σ_B, zul τ_Q, zul τ_T, m),
// one table per moisture condition. The wet conditions hold the quotients of the dry values by
// 1.2 ("allseitig bewittert") and 1.5 ("dauernd durchfeuchtet"), m undivided; LH C keeps its dry
// values. 0.001 stands for no allowable stress.
constexpr GRADE_ALLOWABLES kAllowableDry[] = {
    {6, 0.001, 7, 0.9, 0.001, 2},  // 0 S7
    {8.5, 7, 10, 0.9, 1, 2},       // 1 S10
    {11, 9, 13, 0.9, 1, 2},        // 2 S13
    {6, 4, 7, 0.9, 0.001, 2},      // 3 MS7
    {8.5, 7, 10, 0.9, 1, 2},       // 4 MS10
    {11, 10, 15, 1, 1, 2},         // 5 MS13
    {12, 12, 17, 1, 1, 2},         // 6 MS17
    {8.5, 8.5, 11, 1.2, 1.6, 2},   // 7 BS11
    {11, 10.5, 14, 1.2, 1.6, 2},   // 8 BS14
    {11.5, 11, 16, 1.3, 1.6, 2},   // 9 B16
    {13, 13, 18, 1.3, 1.6, 2},     // 10 BS18
    {10, 10, 11, 1, 1.6, 1},       // 11 LH A
    {13, 10, 17, 1.4, 1.6, 1},     // 12 LH B
    {20, 15, 25, 2, 2, 1},         // 13 LH C
    {20, 15, 25, 2, 2, 1},         // 14 Kerto
};

// Row order must equal that of kAllowableDry, since the grade is the index into both. Example for
// S10: compression 8.5 / 1.2 = 7.0833 and bending 10 / 1.2 = 8.3333. The marker for no allowable
// stress is divided too, 0.001 / 1.2 = 0.00083, so a test for "no stress" has to look for a tiny
// value, not for exactly 0.001.
constexpr GRADE_ALLOWABLES kAllowableWeathered[] = {
    {5.0, 0.0008333333333333334, 5.833333333333334, 0.75, 0.0008333333333333334, 2},                         // 0 S7
    {7.083333333333334, 5.833333333333334, 8.333333333333334, 0.75, 0.8333333333333334, 2},                  // 1 S10
    {9.166666666666668, 7.5, 10.833333333333334, 0.75, 0.8333333333333334, 2},                               // 2 S13
    {5.0, 3.3333333333333335, 5.833333333333334, 0.75, 0.0008333333333333334, 2},                            // 3 MS7
    {7.083333333333334, 5.833333333333334, 8.333333333333334, 0.75, 0.8333333333333334, 2},                  // 4 MS10
    {9.166666666666668, 8.333333333333334, 12.5, 0.8333333333333334, 0.8333333333333334, 2},                 // 5 MS13
    {10.0, 10.0, 14.166666666666668, 0.8333333333333334, 0.8333333333333334, 2},                             // 6 MS17
    {7.083333333333334, 7.083333333333334, 9.166666666666668, 1.0, 1.3333333333333335, 2},                   // 7 BS11
    {9.166666666666668, 8.75, 11.666666666666668, 1.0, 1.3333333333333335, 2},                               // 8 BS14
    {9.583333333333334, 9.166666666666668, 13.333333333333334, 1.0833333333333335, 1.3333333333333335, 2},   // 9 B16
    {10.833333333333334, 10.833333333333334, 15.0, 1.0833333333333335, 1.3333333333333335, 2},               // 10 BS18
    {8.333333333333334, 8.333333333333334, 9.166666666666668, 0.8333333333333334, 1.3333333333333335, 1},    // 11 LH A
    {10.833333333333334, 8.333333333333334, 14.166666666666668, 1.1666666666666667, 1.3333333333333335, 1},  // 12 LH B
    {20, 15, 25, 2, 2, 1},                                                                                   // 13 LH C
    {16.666666666666668, 12.5, 20.833333333333336, 1.6666666666666667, 1.6666666666666667, 1},               // 14 Kerto
};

// Same row order again. Example for S10: compression 8.5 / 1.5 = 5.6667. The shear value of BS11
// is the double result of 1.2 / 1.5, which falls just short of 0.8, so do not compare these
// entries for equality with rounded decimals.
constexpr GRADE_ALLOWABLES kAllowableSoaked[] = {
    {4.0, 0.0006666666666666666, 4.666666666666667, 0.6, 0.0006666666666666666, 2},                         // 0 S7
    {5.666666666666667, 4.666666666666667, 6.666666666666667, 0.6, 0.6666666666666666, 2},                  // 1 S10
    {7.333333333333333, 6.0, 8.666666666666666, 0.6, 0.6666666666666666, 2},                                // 2 S13
    {4.0, 2.6666666666666665, 4.666666666666667, 0.6, 0.0006666666666666666, 2},                            // 3 MS7
    {5.666666666666667, 4.666666666666667, 6.666666666666667, 0.6, 0.6666666666666666, 2},                  // 4 MS10
    {7.333333333333333, 6.666666666666667, 10.0, 0.6666666666666666, 0.6666666666666666, 2},                // 5 MS13
    {8.0, 8.0, 11.333333333333334, 0.6666666666666666, 0.6666666666666666, 2},                              // 6 MS17
    {5.666666666666667, 5.666666666666667, 7.333333333333333, 0.7999999999999999, 1.0666666666666667, 2},   // 7 BS11
    {7.333333333333333, 7.0, 9.333333333333334, 0.7999999999999999, 1.0666666666666667, 2},                 // 8 BS14
    {7.666666666666667, 7.333333333333333, 10.666666666666666, 0.8666666666666667, 1.0666666666666667, 2},  // 9 B16
    {8.666666666666666, 8.666666666666666, 12.0, 0.8666666666666667, 1.0666666666666667, 2},                // 10 BS18
    {6.666666666666667, 6.666666666666667, 7.333333333333333, 0.6666666666666666, 1.0666666666666667, 1},   // 11 LH A
    {8.666666666666666, 6.666666666666667, 11.333333333333334, 0.9333333333333332, 1.0666666666666667, 1},  // 12 LH B
    {20, 15, 25, 2, 2, 1},                                                                                  // 13 LH C
    {13.333333333333334, 10.0, 16.666666666666668, 1.3333333333333333, 1.3333333333333333, 1},              // 14 Kerto
};

// Given out for a grade without a row. The stresses are small but not zero, so a quotient of
// stress over allowable stays finite and becomes very large: 5 / 0.001 = 5000.
constexpr GRADE_ALLOWABLES kNoAllowables = {0.001, 0.001, 0.001, 0.001, 0.001, 1};
// Rows in each of the three allowable tables. It is one less than OLD_GRADE_COUNT because index
// 15, "frei", has a text but no stresses.
constexpr int kOldGradeCount = 15;

// Texts of the material line of the old standard, by grade index.
const char* const kOldGradeTexts[OLD_GRADE_COUNT] = {
    "NH S7",    "NH S10",   "NH S13",   "NH MS7",   "NH MS10",  "NH MS13",  "NH MS17", "BSH BS11",
    "BSH BS14", "BSH BS16", "BSH BS18", "LH Gr. A", "LH Gr. B", "LH Gr. C", "Kerto",   "frei",
};

// The order is tied to the moisture codes tested in Member_Grade_Values: 1 selects the weathered
// table and 2 the soaked one.
const char* const kMoistureTexts[MOISTURE_COUNT] = {"trocken", "allseitig bewittert", "dauernd durchfeuchtet"};

// Names repeat across the standards: families 0 and 4 are both "Nadelholz", and 2, 6 and 7 are all
// "Brettschichtholz". A name therefore cannot be turned back into a family index.
const char* const kFamilyNames[kFamilyCount] = {
    "Nadelholz", "Laubholz",         "Brettschichtholz", "",        "Nadelholz",
    "Laubholz",  "Brettschichtholz", "Brettschichtholz", "Furnier", "Kerto",
};

}  // namespace

// Builds the id from thousands for the family plus the row. The old grades sit at family 3 but use
// the bare ids from 0, which is why the families before them are shifted by one and those after
// them are not.
int Timber_Grade_Id(int family, int index) {
  // For the old grades the id is the table index itself, so it can be passed unchanged to
  // Member_Grade_Values and Old_Grade_Text.
  if (family == 3) return index;
  // Families 0 to 2 start at 1000, 2000 and 3000. Example: family 2, index 3 gives 1000 * 3 + 3 =
  // 3003, "GL28c (BS14)".
  if (family >= 0 && family <= 2) return 1000 * (family + 1) + index;
  // From family 4 on, the thousands digit is the family itself: family 4, index 5 gives 4005, "C24
  // (S10)". The ids thus go on after the 3000s with no gap and no clash.
  if (family >= 4 && family <= 9) return 1000 * family + index;
  return -1;
}

// Never returns null, so callers may read the row at once. An unknown id is not reported; it looks
// like a request for C14, and a caller that must tell the two apart has to compare the id of the
// returned row with its own. The rows of the old grades carry only id and name, and their numeric
// fields are all 0.
const MEMBER_GRADE* Timber_Grade_Record(int id) {
  const int family = Timber_Grade_Family(id);
  // The family comes from another module, so it is checked against the tables here before it is
  // used as an index.
  if (family < 0 || family >= kFamilyCount) return &kSoftwood[0];
  const GradeTable& t = kFamilies[family];
  // Works only while the ids of a table run on without gaps in row order. A row put in the middle
  // or left out would shift the later ids onto wrong rows; new grades belong at the end, as D18
  // and D24 do with 2006 and 2007.
  const int index = id - t.rows[0].id;
  // Example: 5003 in the table that starts at 5000 gives index 3, "D50". 5008 would give index 8,
  // which equals the row count, so the C14 row is returned.
  return index >= 0 && index < t.count ? &t.rows[index] : &kSoftwood[0];
}

// The pointer refers to a constant text; the caller must neither free nor change it. An unknown id
// gives "C14".
const char* Timber_Grade_Name(int id) { return Timber_Grade_Record(id)->name; }

// Takes a family index, not a grade id: 1005 would give the text for undefined material, while 0
// gives "Nadelholz".
const char* Timber_Family_Name(int family) {
  return family >= 0 && family < kFamilyCount ? kFamilyNames[family] : "nicht definiertes Material";
}

// Counterpart of Grade_Id_At: the position returned here turns back into an id there, provided
// that both calls get the same ids and count.
int Fill_Grade_List(void* list, const int* ids, int count, int current) {
  // With no ids nothing is appended, and the result 0 is the same as for a match at the first
  // position or for no match at all.
  if (!ids || count <= 0) return 0;
  int position = 0;
  for (int i = 0; i < count; ++i) {
    Fill_Stringlist_of_PS(list, BLACK_CI, Timber_Grade_Name(ids[i]));
    // There is no early exit, since the remaining names still have to be appended; this is also
    // why the last of several equal ids wins. Example: ids 1001, 1005, 1005 with current 1005 give
    // 2. The position counts within ids, so it equals the row in the sheet list only if that list
    // was empty before.
    if (ids[i] == current) position = i;
  }
  // Position 0 also stands for "not found", so a current id missing from the list silently selects
  // the first entry.
  return position;
}

// Turns a selection back into an id. A negative position, such as one for "nothing selected", is
// covered by the default.
int Grade_Id_At(int position, const int* ids, int count) {
  // This default is C16, whereas Timber_Grade_Record falls back to C14 (1000). With count 2,
  // position 2 is already outside and gives 1001.
  if (!ids || position < 0 || position >= count) return 1001;
  return ids[position];
}

// Copies one row of the table chosen by the moisture. The values are already reduced for moisture,
// so a caller must not divide them by 1.2 or 1.5 again.
int Member_Grade_Values(int grade, int moisture, GRADE_ALLOWABLES* out) {
  // Checked against the 15 rows, not against OLD_GRADE_COUNT, so "frei" (15) counts as unknown and
  // its stresses have to come from elsewhere.
  const bool known = grade >= 0 && grade < kOldGradeCount;
  // A null out is allowed; the call then only tells whether the grade has allowable stresses.
  if (out) {
    // The grade is tested first because the branches below index the tables with it unchecked. A
    // moisture other than 1 or 2, negative ones included, ends in the dry table, which has the
    // highest values.
    if (!known)
      *out = kNoAllowables;
    else if (moisture == 1)
      *out = kAllowableWeathered[grade];
    else if (moisture == 2)
      *out = kAllowableSoaked[grade];
    else
      *out = kAllowableDry[grade];
  }
  // The result speaks only of the grade; an unknown moisture does not change it.
  return known ? 1 : 0;
}

// Reads and changes nothing, and the constant 0 carries no information about a report.
int Member_Report_Noop() { return 0; }

// Accepts one index more than Member_Grade_Values: 15 gives "frei" here but no stresses there.
const char* Old_Grade_Text(int grade) { return grade >= 0 && grade < OLD_GRADE_COUNT ? kOldGradeTexts[grade] : "?"; }

// Stricter than Member_Grade_Values: moisture 3 gives "?" here, while the stresses for it are
// those of the dry condition.
const char* Moisture_Text(int moisture) {
  return moisture >= 0 && moisture < MOISTURE_COUNT ? kMoistureTexts[moisture] : "?";
}
