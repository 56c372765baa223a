#include "olicompare.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "oliescape.h"
#include "paragraph.h"
#include "sorting.h"
#include "zoliwrt.h"

namespace {

constexpr int kTextLimit = 255;

struct ColumnState {
  int font = 7;
  int count = 0;
  int index = -1;
  int open = 0;
  int end_pending = 0;
  int first_at_margin = 0;  // the first position was 0: no tab before the first cell
};

ColumnState C;
std::string compare_buffer;

double rounded(double x, int d) { return RoundToDecimals(x, d); }

// "%.<d>f" of a value, without building a format from caller text.
std::string fixed(double v, int d) {
  if (d < 0) d = 0;
  if (d > 15) d = 15;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", d, v);
  return buf;
}

// "value sign limit", the form of every comparison without units.
std::string value_sign_limit(double a, char sign, double b, int d) {
  return fixed(a, d) + " " + sign + " " + fixed(b, d);
}

// Whether the relation between value and limit is violated, r being the
// difference rounded to the decimals.
bool violated(const char* relation, double r) {
  if (!relation) return false;
  if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return r > 0.0;
  if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return r < 0.0;
  if (!std::strcmp(relation, "<")) return r >= 0.0;
  if (!std::strcmp(relation, ">")) return r <= 0.0;
  return false;
}

bool holds(const char* relation, double r) {
  if (!relation) return false;
  if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return r <= 0.0;
  if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return r >= 0.0;
  if (!std::strcmp(relation, "<")) return r < 0.0;
  if (!std::strcmp(relation, ">")) return r > 0.0;
  return false;
}

void reset_columns() {
  C.count = 0;
  C.index = -1;
  C.open = 0;
  C.end_pending = 0;
  C.first_at_margin = 0;
}

}  // namespace

extern "C" {

char OliCompareSign(double a, double b, int decimals, double tolerance) {
  const double diff = std::fabs(a - b);
  if (rounded(diff, decimals) == 0.0) return '=';
  if (rounded(diff - tolerance, decimals) <= 0.0) return static_cast<char>(OliByteNearlyEqual);
  return rounded(a - b, decimals) < 0.0 ? '<' : '>';
}

char OliCompareSignExact(double a, double b, int decimals) {
  if (rounded(std::fabs(a - b), decimals) == 0.0) return '=';
  return rounded(a - b, decimals) < 0.0 ? '<' : '>';
}

// Note kinds: 2 names a when a rounds above b; 3 names b when a rounds below
// b; 4 names b when a rounds above b; any other kind names a when a rounds
// below b.
const char* OliCompareText(double a, double b, int decimals, double tolerance, int note_kind, const char* name,
                           const char* unit) {
  const char sign = OliCompareSign(a, b, decimals, tolerance);
  // The unit is text, never part of a format.
  if (unit)
    compare_buffer = fixed(a, decimals) + " " + unit + " " + sign + " " + fixed(b, decimals) + " " + unit;
  else
    compare_buffer = value_sign_limit(a, sign, b, decimals);
  if (name) {
    const double r = rounded(a - b, decimals);
    const double* noted = nullptr;
    if (note_kind == 2) {
      if (r > 0.0) noted = &a;
    } else if (note_kind == 3) {
      if (r < 0.0) noted = &b;
    } else if (note_kind == 4) {
      if (r > 0.0) noted = &b;
    } else if (r < 0.0) {
      noted = &a;
    }
    if (noted)
      compare_buffer += std::string("  ") + static_cast<char>(OliByteGoverning) + " " + name + " = " +
                        fixed(*noted, decimals) + " " + (unit ? unit : "");
  }
  return compare_buffer.c_str();
}

char* OliCompareLimitText(const char* name, double value, const char* relation, double limit, int decimals,
                          char* buffer, int size) {
  if (!buffer || size < 1) return buffer;
  std::string text = value_sign_limit(value, OliCompareSignExact(value, limit, decimals), limit, decimals);
  if (violated(relation, rounded(value - limit, decimals)))
    text += std::string("  ") + static_cast<char>(OliByteGoverning) + "  " + (name ? name : "") + " = " +
            fixed(limit, decimals);
  std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
  return buffer;
}

int OliCheckLine(FILE* stream, const char* label, double value, const char* relation, double limit, int decimals,
                 const char* label2, const char* pass_text, const char* fail_text) {
  const std::string c = value_sign_limit(value, OliCompareSignExact(value, limit, decimals), limit, decimals);
  const bool ok = holds(relation, rounded(value - limit, decimals));
  const char* e = ok ? "" : OLI_ESC_BOLD;
  const char* result = ok ? (pass_text ? pass_text : "") : (fail_text ? fail_text : "");
  char line[kTextLimit + 1];
  std::snprintf(line, sizeof line, "%s %s%s" OLI_ESC_RESET " %s %s%s", label ? label : "", e, c.c_str(),
                label2 ? label2 : "", e, result);
  // The mark of OliTextMarked: up one line, the bold "!!" at the text width.
  OliTextMarked(stream, line, ok || !fail_text);
  return ok ? 1 : 0;
}

void OliSetColumnFont(int font) { C.font = font; }
int OliGetColumnFont(void) { return C.font; }

void OliColumnsBegin(int n, const double* positions) {
  OliParaSetFont(C.font);
  C.count = n;
  if (n >= 1 && positions && rounded(positions[0], 2) != 0.0) {
    OliParaSetTabStops(2, nullptr, positions, n);
  } else if (n < 1 || !positions) {
    C.open = 0;
    return;
  } else {
    OliParaSetTabStops(2, nullptr, positions + 1, n - 1);
    C.first_at_margin = 1;
  }
  if (C.open) C.end_pending = 1;
  C.open = 1;
  C.index = 0;
}

int OliColumnsBegin2(double first, double second) {
  const int was_open = C.open;
  const double p[2] = {first, second};
  OliColumnsBegin(2, p);
  return was_open;
}

int OliColumnsBegin3(double first, double second, double third) {
  const int was_open = C.open;
  const double p[3] = {first, second, third};
  OliColumnsBegin(3, p);
  return was_open;
}

void OliColumnText(FILE* stream, const char* format, ...) {
  if (!C.open) return;
  if (C.end_pending) {
    // A new layout on open columns: the open paragraph ends here and the
    // columns with it; this text is the last one written.
    OliParaEnd(stream);
    reset_columns();
  }
  OliParaSetFont(C.font);
  char text[kTextLimit + 2];
  text[0] = '\0';
  if (format) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, kTextLimit + 1, format, args);
    va_end(args);
  }
  if (C.index == C.count - 1) std::strcat(text, "\n");
  if (C.index == 0 && C.first_at_margin)
    OliParaText(stream, "%s", text);
  else
    OliParaText(stream, "%s%s", OLI_ESC_TAB, text);
  ++C.index;
  if (C.index >= C.count) C.index = 0;
}

void OliColumnsEnd(FILE* stream) {
  OliParaEnd(stream);
  reset_columns();
}

}  // extern "C"
