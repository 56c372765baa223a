// A modal message box with a title, a text and the single button OK, without
// a parent window. The recording back-end records the line
// "Message_Box <title>: <text>" (UTF-8) and shows nothing.
#pragma once

#include <QString>

namespace platform {

enum class BoxIcon { None, Information, Warning, Critical };

void message_box(BoxIcon icon, const QString& title, const QString& text);

}  // namespace platform
