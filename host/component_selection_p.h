// Inside the host-tool library: the reader of the component selection
// tool's answer file, apart from starting the tool (the fuzz target reads
// answers with it directly).
#pragma once

#include <cstdio>

#include "component_selection.h"

namespace host_tools {

// Reads the answer into a fresh record; null when the record is complete,
// else the reason (code page 437) why the selection fails.
const char* read_component_answer(FILE* answer, COMPONENT_SELECTION* record);

}  // namespace host_tools
