// In-place editors, popup menus and user settings of the host on Qt.
#include "host_editors.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "codepage.h"
#include "host_events.h"
#include "message_box.h"
#include "pixel_surface.h"
#include "platform.h"
#include "safe_file.h"
#include "stand_in_p.h"

namespace platform {
namespace {

int& scroll_length() {
  static int n = 0;
  return n;
}

std::string& settings_file() {
  static std::string f;
  return f;
}

// Null when the settings file is there but no regular file: QSettings reads
// its file when it is made, and a FIFO would hold the program.
std::unique_ptr<QSettings> settings() {
  if (!settings_file().empty()) {
    if (exists_but_not_regular(settings_file())) {
      std::fprintf(stderr, "Hinweis: die Einstellungsdatei %s ist keine gewöhnliche Datei und bleibt ungelesen\n",
                   settings_file().c_str());
      return nullptr;
    }
    return std::make_unique<QSettings>(QString::fromLocal8Bit(settings_file().c_str()), QSettings::IniFormat);
  }
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("YRD"),
                                     QStringLiteral("reduvorore"));
}

bool have_widgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// One in-place edit in a line field on the current sheet; 1 for Enter and
// Tab, 0 for Esc (the text as it was), the cursor keys up and down, a click
// elsewhere or a lost focus. key() tells the key that ended it (0 for none).
class InPlaceEdit : public QObject {
 public:
  InPlaceEdit(QWidget* sheet, int x, int y, int chars, int max_length, const QString& text) {
    const standin::FontMetrics m = standin::font_metrics(standin::current_font());
    edit_ = new QLineEdit(sheet);
    edit_->setProperty("zq_sheet_stand_in", true);
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(m.pitch * 5 / 3);
    edit_->setFont(f);
    edit_->setFrame(false);
    edit_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #305090; padding: 0 2px; }"));
    edit_->setMaxLength(std::max(1, max_length));
    edit_->setText(text);
    const QPoint at = sheet->mapFromGlobal(QPoint(x, y));
    edit_->setGeometry(at.x(), at.y(), std::max(3, chars) * m.pitch + 10, m.height + 6);
    edit_->installEventFilter(this);
    qApp->installEventFilter(this);
    edit_->show();
    edit_->setFocus();
    edit_->selectAll();
  }
  ~InPlaceEdit() override {
    qApp->removeEventFilter(this);
    delete edit_;
  }
  int run(QString* text) {
    loop_.exec();
    *text = edit_->text();
    return result_;
  }
  int key() const { return key_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == edit_ && e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return finish(1, 13), true;
      if (key == Qt::Key_Tab) return finish(1, 9), true;
      if (key == Qt::Key_Up) return finish(0, 328), true;
      if (key == Qt::Key_Down) return finish(0, 336), true;
      if (key == Qt::Key_Escape) {
        edit_->undo();
        while (edit_->isUndoAvailable()) edit_->undo();
        return finish(0, 27), true;
      }
    }
    if (watched == edit_ && e->type() == QEvent::FocusOut) finish(0, 0);
    if (e->type() == QEvent::MouseButtonPress && watched != edit_) finish(0, 0);  // the click goes on to the sheet
    return false;
  }

 private:
  void finish(int result, int key) {
    if (!loop_.isRunning()) return;
    result_ = result;
    key_ = key;
    loop_.quit();
  }
  QLineEdit* edit_;
  QEventLoop loop_;
  int result_ = 0;
  int key_ = 0;
};

// A typed text as the files hold it: the characters that code page 437 lacks
// are refused, left out with a message that names them (never replaced by
// "?" without a word). *refused (may be null) tells whether any was.
std::string code_page_text(const QString& typed, bool* refused = nullptr) {
  QString kept, lacking;
  for (const uint c : typed.toUcs4()) {
    const QString character = QString::fromUcs4(&c, 1);
    if (cp437::byte_of(c) >= 0)
      kept += character;
    else if (!lacking.contains(character))
      lacking += character;
  }
  if (refused) *refused = !lacking.isEmpty();
  if (!lacking.isEmpty()) {
    QStringList names;
    for (const uint c : lacking.toUcs4()) names << QStringLiteral("»%1«").arg(QString::fromUcs4(&c, 1));
    const bool one = names.size() == 1;
    message_box(
        BoxIcon::Warning, QStringLiteral("Hinweis"),
        QStringLiteral("%1 %2 gibt es im Zeichensatz der Dateien (Codepage 437) nicht; %3 nicht übernommen.")
            .arg(one ? QStringLiteral("Das Zeichen") : QStringLiteral("Die Zeichen"), names.join(QStringLiteral(", ")),
                 one ? QStringLiteral("es wird") : QStringLiteral("sie werden")));
  }
  return cp437::from_qstring(kept).toStdString();
}

int edit_text(int x, int y, int chars, int max_length, std::string* bytes, int* key) {
  *key = 0;
  QWidget* sheet = standin::input_window();
  if (!sheet || !have_widgets()) return 0;
  // A character that the code page lacks is refused with a message; an edit
  // ended by Enter or Tab goes on without it, so that the user sees what
  // stays.
  QString text = cp437::to_qstring(*bytes);
  for (;;) {
    InPlaceEdit edit(sheet, x, y, chars, max_length, text);
    const int r = edit.run(&text);
    *key = edit.key();
    bool refused = false;
    *bytes = code_page_text(text, &refused);
    if (!refused || (*key != 13 && *key != 9)) return r;
    text = cp437::to_qstring(*bytes);
  }
}

int end_key_of(int scripted_key, int result) {
  if (scripted_key >= 0) return scripted_key;
  return result ? 13 : 0;
}

