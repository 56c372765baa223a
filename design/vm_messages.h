// Texts of the message codes of the fastener design library.
//
// Every refusal or remark of the library is an integer code; these two
// functions turn a code into its German text in code page 437. The texts are
// copied into a static buffer of each function, which the next call of the
// same function overwrites: callers copy the text at once.
#pragma once

#include <cstdint>

#include "vm_records.h"

// Short text shown in place of results and printed in the print list.
// Code 0 gives a null pointer, a code without text " " (one blank).
const char* Calc_Message_Text(int32_t code);

// Longer explanation where one exists, else " ".
const char* Calc_Message_Text_Long(int32_t code);

// The short text of a code that the design of the calculation record
// returned, naming what it refuses where the code stands for a member's
// material: for NO_K_MOD_CODE (vm_checks.h) the material and the service
// class without k_mod ("Kein kmod für OSB 2 in Nutzungsklasse 2 nach DIN EN
// 1995-1-1, Tab. 3.1: ..."), for NO_LOAD_DURATION_K_MOD_CODE the material,
// the service class and the load-duration class ("Kein kmod für Faserplatte
// Mittelhart in Nutzungsklasse 2 bei der Lasteinwirkungsdauer ständig
// ..."); for TIMBER_CONNECTOR_BESIDE_PLATE_CODE and
// FASTENER_RULED_OUT_BY_MEMBERS_CODE the fastener and why the record's
// members rule it out (Fastener_Member_Text: "Scheibendübel C2 verbindet ein
// Stahl- oder Aluminiumblech mit Holz: keine Bemessung möglich, da weder das
// Seitenholz noch das Mittenholz ein Blech ist."); every other code as
// Calc_Message_Text; for ALU_PLATE_THICKNESS_CODE the plate and its grade's
// thickness range (Plate_Thickness_Reason). Its own static buffer; code
// 0 gives a null pointer.
const char* Calc_Message_Text_Of(int32_t code, const VM_CALC_PARAM& record);

// Why a steel or aluminium plate of the member kind, grade and thickness t
// (mm) has no strengths (plate_strength.h; steel_table: the table selector
// of its steel, STEEL_EN_TABLE or 0), naming the plate, t and the range its
// grade gives them for: "Stahlblech S355 (St52): t = 90 mm > 80 mm; die
// Stahltabelle und DIN EN 1993-1-1, Tab. 3.1 geben fy und fu der Güte nur
// bis t = 80 mm", a sheet steel of EN 10346 "Stahlblech S550GD: t = 45 mm >
// 15 mm; DIN EN 1993-1-3, 3.2.4(1) bemisst Blech der Güte nur von t = 0.45
// bis 15 mm", "Aluminiumblech 3004 H14: t = 8 mm liegt außerhalb von 0
// bis 6 mm, dem Dickenbereich der Legierung nach DIN EN 1999-1-1, Tab. 3.2";
// null where the plate has them (or is no plate). Code page 437, its own
// static buffer.
const char* Plate_Thickness_Reason(int32_t kind, int32_t grade, double t, int32_t steel_table);

// The name of a load-duration class 0 to 8 ("ständig" ... "frei"), in code
// page 437; null for any other.
const char* Load_Duration_Name(int32_t load_duration);
