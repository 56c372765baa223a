// zq-printlist INPUT.inp OUT: writes the print list of a position without a
// window. The position's input file is read as the program reads it (the
// title from the position description beside it, the national annex named in
// the file), its stored calculation mode is calculated and the list is
// written to OUT, whole or not at all (an older list at OUT stays as it was
// when the new one cannot be written). Exit code 0 when the list was
// written; 1 for a wrong call (also OUT naming the input file itself), 2 when
// the input cannot be read, 3 when the list cannot be written; 4 when the
// list was written, but not with the national annex as the position asks
// for it (not installed, its file unusable, values of it replaced): the list
// says so where it names the annex, and standard error says it too.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "codepage.h"
#include "entry.h"
#include "library_hooks.h"
#include "nad_record.h"
#include "print_list.h"
#include "safe_file.h"
#include "startup_values.h"

namespace {

int fail(int code, const std::string& text) {
  std::fprintf(stderr, "zq-printlist: %s\n", text.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  (void)&bramid_2_data;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT.inp OUT\n", argc > 0 ? argv[0] : "zq-printlist");
    return 1;
  }
  QCoreApplication app(argc, argv);
  Force_Numeric_Locale();
  Init_YRD_Environment();

  const QFileInfo input(QString::fromLocal8Bit(argv[1]));
  const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  if (!input.isFile() || !input.isReadable()) return fail(2, std::string("Eingabedatei nicht lesbar: ") + argv[1]);
  // The list never takes the place of the position's input, whatever the
  // spelling of the two paths (links, "..", relative).
  if (platform::same_file(argv[1], argv[2]))
    return fail(1, std::string("Die Druckliste darf nicht die Eingabedatei ersetzen: ") + argv[2]);
  const QByteArray input_path = input.absoluteFilePath().toLocal8Bit();
  const QByteArray out_path = out.toLocal8Bit();
  if (input_path.size() >= kPathSize || out_path.size() >= kPathSize)
    return fail(input_path.size() >= kPathSize ? 2 : 3, "Dateiname zu lang");

  // The position's files as the program names them: "<component>_<nn>" in the
  // position's folder.
  const QString stem = input.completeBaseName();
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(.*)_(\\d+)$")).match(stem);
  const QByteArray component = (match.hasMatch() ? match.captured(1) : stem).toLocal8Bit();
  const QByteArray number = match.hasMatch() ? match.captured(2).toLatin1() : QByteArray("0");
  const QString previous = QDir::currentPath();
  QDir::setCurrent(input.absolutePath());
  Derive_Start_Values(component.constData(), number.constData());
  QDir::setCurrent(previous);
  std::snprintf(inp_path, sizeof inp_path, "%s", input_path.constData());
  std::snprintf(oli_path, sizeof oli_path, "%s", out_path.constData());
  Register_Library_Hooks();

  if (!bramid_2_data.read_input_file(inp_path))
    return fail(2, std::string("Eingabedatei kann nicht gelesen werden: ") + argv[1]);
  std::string message;
  if (Print_List_Calculate_And_Write(&bramid_2_data, &message) != 0) return fail(3, message);
  // Calculated with other factors than the position's annex: the list is
  // there, but a script must not take it for the position's own.
  const std::vector<std::string> notes = NAD_Activation_Notes();
  for (const std::string& note : notes) std::fprintf(stderr, "zq-printlist: %s\n", cp437::to_utf8(note).c_str());
  return notes.empty() ? 0 : 4;
}
