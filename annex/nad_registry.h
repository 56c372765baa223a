// Application registry: which Eurocode parts and which of their parameters
// matter to the running application of the environment.
#pragma once

constexpr int kNadAllPartsMask = 623;  // parts 0, 1, 2, 3, 5, 6 and 9

typedef struct NAD_APPLICATION {
  char* name;  // upper case
  char* service;
  char* flags[10];  // per part index, or null
  int part_mask;
  int number;  // nnnn of APPnnnn.DEF
  int has_flag_strings;
} NAD_APPLICATION;

extern int nad_app_unregistered;

void Read_App_Registry(void);
int Get_NAD_App_Number(void);
int NAD_Is_Relevant(int part, int position);
int NAD_App_Has_Flags(void);

// The registered applications, in the order found.
int NAD_App_Count(void);
const NAD_APPLICATION* NAD_App_Entry(int index);
// Index of the current application's entry, -1 when none is current.
int NAD_App_Current_Index(void);
// Part mask of the current application (623 when not registered).
int NAD_App_Part_Mask(void);
// The choice of the view-options sheet: index of an entry to optimise the
// reports for, or -1 for "all rules".
void NAD_Choose_App(int index);
// Forgets the registry so that the next access reads the files again.
void NAD_Registry_Reset(void);
