// The toolkit's font dialog through the platform's back-end.
#pragma once

#include <QFont>

namespace platform {

// Runs the toolkit's font dialog (no parent, no title, no options) with the
// initial font and returns the font chosen; after a cancel the initial font.
// The recording back-end shows nothing: it records the line
// "Font_Dialog <initial font as QFont::toString>" and returns the font queued
// by queue_font (first in, first out), else the initial font as a cancel does.
QFont font_dialog(const QFont& initial);
void queue_font(const QFont& font);

}  // namespace platform
