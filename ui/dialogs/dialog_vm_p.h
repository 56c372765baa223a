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

// Width of the wrapped option captions.
constexpr int kCaptionWidth = 50;
