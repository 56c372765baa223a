// Output format level of the print-list writers. The plot writer keeps the
// level with its drawing state and defines these two operations there; the
// weak definitions below serve a program that links the text writer without
// the plot writer, and give way to the plot writer's where both are linked.
#include "zoliwrt.h"

namespace {
int output_format_level = 338;
}

extern "C" {

__attribute__((weak)) void OliSetOutputFormatLevel(int level) { output_format_level = level; }

__attribute__((weak)) int OliGetOutputFormatLevel(void) { return output_format_level; }

}  // extern "C"
