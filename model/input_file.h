// The input file of a position: the stored image of the input record with
// its four fastener masks, the load combinations, a few options of the data
// object, the editions of the fastener catalogues and the name of the active
// national annex. Written in format version 104, read from every version
// from 1 to 104.
#pragma once

#include <cstdio>

#include "vm_data_maske.h"

constexpr int kInputFileVersion = 104;

// The version of the input file read last (0 before the first read).
extern int inp_version;

// Runs the readers of the fastener data files and the fixed diameter lists;
// returns 1.
int load_catalogues();

// One fastener group's block of the file. The writer returns 1 when every
// line was written, 0 after the first failed write.
int write_vm_maske(FILE* file, VM_DATA_MASKE* mask);
void read_vm_maske(FILE* file, int version, VM_DATA_MASKE* mask);
