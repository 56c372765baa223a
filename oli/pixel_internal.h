// Internals of the pixel drawing layer shared by its files.
#pragma once

namespace pixel {
// Adds 0.5 to a value >= 0, -0.5 to a negative one, and truncates.
int round_half_away(double v);
// The device point of a world point, not rounded / rounded half away from zero.
void to_device(double x, double y, double* X, double* Y);
void device_point(double x, double y, int* X, int* Y);
// The five values of the transform: origin, angle, scales.
void transform(double* ox, double* oy, double* angle, double* sx, double* sy);
}  // namespace pixel
