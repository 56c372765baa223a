#include "reduvorore.h"

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codepage.h"
#include "console.h"
#include "host_message_line.h"
#include "message_box.h"
#include "platform.h"
#include "window_titles.h"

extern "C" {
const YRD_STDIO_FCT_TABLE* YRD_STDIO_FCT = nullptr;
}

namespace {

struct HostState {
  std::string private_datapath;
  bool private_set = false;
  std::string data_path;
  std::string help_file;
  std::vector<std::string> message_lines;
  int message_symbol = -1;
  std::string message_title;     // of the next box only (code page 437), empty: the host's own
  QMessageBox* shown = nullptr;  // a message shown without waiting
  std::string env_value;         // buffer of YRDGetEnv
  std::vector<long> spawned;     // process ids of YRDSpawnv mode 2, by handle
};

HostState& host() {
  static HostState h;
  return h;
}

bool have_widgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QString message_text() {
  QStringList lines;
  for (const auto& l : host().message_lines) lines << cp437::to_qstring(l.c_str());
  return lines.join('\n');
}

QMessageBox::Icon message_icon() {
  switch (host().message_symbol) {
    case 1:
      return QMessageBox::Information;
    case 2:
      return QMessageBox::Warning;
    case 3:
      return QMessageBox::Critical;
    case 0:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

// The title of the box now shown ("Hinweis" unless Set_Message_Title gave one
// for it); the next box has the host's own title again.
QString take_message_title(const char* host_title) {
  std::string& t = host().message_title;
  const QString title = t.empty() ? QString::fromLatin1(host_title) : cp437::to_qstring(t.c_str());
  t.clear();
  return title;
}

// The recorded form of the box's lines, with its title when one was given.
std::string joined_message() {
  std::string s = host().message_title.empty() ? std::string() : host().message_title + ": ";
  for (size_t i = 0; i < host().message_lines.size(); ++i) {
    if (i) s += " | ";
    s += host().message_lines[i];
  }
  return s;
}

}  // namespace

extern "C" {

void SetYRDDllDirectory(const char* folder) {
  platform::apply_default_environment();
  platform::record(std::string("SetYRDDllDirectory ") + (folder ? folder : "(null)"));
}

int YRDSetStdioFctPtr(const YRD_STDIO_FCT_TABLE* table) {
  YRD_STDIO_FCT = table;
  return table != nullptr;
}

const char* YRDGetEnv(const char* name) {
  if (!name) return nullptr;
  const char* v = std::getenv(name);
  if (v && *v) return v;
  if (std::strcmp(name, "_YRD_CWD_") == 0) return nullptr;
  platform::apply_default_environment();
  v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

const char* CurOb_Privat_Datapath(void) {
  HostState& h = host();
  if (!h.private_set) {
    const char* v = std::getenv("ZQ_PRIVATE_DATA");
    h.private_datapath = (v && *v) ? std::string(v) : platform::default_exec_folder() + "/zq-bramid/data/";
    h.private_set = true;
  }
  return h.private_datapath.c_str();
}

void Set_CurOb_Privat_Datapath(const char* path) {
  host().private_datapath = path ? path : "";
  host().private_set = true;
}

void Set_YRD_Data_Path(const char* path) { host().data_path = path ? path : ""; }

int CurOb_Application_Number(void) { return 0; }

int CurOb_Object_Id(void) { return 0; }
const char* CurOb_Filername(void) { return nullptr; }
const char* CurOb_Basicname(void) { return nullptr; }
const char* CurOb_Suffixname(void) { return nullptr; }
const char* CurOb_Programstring(void) { return nullptr; }

const char* CurOb_Programname(void) {
  static std::string name;
  name = QCoreApplication::applicationName().toStdString();
  return name.empty() ? nullptr : name.c_str();
}

const char* CurOb_Versionstring(void) {
  static std::string version;
  version = QCoreApplication::applicationVersion().toStdString();
  return version.empty() ? nullptr : version.c_str();
}

void Init_Helpview(const char* folder, const char* file) {
  host().help_file = std::string(folder ? folder : "") + (file ? file : "");
  platform::record("Init_Helpview " + host().help_file);
}

void Helpview(const char* topic) {
  platform::record(std::string("Helpview ") + (topic ? topic : ""));
  if (platform::recording() || !have_widgets()) return;
  // There is no help viewer on this platform: the user is told so, with the
  // topic asked for, instead of a button that does nothing.
  platform::message_box(
      platform::BoxIcon::Information, QStringLiteral("Hilfe"),
      QStringLiteral("Zum Thema \u201E%1\u201C kann keine Hilfe angezeigt werden:\n"
                     "auf diesem System gibt es keinen Hilfebetrachter f\u00FCr %2.")
          .arg(cp437::to_qstring(topic ? topic : ""), QString::fromLocal8Bit(host().help_file.c_str())));
}

void PrintMessage(const char* text) {
  platform::record(std::string("PrintMessage ") + (text ? text : ""));
  // The window of this program shows the lines of one action together.
  platform::gather_message_line(text);
  if (platform::recording()) return;
  // The host's message line is the console here: its code-page text is
  // converted to the terminal's encoding.
  platform::console_write(stderr, (std::string(text ? text : "") + "\n").c_str());
}

void Init_Message(void) {
  host().message_lines.clear();
  host().message_symbol = -1;
}

void Set_Message_Symbol(int symbol, int, int, int) { host().message_symbol = symbol; }

void Set_Message_Title(const char* title) { host().message_title = title ? title : ""; }

void Fill_Message(const char* line) { host().message_lines.emplace_back(line ? line : ""); }

void Draw_Message(void) {
  platform::record("Draw_Message " + joined_message());
  const QString title = take_message_title("Hinweis");
  if (platform::recording()) return;
  if (!have_widgets()) {
    std::fprintf(stderr, "%s\n", message_text().toLocal8Bit().constData());
    return;
  }
  QMessageBox box(message_icon(), title, message_text(), QMessageBox::Ok);
  box.exec();
}

int Answer_is_Yes(int default_yes) {
  platform::record("Answer_is_Yes " + joined_message());
  const QString title = take_message_title("Nachfrage");
  if (platform::recording()) return platform::take_answer(default_yes ? 1 : 0);
  if (!have_widgets()) return default_yes;
  QMessageBox box(QMessageBox::Question, title, message_text(), QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(default_yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? 1 : 0;
}

void Show_Message(void) {
  platform::record("Show_Message " + joined_message());
  const QString title = take_message_title("Hinweis");
  if (platform::recording() || !have_widgets()) return;
  Quit_Message();
  auto* box = new QMessageBox(message_icon(), title, message_text(), QMessageBox::NoButton);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
  QCoreApplication::processEvents();
  host().shown = box;
}

void Quit_Message(void) {
  platform::record("Quit_Message");
  if (host().shown) {
    host().shown->close();
    host().shown = nullptr;
  }
}

int Shown_Message_Text_Rect(int* x1, int* y1, int* x2, int* y2) {
  QMessageBox* box = host().shown;
  if (!box || !box->isVisible()) return 0;
  QWidget* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) label = box;
  const QRect r(label->mapToGlobal(QPoint(0, 0)), label->size());
  if (x1) *x1 = r.left();
  if (y1) *y1 = r.top();
  if (x2) *x2 = r.right();
  if (y2) *y2 = r.bottom();
  return 1;
}

int YRD_Notes_Window(const char* title, const char* const* lines, int count, const char* checkbox_caption) {
  std::string rec = std::string("Notes_Window ") + (title ? title : "");
  for (int i = 0; i < count; ++i) rec += std::string(" | ") + lines[i];
  platform::record(rec);
  if (platform::recording()) return checkbox_caption ? platform::take_answer(0) : 0;
  QStringList text;
  for (int i = 0; i < count; ++i) text << cp437::to_qstring(lines[i]);
  if (!have_widgets()) {
    std::fprintf(stderr, "%s\n", text.join('\n').toLocal8Bit().constData());
    return 0;
  }
  QMessageBox box(QMessageBox::NoIcon, cp437::to_qstring(title ? title : ""), text.join('\n'), QMessageBox::Ok);
  QCheckBox* check = nullptr;
  if (checkbox_caption) {
    check = new QCheckBox(cp437::to_qstring(checkbox_caption));
    box.setCheckBox(check);
  }
  box.exec();
  return check && check->isChecked() ? 1 : 0;
}

int YRDSpawnv(int mode, const char* program, const char* const* argv) {
  if (!program) return -1;
  QStringList args;
  // argv[0] is the program itself, as with spawnv.
  if (argv && argv[0])
    for (int i = 1; argv[i]; ++i) args << QString::fromLocal8Bit(argv[i]);
  std::string rec = std::string("YRDSpawnv ") + std::to_string(mode) + " " + program;
  for (const auto& a : args) {
    rec += ' ';
    rec += a.toStdString();
  }
  platform::record(rec);
  const QString path = QString::fromStdString(platform::resolve_case(program));
  if (mode == 0) {
    const int rc = QProcess::execute(path, args);
    return rc < 0 ? -1 : rc;
  }
  qint64 pid = 0;
  if (!QProcess::startDetached(path, args, QString(), &pid)) return -1;
  if (mode != 2) return 0;
  host().spawned.push_back(static_cast<long>(pid));
  return static_cast<int>(host().spawned.size()) - 1;
}

int CheckYRDProcess(int handle, YRD_PROCESS_STATUS* status) {
  const auto& spawned = host().spawned;
  const long pid = handle >= 0 && handle < static_cast<int>(spawned.size()) ? spawned[handle] : 0;
  const bool running = pid > 0 && platform::process_alive(pid);
  if (status) {
    status->running = running ? 1 : 0;
    status->pid = pid;
  }
  return running ? 0 : 1;
}

void ShowYRDProcessWindow(int handle, int how) {
  platform::record("ShowYRDProcessWindow " + std::to_string(handle) + " " + std::to_string(how));
}

// Directory search -----------------------------------------------------------

namespace {
struct FindState {
  QStringList entries;
  int next = 0;
  std::string current;
};

int find_first(const char* pattern, DOS_FIND_RECORD* record, bool directories) {
  if (!record) return 1;
  record->name = nullptr;
  record->state = nullptr;
  if (!pattern) return 1;
  const QString path = QString::fromLocal8Bit(platform::native_path(pattern).c_str());
  const int slash = path.lastIndexOf('/');
  const QString folder = slash >= 0 ? path.left(slash + 1) : QStringLiteral("./");
  const QString mask = slash >= 0 ? path.mid(slash + 1) : path;
  QDir dir(QString::fromStdString(platform::resolve_case(folder.toStdString())));
  dir.setNameFilters({mask.isEmpty() ? QStringLiteral("*") : mask});
  dir.setFilter((directories ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot);
  dir.setSorting(QDir::Name);
  auto* st = new FindState;
  st->entries = dir.entryList();
  record->state = st;
  return DOSFindNext(record);
}
}  // namespace

int DOSFindFirstFile(const char* pattern, DOS_FIND_RECORD* record) { return find_first(pattern, record, false); }

int DOSFindFirstDirectory(const char* pattern, DOS_FIND_RECORD* record) { return find_first(pattern, record, true); }

int DOSFindNext(DOS_FIND_RECORD* record) {
  if (!record || !record->state) return 1;
  auto* st = static_cast<FindState*>(record->state);
  if (st->next >= st->entries.size()) {
    record->name = nullptr;
    return 1;
  }
  st->current = st->entries[st->next++].toLocal8Bit().toStdString();
  record->name = st->current.c_str();
  return 0;
}

void DOSFindClose(DOS_FIND_RECORD* record) {
  if (!record) return;
  delete static_cast<FindState*>(record->state);
  record->state = nullptr;
  record->name = nullptr;
}

int YRDCopyFile(const char* source, const char* target, int) {
  if (!source || !target) return 1;
  const QString t = QString::fromLocal8Bit(platform::native_path(target).c_str());
  if (QFile::exists(t)) QFile::remove(t);
  return QFile::copy(QString::fromStdString(platform::resolve_case(source)), t) ? 0 : 1;
}

int YRDRemoveFile(const char* path) {
  if (!path) return 1;
  return std::remove(platform::native_path(path).c_str()) == 0 ? 0 : 1;
}

}  // extern "C"
