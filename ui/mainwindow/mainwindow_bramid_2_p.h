// Private to the main window's sources: the slot trace, the process-wide
// flags of the fastener rules and constants shared by several of its files.
#pragma once

#include <QString>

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
// false until the first switch to a wood screw, a bolt or a dowel in this
// run: that switch takes the grade of the record, every later one the first
// grade of the list.
extern bool screw_grade_taken;
extern bool bolt_grade_taken;
extern bool dowel_grade_taken;
// Checked state of the two predrilling boxes after the last click that the
// pair rule handled.
extern bool vorgebohrt_was_checked;
extern bool vorgebohrt_12_8_1_8_was_checked;
}  // namespace mainwindow_state

// MATERIAL_TYPE codes the window's rules name.
constexpr int kSteelPlate = 12;
constexpr int kAluminiumPlate = 16;
constexpr int kSoftwood = 0;

// Item data of the grade "fuk frei": a tensile strength typed in.
constexpr int kFreeTensileStrength = -99;
// Bytes of a user screw's name without the terminating zero of its field.
constexpr int kUserScrewNameBytes = 99;
// Wrapping width of the design-message texts beside the fastener options.
constexpr int kOptionTextWidth = 40;

// Fastener types the window's rules name.
constexpr int kNail = 0;
constexpr int kStaple = 1;
constexpr int kWoodScrewEntry = 5;
constexpr int kSpecialNailEntry = 16;
constexpr int kDowel = 29;
constexpr int kBolt = 30;
constexpr int kRingA1 = 25;
constexpr int kPlateB1 = 31;
constexpr int kAssyUser = 43;
constexpr int kSpaxUser = 44;
constexpr int kSimpsonCna = 45;
constexpr int kSimpsonCsa = 46;
