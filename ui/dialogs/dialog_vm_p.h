// Private to the fastener dialog's sources: its process-wide state and
// constants.
#pragma once

namespace dialog_vm_state {
// 1 while data2maske fills the widgets: no record is written, nothing designed.
extern int vm_maske_filling;
// Checked state of the two predrilling boxes as the last click left it.
extern bool vorgebohrt_vorher;
extern bool vorgebohrt_12_8_1_8_vorher;
}  // namespace dialog_vm_state

// Steel grade id that stands for a tensile strength typed in ("fuk frei").
constexpr int kFreeTensileStrength = -99;
// Bytes of a user screw's name without the terminating zero of its field.
constexpr int kUserScrewNameBytes = 99;
