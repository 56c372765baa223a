// Small numeric routines of the procedural libraries: angles in degrees, bit
// flags, extreme values of arrays, a linear table interpolation, the end
// values of a linear distribution, sort comparators, a stopwatch for
// calculation times and the stack of callbacks of the host's sheet loop.
#pragma once

extern "C" {

double Norm_Angle_360(double angle);
double Norm_Angle_180(double angle);

int Test_Bit(int flags, int n);
int Bit_On(int* flags, int n);
int Bit_Off(int* flags, int n);
int Set_Bit(int flag, int* flags, int n);

void Swap_Double(double* a, double* b);
void Min_Max_Index(int count, const double* values, int* minimum_index, int* maximum_index);
double Min_Value(const double* values, int count, int* index);
double Max_Value(const double* values, int count, int* index);

// End ordinates of a linear distribution over the length L whose resultant R
// acts at the distance e from the start.
void Trapezoid_Ordinates(double* start_value, double* end_value, double R, double e, double L);
// Linear interpolation or extrapolation of y at x in an unsorted table.
double Interpolate_Table(int n, const double* xs, const double* ys, double x);

// qsort comparators of doubles and of records of two doubles (by the second).
int Compare_Double_Desc(const void* a, const void* b);
int Compare_Double_Asc(const void* a, const void* b);
int Compare_Second_Desc(const void* a, const void* b);
int Compare_Second_Asc(const void* a, const void* b);
int Const_One(void);
int Const_Zero(void);

// Stopwatch of calculation times, 100 entries.
void Set_Timing(int flag);
void Timer_Start(int index);
void Timer_Stop(int index, const char* label);

// Callbacks of the host's sheet loop.
typedef void (*CALL_SOMETIMES)(void);
void Push_Call_Sometimes(CALL_SOMETIMES callback);
void Pop_Call_Sometimes(void);
void Suspend_Call_Sometimes(void);
void Resume_Call_Sometimes(void);
void Clear_Call_Sometimes(void);

// 1 when the executable of the sibling program exists below the host program
// folder (EXEC); looked for once. The sibling's path relative to EXEC is
// registered by the program that asks (none registered: 0).
void Set_Sibling_Program(const char* relative_path);
int Sibling_Program_Installed(void);

// Forwards to the loader of the concrete constants of the material tables,
// which registers itself here.
typedef void (*CONCRETE_CONSTANTS_LOADER)(void);
void Set_Concrete_Constants_Loader(CONCRETE_CONSTANTS_LOADER loader);
void Reload_Concrete_Constants(void);
}
