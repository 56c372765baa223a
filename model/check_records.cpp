#include "check_records.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

#include "angles.h"

int VM_KRAFT::cal(double Fx, double M_, double Fy, const VM_POSITION& position, int n, double xs, double ys, double ip,
                  double phi) {
  // A runs along the middle member's grain at phi (degrees), C at +90°.
  VM_HEBEL h;
  if (n > 1 && ip > 0.0)
    h = Fastener_Lever(position, xs, ys, std::cos(Radians_From_Degrees(phi)), std::sin(Radians_From_Degrees(phi)));
  Fastener_Shares(this, Fx, M_, Fy, h, n, ip);
  return 1;
}

VM_LASTFALL::VM_LASTFALL(int n_, double d1, double d2, double d3, double d4, double d5, double d6, double d7, double d8,
                         double d9, double d10, double d11)
    : I_p(d1), x_s(d2), y_s(d3), r_s(d4), e_y(d5), e_x(d6), phi_s(d7), M(d9), F_a(d8), F_c(d10), n(n_), k_mod(d11) {
  M_exzentrisch = d5 * d10 + d6 * d8;
  M_strich = d9 - M_exzentrisch;
}

QString Fastener_Numbers_Text(const QVector<int>& numbers) {
  QStringList runs;
  for (int i = 0; i < numbers.size();) {
    int j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    runs << (j > i ? QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]) : QString::number(numbers[i]));
    i = j + 1;
  }
  return runs.join(QStringLiteral(", "));
}

void Take_Governing_Loads(VM_GRUPPE* g, const std::vector<char>& other_governs) {
  if (g == nullptr) return;
  // Exchanged in place: a check of many combinations neither copies nor
  // allocates them again. Loads of the other group beyond the combinations
  // have no combination and are dropped.
  const int n = std::min(g->lastfaelle.size(), g->andere_lastfaelle.size());
  if (g->andere_lastfaelle.size() > n) g->andere_lastfaelle.resize(n);
  const int marked = std::min(n, static_cast<int>(other_governs.size()));
  if (marked <= 0) return;
  VM_LASTFALL* chosen = g->lastfaelle.data();
  VM_LASTFALL* other = g->andere_lastfaelle.data();
  for (int i = 0; i < marked; ++i)
    if (other_governs[static_cast<size_t>(i)]) std::swap(chosen[i], other[i]);
}
