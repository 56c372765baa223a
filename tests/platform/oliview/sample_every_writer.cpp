// A print list written with every writer of the print-list library and the
// member report texts: the sample the viewer is looked at with.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codepage.h"
#include "member_report.h"
#include "member_report_checks.h"
#include "member_report_deflection.h"
#include "member_report_section.h"
#include "member_report_stress.h"
#include "message_output.h"
#include "olicombination.h"
#include "olicompare.h"
#include "oliinline.h"
#include "olilists.h"
#include "olipicture.h"
#include "olitabelle.h"
#include "olve.h"
#include "paragraph.h"
#include "plot_composites.h"
#include "sample_lists.h"
#include "veskgrft.h"
#include "zoliplot.h"
#include "zoliwrt.h"

namespace sample {

namespace {

// Texts ------------------------------------------------------------------------------------

void texts(FILE* f) {
  OliHeading(f, 1, "%s", "Texte und Absätze"_dos);
  // A hex escape in C++ takes every hex digit that follows. In "╬bfett" the character is therefore
  // typed out: written as \xCE, the escape would also swallow b, f and e.
  OliText(f, "%s",
          "Laufender Text mit Index \xCC╬\\m,y,d╬r, Exponent W╬/2╬r, ╬bfett╬r, ╬uunterstrichen╬r, "
          "Fläche in cm\xFD und Volumen in cm\xFA; Symbole \xBA \xBB \xC0 \xCB \xCC \xD6 \xD0 \xA3 \xB2 \x86 \x87 "
          "\x8C \x89 \xF2 \xF3 \x88 und \xF7."_dos);
  OliText(f, "%s",
          "Ein langer Absatz bricht am Rand der Textbreite um: Die Verbindung wird für jede "
          "Lastfallkombination nachgewiesen, die Verbindungsmittel, die vier Stäbe und die Lochleibung "
          "der Gruppe, mit dem Beiwert k╬\\mod╬r der kürzesten Lasteinwirkungsdauer."_dos);
  OliHeading(f, 2, "%s", "Überschriften und Marken"_dos);
  OliHeading(f, 3, "%s", "Dritte Ebene"_dos);
  OliText(f, "%s", "Text unter einer Überschrift der dritten Ebene."_dos);
  OliHeading(f, 0, "%s", "Überschrift ohne Nummer"_dos);
  OliHeadingPlain(f, 2, "%s", "Überschrift ohne Lesezeichen"_dos);
  OliHeadingWithCode(f, 2, 1, "%s", "Überschrift mit Lesezeichen der Ergebnisliste"_dos);
  OliHeadingBookmarkOnly(f, 2, "%s", "Nur im Inhaltsverzeichnis");
  OliText(f, "%s", "Über diesem Text zählt eine Überschrift nur im Inhaltsverzeichnis."_dos);
  OliCaption(f, "%s", "Bildunterschrift in Schrift 5");
  OliTableLine(f, "%s", "Kleine Zeile unter einer Tabelle (Schrift 3)");
  OliTableLineForced(f, "%s", "Kleine Zeile, erzwungen");
  OliModuleVersionLine(f, "zqdorv");
  OliTextAtTab(f, 4.0, "Länge:╬t4.50 m"_dos);
  OliTextAtTabFormat(f, 4.0, "%s╬t%.2f kN"_dos, "Kraft:", 12.5);
  // The switch is kept by the library and not passed with the text, so it is set back to 0 after
  // the one line it is meant for.
  OliSetTrimZeros(1);
  OliText(f, "%s", "Ohne Nullen am Ende: 1.50 m, 2.00 m und 0.250 kN");
  OliSetTrimZeros(0);
  // The last argument has to agree with the comparison in the text: 1 here, where 0.85 stays
  // within 1, and 0 in the next call, where 1.12 exceeds it.
  OliTextMarked(f, "Nachweis ohne Marke: U = 0.85 \xF3 1"_dos, 1);
  OliTextMarked(f, "Nachweis mit Marke: U = 1.12 > 1"_dos, 0);

  // The paragraph layer directly: a regular tab interval and a small font.
  OliParaBegin();
  // From OliParaBegin to OliParaEnd, font, tab interval and spacing act as running settings: font
  // 7 holds for the tab line, and font 3 for the paragraph after the gap.
  OliParaSetFont(7);
  OliParaSetTabInterval(2, 3.0);
  // Strings for this layer bring their own line break, unlike those given to OliText.
  OliParaText(f, "%s", "Tab 3 cm:╬ta╬tb╬tc\n"_dos);
  OliParaAddSpace(0.3);
  OliParaSetFont(3);
  OliParaText(f, "%s", "Absatz in Schrift 3 nach 0.3 cm Abstand\n");
  OliParaEnd(f);

  // The explicit writers: two paragraphs of a record with a tab stop at 6 cm.
  OLI_PARA_FORMAT format = OliParaDefaultFormat;
  // The format is a copy of the default record, so the changed font does not reach other users of
  // the default.
  format.font = 7;
  // The order is fixed by hand here: paragraph header, end mark, raw text with a leading blank,
  // end of text. The transition then takes the place of the header for the second paragraph, and
  // the closing call ends the pair.
  OliParaWriteShowPara(f, &format);
  OliWriteEndMark(f);
  std::fputs(" Erster Absatz des Formatsatzes\n", f);
  OliParaWriteEndOfText(f);
  // The 0.2 is the distance that the second paragraph names in its own text; change both together.
  const OLI_PARA_END end = {0, 0.2, 2};
  OliParaWriteTransition(f, &end, &format);
  OliWriteEndMark(f);
  std::fputs(" Zweiter Absatz nach 0.2 cm\n", f);
  OliParaWriteEndOfText(f);
  OliParaWriteClosing(f, nullptr);

  // The older forms of the text writer.
  OliSetOutputFormatLevel(334);
  OliHeading(f, 2, "%s", "Ältere Form einer Überschrift"_dos);
  OliText(f, "%s", "Text in der älteren Form mit ╬_ einer Leerzeile"_dos);
  OliCaption(f, "%s", "Bildunterschrift in der älteren Form"_dos);
  OliTableLine(f, "%s", "Tabellenzeile in der älteren Form"_dos);
  // The level is library state as well. Without this call, all the sections written after texts()
  // would come out under level 334.
  OliSetOutputFormatLevel(338);
}

// Comparisons and columns ------------------------------------------------------------------

void comparisons(FILE* f) {
  OliHeading(f, 1, "%s", "Vergleiche und Spalten");
  // With two decimals 1.004 and 1.0 both read 1.00, which is why this pair stands under "Gleich".
  OliText(f, "Gleich: %s", OliCompareText(1.004, 1.0, 2, 0, 0, nullptr, nullptr));
  // The difference of 0.2 lies within the tolerance of 0.25, so the values count as nearly equal.
  // In the next call the same difference exceeds a tolerance of 0.1, and 0.8 counts as smaller.
  OliText(f, "Nahezu gleich: %s", OliCompareText(1.2, 1.0, 2, 0.25, 1, "N", "kN"));
  OliText(f, "Kleiner: %s", OliCompareText(0.8, 1.0, 2, 0.1, 1, "F\xCE\\v,Rd\xCEr", "kN"));
  char buffer[200];
  // The text is built in the caller's buffer, which must stay alive until OliText has used it. The
  // case itself fails its condition, as 42 is not >= 60.
  OliText(f, "Grenze: %s", OliCompareLimitText("a\xCE\\min\xCEr", 42, ">=", 60, 1, buffer, sizeof buffer));
  // The two check lines lie on either side of the rounding limit: at two decimals 1.004 becomes
  // 1.00 and meets the limit, while 1.01 stays above it.
  OliCheckLine(f, "Querzug:", 1.004, "<=", 1.0, 2, "=>", "erfüllt"_dos, "nicht erfüllt"_dos);
  OliCheckLine(f, "Querzug:", 1.01, "<=", 1.0, 2, "=>", "erfüllt"_dos, "nicht erfüllt"_dos);
  // The three positions match the column captions, 4 cm and 8 cm; a moved column needs a new
  // caption.
  OliColumnsBegin3(0.0, 4.0, 8.0);
  const char* cells[3][3] = {{"Spalte 1", "Spalte 2 (4 cm)", "Spalte 3 (8 cm)"},
                             {"a", "b = 12.0 cm", "c = 24.0 cm"},
                             {"\xC0╬\\M╬r = 1.30"_dos, "k╬\\mod╬r = 0.80"_dos, "\xCC╬\\d╬r = 7.50 N/mm\xFD"_dos}};
  // Nothing marks the end of a row. The nine cells go out in row order and fall into the three
  // open columns by their sequence, so a missing cell would shift all that follow.
  for (const auto& row : cells)
    for (const char* c : row) OliColumnText(f, "%s", c);
  OliColumnsEnd(f);
}

// Tables -----------------------------------------------------------------------------------

void set_column(OLI_TABLE_COLUMN& c, const char* heading, const char* kind, int width, int decimals, void* values) {
  // The bounded copy cuts a heading that is too long for the field and still terminates it.
  std::snprintf(c.heading, sizeof c.heading, "%s", heading);
  std::snprintf(c.kind, sizeof c.kind, "%s", kind);
  c.width = width;
  c.decimals = decimals;
  // Only the pointer is stored, and its type is lost. The array must match the kind of the column
  // (char rows for TXT, doubles for kN, OLI_REINFORCEMENT for GEW) and must live until the table
  // is written.
  c.values = values;
  c.factor = 1.0;
}

// Callback of the combination table: 0 gives the first text, and any other value the second.
const char* situation_text(int s) { return s == 0 ? "ständig/vorübergehend"_dos : "außergewöhnlich"_dos; }

// Writes four tables: one with titles and footnotes, one through the options record, a transposed
// one and the load combinations. The transposed rows are filled before the options table but
// printed after it, so their arrays have to stay in scope until then.
void tables(FILE* f) {
  OliHeading(f, 1, "%s", "Tabellen");
  OLI_TABLE_COLUMN* c = nullptr;
  // The call hands back a block of six columns, which is the caller's to release with std::free
  // once the table is out.
  OliTabelleColumns(6, &c);
  static char names[4][20] = {"LF 1", "LF 2", "LF 3", "Wind"};
  // The entries of v around 1e100 would need about a hundred digits, so a column of width 7 cannot
  // show them as plain numbers.
  static double n[4] = {12.5, -3.25, 20.0, 4.0}, v[4] = {1.5, 2e100, -1e100, -2e100}, u[4] = {0.42, 0.95, 0.61, 1.08};
  // One key per table row: the 7 in the second row refers to the marker registered under 7 below,
  // and 0 stands for no footnote.
  static int keys[4] = {0, 7, 0, 0};
  static OLI_REINFORCEMENT bars[4] = {};
  bars[0].bar_count = 4, bars[0].bundle_size = 1, bars[0].diameter_index = 5;
  bars[1].bar_count = 3, bars[1].bundle_size = 2, bars[1].diameter_index = 7;
  // The last two rows hold no real bars: a count of -1 here, and all zeros in the fourth row from
  // the initialiser.
  bars[2].bar_count = -1;
  // No array is passed for the number column, so its content cannot come from the caller.
  set_column(c[0], "Nr", "ZZ", 3, 0, nullptr);
  // For a text column the decimals argument carries the length of one entry; the 20 must equal the
  // second dimension of names.
  set_column(c[1], "Lastfall", "TXT", 10, 20, names);
  set_column(c[2], "N\xCE\\d\xCEr", "kN", 7, 2, n);
  std::snprintf(c[2].group_heading, sizeof c[2].group_heading, "%s", "Schnittgrößen"_dos);
  // This is the one column with the sum switched on; n adds up to 12.5 - 3.25 + 20 + 4 = 33.25.
  c[2].sum = 1;
  c[2].footnote_keys = keys;
  set_column(c[3], "V\xCE\\d\xCEr", "kN", 7, 2, v);
  // The column beside "Schnittgrößen" gets "=" in place of a text, so the common group heading is
  // spelled out once.
  std::snprintf(c[3].group_heading, sizeof c[3].group_heading, "=");
  set_column(c[4], "U", "-", 6, 2, u);
  c[4].emphasis_a = 1;
  c[4].emphasis_b = 1;
  set_column(c[5], "Bewehrung", "GEW", 12, 0, bars);
  // The marker has to exist before the table is written, because the rows refer to it by key. It
  // is cleared afterwards so that key 7 does not carry over into later tables.
  OliMarkerAdd(7, "1)", "Wert geschätzt"_dos);
  // Each entry says how many titles belong to a group. The counts must add up to the length of
  // titles, here 1 + 1 + 1 = 3.
  const int counts[3] = {1, 1, 1};
  const char* titles[3] = {"Tabelle mit drei Titelgruppen", "Zweite Titelgruppe (Schrift 4)",
                           "Dritte Titelgruppe (Schrift 3)"};
  const char* notes[1] = {"Anmerkung unter der Tabelle"};
  // Columns come before rows here: 6 columns and 4 rows. All arrays set above need at least four
  // entries.
  OliTabelle(f, 6, 4, c, nullptr, nullptr, 0, 0, counts, titles, 1, notes);
  std::free(c);
  OliMarkerClear();

  double a[2] = {1.5, 2.0}, force[2] = {3.0, -4.5};
  OLI_TRANSPOSED_ROW rows[2] = {};
  std::snprintf(rows[0].label, sizeof rows[0].label, "a");
  std::snprintf(rows[0].kind, sizeof rows[0].kind, "mm");
  rows[0].width = 5, rows[0].decimals = 1, rows[0].values = a, rows[0].factor = 1.0;
  std::snprintf(rows[1].label, sizeof rows[1].label, "F");
  std::snprintf(rows[1].kind, sizeof rows[1].kind, "kN");
  rows[1].width = 6, rows[1].decimals = 2, rows[1].values = force, rows[1].factor = 1.0;
  // Rows with line flags and a separator, through the options record.
  OLI_TABLE_COLUMN* o = nullptr;
  OliTabelleColumns(2, &o);
  static double w[4] = {1.25, 2.5, 3.75, 5.0};
  set_column(o[0], "Nr", "ZZ", 3, 0, nullptr);
  set_column(o[1], "w", "mm", 7, 2, w);
  OLI_TABLE_OPTIONS options;
  // The record is set up for four rows, so both flag arrays below have four entries.
  OliTableOptionsInit(&options, 4);
  static int lines[4] = {1, 0, 0, 0}, separators[4] = {0, 1, 0, 0};
  options.line_flags = lines;
  options.separator_flags = separators;
  // Rows come before columns in this call, the reverse of OliTabelle: 4 rows and 2 columns.
  OliTabelleWithOptions(f, 4, 2, o, &options);
  // Both flag arrays are static and not from the heap. They are taken out of the record so that
  // OliTableOptionsFree cannot try to release them.
  options.line_flags = nullptr;
  options.separator_flags = nullptr;
  OliTableOptionsFree(&options);
  std::free(o);

  OliText(f, "%s", "Transponierte Tabelle:");
  OliTabelleTransposed(f, 2, 2, rows);

  // Load combinations: texts of different lengths, names and situations, and
  // more than ten rows (the long-table flags).
  OliText(f, "%s", "Lastfallkombinationen:");
  OLI_COMBINATION_TABLE t;
  // Three load cases and twelve rows; the loops below run to the same two numbers and must change
  // with them.
  OliCombinationTableInit(3, 12, &t);
  t.names_off = 0;
  t.situation_text = situation_text;
  for (int r = 0; r < 12; ++r) {
    char name[32];
    std::snprintf(name, sizeof name, "Kombination %d", r + 1);
    // The buffer is reused on every pass, so each row needs a heap copy of its name.
    t.rows[r].name = Mem_Strdup(name);
    // Only the last row, index 11, gets the second situation text.
    t.rows[r].situation = r == 11 ? 1 : 0;
    // The cases below set just the load cases that take part, so all factors have to start at
    // zero.
    for (int k = 0; k < 3; ++k) t.rows[r].first[k] = t.rows[r].second[k] = 0.0;
    // Twelve rows over four patterns give each pattern three times; rows 0, 4 and 8 take the first
    // one.
    switch (r % 4) {
      case 0:  // 1.35·(Lf1+Lf2)
        // Where a load case takes part, second is 1.0 and a factor such as 1.35 stands in first
        // alone.
        t.rows[r].first[0] = t.rows[r].first[1] = 1.35;
        t.rows[r].second[0] = t.rows[r].second[1] = 1.0;
        break;
      case 1:  // Lf1
        t.rows[r].first[0] = t.rows[r].second[0] = 1.0;
        break;
      case 2:  // 1.35·Lf1+1.5·Lf3
        t.rows[r].first[0] = 1.35, t.rows[r].second[0] = 1.0;
        t.rows[r].first[2] = 1.5, t.rows[r].second[2] = 1.0;
        break;
      default:  // Lf1+Lf2+Lf3
        for (int k = 0; k < 3; ++k) t.rows[r].first[k] = t.rows[r].second[k] = 1.0;
        break;
    }
  }
  OliCombinationTableWrite(f, &t);
  OliCombinationTableFree(&t);
}

// Lists ------------------------------------------------------------------------------------

void lists(FILE* f) {
  OliHeading(f, 1, "%s", "Legende, Literatur und Hinweise");
  // The key list and the literature list are shared by the whole library. Clearing them keeps
  // entries of earlier writers out of this legend.
  OliKeyListClear();
  OliLiteratureClear();
  OliKeyListAdd("b", "Breite des Querschnitts in %s", "mm");
  OliKeyListAdd("h\xCE\\ef\xCEr", "wirksame Einbindetiefe");
  OliKeyListAdd("\xC0\xCE\\M\xCEr", "Teilsicherheitsbeiwert");
  // The number fills both formats, giving "n3" and "Anzahl in Reihe 3".
  OliKeyListAddNumbered("n%d", "Anzahl in Reihe %d", 3);
  // The caller passes the title of the source, not a number, although the text holds [%d]. The
  // library has to find the number for the title, and the next entry names the same standard
  // again.
  OliKeyListAddSource("k\xCE\\mod\xCEr", "Modifikationsbeiwert nach [%d]", "DIN EN 1995-1-1:2010-12");
  OliKeyListAddSource("k\xCE\\def\xCEr", "Verformungsbeiwert nach [%d]", "DIN EN 1995-1-1:2010-12");
  OliKeyListAddSource("\xC0\xCE\\M,fi\xCEr", "Teilsicherheitsbeiwert im Brandfall nach [%d]",
                      "DIN EN 1995-1-2:2010-12");
  OliText(f, "%s", "Legende als Fließtext:"_dos);
  OliKeyListWriteFlow(f);
  OliText(f, "%s", "Legende in zwei Spalten:");
  // The same entries are written a second time, which relies on the flow form leaving the list
  // intact.
  OliKeyListWriteColumns(f);
  OliSetColumnFont(7);
  // Comes after the legend entries, since the sources are named there.
  OliLiteratureWrite(f);

  OliText(f, "%s", "Hinweislisten in den Stilen 1 bis 5:");
  // The loop variable serves both as list number and as style; the later calls show that these are
  // separate arguments.
  for (int style = 1; style <= 5; ++style) {
    OliNoteListOpen(style);
    OliNoteListAdd(style, "Stil %d: Randabstand a\xCE\\4,c\xCEr zu klein", style);
    // The leading + ties the line to the message before it, so the list holds two messages and not
    // three.
    OliNoteListAdd(style, "%s", "+Fortsetzungszeile der ersten Meldung");
    OliNoteListAdd(style, " ");
    OliNoteListAdd(style, "%s", "Zweite Meldung");
    // From style 5 on the lines stand alone: the caller's text block holds them.
    if (style == 5) Print_To_File(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    OliNoteListWrite(style, style, f);
    if (style == 5) Print_To_File(f, "#END_OF_TEXT\n");
  }
  OliNoteListOpenTwoColumns(6, 0.0, 20.0);
  // Entries fill the columns from left to right, so they come in pairs: "Holz" with "Nadelholz
  // C24", "KLED" with "kurz". The three-column list below needs them in threes.
  for (const char* s : {"Holz", "Nadelholz C24", "Nutzungsklasse", "1", "KLED", "kurz"}) OliNoteListAdd(6, "%s", s);
  OliNoteListWrite(6, 0, f);
  OliNoteListOpenThreeColumns(7, 0.0, 15.0, 30.0);
  for (const char* s : {"Stab", "Breite", "Höhe"_dos, "SH", "60 mm", "240 mm", "MH", "100 mm", "240 mm"})
    OliNoteListAdd(7, "%s", s);
  OliNoteListWrite(7, 0, f);
  OliNoteListOpen(8);
  OliNoteListAdd(8, "%s", "Hinweis in einem Rahmen der gemessenen Breite");
  OliNoteListAdd(8, "%s", "zweite Zeile");
  // A width of -1.0 asks for the measured width; the small frame below is given a fixed 8.0
  // instead.
  OliNoteListFramed(f, 8, -1.0);
  OliNoteListOpen(9);
  OliNoteListAdd(9, "%s", "Kleiner Rahmen, 8 cm breit");
  OliNoteListAdd(9, "%s", "zweite Zeile in kleiner Schrift");
  OliNoteListFramedSmall(f, 9, 8.0);
  OliNoteListOpenTwoColumns(10, 0.0, 20.0);
  for (const char* s : {"Zwei Spalten", "im Rahmen", "links", "rechts"}) OliNoteListAdd(10, "%s", s);
  OliNoteListFramed(f, 10, -1.0);
  // The message list of the base library as framed note list 4.
  Set_Message_Note_Writer(OliWriteMessageNote);
  const int list = Open_Message_List();
  // The text contains a percent sign, so it must go through "%s" and never stand as the format
  // itself.
  Output_To_List("%s", "Randabstand zu klein: 50 % von a4,c");
  Output_To_List("%s", "Mindestholzdicke unterschritten");
  Write_Message_List_Note(f);
  Close_Message_List(list);
  // Removes the hook, so messages after this sample no longer go to OliWriteMessageNote.
  Set_Message_Note_Writer(nullptr);
}

// Inline escapes ---------------------------------------------------------------------------

void inline_escapes(FILE* f) {
  OliHeading(f, 1, "%s", "Eingebettete Grafik");
  OliParaSetFont(7);
  // The text pieces up to "Ende" carry no line break, so the inline graphics between them stay
  // within one line.
  OliParaText(f, "%s", "Linie");
  OliInlineLine(f, 0.0, 0.3, 0.2, 0.8);
  OliParaText(f, "%s", "Regel");
  OliInlineRule(f, 0.5);
  OliParaText(f, "%s", " Doppelregel");
  OliInlineDoubleRule(f, 0.5);
  OliParaText(f, "%s", "Kasten");
  OliInlineBox(f, 1, 6, 0.6, 0.8, 0.1, 0.9);
  OliParaText(f, "%s", "Ende\n");
  OliParaEnd(f);
  Print_To_File(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  Print_To_File(f, " Zeile mit vollem Kasten");
  // The box belongs to the text just printed, so the line break is left to the start of the next
  // string.
  OliInlineBoxFull(f, 1, 22);
  Print_To_File(f, "\n Zeile mit Unterstrich");
  OliInlineRule(f, 1.0);
  // The first escape sets the colour 200, 0, 0 for one word, and the short form {C 1} ends it;
  // without that the rest of the line would stay red.
  Print_To_File(f, "\n Zeile in \xCE{C 1 200 0 0}roter\xCE{C 1} Schrift\n");
  Print_To_File(f, "#END_OF_TEXT\n");
}

// Pictures ---------------------------------------------------------------------------------

void pictures(FILE* f, const std::string& png_path) {
  OliHeading(f, 1, "%s", "Bilder");
  OliPictureBlock(f, 5.0, 3.0, "snidef.ocm");
  OliPictureBlockFramed(f, 5.0, 3.0, "DURCHM.OCM");
  OliPictureBlock(f, 4.0, 1.5, "fehlt.bmp");
  // Works on a copy of the default header, so later graphics still start from unchanged defaults.
  OLI_GRAPHIC_HEADER h = OliGraphicHeaderDefault;
  h.flags = 5;
  h.mode = 3;
  h.window[1] = 12.0;
  h.window[3] = 4.0;
  // Opens a graphic block that stays open for the two picture lines below; they must come before
  // the " -1" that ends it.
  OliGraphicHeaderWrite(f, &h);
  OLI_PICTURE_OPTIONS embed = OliPictureOptionsDefault;
  embed.flags = OLI_PICTURE_EMBED;
  OliPictureLine(f, 0.0, 4.0, png_path.c_str(), &embed);
  OLI_PICTURE_OPTIONS sized = OliPictureOptionsDefault;
  // The flag and second_pair are set together on this copy alone; the embedded picture above keeps
  // the default pair.
  sized.flags = 0x2;
  sized.second_pair[0] = 1.5;
  sized.second_pair[1] = 1.5;
  OliPictureLine(f, 6.0, 3.5, "DURCHM.OCM", &sized);
  std::fputs(" -1\n", f);
}

// Drawings ---------------------------------------------------------------------------------

void primitives(FILE* f) {
  OliHeading(f, 1, "%s", "Zeichnungen");
  OliHeading(f, 2, "%s", "Grundelemente, Texte und Farben");
  OLI_reserveSpaceCM(f, 9.7f);  // the drawing below the heading
  // At scale 1 the coordinates are centimetres, here 17 by 9. The 9.7 reserved above leaves 0.7
  // beyond the drawing, and the other uniform drawings under a heading keep the same margin.
  OliPlotBeginUniform(f, 0, 0, 17, 9, 1, 0, nullptr);
  OliPlotLine(0.2, 8.6, 3.0, 8.6);
  OliPlotRectangleOutline(3.4, 7.8, 5.4, 8.8);
  OliPlotRectangleOutlineCentred(6.8, 8.3, 2.0, 1.0);
  // Corner lists are parallel x and y arrays, and the first corner is not repeated at the end.
  double px[4] = {8.2, 9.2, 9.8, 8.6}, py[4] = {7.8, 7.9, 8.8, 8.6};
  OliPlotPolyline(4, px, py);
  // The colour index stays in force until the next colour call, so each one also governs the
  // shapes after it.
  OliPlotColourIndex(3);
  double qx[4] = {10.2, 11.4, 11.8, 10.6}, qy[4] = {7.8, 7.8, 8.8, 8.8};
  OliPlotPolygonFill(4, qx, qy);
  OliPlotColourIndex(5);
  double rx[4] = {12.2, 13.4, 13.8, 12.6}, ry[4] = {7.8, 7.8, 8.8, 8.8};
  OliPlotFilledPolygon(4, rx, ry);
  OliPlotColourIndex(7);
  double tx[3] = {14.2, 15.6, 14.9}, ty[3] = {7.8, 7.8, 8.8};
  OliPlotTriangleFill(tx, ty);
  OliPlotColourIndex(33);
  double ox[4] = {0.2, 4.2, 4.2, 0.2}, oy[4] = {5.2, 5.2, 7.4, 7.4};
  const int hole_counts[1] = {4};
  double hx[4] = {0.6, 1.6, 1.6, 0.6}, hy[4] = {5.6, 5.6, 6.6, 6.6};
  const double cx[1] = {3.0}, cy[1] = {6.3}, area[1] = {0.5};
  // The outer outline is followed by one polygon opening with four corners and one opening given
  // by centre and area. Read as a circle, an area of 0.5 is about 0.8 across, which fits inside
  // the 4.0 by 2.2 outline.
  OliPlotPolygonWithOpenings(4, ox, oy, 1, hole_counts, hx, hy, 1, cx, cy, area);
  OliPlotColourIndex(42);
  OliPlotRectangle(4.6, 5.2, 6.2, 7.4);
  OliPlotRectangleCentred(7.2, 6.3, 1.2, 2.2);
  OliPlotRectangleWithHole(8.2, 5.2, 10.2, 7.4, 8.7, 5.7, 9.7, 6.9);
  OliPlotColourIndex(2);
  OliPlotBar(10.6, 5.4, 12.6, 7.2, 0.3, 1);
  // Arcs and sectors take their angles in degrees, whereas the text angle further down is in
  // radians.
  OliPlotArc(13.6, 6.3, 1.6, 0, 270);
  OliPlotArcDirect(13.6, 6.3, 1.0, 90, 180);
  OliPlotFilledSector(15.6, 6.3, 1.6, 30, 120);
  OliPlotSlotOutline(1.5, 4.3, 2.2, 0.8);
  OliPlotFilledSlot(4.2, 4.3, 2.2, 0.8);
  OliPlotDot(6.2, 4.3, 0.6);
  OliPlotRoundDot(7.2, 4.3, 0.6);
  OliPlotRing(8.4, 4.3, 0.8, 0.4);
  // Colours by RGB and shade.
  OliPlotPushState();
  OliPlotFillColour(255, 128, 0);
  OliPlotColourIndex(5);
  OliPlotRectangle(9.4, 3.8, 10.6, 4.8);
  // The shade is changed first and the same RGB colour is then set again, so that the two orange
  // rectangles can be compared.
  OliPlotSetFillShade(50);
  OliPlotFillColour(255, 128, 0);
  OliPlotRectangle(10.8, 3.8, 12.0, 4.8);
  // Belongs to the push above. It ends the shade of 50 and the RGB fill, which would otherwise act
  // on the shapes that follow.
  OliPlotPopState();
  OliPlotColourIndex(60);
  OliPlotRectangle(12.2, 3.8, 13.4, 4.8);
  OliPlotLineColourPacked(OliPlotPackRgb(0, 100, 200));
  OliPlotLine(13.6, 3.8, 16.8, 4.8);
  OliPlotResetColour();
  // Texts, in black.
  OliPlotLineColour(0, 0, 0);
  OliPlotSetTextAngle(0);
  OliPlotTextPlain(0.2, 2.9, "ohne Ausrichtung");
  OliPlotText(5.4, 2.9, "zentriert");
  OliPlotTextRightAligned(9.8, 2.9, "rechtsbündig"_dos);
  OliPlotTextBottomAligned(11.5, 2.9, "unten");
  OliPlotTextTopAligned(13.5, 2.9, "oben");
  OliPlotTextAligned(15.3, 2.9, "ausgerichtet");
  OliPlotTextVertical(16.6, 0.3, "senkrecht");
  // In radians, about 28.6 degrees. The angle is held by the plotter, hence the reset to 0 after
  // this one text.
  OliPlotSetTextAngle(0.5);
  OliPlotTextAngled(0.2, 0.1, "0.5 rad");
  OliPlotSetTextAngle(0);
  OliPlotTextFormat(6.0, 1.8, 1, 1, "Format %.2f kN", 12.5);
  OliPlotTextFormatAngled(6.0, 1.0, 1, 1, "%s", "Format schräg"_dos);
  OliPlotLabel(9.6, 1.8, 0.3, "Beschriftung");
  OliPlotNumberLabel(12.4, 1.8, 0.3, 42);
  OliPlotFramedText(10.6, 0.8, 0.3, 1, "Rahmen");
  OliPlotCircledText(13.4, 0.8, 0.3, 1, "A");
  OliPlotCircledNumber(14.6, 0.8, 0.3, 1, 7);
  OliPlotMark59();
  OliPlotMark60();
  OliPlotMark61();
  OliPlotMarkedColourIndex(3, 2);
  // A drawing opened with one of the begin calls is ended by hand with this line; the next heading
  // must not come before it.
  std::fputs(" -1\n", f);
}

void dimensions(FILE* f) {
  OliHeading(f, 2, "%s", "Bemaßung und Maßketten"_dos);
  OLI_reserveSpaceCM(f, 11.5f);  // the drawing below the heading
  // The factor turns world centimetres into paper centimetres, so the beam of 300 becomes 15 cm
  // long.
  const double s = 1.0 / 20.0;   // 1:20, world in cm
  // Titles: slots 1 to 3 above the drawing, 4 to 6 below it.
  char titles[480] = {};
  // Slots are 80 characters each, and slot n starts at (n - 1) * 80. The next text at offset 320
  // is therefore slot 5, below the drawing; the untouched slots stay empty.
  std::snprintf(titles, 80, "%s", "Ansicht des Anschlusses"_dos);
  std::snprintf(titles + 320, 80, "%s", "Maßstab 1:20, Maße in cm"_dos);
  // The window runs from (-20, -40) to (320, 160), that is 340 by 200, or 17 by 10 cm on paper. Of
  // the 11.5 cm reserved, 1.5 remain for the titles.
  OliPlotBegin(f, -20, -40, 320, 160, s, s, 0, titles);
  double mx[4] = {0, 300, 300, 0}, my[4] = {40, 40, 100, 100};
  OliPlotColourIndex(42);
  OliPlotFilledPolygon(4, mx, my);
  OliPlotPolyline(4, mx, my);
  OliPlotLine(0, 40, 0, 100);
  OliPlotDimension(0, 20, 300, 20, 0.1, "300", "", 0, 0);
  OliPlotDimensionUnits(0, 0, 0, 150, 0, 0.1, 1.0);
  OliPlotDimensionUnitsChecked(0, 10, 120, 10, 0.1, 1.0, 0);
  OliPlotDimensionMetres(160, 10, 300, 10, 0.1);
  OliPlotDimensionTenths(0, 120, 45, 120, 0.1, 0);
  OliPlotDimensionLabel(310, 40, 310, 100, 0.3, 0.1, 0);
  PTRARR list{};
  // Six points make five dimensions of 40, 60, 100, 60 and 40, which together give the full length
  // of 300.
  for (double x : {0.0, 40.0, 100.0, 200.0, 260.0, 300.0}) PointListAppend(&list, x, 100);
  OliPlotDimensionChain(&list, "cm", 2, 140, 0.1, 1.0, 0);
  PTRARR aligned{};
  for (double y : {40.0, 70.0, 100.0}) PointListAppend(&aligned, 300, y);
  OliPlotDimensionChainAligned(&aligned, "cm", 300, 40, 0, 0.1, 1.0, 0);
  const double cx[3] = {50, 150, 250}, cy[3] = {70, 70, 70};
  OliPlotColourIndex(2);
  for (int i = 0; i < 3; ++i) OliPlotDot(cx[i], cy[i], 12);
  // The centres are projected onto the line from (0, -30) to (300, -30), so they land at x = 50,
  // 150 and 250, each 100 apart.
  OliPlotProjectedDimensionChain(3, cx, cy, 0, -30, 300, -30, 0.1);
  OliPlotAxisCross(-10, -30, "x", "y", 0.8, 0);
  std::fputs(" -1\n", f);
}

void composites(FILE* f) {
  OliHeading(f, 2, "%s", "Symbole und Beschriftungen");
  OLI_reserveSpaceCM(f, 6.7f);  // the drawing below the heading
  OliPlotBeginUniform(f, 0, 0, 17, 6, 1, 0, nullptr);
  OliPlotArrowLabelled(0.5, 5.0, 1.5, 0, "N");
  OliPlotLevelMark(4.0, 5.0, 1.5, "+3.50", "OK Pfette", 5, 1.5);
  OliPlotLevelTriangle(8.0, 5.0, "+0.00", 1, 1.5);
  OliPlotGroundLevelMark(10.5, 5.0, "GOK", 1.5);
  OliPlotSupportSymbol(13.0, 5.0, 0, 1, 1, 1, 2.0);
  OliPlotFixedEndHatch(15.5, 4.7, 0, 2.0);
  OliPlotDoubleArrowLabelled(0.5, 3.3, 5.5, 3.3, "", "l = 5.00 m");
  OliPlotDoubleArrowLabelled(6.5, 3.3, 10.5, 3.3, "oben", "");
  OliPlotSectionLine(11.5, 3.0, 16.5, 3.0, 0.3, "A", "A");
  OliPlotBoldText(0.5, 2.0, "Fetter Text");
  OliPlotEdgeHatch(0.5, 0.5, 5.0, 0.5, 0.3, 1);
  OliPlotEdgeHatch(6.0, 0.3, 8.0, 1.5, 0.3, 1);
  OliPlotLeaderLabel(10.0, 0.6, 11.5, 1.4, 0.3, "%s", "Hinweistext");
  OliPlotLeaderMark(13.5, 0.6, 15.0, 1.4, 0, 0.3, "%s", "Marke");
  std::fputs(" -1\n", f);
  // The technical symbols in a drawing of mm at 1:10.
  OliPlotBeginUniform(f, 0, 0, 170, 30, 0.1, 0, nullptr);
  // The eight symbols are 19 mm apart and run from x = 25 to 25 + 19 * 7 = 158, inside the window
  // of 170.
  for (int t = 0; t < 8; ++t) OliPlotSymbol(t, 10, 25.0 + 19.0 * t, 15, 8);
  std::fputs(" -1\n", f);

  OliHeading(f, 2, "%s", "Bewehrung, Pfeile und Lasten");
  OLI_reserveSpaceCM(f, 8.7f);  // the drawing below the heading
  // With a factor of 0.02 the window of 850 by 400 again fills 17 by 8 cm.
  OliPlotBeginUniform(f, 0, 0, 850, 400, 0.02, 0, nullptr);
  OliPlotRebarLabel(20, 340, 400, 340, 0.1, 2, 4, 15, 13.4, 0.03, 2, 1);
  // The three arrows differ only in height and in the last argument, 0 to 2, so they show its
  // variants side by side.
  OliPlotArrow(480, 340, 0, 150, 30, 15, 0);
  OliPlotArrow(480, 300, 0, 150, 30, 15, 1);
  OliPlotArrow(480, 260, 0, 150, 30, 15, 2);
  // This angle is in radians, about 90 degrees.
  OliPlotArrowLabel(560, 300, 1.5708, 80, 25, 12, 2, 0.3, "F");
  OliPlotArrowBetween(640, 380, 720, 300, 25, 12, 2);
  OliPlotMomentArrow(100, 180, 60, 0, 4.0, 20, 10, 2, 0.3, "M");
  OliPlotLoadArrowVertical(260, 130, 80, "P");
  OliPlotLoadArrowHorizontal(330, 180, 80, "H");
  OliPlotLine(450, 120, 830, 120);
  OliPlotLineLoadUniform(450, 120, 630, 120, 50, 0.3, "q = 2.5 kN/m");
  OliPlotLineLoadLinear(650, 120, 830, 120, 20, 60, 0.3, "q");
  // The family draws the point (x, y) at (x, -y).
  OliPlotLine(20, 40, 420, 40);
  // The base line is drawn at y = 40, so the load gets -40 to lie on it. The pairs below mirror y
  // in the same way, and both calls of a pair must move together.
  OliPlotLineLoadAlong(20, -40, 420, -40, 20, -20);
  OliPlotLine(450, 40, 830, 40);
  OliPlotLineLoadY(450, -40, 830, -40, 30, 30);
  OliPlotLine(20, 80, 20, 110);
  OliPlotLineLoadX(20, -80, 20, -110, 10, 10);
  OliPlotLine(430, 60, 430, 100);
  OliPlotLineLoadNormal(430, -60, 430, -100, 10, 10);
  std::fputs(" -1\n", f);

  OliHeading(f, 2, "%s", "Stabdiagramme und Kurven");
  OLI_reserveSpaceCM(f, 6.7f);  // the drawing below the heading
  OliPlotBeginUniform(f, 0, 0, 17, 6, 1, 0, nullptr);
  OLI_MEMBER_DIAGRAM d;
  // Initialised for five stations, because the loop below writes into the record's own arrays.
  OliMemberDiagramInit(&d, 5);
  d.colour = 25;
  d.x1 = 1.0, d.y1 = 3.0, d.x2 = 16.0, d.y2 = 3.0;
  d.offset_line = 1;
  // The values follow a parabola with its peak at 7.5: at 3.75 it gives 37.5 * 0.75 = 28.1. The
  // stations cover 15, the distance from x1 to x2.
  const double st[5] = {0, 3.75, 7.5, 11.25, 15}, val[5] = {0, 28.1, 37.5, 28.1, 0};
  for (int i = 0; i < 5; ++i) d.stations[i] = st[i], d.values[i] = val[i];
  // The peak becomes 37.5 * 0.06 = 2.25 high; around the axis at y = 3 it stays within the window
  // of 6 on either side.
  d.value_scale = 0.06;
  d.label_offset = 0.2;
  d.decimals = 1;
  d.side = 1;
  OLI_MEMBER_DIAGRAM copy;
  // The target has to be initialised before the copy, and it starts without stations. Both records
  // are freed separately, so each must own its arrays.
  OliMemberDiagramInit(&copy, 0);
  OliMemberDiagramCopy(&copy, &d);
  OliMemberDiagramWrite(&copy);
  OliMemberDiagramFree(&copy);
  OliMemberDiagramFree(&d);
  std::fputs(" -1\n", f);

  OLI_CHART chart;
  OliChartInit(&chart);
  chart.width = 12, chart.height = 5;
  chart.x_from = 0, chart.x_to = 10, chart.y_from = 0, chart.y_to = 1;
  chart.x_step = 2, chart.y_step = 0.25;
  chart.grid = 1;
  std::snprintf(chart.x_title, sizeof chart.x_title, "%s", "x in m");
  std::snprintf(chart.y_title, sizeof chart.y_title, "%s", "Ausnutzung");
  // Zero means that the chart was opened. Only then may lines be drawn and the chart be ended, and
  // the lines use axis values, not centimetres.
  if (OliChartBegin(f, &chart) == 0) {
    const double xs[6] = {0, 2, 4, 6, 8, 10}, ys[6] = {0.1, 0.35, 0.8, 0.92, 0.6, 0.2};
    OliPlotLinePattern(0);
    for (int i = 0; i < 5; ++i) OliPlotLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    OliChartEnd();
  }
  const double cx[5] = {0, 1, 2, 3, 4}, cy[5] = {0, 1.5, 2, 1.5, 0};
  // Takes the file itself and needs no begin call or closing line around it.
  OliPlotCurveBlock(f, 5, cx, cy, 1, 0, 6, 3);

  OliHeading(f, 2, "%s", "Wertediagramme");
  OLI_reserveSpaceCM(f, 5.7f);  // the drawing below the heading
  OliPlotBeginUniform(f, 0, 0, 17, 5, 1, 0, nullptr);
  const double pos[5] = {0, 2, 4, 6, 8};
  double values[5] = {1.0, 3.0, 2.5, -1.0, 0.5};
  OliPlotValueDiagram(0.5, 0.5, 8.0, 4.5, pos, values, 5, "x", "Verlauf", 0.3);
  double spaced[4] = {2.0, 1.0, 3.0, 2.5};
  // Takes the first and last position instead of an array: 0 to 3 with four values puts them at 0,
  // 1, 2 and 3.
  OliPlotValueDiagramSpaced(9.0, 0.5, 16.5, 4.5, 0, 3, spaced, 4, "L", "gleichabständig"_dos, 0.3);
  std::fputs(" -1\n", f);
}

// Member report --------------------------------------------------------------------------------

MEMBER_RECORD member_record;
// Kept at file scope together with the record, because member_of hands out pointers to both.
MEMBER_VALUES member_values;

// Lookup that the member module calls through member_hook. Key 1 is the only member; any other key
// returns 0 and leaves the output pointers untouched. The last parameter is not set in either
// case.
int member_of(int key, MEMBER_RECORD** member, MEMBER_VALUES** values, void**) {
  if (key != 1) return 0;
  *member = &member_record;
  *values = &member_values;
  return 1;
}

// A C24 beam 12 × 24 cm to DIN EN 1995, notched 2 cm at the bottom, with fire
// and deflection checks, filled by hand as the embedding program fills it.
void member_report(FILE* f) {
  OliHeading(f, 1, "%s", "Stabbericht");
  // Both records start from zero, so values from an earlier run, such as the fire settings further
  // down, cannot remain.
  member_record = MEMBER_RECORD{};
  member_values = MEMBER_VALUES{};
  // Points straight into the shared record, so a later change through m is seen by the checks that
  // follow.
  float* m = member_values.at;
  member_record.shape = 1;
  m[MV_DIMENSIONS] = 12, m[MV_DIMENSIONS + 1] = 24;
  m[MV_LIMIT_STATE] = 1;
  m[MV_NOTCH_SIDE] = 3;
  m[MV_NOTCH_DEPTH] = 2;
  m[MV_GRADE] = m[89] = 4005;
  m[MV_EN_RESISTANCE] = 1;
  m[86] = 1;
  m[106] = 0.9f, m[107] = 1;
  m[91] = 0.7f;
  m[97] = m[98] = m[99] = 1;
  m[100] = m[101] = 0.67f;
  m[102] = 1.3f;
  m[92] = m[93] = 24, m[94] = 14, m[95] = 21, m[96] = 4;
  m[MV_EN_DEFLECTION] = 1;
  m[108] = 1.3f;
  m[109] = m[113] = 4.5f;
  m[116] = 200;

  // The reset comes before the hook and the output files are set, and a second one follows when
  // the report is done.
  Reset_Member_Module();
  member_hook = member_of;
  // The print calls below take no file and write to these globals, so both have to be set before
  // the first call.
  member_report_file = stress_report_file = f;
  Print_To_File(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  // The 1 is the key that member_of answers to.
  Print_Member(1, 0);
  const MEMBER_CHECK_REQUEST r221{221, 0, nullptr, 0, nullptr};
  Print_Member_Check(1, &r221, 0, 0, 0, 0);
  double s[SO_COUNT];
  // This check gets the records directly instead of a key. The results go into s, which needs
  // SO_COUNT entries.
  Member_Stress_Check_Entry(-20, 0, 8, 0, 6, 0, &member_record, nullptr, &member_values, 1.3, 0.8, s, 0, 0,
                            STRESS_EN_1995);
  // Fire: 30 minutes, three sides (top protected), reduced cross-section.
  m[83] = 1;
  // The fire values overwrite the shared record, so the checks above must run first; the checks
  // after this point see the changed record.
  m[90] = 1;
  m[118] = 2.5f;
  // The request keeps only the address, so the variable has to outlive the call.
  const int method = 2;
  MEMBER_CHECK_REQUEST r224{224, 0, nullptr, 0, &method};
  Print_Member_Check(1, &r224, 0, 0, 0, 0);
  // Same entry as above, with smaller forces, both factors at 1.0 instead of 1.3 and 0.8, and the
  // two fire flags added to the code.
  Member_Stress_Check_Entry(-10, 0, 4, 0, 4, 0, &member_record, nullptr, &member_values, 1.0, 1.0, s, 0, 0,
                            STRESS_EN_1995 | STRESS_FIRE | STRESS_FIRE_REDUCED_SECTION);
  const MEMBER_CHECK_REQUEST r222{222, 0, nullptr, 0, nullptr};
  Print_Member_Check(1, &r222, 0, 0, 0, 0);
  double d[DO_COUNT];
  Print_Deflection_Check_EN(0, 0, 14, 0, 0, 0, 0, &member_values, 222, 3, 0x4000, d, nullptr, 0, 0);
  Print_To_File(f, "#END_OF_TEXT\n");
  // Cleared before the caller closes the file, so that no later report writes to a closed stream.
  member_report_file = stress_report_file = nullptr;
  Reset_Member_Module();
}

}  // namespace

// Opens the file, sets layout and counters, runs the section writers in turn and closes the
// bookmarks. Without a file it returns silently and writes nothing. The sections share the
// library's state, so each is expected to undo its own settings.
void write_every_writer(const std::string& path, const std::string& png_path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return;
  OLI_setFlags(f, 896);
  OLI_setLayout(f, 4115);
  OliPlotSetVerbose(1);
  // Numbering and position outlast a single list, so both are reset before the first heading.
  OliWriterReset(3, 2, 1);
  OliPositionReset();
  std::fputs("#CONTENTS\n Alle Schreiber der Druckliste\n \n", f);
  texts(f);
  comparisons(f);
  tables(f);
  lists(f);
  inline_escapes(f);
  pictures(f, png_path);
  primitives(f);
  dimensions(f);
  composites(f);
  member_report(f);
  OliHeading(f, 1, "%s", "Füllmuster"_dos);
  OliPlotFillPatternSheet(f);
  // The bookmarks are finished while the file is still open, so these two calls have to stay ahead
  // of fclose.
  OLI_setBookmark(f, 15, nullptr);
  OliCloseBookmarks(f);
  std::fclose(f);
}

}  // namespace sample
