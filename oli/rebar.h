// Reinforcing bars: standard diameters, bar counts and areas for a required
// area, areas per unit length, bars over a length or a width, bars on a
// circle. A bar's area is pi/4 d^2. Lengths and areas are in the caller's
// consistent units; only the routines that look into the table of standard
// diameters tie them to metres.
#pragma once

extern "C" {

// 6, 8, 10, 12, 14, 16, 20, 25, 28 and 32 mm, in metres, by index 0 to 9.
extern const double StandardBarDiameters[10];
enum { StandardBarCount = 10 };

double StandardBarBelow(double d);
double BarAxisOffset(double a, double b, unsigned int bars_per_bundle, double d);
int BarCountForArea(double area, double d);
int BundleCountForArea(double area, double d, int k);
double BarAreaPerLengthStepped(double s, double d);
double BarAreaPerLength(double s, double d);
int SmallestBarForArea(double area, int k, int m);
int FindBarCountAndDiameter(double area, int k0, int first, int last, int m, int* count, int* index);
double BarsArea(int k, double d);
double BundleArea(int k, int n, double d);
int BarsOverLength(double length, double s);
int BarPitchesInWidth(double a, double b, double c, double d);
double ChordOfDivision(int n, double r);
double PitchOverLength(int n, double length);
int BarsOnCircle(double s, double r);

}  // extern "C"
