// The host-tool library's one report of why a run of an environment tool gave
// nothing: the component selection, the archive extraction and the
// internal-forces tool (beamcut.h, legacy_beamcut.h) leave a short German
// reason here whenever they return 0 or null, and clear it when they start.
#pragma once

extern "C" {

// The reason (code page 437) of the last refusal, "" when the last run
// refused nothing.
const char* Host_Tool_Refusal(void);

}  // extern "C"
