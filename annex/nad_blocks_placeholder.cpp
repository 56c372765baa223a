// Stand-ins of the EN 1990, EN 1992 and EN 1996 blocks and of the wind and
// snow tables until their own readers and writers are in place: they keep no
// values, write nothing and read nothing.
#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec6.h"
#include "nad_wusl.h"

void NAD_EC0_Defaults(NAD_EC0_PARAM* block) {
  if (block) block->version = 0;
}
int NAD_EC0_Write(FILE*, const NAD_EC0_PARAM*) { return 0; }
int NAD_EC0_Read(FILE*, NAD_EC0_PARAM*, int) { return 0; }

void NAD_EC2_Defaults(NAD_EC2_PARAM* block) {
  if (block) block->na_mode = 0;
}
int NAD_EC2_Write(FILE*, const NAD_EC2_PARAM*) { return 0; }
int NAD_EC2_Read(FILE*, NAD_EC2_PARAM*) { return 0; }
NAD_EC2_PARAM* NAD_EC2_Set_Mode(NAD_EC2_PARAM* block, int mode) {
  if (block) block->na_mode = mode;
  return block;
}

void NAD_EC6_Defaults(NAD_EC6_PARAM* block) {
  if (block) block->na_mode = 0;
}
int NAD_EC6_Write(FILE*, const NAD_EC6_PARAM*) { return 0; }
int NAD_EC6_Read(FILE*, NAD_EC6_PARAM*) { return 0; }
void NAD_EC6_Set_Mode(NAD_EC6_PARAM* block, int mode) {
  if (block) block->na_mode = mode;
}

int Read_WUSL_Definitions(NAD_WUSL_TABLES*) { return 0; }
int WUSL_Defaults(NAD_WUSL_TABLES* block) {
  if (block) block->number = 0;
  return 0;
}
int Read_WUSL_Values(int, const char*, NAD_WUSL_TABLES*) { return 0; }
void WUSL_Set_Mode(NAD_WUSL_TABLES* block, int na_mode) {
  if (block) block->number = na_mode ? 2 : 1;
}
