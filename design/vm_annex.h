// The blocks of the active national annex as the fastener design library
// reads them. The library reads the annex only through the process-wide
// pointers of the annex store; a pointer that nobody has set yet is set here
// from the store's accessor (which activates the default annex), so a design
// never meets a null block.
//
// No formulas: the blocks hold the partial factors gamma_M of EN 1995-1-1,
// 2.4.1 (Table 2.3) as the national annex sets them, gamma_M2 of
// EN 1993-1-8 and EN 1999-1-1, and the annex's switch of its national rules.
#pragma once

#include "nad_record.h"

const NAD_EC5_PARAM* Vm_Ec5(void);
const NAD_EC3_PARAM* Vm_Ec3(void);
const NAD_EC9_PARAM* Vm_Ec9(void);

// 1 while the national rules of the active EN 1995 block are in force (its
// first field non-zero), else 0.
int Vm_National_Rules(void);
