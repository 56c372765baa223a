/*
 * Fills fixed-size product tables from text files and answers size queries by type code and row.
 * The g_files table ties a file name to its target catalogue and to a column description made of
 * pointers to members, so one reader, read_file, serves the differing row formats. Text passes
 * through Lines, the word splitter and a row reader into a scratch catalogue, which is then copied
 * over the global one. The accessors turn a type code into a catalogue or a fixed diameter list
 * and check the row against its count, so a catalogued type gives 0 until its Read_ function has
 * run. Catalogues, loaded flags and pick lists are shared state, so readers, reset and accessors
 * must not run at the same time.
 */
#include "catalogue.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "codepage.h"
#include "fastener_types.h"
#include "message_output.h"
#include "pick_lists.h"
#include "platform.h"
#include "reduvorore.h"
#include "safe_file.h"

// Static storage starts zeroed, so each catalogue has count 0, and thus no valid row, before its
// first read.
FASTENER_CATALOGUE Catalogue_ec5_nagel;
FASTENER_CATALOGUE Catalogue_ec5_klammer;
FASTENER_CATALOGUE Catalogue_ec5_schraube;
FASTENER_CATALOGUE Catalogue_ec5_assy_plus_vg_z;
FASTENER_CATALOGUE Catalogue_ec5_assy_plus_vg_s;
FASTENER_CATALOGUE Catalogue_ec5_spax_s_vg;
FASTENER_CATALOGUE Catalogue_ec5_spax_s_tg;
FASTENER_CATALOGUE Catalogue_ec5_spax_t_tg;
FASTENER_CATALOGUE Catalogue_ec5_sondernagel;
CONNECTOR_CATALOGUE Catalogue_ec5_ringduebel_a1;
CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c1;
CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c5;
CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c10;
CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_B1;
CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c2;
CONNECTOR_CATALOGUE Catalogue_ec5_schduebel_c11;
FASTENER_CATALOGUE Catalogue_ec5_simpson_cna;
FASTENER_CATALOGUE Catalogue_ec5_simpson_csa;

// Only the first 7 entries count; the eighth is filler for the array of 8 and is not reached
// through count.
DIAMETER_LIST Dowel_Diameters = {7, {6, 8, 10, 12, 16, 20, 24, 0}};
DIAMETER_LIST Bolt_Diameters = {8, {6, 8, 10, 12, 16, 20, 24, 30}};

