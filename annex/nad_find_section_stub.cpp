// Temporary until the annex file routines are merged.
#include <cstdio>
int Find_NAD_Section(FILE*, const char*, const char*, int*) { return 0; }
int Standard_Designation_Edition = 1;