QMenu* build_menu(YRD_MENU* menu, QWidget* parent) {
  auto* m = new QMenu(parent);
  m->setProperty("zq_sheet_stand_in", true);
  for (int i = 0; menu && menu->entries && i < menu->count; ++i) {
    YRD_MENU_ENTRY* e = &menu->entries[i];
    const QString caption = cp437::to_qstring(e->caption ? e->caption : "");
    if (e->submenu) {
      QMenu* sub = build_menu(e->submenu, m);
      sub->setTitle(caption);
      sub->setEnabled(e->active != 0);
      m->addMenu(sub);
    } else {
      QAction* a = m->addAction(caption);
      a->setEnabled(e->active != 0);
      a->setData(QVariant::fromValue(reinterpret_cast<quintptr>(e)));
    }
  }
  return m;
}

}  // namespace

void set_user_settings_file(const char* path) { settings_file() = path ? path : ""; }

void set_user_string(const char* name, const char* value) {
  if (!name) return;
  auto s = settings();
  if (!s) return;
  const QString key = QStringLiteral("UserStrings/") + QString::fromLatin1(name);
  if (value)
    s->setValue(key, QString::fromLatin1(value));
  else
    s->remove(key);
  s->sync();
}

}  // namespace platform

using namespace platform;

extern "C" {

int LAST_SHEET_EDIT_KEY = 0;

void Set_Short_Edit_Text_Scrollmode(int length) { scroll_length() = length > 0 ? length : 0; }

int Short_Edit_Text(int x, int y, char* text, int shown, int) {
  const int max_length = scroll_length() > 0 ? scroll_length() : std::max(0, shown);
  scroll_length() = 0;
  if (!text) return 0;
  std::string bytes(text);
  int result = 0;
  if (recording() || !have_widgets()) {
    std::string answer;
    int key = -1;
    bool typed = false;
    if (!standin::take_scripted_text(&answer, &result, &key, &typed)) {
      record("Short_Edit_Text " + bytes + ": keine Eingabe im Skript");
      LAST_SHEET_EDIT_KEY = 0;
      return 0;
    }
    bytes = typed ? code_page_text(QString::fromUtf8(answer.c_str())) : answer;
    LAST_SHEET_EDIT_KEY = end_key_of(key, result);
  } else {
    result = edit_text(x, y, shown, max_length, &bytes, &LAST_SHEET_EDIT_KEY);
  }
  // The caller's buffer holds max_length characters and the zero.
  if (static_cast<int>(bytes.size()) > max_length) bytes.resize(static_cast<size_t>(max_length));
  std::memcpy(text, bytes.c_str(), bytes.size() + 1);
  record("Short_Edit_Text " + bytes + " " + std::to_string(result));
  return result;
}

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!value) return 0;
  int result = 0;
  if (recording() || !have_widgets()) {
    double v = 0.0;
    int key = -1;
    if (!standin::take_scripted_number(&v, &result, &key)) {
      record("Short_Edit_Float: keine Eingabe im Skript");
      LAST_SHEET_EDIT_KEY = 0;
      return 0;
    }
    *value = v;
    LAST_SHEET_EDIT_KEY = end_key_of(key, result);
  } else {
    char shown[64];
    std::snprintf(shown, sizeof shown, format && *format ? format : "%g", *value);
    std::string bytes = shown;
    while (!bytes.empty() && bytes.front() == ' ') bytes.erase(bytes.begin());
    result = edit_text(x, y, static_cast<int>(bytes.size()) + 2, 40, &bytes, &LAST_SHEET_EDIT_KEY);
    bool ok = false;
    const double v = QString::fromLatin1(bytes.c_str()).trimmed().replace(',', '.').toDouble(&ok);
    if (ok) *value = v;
  }
  char shown[64];
  std::snprintf(shown, sizeof shown, "%g", *value);
  record(std::string("Short_Edit_Float ") + shown + " " + std::to_string(result));
  return result;
}

int Menue_Manager(YRD_MENU* menu) {
  if (!menu) return 0;
  YRD_MENU_ENTRY* chosen = nullptr;
  if (recording() || !have_widgets()) {
    std::vector<int> path;
    if (!standin::take_scripted_menu(&path)) {
      record("Menue_Manager: keine Auswahl im Skript");
      return 0;
    }
    YRD_MENU* m = menu;
    for (size_t i = 0; i < path.size() && m; ++i) {
      if (!m->entries || path[i] < 0 || path[i] >= m->count || !m->entries[path[i]].active) {
        m = nullptr;
        break;
      }
      YRD_MENU_ENTRY* e = &m->entries[path[i]];
      if (i + 1 < path.size()) {
        m = e->submenu;
      } else if (!e->submenu) {
        chosen = e;
      }
    }
  } else {
    std::unique_ptr<QMenu> top(build_menu(menu, nullptr));
    if (QAction* a = top->exec(QCursor::pos())) chosen = reinterpret_cast<YRD_MENU_ENTRY*>(a->data().value<quintptr>());
  }
  record(std::string("Menue_Manager ") + (chosen && chosen->caption ? chosen->caption : "-"));
  if (!chosen) return 0;
  if (chosen->handler) chosen->handler();
  return 1;
}

int YRDGetUserString(const char* name, char* buffer, int size) {
  if (!name) return 0;
  auto s = settings();
  if (!s) return 0;
  const QString key = QStringLiteral("UserStrings/") + QString::fromLatin1(name);
  if (!s->contains(key)) return 0;
  const QByteArray v = s->value(key).toString().toLatin1();
  if (buffer && size > 0) {
    const int n = std::min(static_cast<int>(v.size()), size - 1);
    std::memcpy(buffer, v.constData(), static_cast<size_t>(n));
    buffer[n] = '\0';
  }
  return 1;
}

}  // extern "C"
