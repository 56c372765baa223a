// Host colour values: the host library hands out one int per colour for its
// drawing calls. Ours is the colour itself, packed red in bits 0-7, green in
// bits 8-15 and blue in bits 16-23.
#pragma once

extern "C" {
// The host's colour value for r, g, b (each limited to 0..255).
int Nearest_RGB_Color(int r, int g, int b);
}
