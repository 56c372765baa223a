/*
 * Batches message lines through one shared MessageLine. The first line gathered starts a
 * zero-delay timer; later ones only join the list until the event loop runs the timer, which
 * passes them all to message_box(). Showing or dropping the lines earlier leaves the timer
 * running, and it then finds an empty list and opens no box.
 */
#include "host_message_line.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "codepage.h"
#include "message_box.h"

namespace {

struct MessageLine {
  std::vector<std::string> lines;
  bool scheduled = false;
};

MessageLine& line() {
  static MessageLine l;
  return l;
}

bool have_widgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Errors and warnings of the libraries begin with these words.
bool is_warning(const std::string& text) { return text.rfind("FEHLER", 0) == 0 || text.rfind("WARNUNG", 0) == 0; }

}  // namespace

namespace platform {

void gather_message_line(const char* text) {
  if (!have_widgets()) return;
  MessageLine& l = line();
  l.lines.emplace_back(text ? text : "");
  if (l.scheduled) return;
  l.scheduled = true;
  // After the slot or event that sent the line: the whole action's lines at
  // once.
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    // Cleared before the box opens: its nested event loop may gather new lines, which need a timer
    // of their own.
    line().scheduled = false;
    show_message_lines();
  });
}

std::vector<std::string> pending_message_lines() { return line().lines; }

void show_message_lines() {
  MessageLine& l = line();
  if (l.lines.empty()) return;
  // Taken out first, so that lines arriving while the box is open wait for the next one.
  const std::vector<std::string> lines = std::move(l.lines);
  l.lines.clear();
  QStringList text;
  bool warning = false;
  for (const std::string& s : lines) {
    text << cp437::to_qstring(s.c_str());
    warning = warning || is_warning(s);
  }
  message_box(warning ? BoxIcon::Warning : BoxIcon::Information, QStringLiteral("Hinweis"), text.join('\n'));
}

void drop_message_lines() { line().lines.clear(); }

}  // namespace platform
