#include "print_fixture.h"

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>

#include "build_paths.h"
#include "codepage.h"
#include "input_file.h"
#include "platform.h"
#include "print_list.h"
#include "startup_values.h"
#include "zoliplot.h"

namespace printtest {

void Reset_Data_Object() {
  BRAMID_2_DATA& d = bramid_2_data;
  set_input_defaults(&d.input);
  d.lasten.clear();
  d.vm_gruppe = VM_GRUPPE{};
  d.vm_ergebnisse.clear();
  d.vm_massgebend = VM_MASSGEBEND{};
  d.lochleibung_massgebend = LOCHLEIBUNG_MASSGEBEND{};
  d.lochleibung_ergebnisse.clear();
  for (int i = 0; i < 4; ++i) {
    d.member_results[i] = MEMBER_RESULT{};
    d.member_case_results[i].clear();
  }
  d.calc_param = VM_CALC_PARAM{};
  d.check_results.clear();
  d.results_current = 0;
  d.sum_last = 0;
  d.nk_sni = 3;
  d.skizze_snidef = 0;
  d.sni_alle = 0;
  d.koor_vm = 0;
  d.nw_vm_ausfuhrlich = 1;
}

std::string Capture(const std::function<void(FILE*)>& write) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  write(f);
  std::fclose(f);
  std::string s(buffer, size);
  std::free(buffer);
  return s;
}

std::string Utf8(const std::string& dos) { return cp437::to_utf8(dos); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::vector<Table> Tables(const std::string& dos) {
  const std::vector<std::string> lines = Lines(dos);
  std::vector<Table> tables;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "#SHOWTABLE") continue;
    std::size_t pos = i;
    OLI_TABLE* t = platform::read_oli_table(lines, pos);
    if (!t) continue;
    if (t->kind == OLI_TABLE_COLUMNS) {
      Table table;
      for (const std::string& h : t->headings) table.headings.push_back(Utf8(h));
      for (const std::string& r : t->rows) table.rows.push_back(Utf8(r));
      table.columns = static_cast<int>(t->boundaries.size()) + 1;
      tables.push_back(table);
    }
    deleteOLITable(t);
  }
  return tables;
}

std::vector<Table> Tables_With(const std::string& dos, const std::string& heading) {
  std::vector<Table> out;
  for (const Table& t : Tables(dos))
    for (const std::string& h : t.headings)
      if (h.find(heading) != std::string::npos) {
        out.push_back(t);
        break;
      }
  return out;
}

std::vector<Table> Fastener_Tables(const std::string& dos) {
  const auto holds = [](const Table& t, const std::string& what) {
    for (const std::string& h : t.headings)
      if (h.find(what) != std::string::npos) return true;
    return false;
  };
  const std::vector<Table> tables = Tables(dos);
  std::vector<Table> out;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (!holds(tables[i], "U╬\\F,v")) continue;
    Table t = tables[i];
    if (i > 0 && !holds(t, "MHi") && holds(tables[i - 1], "MHi") && tables[i - 1].rows.size() == t.rows.size()) {
      const Table& parts = tables[i - 1];
      for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& row = t.rows[r];
        const std::size_t number = row.find_first_not_of(' ');
        const std::size_t after =
            number == std::string::npos ? row.size() : row.find_first_not_of("0123456789", number);
        t.rows[r] = parts.rows[r] + row.substr(after == std::string::npos ? row.size() : after);
      }
      for (std::size_t h = 0; h < t.headings.size() && h < parts.headings.size(); ++h)
        t.headings[h] = parts.headings[h] + t.headings[h];
      t.columns += parts.columns - 1;
    }
    out.push_back(t);
  }
  return out;
}

Table Fastener_Table(const std::string& dos) {
  const std::vector<Table> tables = Fastener_Tables(dos);
  return tables.empty() ? Table{} : tables.front();
}

std::vector<std::vector<std::string>> Graphics(const std::string& dos) {
  std::vector<std::vector<std::string>> blocks;
  const std::vector<std::string> lines = Lines(dos);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "#SHOWGRAFIC") continue;
    std::vector<std::string> block;
    // the header ends at its first "-1"; the block at the next " -1" or "-1"
    int ends = 0;
    for (std::size_t k = i; k < lines.size(); ++k) {
      block.push_back(lines[k]);
      if (lines[k] == "-1" || lines[k] == " -1") {
        if (++ends == 2) break;
      }
    }
    blocks.push_back(block);
  }
  return blocks;
}

std::string Without_Escapes(const std::string& row) {
  std::string plain;
  const std::string escape = "╬";
  for (size_t i = 0; i < row.size();) {
    if (row.compare(i, escape.size(), escape) == 0) {
      i += escape.size() + 1;
      plain += ' ';
    } else {
      plain += row[i++];
    }
  }
  return plain;
}

