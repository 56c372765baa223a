// The host's special-character picker on Qt: a small popup of the characters
// that a German keyboard lacks, as code-page bytes.
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QToolButton>

#include <string>

#include "codepage.h"
#include "host_editors.h"
#include "platform.h"

namespace {

// The offered characters, one row of the picker a line: umlauts and sharp s,
// signs and superscripts, then the Greek letters of the host's fonts (their
// bytes as the raster fonts draw them).
// clang-format off
constexpr unsigned char kRows[][9] = {
    {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1, 0x00, 0x00},  // ä ö ü Ä Ö Ü ß
    {0xF8, 0xFD, 0xFA, 0xF1, 0xF3, 0xF2, 0xF7, 0xFB, 0xF6},  // ° ² ³ ± ≤ ≥ ≈ √ ÷
    {0xE0, 0xBB, 0xC0, 0xA3, 0xBE, 0xC1, 0xB0, 0xC5, 0xC6},  // α β γ Δ ε η θ λ μ
    {0xC7, 0xCB, 0xCC, 0xD6, 0xBC, 0xB8, 0xD0, 0xEC, 0x89},  // ν ρ σ τ χ ψ ω ∞ ‰
};
// clang-format on

// What the picker shows for a byte: the Greek bytes and the host's symbols
// as the raster fonts draw them, else the code-page character.
QString shown(unsigned char byte) {
  switch (byte) {
    case 0xBB:
      return QStringLiteral("β");
    case 0xC0:
      return QStringLiteral("γ");
    case 0xA3:
      return QStringLiteral("Δ");
    case 0xBE:
      return QStringLiteral("ε");
    case 0xC1:
      return QStringLiteral("η");
    case 0xB0:
      return QStringLiteral("θ");
    case 0xC5:
      return QStringLiteral("λ");
    case 0xC6:
      return QStringLiteral("μ");
    case 0xC7:
      return QStringLiteral("ν");
    case 0xCB:
      return QStringLiteral("ρ");
    case 0xCC:
      return QStringLiteral("σ");
    case 0xD6:
      return QStringLiteral("τ");
    case 0xBC:
      return QStringLiteral("χ");
    case 0xB8:
      return QStringLiteral("ψ");
    case 0xD0:
      return QStringLiteral("ω");
    case 0xE0:
      return QStringLiteral("α");
    case 0x89:
      return QStringLiteral("‰");
    case 0xFA:
      return QStringLiteral("³");
    default:
      return cp437::to_qstring(std::string(1, static_cast<char>(byte)));
  }
}

int pick_interactively() {
  QDialog popup(nullptr, Qt::Popup);
  popup.setProperty("zq_sheet_stand_in", true);
  auto* grid = new QGridLayout(&popup);
  grid->setSpacing(2);
  grid->setContentsMargins(4, 4, 4, 4);
  int chosen = -1;
  for (int r = 0; r < static_cast<int>(std::size(kRows)); ++r)
    for (int c = 0; c < 9; ++c) {
      const unsigned char byte = kRows[r][c];
      if (!byte) continue;
      auto* b = new QToolButton(&popup);
      b->setText(shown(byte));
      b->setFixedSize(26, 24);
      b->setAutoRaise(true);
      QObject::connect(b, &QToolButton::clicked, &popup, [&popup, &chosen, byte] {
        chosen = byte;
        popup.accept();
      });
      grid->addWidget(b, r, c);
    }
  popup.adjustSize();
  popup.move(QCursor::pos());
  popup.exec();
  return chosen;
}

}  // namespace

extern "C" int Get_UserSelected_SpecialCharacter(void) {
  using namespace platform;
  int chosen = -1;
  if (recording() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
    chosen = take_answer(-1);
  else
    chosen = pick_interactively();
  if (chosen < 0 || chosen > 255) chosen = -1;
  record("Get_UserSelected_SpecialCharacter " + std::to_string(chosen));
  return chosen;
}