namespace {

using RowField = double FASTENER_ROW::*;
using ConnectorField = double CONNECTOR_ROW::*;

// How the values after the fixed ones of a dowel-type row are read.
enum class Lengths {
  List,        // l1 l2 ... (no l_ef, or l_ef derived)
  StapleList,  // l1 l2 ... and a second line of l_ef values
  Pairs,       // l1 lef1 l2 lef2 ... (an odd last value is ignored)
  ByEdition,   // ASSY: edition 1 list, edition 2 lengths then l_ef, else none
};

// How l_ef is computed from l once the lengths are stored. With None, l_ef holds what the file
// gave, or stays 0.
enum class Derived { None, FakLef, SpaxBands };

// Describes one dowel-type line: word i goes to the member fixed[i], and the words after those are
// read as lengths says. The order of fixed is therefore the column order of the file.
struct FastenerLayout {
  std::vector<RowField> fixed;
  Lengths lengths;
  Derived derived;
  // Upper bound checked before any length is stored; it keeps the writes inside l and l_ef.
  int max_lengths;
};

// A connector column: a double field, or one of the two stored integers.
struct ConnectorColumn {
  // Exactly one of the two pointers is set; read_connector_row tests field and takes int_field
  // when field is null.
  ConnectorField field;
  int32_t CONNECTOR_ROW::*int_field;
};

// The limit of 60 lengths works only because List with Derived::None writes nothing to l_ef, whose
// room then takes lengths 31 to 60. A nail layout with effective lengths would have to go back to
// 30.
const FastenerLayout kNail{
    {&FASTENER_ROW::d, &FASTENER_ROW::dk}, Lengths::List, Derived::None, CATALOGUE_MAX_NAIL_LENGTHS};
const FastenerLayout kStaple{
    {&FASTENER_ROW::d, &FASTENER_ROW::dk}, Lengths::StapleList, Derived::None, CATALOGUE_MAX_LENGTHS};
// After d, d1, dk, k and the factor come the plain lengths; with a factor of 0.8, a length of 100
// gets l_ef = 80.
const FastenerLayout kScrew{
    {&FASTENER_ROW::d, &FASTENER_ROW::d1, &FASTENER_ROW::dk, &FASTENER_ROW::k, &FASTENER_ROW::fak_lef},
    Lengths::List,
    Derived::FakLef,
    CATALOGUE_MAX_LENGTHS};
// Same fixed columns as kScrew, but Derived stays None because the edition decides:
// read_fastener_row applies fak_lef for edition 1 and takes l_ef from the file for edition 2.
const FastenerLayout kAssy{
    {&FASTENER_ROW::d, &FASTENER_ROW::d1, &FASTENER_ROW::dk, &FASTENER_ROW::k, &FASTENER_ROW::fak_lef},
    Lengths::ByEdition,
    Derived::None,
    CATALOGUE_MAX_LENGTHS};
// The three band deductions are fixed columns, so they are already in the row when the l_ef values
// are derived from them.
const FastenerLayout kSpaxFull{{&FASTENER_ROW::d, &FASTENER_ROW::d1, &FASTENER_ROW::dk, &FASTENER_ROW::k,
                                &FASTENER_ROW::xLE100, &FASTENER_ROW::xLE200, &FASTENER_ROW::xGT200},
                               Lengths::List,
                               Derived::SpaxBands,
                               CATALOGUE_MAX_LENGTHS};
// ds stands between d1 and dk here, which the other screw layouts do not have, so the tables are
// not interchangeable.
const FastenerLayout kSpaxPartial{
    {&FASTENER_ROW::d, &FASTENER_ROW::d1, &FASTENER_ROW::ds, &FASTENER_ROW::dk, &FASTENER_ROW::k},
    Lengths::Pairs,
    Derived::None,
    CATALOGUE_MAX_LENGTHS};
const FastenerLayout kPairsNail{
    {&FASTENER_ROW::d, &FASTENER_ROW::dk}, Lengths::Pairs, Derived::None, CATALOGUE_MAX_LENGTHS};
const FastenerLayout kCsa{{&FASTENER_ROW::d, &FASTENER_ROW::d1, &FASTENER_ROW::ds, &FASTENER_ROW::dk},
                          Lengths::Pairs,
                          Derived::None,
                          CATALOGUE_MAX_LENGTHS};

// c builds a column for a double member and ci one for an integer member; each leaves the other
// pointer null, as read_connector_row expects.
constexpr ConnectorColumn c(ConnectorField f) { return {f, nullptr}; }
constexpr ConnectorColumn ci(int32_t CONNECTOR_ROW::*f) { return {nullptr, f}; }
using CR = CONNECTOR_ROW;

// In this and the following tables the position in the list is the position of the word on the
// line. Moving an entry changes which member a number lands in, with no error raised.
const std::vector<ConnectorColumn> kRingA1{c(&CR::dc), c(&CR::hc),     c(&CR::he),     c(&CR::t),
                                           c(&CR::r),  c(&CR::db_min), c(&CR::db_max), c(&CR::F)};
// Shared by the c1 and c5 files, so a change here affects the reading of both.
const std::vector<ConnectorColumn> kPlateC1{c(&CR::dc),     c(&CR::hc),     c(&CR::he),    c(&CR::t),
                                            c(&CR::d1),     ci(&CR::int1),  ci(&CR::int2), c(&CR::h2),
                                            c(&CR::db_min), c(&CR::db_max), c(&CR::F)};
const std::vector<ConnectorColumn> kPlateC10{c(&CR::dc),    c(&CR::hc),     c(&CR::he),     c(&CR::t),
                                             c(&CR::d1),    c(&CR::d2),     c(&CR::d3),     c(&CR::d4),
                                             ci(&CR::int1), c(&CR::db_min), c(&CR::db_max), c(&CR::F)};
// he comes before hc here, the reverse of the other connector tables.
const std::vector<ConnectorColumn> kPlateB1{
    c(&CR::dc), c(&CR::he), c(&CR::hc), c(&CR::t),  c(&CR::t1), c(&CR::d1),     c(&CR::d2),     c(&CR::d3),
    c(&CR::d4), c(&CR::r),  c(&CR::h1), c(&CR::a1), c(&CR::a2), c(&CR::db_min), c(&CR::db_max), c(&CR::F)};
const std::vector<ConnectorColumn> kPlateC2{c(&CR::dc),     c(&CR::hc),     c(&CR::he),    c(&CR::t),
                                            c(&CR::d2),     c(&CR::h3),     ci(&CR::int1), ci(&CR::int2),
                                            c(&CR::db_min), c(&CR::db_max), c(&CR::F)};
const std::vector<ConnectorColumn> kPlateC11{c(&CR::dc), c(&CR::hc),    c(&CR::he),     c(&CR::t),      c(&CR::d1),
                                             c(&CR::d2), c(&CR::d3),    c(&CR::d4),     c(&CR::d5),     c(&CR::r),
                                             c(&CR::h1), ci(&CR::int1), c(&CR::db_min), c(&CR::db_max), c(&CR::F)};

// An entry uses either fasteners with layout or connectors with columns, and the other pair is
// null. read_file decides by fasteners alone and then follows the matching pointer without a
// further test.
struct CatalogueFile {
  const char* name;
  FASTENER_CATALOGUE* fasteners;  // dowel-type files
  const FastenerLayout* layout;
  CONNECTOR_CATALOGUE* connectors;  // connector files
  const std::vector<ConnectorColumn>* columns;
  // Set only after a complete read and cleared by Reset_Fastener_Catalogues; while it is set,
  // read_file returns 1 without touching the file.
  bool loaded;
};

// The Read_ functions address these entries by index, so inserting or reordering entries means
// renumbering those functions too.
CatalogueFile g_files[] = {
    {"ec5_nagel.dat", &Catalogue_ec5_nagel, &kNail, nullptr, nullptr, false},
    {"ec5_klammer.dat", &Catalogue_ec5_klammer, &kStaple, nullptr, nullptr, false},
    {"ec5_schraube.dat", &Catalogue_ec5_schraube, &kScrew, nullptr, nullptr, false},
    {"ec5_assy_plus_vg_z.dat", &Catalogue_ec5_assy_plus_vg_z, &kAssy, nullptr, nullptr, false},
    {"ec5_assy_plus_vg_s.dat", &Catalogue_ec5_assy_plus_vg_s, &kAssy, nullptr, nullptr, false},
    {"ec5_spax_s_vg.dat", &Catalogue_ec5_spax_s_vg, &kSpaxFull, nullptr, nullptr, false},
    {"ec5_spax_s_tg.dat", &Catalogue_ec5_spax_s_tg, &kSpaxPartial, nullptr, nullptr, false},
    {"ec5_spax_t_tg.dat", &Catalogue_ec5_spax_t_tg, &kSpaxPartial, nullptr, nullptr, false},
    {"ec5_sondernagel.dat", &Catalogue_ec5_sondernagel, &kPairsNail, nullptr, nullptr, false},
    {"ec5_ringduebel_a1.dat", nullptr, nullptr, &Catalogue_ec5_ringduebel_a1, &kRingA1, false},
    {"ec5_schduebel_c1.dat", nullptr, nullptr, &Catalogue_ec5_schduebel_c1, &kPlateC1, false},
    {"ec5_schduebel_c5.dat", nullptr, nullptr, &Catalogue_ec5_schduebel_c5, &kPlateC1, false},
    {"ec5_schduebel_c10.dat", nullptr, nullptr, &Catalogue_ec5_schduebel_c10, &kPlateC10, false},
    {"ec5_schduebel_B1.dat", nullptr, nullptr, &Catalogue_ec5_schduebel_B1, &kPlateB1, false},
    {"ec5_schduebel_c2.dat", nullptr, nullptr, &Catalogue_ec5_schduebel_c2, &kPlateC2, false},
    {"ec5_schduebel_c11.dat", nullptr, nullptr, &Catalogue_ec5_schduebel_c11, &kPlateC11, false},
    {"ec5_simpson_cna.dat", &Catalogue_ec5_simpson_cna, &kPairsNail, nullptr, nullptr, false},
    {"ec5_simpson_csa.dat", &Catalogue_ec5_simpson_csa, &kCsa, nullptr, nullptr, false},
};

// Line source over a file: skips comment lines and counts lines.
class Lines {
 public:
  // Keeps a reference, so the stream must outlive this object.
  explicit Lines(std::istream& in) : in_(in) {}
  // The next non-comment line; false at the end of the file.
  bool next(std::string& line) {
    // Comment lines are counted as well, so number() matches the line shown in an editor. Blank
    // lines are not skipped: they are returned and then fail as a header or a row.
    while (std::getline(in_, line)) {
      ++number_;
      // The file is opened in binary mode, so a CR LF ending leaves the CR here; left in place it
      // would stick to the last word and make it fail as a number.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '#') continue;
      return true;
    }
    return false;
  }
  // Number of the line last read. At the end of the file it stays at the last line, which is why
  // messages about a missing line use number() + 1.
  int number() const { return number_; }