std::vector<double> Numbers(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

std::vector<double> Row_Numbers(std::string row, const std::string& after) {
  if (!after.empty()) {
    const size_t at = row.find(after);
    row = at == std::string::npos ? std::string() : row.substr(at + after.size());
  }
  return Numbers(Without_Escapes(row));
}

std::vector<double> Figures(const std::string& text) {
  std::vector<double> v;
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    v.push_back(std::stod(it->str()));
  return v;
}

std::string Line_From(const std::string& list, const std::string& what, size_t from) {
  const size_t at = list.find(what, from);
  if (at == std::string::npos) return std::string();
  return list.substr(at, list.find('\n', at) - at);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

double Number_After(const std::string& text, const std::string& what) {
  const size_t at = text.find(what);
  if (at == std::string::npos) return std::nan("");
  std::istringstream in(text.substr(at + what.size()));
  double v = std::nan("");
  in >> v;
  return v;
}

int Run_Program(const std::string& program, const std::vector<std::string>& args, std::string* output) {
  QProcess p;
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QString::fromStdString(program), list);
  if (!p.waitForStarted(20000)) return -1;
  p.waitForFinished(120000);
  if (output) *output = p.readAll().toStdString();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void PrintTest::SetUp() {
  static const bool loaded = [] {
    load_catalogues();
    return true;
  }();
  (void)loaded;
  Reset_Data_Object();
  OliPlotSetVerbose(1);
  platform::clear_recorded();
  list_path = dir.file("Test_01.oli");
  std::snprintf(oli_path, sizeof oli_path, "%s", list_path.c_str());
  std::snprintf(component_id, sizeof component_id, "Test");
  position_caption = QStringLiteral("Position 7: Prüfung");
}

void PrintTest::TearDown() { Reset_Data_Object(); }

std::string PrintTest::Write_List(int* result) {
  const int r = Calculate_Print_Results(&data());
  if (result) *result = r;
  return dir.read("Test_01.oli");
}

void PrintTest::Read(const std::string& path) { ASSERT_EQ(data().read_input_file(path.c_str()), 1) << path; }

void PrintTest::Staple_Through_Steel_Plate(int method) {
  Read(std::string(ZQ_TEST_DATA_DIR) + "/short_nail.inp");
  in().holzart_sh = MAT_STEEL_PLATE;
  in().guete_sh = 0;
  in().t_sh = 2.0;
  in().verfahren = method;
  VM_DATA_MASKE& m = in().vm_raster;
  m.vm_typ = FT_STAPLE;
  m.d = 1.8;
  m.l = 50;
  m.dk = 11.0;
  m.f_uk = 800;
  m.vorgebohrt = 0;  // a staple as the window stores it: driven
}

void PrintTest::Loads_Onto_Present_Ends() {
  const int other_end[kStaebe] = {SH_RECHTS, SH_LINKS, MH_RECHTS, MH_LINKS};
  for (KNOTEN_SCHNITTGROESSEN& last : data().lasten)
    for (int end = 0; end < kStaebe; ++end) {
      NODE_BAR& gone = last.staebe[end];
      NODE_BAR& other = last.staebe[other_end[end]];
      if (Member_End_Present(in(), end) || !Member_End_Present(in(), other_end[end])) continue;
      other.N -= gone.N;
      other.V -= gone.V;
      other.M += gone.M;
      gone.N = gone.V = gone.M = 0.0;
    }
}

int PrintTest::Printlist_Named(const std::string& name, std::string* list, std::string* said) {
  const std::string input = dir.file(name + ".inp"), oli = dir.file(name + ".oli");
  EXPECT_EQ(data().write_input_file(input.c_str()), 1);
  const int code = Run_Program(ZQ_PRINTLIST_PROGRAM, {input, oli}, said);
  *list = Utf8(dir.read(name + ".oli"));
  return code;
}

std::string PrintTest::Printlist_Of_Position(int* exit_code) { return Printlist_Naming_Annex("", exit_code); }

std::string PrintTest::Printlist_Naming_Annex(const std::string& annex_dos, int* exit_code, std::string* output) {
  const std::string inp = dir.file("Case_01.inp"), oli = dir.file("Case_01.oli");
  EXPECT_EQ(data().write_input_file(inp.c_str()), 1);
  if (!annex_dos.empty()) {
    std::string file = dir.read("Case_01.inp");
    const std::string key = "ACTIV_NADNAME\n\xAE";
    const size_t at = file.find(key);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return std::string();
    const size_t start = at + key.size();
    file.replace(start, file.find('\xAF', start) - start, annex_dos);
    dir.write("Case_01.inp", file);
  }
  std::string out;
  const int code = Run_Program(ZQ_PRINTLIST_PROGRAM, {inp, oli}, &out);
  if (output) *output = out;
  if (exit_code)
    *exit_code = code;
  else
    EXPECT_EQ(code, 0) << out;
  return dir.read("Case_01.oli");
}

std::string PrintTest::Demo_List(const std::string& name) {
  Read(std::string(ZQ_DEMO_DIR) + "/" + name);
  std::string message;
  EXPECT_EQ(Print_List_Calculate_And_Write(&data(), &message), 0) << message;
  return dir.read("Test_01.oli");
}

}  // namespace printtest
