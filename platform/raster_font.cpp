// Raster fonts of the stand-in: a fixed table of font words with a fixed
// pitch each, glyphs from Liberation Mono, the host's Greek bytes from one
// glyph table.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "codepage.h"
#include "pixel_surface.h"
#include "stand_in_p.h"

namespace platform::standin {
namespace {

struct FontRow {
  int word;  // font word without the style bits
  FontMetrics metrics;
  int pixel_size;  // of the Liberation Mono glyphs
  bool bold;
};

// clang-format off
constexpr FontRow kFonts[] = {
    // word   pitch space height ascent descent  glyph px  bold
    {0x1000, {8, 0, 14, 10, 3}, 13, false},  // normal font (also word 0)
    {0x1001, {8, 0, 14, 10, 3}, 13, true},   // bold
    {0x1002, {5, 0, 11, 8, 2}, 9, false},    // secondary font (units, exponents; 8 px glyphs blur)
    {0x1003, {6, 0, 13, 9, 3}, 10, false},   // small font (text editor)
};
// clang-format on

const FontRow& row_of(int font_flags) {
  const int word = font_flags & 0xFFFF;
  for (const FontRow& r : kFonts)
    if (r.word == word) return r;
  return kFonts[0];
}

// The bytes that the host's fonts show as Greek letters and symbols (0xBA
// alpha, 0x89 per mille, 0xFA the superscript 3, as the print-list viewer
// shows them).
struct GreekGlyph {
  unsigned char byte;
  char16_t letter;
};
// clang-format off
constexpr GreekGlyph kGreek[] = {
    {0xA3, u'Δ'}, {0xB0, u'θ'}, {0xB8, u'ψ'}, {0xBB, u'β'}, {0xBC, u'χ'}, {0xBE, u'ε'}, {0xC0, u'γ'}, {0xC1, u'η'},
    {0xC5, u'λ'}, {0xC6, u'μ'}, {0xC7, u'ν'}, {0xCB, u'ρ'}, {0xCC, u'σ'}, {0xD0, u'ω'}, {0xD6, u'τ'}, {0xE0, u'α'},
    {0xBA, u'α'}, {0x89, u'‰'}, {0xFA, u'³'},
};
// clang-format on

struct FontState {
  int current = 0x1000;
  std::vector<int> kept;
};

FontState& state() {
  static FontState s;
  return s;
}

QFont glyph_font(const FontRow& row, bool bold) {
  QFont f(QStringLiteral("Liberation Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(row.pixel_size);
  f.setBold(bold || row.bold);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace

FontMetrics font_metrics(int font_flags) { return row_of(font_flags).metrics; }

int current_font() { return state().current; }

QChar glyph_of(unsigned char byte) {
  for (const GreekGlyph& g : kGreek)
    if (g.byte == byte) return QChar(g.letter);
  return QChar(cp437::table[byte]);
}

int text_extent(int font_flags, int n) {
  if (n <= 0) return 0;
  const FontMetrics m = font_metrics(font_flags);
  return n * m.pitch - m.space;
}

void draw_glyphs(QImage& mask, int x, int y, const char* text, int n, int font_flags, bool bold) {
  if (!text || n <= 0) return;
  const FontRow& row = row_of(font_flags);
  QPainter p(&mask);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setPen(Qt::white);
  const QFont font = glyph_font(row, bold);
  p.setFont(font);
  const QFontMetricsF fm(font);
  const double cell = row.metrics.pitch - row.metrics.space;
  // The per mille sign is a blot in a monospaced cell of the small fonts:
  // it comes from the proportional face, centred on its cell.
  QFont mille(QStringLiteral("Liberation Sans"));
  mille.setPixelSize(std::max(9, row.pixel_size));
  mille.setBold(bold || row.bold);
  mille.setStyleStrategy(QFont::NoAntialias);
  const QFontMetricsF mille_metrics(mille);
  for (int i = 0; i < n; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20) continue;  // control bytes show nothing
    const QChar c = glyph_of(byte);
    const bool per_mille = byte == 0x89;
    const double advance = per_mille ? mille_metrics.horizontalAdvance(c) : fm.horizontalAdvance(c);
    const double gx = x + i * row.metrics.pitch + (cell - advance) / 2.0;
    if (per_mille) p.setFont(mille);
    p.drawText(QPointF(std::floor(gx + 0.5), y), QString(c));
    if (per_mille) p.setFont(font);
  }
}

}  // namespace platform::standin

using namespace platform::standin;

extern "C" {

int Host_Font_Height(void) { return font_metrics(state().current).height; }
int Host_Font_Width(void) {
  const FontMetrics m = font_metrics(state().current);
  return m.pitch - m.space;
}
int Host_Font_Space(void) { return font_metrics(state().current).space; }

void Pop_RFont(int font_flags) {
  FontState& s = state();
  if (s.kept.size() < 256) s.kept.push_back(s.current);  // a runaway nesting keeps the oldest fonts
  s.current = font_flags & 0xFFFF;
}

void Push_RFont(void) {
  FontState& s = state();
  if (s.kept.empty()) {
    s.current = 0x1000;
    return;
  }
  s.current = s.kept.back();
  s.kept.pop_back();
}

void Set_RFont(int font_flags) { state().current = font_flags & 0xFFFF; }

}  // extern "C"
