// The few values of the active national annex that the fastener design
// library reads, gathered in one place. Every value comes from the blocks of
// the active annex (EN 1995, EN 1993, EN 1999).
#pragma once

// 1 while the national rules of the active EN 1995 block are in force
// (its first field, na_mode, non-zero), else 0.
int Vm_National_Rules(void);
