// Private to the main window's sources: the slot trace, the process-wide
// flags of the fastener rules and constants shared by several of its files.
#pragma once

#include <QColor>
#include <QString>

#include "fastener_types.h"
#include "vm_fastener_form.h"

class QComboBox;

// Records the entry of a slot in the trace set by
// MainWindowBramid_2::set_slot_trace (nothing happens without one).
class SlotTrace {
 public:
  explicit SlotTrace(const char* name, const QString& argument = QString());
  ~SlotTrace();
  SlotTrace(const SlotTrace&) = delete;
  SlotTrace& operator=(const SlotTrace&) = delete;
};

#define TRACE_SLOT() const SlotTrace slot_trace_entry(__func__)
#define TRACE_SLOT_ARG(value) const SlotTrace slot_trace_entry(__func__, QString::number(value))

namespace mainwindow_state {
// Checked state of the two predrilling boxes after the last click that the
// pair rule handled.
extern bool vorgebohrt_was_checked;
extern bool vorgebohrt_12_8_1_8_was_checked;
}  // namespace mainwindow_state

// MATERIAL_TYPE codes the window's rules name.
constexpr int kSteelPlate = 12;
constexpr int kAluminiumPlate = 16;
constexpr int kSoftwood = 0;

// Chooses a steel or aluminium plate's grade as read (the grade combo of its
// member, filled for the material): the entry that holds the grade; a steel
// grade 0 to 3 the entry of the steel it names (grade 0 S235, 1 to 3 S355),
// which takes the grade as its data; any other grade the material table
// names an entry of its own, so that it is shown, designed and saved as
// read. A grade the table does not name chooses nothing.
void show_plate_grade(QComboBox* box, int material, int grade);

// Wrapping width of the design-message texts beside the fastener options.
constexpr int kOptionTextWidth = 40;

// Fastener types the window's rules name.
constexpr int kNail = FT_NAIL;
constexpr int kStaple = FT_STAPLE;
constexpr int kWoodScrewEntry = 5;  // "Schraube 2A", the wood screw the tree opens on
constexpr int kSpecialNailEntry = FT_SPECIAL_NAIL_FIRST;
constexpr int kDowel = FT_DOWEL;
constexpr int kBolt = FT_BOLT;
constexpr int kRingA1 = FT_RING_A1;
constexpr int kPlateB1 = FT_PLATE_B1;
constexpr int kAssyUser = FT_ASSY_USER;
constexpr int kSpaxUser = FT_SPAX_USER;
constexpr int kSimpsonCna = FT_SIMPSON_CNA;
constexpr int kSimpsonCsa = FT_SIMPSON_CSA;

// Deletes the position's print list (oli_path); a missing file is no fault.
void remove_print_list();

// The result rows of the connection mode: the bar's value (the percentage
// truncated, at most 120), whether the bar is red (above 100 %, unrounded),
// the percentage as shown ("63 %"; a value above 100 % with the decimals
// that show it above, "100.5 %"; the sign of infinity above 99999 %), and
// the style of the group box for the largest utilisation (red above 1; amber,
// #ffe599 with #7a5a00 text and border, where it passes with a warning
// beside the rows) and its outcome as the box's property "outcome" holds it
// ("fail", "warning", "ok"), the text of a row's value label (the
// percentage, then the resistance that governs it in brackets where the
// check names one: "102 % (Bruch im Nettoquerschnitt, fu,d)").
// check_value_text: the value label of a check's row from its utilisation
// (a fraction): "nicht nachweisbar" where the check marks it not verifiable
// (kNotVerifiable: holes that bear nothing under a force, a fastener that
// cannot be designed, a section the holes take whole), never that mark as a
// percentage ("9990 %"); else utilisation_row_text. Such a row's bar stands
// full and red (its mark lies above 120 %).
int utilisation_bar_value(double percent);
bool utilisation_bar_fails(double percent);
QString utilisation_text(double percent);
QString result_box_style(double max_utilisation, const QColor& ok, const QColor& fail, bool warned = false);
const char* result_box_outcome(double max_utilisation, bool warned);
QString utilisation_row_text(double percent, const QString& governs);
QString check_value_text(double utilisation, const QString& governs);

// The style of the tab widget with the default colours (36 pieces).
QString tab_style_sheet();

// The file name of an exported picture of the joint from the position's
// title: separators, "..", control and reserved characters replaced, never
// empty, ".png" appended. The root folder of the pictures: ZQ_PIX_DIR, else
// the user's data folder DRAM followed by "/pix"; empty when neither is set.
QString picture_file_name(const QString& title);
QString picture_root_folder();