 private:
  std::istream& in_;
  int number_ = 0;
};

// Runs of blanks and tabs count as one separator, and leading or trailing ones give no empty word.
// An empty line gives an empty list.
std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A whole word as a finite decimal number.
bool parse_number(const std::string& word, double& value) {
  char* end = nullptr;
  // strtod sets errno only on a range error and does not clear it, so an old value would otherwise
  // be taken for a failure.
  errno = 0;
  const double v = std::strtod(word.c_str(), &end);
  // *end must be the terminator, so "12x" fails as a whole instead of giving 12. isfinite turns
  // away "inf" and "nan", which strtod accepts. The value is written only on success.
  if (end == word.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// Integer counterpart of parse_number: "4.0" fails because strtol stops at the point. The INT32
// comparison matters where long has 64 bits; where it has 32, ERANGE catches the overflow.
bool parse_integer(const std::string& word, int32_t& value) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (end == word.c_str() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// The leading integer of a header line (after optional white space).
bool leading_integer(const std::string& line, int32_t& value) {
  const char* s = line.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s, &end, 10);
  // Unlike parse_integer, what follows the number is not checked, so a header line such as "12
  // rows" gives 12.
  if (end == s || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// Where and why a read stopped. The row readers fill it, and read_file puts the file name and row
// counts around it in a single message.
struct Failure {
  int line = 0;
  std::string reason;
};

// Storage place of length j: j = 29 is l[29], j = 30 is l_ef[0], j = 59 is l_ef[29].
// Fastener_Row_Length reads by the same mapping, so the two must change together.
double* length_slot(FASTENER_ROW& row, int j) { return j < CATALOGUE_MAX_LENGTHS ? &row.l[j] : &row.l_ef[j - 30]; }

// The comparisons are strict: 99 takes xLE100, exactly 100 already takes xLE200, and exactly 200
// takes xGT200.
double spax_band_deduction(const FASTENER_ROW& row, double l) {
  if (l < 100.0) return row.xLE100;
  if (l < 200.0) return row.xLE200;
  return row.xGT200;
}

// Reads one dowel-type row from its line (and, for staples, the next line).
// False with the reason when the row cannot be read completely.
bool read_fastener_row(Lines& lines, const std::string& line, const FastenerLayout& layout, int edition,
                       FASTENER_ROW& row, Failure& failure) {
  // Noted first, so that an error in this line is reported with its number; it moves on only when
  // the second staple line is read.
  failure.line = lines.number();
  const std::vector<std::string> words = split_words(line);
  const std::size_t nfixed = layout.fixed.size();
  // Every word is converted before any is used, so one bad word anywhere in the line rejects the
  // row, even a trailing word that would otherwise be ignored.
  std::vector<double> values(words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!parse_number(words[i], values[i])) {
      failure.reason = "'" + words[i] + "' ist keine Zahl";
      return false;
    }
  if (values.size() < nfixed) {
    failure.reason = "zu wenige Werte (" + std::to_string(nfixed) + " erwartet)";
    return false;
  }
  // Member pointers let one loop fill whichever fields the layout names.
  for (std::size_t i = 0; i < nfixed; ++i) row.*layout.fixed[i] = values[i];
  if (!(row.d > 0.0)) {
    failure.reason = "Durchmesser muss größer als 0 sein"_dos;
    return false;
  }
  // The words after the fixed ones; v points at the first of them, and n becomes the number of
  // lengths they hold.
  const std::size_t rest = values.size() - nfixed;
  const double* v = values.data() + nfixed;
  int n = 0;
  const double* lengths = v;
  const double* effective = nullptr;
  switch (layout.lengths) {
    case Lengths::List:
    case Lengths::StapleList:
      n = static_cast<int>(rest);
      break;
    case Lengths::Pairs:
      // Integer division drops an unpaired last value: 5 remaining words give 2 pairs.
      n = static_cast<int>(rest / 2);
      break;
    case Lengths::ByEdition:
      if (edition == 1) {
        n = static_cast<int>(rest);
      } else if (edition == 2) {
        // All lengths come first, then all effective lengths: for the six words 80 100 120 60 75
        // 90, n is 3 and effective points at 60. In any edition other than 1 or 2, n stays 0 and
        // the row has no lengths.
        n = static_cast<int>(rest / 2);
        effective = v + n;
      }
      break;
  }
  // Must come before the loop below, which writes to the arrays by index without a check of its
  // own.
  if (n > layout.max_lengths) {
    failure.reason = "mehr als " + std::to_string(layout.max_lengths) + " Längen"_dos;
    return false;
  }
  for (int j = 0; j < n; ++j) {
    // Pairs are interleaved: for 100 60 120 70, lengths 100 and 120 are at v[0] and v[2], and
    // their l_ef values 60 and 70 at v[1] and v[3].
    const double l = layout.lengths == Lengths::Pairs ? v[2 * j] : lengths[j];
    if (!(l > 0.0)) {
      failure.reason = "Länge muss größer als 0 sein"_dos;
      return false;
    }
    *length_slot(row, j) = l;
    if (layout.lengths == Lengths::Pairs) row.l_ef[j] = v[2 * j + 1];
    if (effective) row.l_ef[j] = effective[j];
  }
  row.n_l = n;
  // Wood screws use the factor in every edition, ASSY only in edition 1; in edition 2 the l_ef
  // values taken from the file must not be overwritten.
  const bool fak_lef = layout.derived == Derived::FakLef || (layout.lengths == Lengths::ByEdition && edition == 1);
  // Runs after the lengths are stored because both formulas read row.l. With xLE200 = 15, a length
  // of 120 gets l_ef = 105. For nails neither condition holds, so lengths kept in l_ef survive.
  for (int j = 0; j < n; ++j) {
    if (fak_lef) row.l_ef[j] = row.fak_lef * row.l[j];
    if (layout.derived == Derived::SpaxBands) row.l_ef[j] = row.l[j] - spax_band_deduction(row, row.l[j]);
  }
  if (layout.lengths != Lengths::StapleList) return true;

  std::string second;
  // Staples take a second line from the same source, so a row uses two lines while read_file still
  // counts it as one. Comment lines between the two are skipped.
  if (!lines.next(second)) {
    failure.line = lines.number() + 1;
    failure.reason = "Zeile der wirksamen Längen fehlt (Dateiende)"_dos;
    return false;
  }
  failure.line = lines.number();
  const std::vector<std::string> lef = split_words(second);
  // Each of the n lengths needs its value; surplus words on this line are ignored and not even
  // checked as numbers.
  if (static_cast<int>(lef.size()) < n) {
    failure.reason = "zu wenige wirksame Längen ("_dos + std::to_string(n) + " erwartet)";
    return false;
  }
  for (int j = 0; j < n; ++j)
    if (!parse_number(lef[j], row.l_ef[j])) {
      failure.reason = "'" + lef[j] + "' ist keine Zahl";
      return false;
    }
  return true;
}

// Reads one connector line by its column table. Only the first columns.size() words are converted,
// so further words are ignored whatever they contain, unlike in read_fastener_row.
bool read_connector_row(const std::string& line, int number, const std::vector<ConnectorColumn>& columns,
                        CONNECTOR_ROW& row, Failure& failure) {
  // The number is passed in because a connector row takes a single line and needs no access to
  // Lines.
  failure.line = number;
  const std::vector<std::string> words = split_words(line);
  if (words.size() < columns.size()) {
    failure.reason = "zu wenige Werte (" + std::to_string(columns.size()) + " erwartet)";
    return false;
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // The column's non-null pointer selects both the parser and the member; the same test picks
    // the wording of the message below.
    const bool ok = columns[i].field ? parse_number(words[i], row.*columns[i].field)
                                     : parse_integer(words[i], row.*columns[i].int_field);
    if (!ok) {
      failure.reason = "'" + words[i] + "' ist keine " + (columns[i].field ? "Zahl" : "ganze Zahl");
      return false;
    }
  }
  // The diameter is the value that identifies a size, so a row with zero or a negative one is
  // refused.
  if (!(row.dc > 0.0)) {
    failure.reason = "Durchmesser muss größer als 0 sein"_dos;
    return false;
  }
  return true;
}

std::string file_path(const char* folder, const char* name) {
  std::string path = folder;
  // Adds a separator only when the folder does not already end in one of either kind; an empty
  // folder leaves the bare file name.
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return platform::resolve_case(platform::native_path(path + name));
}

// A template so that the same copy serves both catalogue types. The whole object is replaced, so
// rows from an earlier, longer read do not remain beyond count.
template <class Catalogue>
void store(Catalogue* target, const Catalogue& read) {
  *target = read;
}

// Reads file i into its catalogue; 1 on success.
int read_file(CatalogueFile& f) {
  // Tested before the data folder is asked for: once loaded, a file is not read again even if the
  // folder changes, until a reset.
  if (f.loaded) return 1;
  const char* folder = CurOb_Privat_Datapath();
  if (!folder || !*folder) {
    Report_Error("Katalogdatei %s: kein Datenordner des Programms", f.name);
    return 0;
  }
  const std::string path = file_path(folder, f.name);
  // Opened without waiting for the writer of a FIFO, read only when it is a
  // regular file.
  int error = 0;
  FILE* file = platform::open_for_reading(path, "rb", &error);
  if (!file) {
    // In the second message the literal is split after \x94 because f is a hex digit and would
    // otherwise be taken into the escape.
    if (error == platform::kNotRegularFile)
      Report_Error("Katalogdatei %s ist keine gew\x94hnliche Datei", path.c_str());
    else
      Report_Error(
          "Katalogdatei %s kann nicht ge\x94"
          "ffnet werden",
          path.c_str());
    return 0;
  }
  std::string bytes;
  char piece[8192];
  // Collects the whole file in blocks of up to 8192 bytes; fread returning 0 ends the loop, and
  // the file is closed before any parsing starts.
  for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, file)) > 0;) bytes.append(piece, n);
  std::fclose(file);
  std::istringstream in(bytes);

  // Read into a fresh catalogue; only rows read completely are kept.
  static FASTENER_CATALOGUE fasteners;
  static CONNECTOR_CATALOGUE connectors;
  // The scratch catalogues are static and still hold the previous file's rows, so both are emptied
  // at each call.
  fasteners = FASTENER_CATALOGUE{};
  connectors = CONNECTOR_CATALOGUE{};
  int32_t edition = 0;
  int32_t announced = 0;
  // Number of rows accepted so far; it is also the index of the next free row and becomes the
  // catalogue's count.
  int complete = 0;
  Failure failure;
  bool ok = true;
  Lines lines(in);
  std::string line;

  if (lines.next(line)) {
    if (!leading_integer(line, edition)) {
      ok = false;
      failure = {lines.number(), "Ausgabe (ganze Zahl) erwartet"};
    } else if (lines.next(line)) {
      // The announced count is held to 0 .. CATALOGUE_MAX_ROWS so that the row index below cannot
      // leave the rows array.
      if (!leading_integer(line, announced)) {
        ok = false;
        failure = {lines.number(), "Anzahl der Zeilen (ganze Zahl) erwartet"};
      } else if (announced < 0 || announced > CATALOGUE_MAX_ROWS) {
        ok = false;
        failure = {lines.number(), "Anzahl der Zeilen " + std::to_string(announced) + " nicht in 0 bis 30"};
      }
    }
  }
  // The first bad row ends the loop, since ok is tested before each pass. With 5 rows announced
  // and the third unreadable, rows 0 and 1 are kept and count is 2. Lines after the announced rows
  // are not looked at.
  for (int i = 0; ok && i < announced; ++i) {
    if (!lines.next(line)) {
      ok = false;
      failure = {lines.number() + 1,
                 "Datei endet vor Zeile " + std::to_string(i + 1) + " von " + std::to_string(announced)};
      break;
    }
    if (f.fasteners) {
      // A fresh zeroed row each time: fields the layout does not name stay 0, and a row that fails
      // halfway is dropped without reaching the catalogue.
      FASTENER_ROW row{};
      ok = read_fastener_row(lines, line, *f.layout, edition, row, failure);
      if (ok) fasteners.rows[complete++] = row;
    } else {
      CONNECTOR_ROW row{};
      ok = read_connector_row(line, lines.number(), *f.columns, row, failure);
      if (ok) connectors.rows[complete++] = row;
    }
  }

  // Stored on failure too, so the rows before the error can be used although the reader returns 0.
  if (f.fasteners) {
    fasteners.edition = edition;
    fasteners.count = complete;
    store(f.fasteners, fasteners);
  } else {
    connectors.edition = edition;
    connectors.count = complete;
    store(f.connectors, connectors);
  }
  if (!ok) {
    Report_Error("Katalogdatei %s, Zeile %d: %s; %d von %d Zeilen gelesen", path.c_str(), failure.line,
                 failure.reason.c_str(), complete, static_cast<int>(announced));
    return 0;
  }
  // Reached only without an error; after a failure the flag stays false, and the next call reads
  // the file again and replaces the kept rows.
  f.loaded = true;
  return 1;
}

// The catalogue of a dowel-type code (0 .. 24, 34 .. 42), null otherwise.
const FASTENER_CATALOGUE* fastener_catalogue(int type) {
  if (type == FT_NAIL) return &Catalogue_ec5_nagel;
  if (type == FT_STAPLE) return &Catalogue_ec5_klammer;
  // All codes of the range share one catalogue, so a row number means the same size for each of
  // them.
  if (type >= FT_SCREW_FIRST && type <= FT_SCREW_LAST) return &Catalogue_ec5_schraube;
  if (type == FT_SPAX_S_TG) return &Catalogue_ec5_spax_s_tg;
  if (type == FT_SPAX_T_TG) return &Catalogue_ec5_spax_t_tg;
  if (type == FT_SPAX_S_VG) return &Catalogue_ec5_spax_s_vg;
  if (type == FT_ASSY_VG_Z) return &Catalogue_ec5_assy_plus_vg_z;
  if (type == FT_ASSY_VG_S) return &Catalogue_ec5_assy_plus_vg_s;
  if ((type >= FT_SPECIAL_NAIL_FIRST && type <= FT_SPECIAL_NAIL_LAST) ||
      (type >= FT_SPECIAL_NAIL2_FIRST && type <= FT_SPECIAL_NAIL2_LAST))
    return &Catalogue_ec5_sondernagel;
  return nullptr;
}

// Null for a code that is not a connector; callers use that null to go on to the next kind of
// list.
const CONNECTOR_CATALOGUE* connector_catalogue(int type) {
  switch (type) {
    case FT_RING_A1:
      return &Catalogue_ec5_ringduebel_a1;
    case FT_PLATE_C1:
      return &Catalogue_ec5_schduebel_c1;
    case FT_PLATE_C5:
      return &Catalogue_ec5_schduebel_c5;
    case FT_PLATE_C10:
      return &Catalogue_ec5_schduebel_c10;
    case FT_PLATE_B1:
      return &Catalogue_ec5_schduebel_B1;
    case FT_PLATE_C2:
      return &Catalogue_ec5_schduebel_c2;
    case FT_PLATE_C11:
      return &Catalogue_ec5_schduebel_c11;
    default:
      return nullptr;
  }
}

// Dowels and bolts have no file; their diameters come from the two lists set at start.
const DIAMETER_LIST* fixed_list(int type) {
  if (type == FT_DOWEL) return &Dowel_Diameters;
  if (type == FT_BOLT) return &Bolt_Diameters;
  return nullptr;
}

// The row of a dowel-type code, null for another code or a row outside.
const FASTENER_ROW* fastener_row(int type, int row) {
  const FASTENER_CATALOGUE* cat = fastener_catalogue(type);
  // The bound is count, not the array size, so rows beyond those read are treated as absent.
  return cat && row >= 0 && row < cat->count ? &cat->rows[row] : nullptr;
}

const CONNECTOR_ROW* connector_row(int type, int row) {
  const CONNECTOR_CATALOGUE* cat = connector_catalogue(type);
  return cat && row >= 0 && row < cat->count ? &cat->rows[row] : nullptr;
}

// Maps a text key to a double member for Fastener_Value. n_l is an integer and does not fit this
// pointer type, so it is handled there separately.
struct FastenerKey {
  const char* key;
  RowField field;
};
// clang-format off
const FastenerKey kFastenerKeys[] = {
    {"d", &FASTENER_ROW::d},           {"d1", &FASTENER_ROW::d1},         {"dk", &FASTENER_ROW::dk},
    {"ds", &FASTENER_ROW::ds},         {"fak_lef", &FASTENER_ROW::fak_lef}, {"k", &FASTENER_ROW::k},
    {"xLE100", &FASTENER_ROW::xLE100}, {"xLE200", &FASTENER_ROW::xLE200}, {"xGT200", &FASTENER_ROW::xGT200},
};
// clang-format on

struct ConnectorKey {
  // Only double members can be listed, so int1 and int2 have no key and Connector_Value gives 0.0
  // for them.
  const char* key;
  ConnectorField field;
};
// clang-format off
const ConnectorKey kConnectorKeys[] = {
    {"dc", &CR::dc}, {"hc", &CR::hc}, {"he", &CR::he}, {"t", &CR::t},   {"r", &CR::r},
    {"t1", &CR::t1}, {"a1", &CR::a1}, {"a2", &CR::a2}, {"d1", &CR::d1}, {"d2", &CR::d2},
    {"d3", &CR::d3}, {"d4", &CR::d4}, {"d5", &CR::d5}, {"h1", &CR::h1}, {"h2", &CR::h2},
    {"h3", &CR::h3}, {"db_min", &CR::db_min}, {"db_max", &CR::db_max}, {"F", &CR::F},
};
// clang-format on

double diameter_of(int type, int row) {
  // Tries the three kinds in turn. A row outside its catalogue gives null here too and falls
  // through to 0.0, so 0.0 means no such size; the file readers accept only diameters above 0.
  if (const FASTENER_ROW* r = fastener_row(type, row)) return r->d;
  if (const CONNECTOR_ROW* r = connector_row(type, row)) return r->dc;
  if (const DIAMETER_LIST* list = fixed_list(type)) return row >= 0 && row < list->count ? list->d[row] : 0.0;
  return 0.0;
}

// Two diameter pick lists of 50 entries with their text buffers.
constexpr int kPickEntries = 50;
// Each list has its own text buffers, 50 characters per entry, so filling one list leaves the
// other's texts alone.
struct DiameterPickList {
  PICK_ITEM items[kPickEntries];
  char texts[kPickEntries][50];
};
DiameterPickList g_pick_1;
DiameterPickList g_pick_2;

PICK_ITEM* fill_diameter_pick_list(DiameterPickList& list, int type, int colour, int* count) {
  Pick_Lists_Init();
  int n = Fastener_Catalogue_Count(type);
  // Keeps the writes inside the fixed arrays; the count handed back is the limited one, so it
  // matches the entries filled. A caller that does not need it may pass null.
  if (n > kPickEntries) n = kPickEntries;
  if (count) *count = n;
  for (int i = 0; i < n; ++i) {
    // Width 6 with two decimals right-aligns the numbers: 8 becomes "  8.00 mm" and 12.5 becomes "
    // 12.50 mm".
    std::snprintf(list.texts[i], sizeof list.texts[i], "%6.2f mm", diameter_of(type, i));
    list.items[i] = PICK_ITEM{colour, list.texts[i]};
  }
  return list.items;
}

}  // namespace

extern "C" {

// These functions give each file a C entry point; the index must match the file's position in
// g_files, 0 to 17.
int Read_ec5_nagel(void) { return read_file(g_files[0]); }
int Read_ec5_klammer(void) { return read_file(g_files[1]); }
int Read_ec5_schraube(void) { return read_file(g_files[2]); }
int Read_ec5_assy_plus_vg_z(void) { return read_file(g_files[3]); }
int Read_ec5_assy_plus_vg_s(void) { return read_file(g_files[4]); }
int Read_ec5_spax_s_vg(void) { return read_file(g_files[5]); }
int Read_ec5_spax_s_tg(void) { return read_file(g_files[6]); }
int Read_ec5_spax_t_tg(void) { return read_file(g_files[7]); }
int Read_ec5_sondernagel(void) { return read_file(g_files[8]); }
int Read_ec5_ringduebel_a1(void) { return read_file(g_files[9]); }
int Read_ec5_schduebel_c1(void) { return read_file(g_files[10]); }
int Read_ec5_schduebel_c5(void) { return read_file(g_files[11]); }
int Read_ec5_schduebel_c10(void) { return read_file(g_files[12]); }
int Read_ec5_schduebel_B1(void) { return read_file(g_files[13]); }
int Read_ec5_schduebel_c2(void) { return read_file(g_files[14]); }
int Read_ec5_schduebel_c11(void) { return read_file(g_files[15]); }
int Read_ec5_simpson_cna(void) { return read_file(g_files[16]); }
int Read_ec5_simpson_csa(void) { return read_file(g_files[17]); }

void Reset_Fastener_Catalogues(void) {
  // The catalogues are emptied in place, so row pointers obtained earlier now see zeros. The dowel
  // and bolt lists are not in g_files and keep their values.
  for (CatalogueFile& f : g_files) {
    if (f.fasteners) *f.fasteners = FASTENER_CATALOGUE{};
    if (f.connectors) *f.connectors = CONNECTOR_CATALOGUE{};
    f.loaded = false;
  }
}

double Fastener_Row_Length(const FASTENER_ROW* row, int j) {
  // A null row is allowed, which lets Fastener_Length pass on a failed row lookup directly. Rows
  // other than nails have at most 30 lengths, so for them the l_ef branch below is not reached.
  if (!row || j < 0 || j >= row->n_l || j >= CATALOGUE_MAX_NAIL_LENGTHS) return 0.0;
  return j < CATALOGUE_MAX_LENGTHS ? row->l[j] : row->l_ef[j - CATALOGUE_MAX_LENGTHS];
}

// Puts back the start values of the two lists, which are writable globals; it returns 1 in every
// case.
int Init_Dowel_Bolt_Diameters(void) {
  Dowel_Diameters = DIAMETER_LIST{7, {6, 8, 10, 12, 16, 20, 24, 0}};
  Bolt_Diameters = DIAMETER_LIST{8, {6, 8, 10, 12, 16, 20, 24, 30}};
  return 1;
}

// The first kind that knows the code answers, even with 0 when its file has not been read yet.
int Fastener_Catalogue_Count(int type) {
  if (const FASTENER_CATALOGUE* cat = fastener_catalogue(type)) return cat->count;
  if (const CONNECTOR_CATALOGUE* cat = connector_catalogue(type)) return cat->count;
  if (const DIAMETER_LIST* list = fixed_list(type)) return list->count;
  return 0;
}

double Fastener_Diameter(int type, int row) { return diameter_of(type, row); }

int Fastener_Length_Count(int type, int row) {
  const FASTENER_ROW* r = fastener_row(type, row);
  return r ? r->n_l : 0;
}

double Fastener_Length(int type, int row, int j) { return Fastener_Row_Length(fastener_row(type, row), j); }

double Fastener_Length_Ef(int type, int row, int j) {
  // A nail row has no effective lengths (its l_ef room may hold lengths 31 to 60).
  if (type == FT_NAIL) return 0.0;
  const FASTENER_ROW* r = fastener_row(type, row);
  // Gives 0.0 for rows whose file holds no effective lengths, since those fields were never
  // filled.
  return r && j >= 0 && j < r->n_l && j < CATALOGUE_MAX_LENGTHS ? r->l_ef[j] : 0.0;
}

// Row whose diameter lies within 0.001 mm of d. The loops do not stop at a hit, so among equal
// diameters the last row wins. No match gives 0, the same as a match in row 0, so a caller that
// must know has to compare Fastener_Diameter.
int Fastener_Row_By_Diameter(int type, double d) {
  int found = 0;
  if (const FASTENER_CATALOGUE* cat = fastener_catalogue(type)) {
    for (int i = 0; i < cat->count; ++i)
      if (std::fabs(cat->rows[i].d - d) < 0.001) found = i;
  } else if (const DIAMETER_LIST* list = fixed_list(type)) {
    for (int i = 0; i < list->count; ++i)
      if (std::fabs(list->d[i] - d) < 0.001) found = i;
  }
  return found;
}

// Works like the diameter search, with a tolerance of 0.01 mm: the last match wins, and 0 also
// stands for no match or no such row. Going through Fastener_Row_Length makes nail lengths beyond
// the thirtieth searchable.
int Fastener_Length_Index(int type, int row, double l) {
  const FASTENER_ROW* r = fastener_row(type, row);
  int found = 0;
  if (r)
    for (int j = 0; j < r->n_l; ++j)
      if (std::fabs(Fastener_Row_Length(r, j) - l) < 0.01) found = j;
  return found;
}

double Fastener_Value(int type, int row, const char* key) {
  const FASTENER_ROW* r = fastener_row(type, row);
  if (!r || !key) return 0.0;
  // Converted from integer to double on return, so the count shares one interface with the
  // measured values.
  if (std::strcmp(key, "n_l") == 0) return r->n_l;
  for (const FastenerKey& k : kFastenerKeys)
    if (std::strcmp(key, k.key) == 0) return r->*k.field;
  return 0.0;
}

// An unknown key, a null key and a missing row all give 0.0, the same as a field its file does not
// supply.
double Connector_Value(int type, int row, const char* key) {
  const CONNECTOR_ROW* r = connector_row(type, row);
  if (!r || !key) return 0.0;
  for (const ConnectorKey& k : kConnectorKeys)
    if (std::strcmp(key, k.key) == 0) return r->*k.field;
  return 0.0;
}

// The grade is a zero-based index: 1 gives 12.5, and anything outside 0 to 4 gives 0.0.
double Gypsum_Board_Thickness(int grade) {
  static const double kThickness[] = {10.0, 12.5, 15.0, 18.0, 25.0};
  return grade >= 0 && grade < 5 ? kThickness[grade] : 0.0;
}

// Grades 0 to 2 are valid; 1 gives 60 and the other two give 40.
double Board_Default_Thickness(int grade) {
  static const double kThickness[] = {40.0, 60.0, 40.0};
  return grade >= 0 && grade < 3 ? kThickness[grade] : 0.0;
}

// Returns a static list that the next call of this same function overwrites. Showing two types
// side by side therefore needs one call to each of the two functions.
PICK_ITEM* Diameter_Pick_List_1(int type, int colour, int* count) {
  return fill_diameter_pick_list(g_pick_1, type, colour, count);
}

PICK_ITEM* Diameter_Pick_List_2(int type, int colour, int* count) {
  return fill_diameter_pick_list(g_pick_2, type, colour, count);
}

}  // extern "C"
