#include "reduvorore_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {

char* formatNumber(double value, int flags, int width, int, int decimals, char* buffer) {
  if (!buffer) return buffer;
  const int size = FORMAT_NUMBER_SIZE;
  if (width < 0) width = 0;
  if (width > size - 1) width = size - 1;
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (flags == FORMAT_NUMBER_FACTOR)
    width = 0;
  else if (flags & 16)
    decimals = 0;
  if (!std::isfinite(value)) {
    std::snprintf(buffer, size, "%*s", width, std::isnan(value) ? "?" : value > 0 ? "+inf" : "-inf");
    return buffer;
  }
  // A value that rounds to zero at these decimals prints without a sign.
  const double shown = std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
  const int n = std::snprintf(buffer, size, "%*.*f", width, decimals, shown);
  if (n < 0 || n >= size) {
    std::snprintf(buffer, size, "%*.*e", width, decimals > 6 ? 6 : decimals, shown);
    return buffer;
  }
  if (flags == FORMAT_NUMBER_FACTOR && std::strchr(buffer, '.')) {
    size_t end = std::strlen(buffer);
    while (buffer[end - 1] == '0') --end;
    if (buffer[end - 1] == '.') --end;
    buffer[end] = '\0';
  }
  return buffer;
}

}  // extern "C"
