// Texts of the fastener design library's message codes for labels and check
// boxes.
//
// The library's texts are code-page-437 bytes with a few signs of its own.
// They are read byte for byte as Latin-1 and thirteen bytes are mapped:
// 0x81 ü, 0x94 ö, 0x84 ä, 0xE1 ß, 0x8E Ä, 0x99 Ö, 0x88 >, 0x8C Ø, 0xA3 Δ,
// 0xF2 ≥, 0xF3 ≤, 0x87 ⊥, 0x86 ∥; every other byte keeps its Latin-1 meaning.
// With a width above 1 the text is broken at blanks into lines: a word joins
// the line while the line's length plus the word's is below the width (the
// joining blank not counted), a longer word stands alone; every line ends with
// "\n", so the empty text gives "\n". Blanks in a row survive. A width of 1 or
// less returns the mapped text as it is, without a final line feed.
#pragma once

#include <QString>

// Short text of a design message code (Calc_Message_Text).
QString design_message_text(int code, int width);
// Long text of a design message code (Calc_Message_Text_Long).
QString design_message_text2(int code, int width);

// The conversion itself, for a text of the library's bytes (null: empty).
QString design_text_for_widget(const char* text, int width);

// The caption of the rope-effect switch of a fastener type: "Fv,Rk gemäß
// 8.2.2(2) erhöhen", a line feed, and the rule that the design applies to the
// type (EN 1995-1-1, 8.2.2(2): the design's share of F_ax,Rk, F_ax,Rk/4 or
// for round nails 0.15 F_ax,Rk, up to the type's share of the Johansen part),
// wrapped as above.
QString rope_effect_caption(int type, int width);
