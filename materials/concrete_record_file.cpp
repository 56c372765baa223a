// The record file of concrete and reinforcing-steel records: a text file of
// fields, each version-tagged, read back by every later program version.
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "concrete.h"
#include "message_output.h"
#include "olve.h"

namespace {

// A name read from the file into its record's field, cut to the field.
void copy_name(char* field, size_t size, const char* name) {
  // At most size - 1 bytes are taken, which leaves room for the terminator set below. A longer
  // name is cut without an error.
  const size_t n = strnlen(name, size - 1);
  std::memcpy(field, name, n);
  field[n] = '\0';
}

FILE* read_stream = nullptr;
FILE* write_stream = nullptr;
// RecFile_Begin_Read puts the data version of the file at the bottom, and the record readers push
// their structure version above it and drop it when they are done.
std::vector<double> versions;  // the top is the current record's structure version

// A scan with %s cannot return an empty word, so an empty text needs visible characters in the
// file. Reading compares with this same constant; with another value, the empty texts of existing
// files would come back as these characters.
constexpr char kPlaceholder[] = "!\xA7$%&/()=?";  // an empty text
// The %s scan ends at white space, so a blank inside a text has to be stored as another byte to
// keep the text one word.
constexpr unsigned char kBlank = 0x8C;            // a blank inside a text
constexpr double kNewerTolerance = 1e-9;

// The reader tags E_cm with 1.1 and kind with 1.2. A further field needs a higher number here and
// that number as its tag in Concrete_Record_Read, or older files will be read out of step.
constexpr double kConcreteVersion = 1.2;
constexpr double kRebarVersion = 1.0;

int put(const char* format, ...) __attribute__((format(printf, 1, 2)));
int put(const char* format, ...) {
  if (!write_stream) return 1;
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(write_stream, format, args);
  va_end(args);
  // The error flag of a stream stays set until it is cleared, so after one failed write the later
  // calls report 1 as well.
  return n < 0 || std::ferror(write_stream) ? 1 : 0;
}

// Halves go away from zero: 2.5 gives floor(3.0) = 3 and -2.5 gives ceil(-3.0) = -3.
double round_half_away(double v) { return v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5); }

// True when the field was introduced after the current record was written, so the file does not
// hold it. With a record of version 1.1, a field tagged 1.2 is newer and one tagged 1.1 is not.
// Without a version on the stack, 1.0 is assumed.
bool newer(double field_version) {
  const double current = versions.empty() ? 1.0 : versions.back();
  return field_version > current + kNewerTolerance;
}

void newer_file_message() { Output_Message("Alte Programmversion -> kann Daten nicht lesen!"); }

// Reads one whitespace-delimited word (at most 255 bytes) after the comments.
bool read_word(char* buffer) {
  RecFile_Skip_Comments();
  // 255 characters and the terminator need a buffer of 256 bytes.
  return read_stream && std::fscanf(read_stream, "%255s", buffer) == 1;
}

bool read_double(double* v) {
  RecFile_Skip_Comments();
  return read_stream && std::fscanf(read_stream, "%lf", v) == 1;
}

bool read_int(int* v) {
  RecFile_Skip_Comments();
  return read_stream && std::fscanf(read_stream, "%d", v) == 1;
}

// The leading structure version of a record, when the record carries one
// (a number where older files have the name); 1.0 otherwise.
int read_leading_version(double newest) {
  RecFile_Skip_Comments();
  const int c = read_stream ? std::fgetc(read_stream) : EOF;
  if (c != EOF) std::ungetc(c, read_stream);
  // The first character alone decides: a record that begins with "1.200000" goes through
  // RecFile_Read_Version, one that begins with "C30/37" counts as 1.0. On success both ways have
  // pushed a version for the record reader to drop.
  if (c != EOF && (std::isdigit(c) || c == '+' || c == '-' || c == '.')) return RecFile_Read_Version(newest);
  versions.push_back(1.0);
  return 0;
}

}  // namespace

extern "C" {

// Has to come before the other write calls, which return 1 while there is no stream. The stream is
// not closed here; that stays with the caller.
int RecFile_Begin_Write(FILE* stream, double data_version) {
  write_stream = stream;
  return put(" %lf  # Datenversionsnummer\n", data_version);
}

int RecFile_Write_Version(double structure_version) {
  return put(" %lf # Strukturversionsnummer\n", structure_version);
}

int RecFile_Comment(const char* text) { return put("# %s\n", text ? text : ""); }

int RecFile_Mark_Blanks(char* text) {
  if (!text) return 0;
  // An empty text grows to one blank, so the buffer needs at least two bytes.
  // RecFile_Unmark_Blanks turns that single blank back into an empty text.
  if (!*text) std::strcpy(text, " ");
  for (char* p = text; *p; ++p)
    if (*p == ' ') *p = static_cast<char>(kBlank);
  return static_cast<int>(std::strlen(text));
}

void RecFile_Unmark_Blanks(char* text) {
  if (!text) return;
  for (char* p = text; *p; ++p)
    if (static_cast<unsigned char>(*p) == kBlank) *p = ' ';
  if (std::strcmp(text, " ") == 0) text[0] = '\0';
}

// The value must point to the type that belongs to kind, since the casts below cannot check it. An
// unknown kind writes nothing and returns 1.
int RecFile_Write_Field(const void* value, int kind) {
  if (!value) return 1;
  switch (kind) {
    case RECFILE_CHAR:
      return put(" %c ", *static_cast<const char*>(value));
    case RECFILE_DOUBLE:
      // %e keeps seven significant digits, so 1234567.89 is stored as 1.234568e+06 and comes back
      // as 1234568.
      return put(" %e ", *static_cast<const double*>(value));
    case RECFILE_INT:
      return put(" %d ", *static_cast<const int*>(value));
    case RECFILE_WORD:
      // Written as it stands, so the word must not be empty or contain white space; otherwise the
      // fields after it would be read out of step.
      return put(" %s ", static_cast<const char*>(value));
    case RECFILE_TEXT: {
      char text[256];
      // The copy protects the caller's text, as RecFile_Mark_Blanks works in place. It also cuts
      // the text to 255 bytes, the most read_word takes back.
      std::snprintf(text, sizeof text, "%s", static_cast<const char*>(value));
      if (!text[0]) return put(" %s ", kPlaceholder);
      RecFile_Mark_Blanks(text);
      return put(" %s ", text);
    }
    default:
      return 1;
  }
}

// Fills the place of a value that is not known, so that the fields after it keep their position.
// Read back, numbers give -1 and texts are empty.
int RecFile_Write_Missing(int kind) {
  switch (kind) {
    case RECFILE_CHAR:
      return put(" * ");
    case RECFILE_DOUBLE:
      return put(" %e ", -1.0);
    case RECFILE_INT:
      return put(" %d ", -1);
    case RECFILE_WORD:
    case RECFILE_TEXT:
      return put(" %s ", kPlaceholder);
    default:
      return 1;
  }
}

// The length goes first and the characters follow unchanged, so blanks and line breaks survive
// without marking: "a b" becomes " 3 a b" and a line end. A null text is written with length 0.
int RecFile_Write_Long_Text(char* const* text) {
  const char* t = text && *text ? *text : "";
  const int n = static_cast<int>(std::strlen(t));
  if (put(" %d ", n)) return 1;
  // The put above has already failed if there is no stream, so fwrite gets a valid one here.
  if (n > 0 && std::fwrite(t, 1, static_cast<size_t>(n), write_stream) != static_cast<size_t>(n)) return 1;
  return put("\n");
}

int RecFile_End_Record(void) { return put("\n"); }

void RecFile_Skip_Comments(void) {
  if (!read_stream) return;
  // Starts out true on each call, so a # that follows a value and blanks on the same line also
  // opens a comment. The version lines written above depend on this.
  bool line_start = true;
  for (;;) {
    const int c = std::fgetc(read_stream);
    if (c == EOF) return;
    if (c == '#' && line_start) {
      int d;
      while ((d = std::fgetc(read_stream)) != EOF && d != '\n') {
      }
      line_start = true;
      continue;
    }
    if (c == '\n') {
      line_start = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || (c >= 0 && c < 32)) continue;
    // The first character of the next field goes back, so the scan that follows sees the whole
    // field.
    std::ungetc(c, read_stream);
    return;
  }
}

int RecFile_Begin_Read(FILE* stream, double program_data_version) {
  read_stream = stream;
  // Versions left from a file read before would otherwise decide which fields this file is taken
  // to hold.
  versions.clear();
  double v = -1.0;
  if (!read_double(&v)) v = -1.0;
  // Pushed even when the scan failed, so RecFile_Current_Version then gives -1. The value -1
  // doubles as the mark of an empty or unreadable file.
  versions.push_back(v);
  if (v == -1.0) return -1;
  if (v > program_data_version + kNewerTolerance) {
    newer_file_message();
    return 2;
  }
  return 0;
}

// A success leaves the version on the stack, and RecFile_Drop_Version has to take it off after the
// record. A failed scan pushes nothing.
int RecFile_Read_Version(double program_structure_version) {
  double v = 0.0;
  if (!read_double(&v)) return 1;
  versions.push_back(v);
  if (v > program_structure_version + kNewerTolerance) {
    newer_file_message();
    return 2;
  }
  return 0;
}

void RecFile_Drop_Version(void) {
  if (!versions.empty()) versions.pop_back();
}

double RecFile_Current_Version(void) { return versions.empty() ? -1.0 : versions.back(); }

void RecFile_Set_Version(double version) {
  if (versions.empty())
    versions.push_back(version);
  else
    versions.back() = version;
}

int RecFile_Read_Field(void* value, int kind, double field_version, double default_value) {
  if (!value) return 1;
  // The stream is not touched in this branch, so the next call reads the next stored field. Only
  // numbers take default_value; characters and texts become empty, and RecFile_Read_Text_Or offers
  // a default text instead.
  if (newer(field_version)) {
    switch (kind) {
      case RECFILE_CHAR:
        *static_cast<char*>(value) = '\0';
        break;
      case RECFILE_DOUBLE:
        *static_cast<double*>(value) = default_value;
        break;
      case RECFILE_INT:
        *static_cast<int*>(value) = static_cast<int>(round_half_away(default_value));
        break;
      case RECFILE_WORD:
      case RECFILE_TEXT:
        static_cast<char*>(value)[0] = '\0';
        break;
      default:
        return 1;
    }
    return 0;
  }
  switch (kind) {
    case RECFILE_CHAR: {
      RecFile_Skip_Comments();
      const int c = read_stream ? std::fgetc(read_stream) : EOF;
      if (c == EOF) return 1;
      *static_cast<char*>(value) = static_cast<char>(c);
      return 0;
    }
    case RECFILE_DOUBLE:
      return read_double(static_cast<double*>(value)) ? 0 : 1;
    case RECFILE_INT:
      return read_int(static_cast<int*>(value)) ? 0 : 1;
    case RECFILE_WORD:
    case RECFILE_TEXT: {
      char* text = static_cast<char*>(value);
      char word[256];
      if (!read_word(word)) return 1;
      // Compared before the blanks are restored, while the word is still as it stands in the file.
      if (std::strcmp(word, kPlaceholder) == 0) word[0] = '\0';
      if (kind == RECFILE_TEXT) RecFile_Unmark_Blanks(word);
      // No size is passed, so the caller's buffer must hold 256 bytes. The record readers
      // therefore read into a local array and cut the name with copy_name.
      std::strcpy(text, word);
      return 0;
    }
    default:
      return 1;
  }
}

int RecFile_Read_Int(double field_version) { return RecFile_Read_Int_Or(field_version, 0); }

// Returns the value itself and not a status code as RecFile_Read_Field does. A field newer than
// the record gives the default and leaves the stream alone.
int RecFile_Read_Int_Or(double field_version, int default_value) {
  if (newer(field_version)) return default_value;
  int v = 0;
  return read_int(&v) ? v : 1;
}

int RecFile_Read_Text_Or(char* buffer, double field_version, const char* default_text) {
  if (!buffer) return 1;
  if (newer(field_version)) {
    std::snprintf(buffer, 256, "%s", default_text ? default_text : "");
    return 0;
  }
  return RecFile_Read_Field(buffer, RECFILE_TEXT, field_version, 0.0);
}

// The old *text is handed to Mem_Realloc, so it must be initialised before the call. The pointer
// may change, and the caller goes on with the new one.
int RecFile_Read_Long_Text(char** text, double field_version, const char* default_text) {
  if (!text) return 1;
  if (newer(field_version)) {
    const char* d = default_text ? default_text : "";
    const int n = static_cast<int>(std::strlen(d));
    *text = static_cast<char*>(Mem_Realloc(*text, n + 1, 1));
    std::memcpy(*text, d, static_cast<size_t>(n) + 1);
    return 0;
  }
  int n = 0;
  // The limits keep a damaged length from asking for a negative or huge block, and n + 1 cannot
  // overflow. A successful read_int also means that the stream below is not null.
  if (!read_int(&n) || n < 0 || n > 100000000) return 1;
  // One blank separates the length from the characters.
  if (std::fgetc(read_stream) == EOF) return 1;
  *text = static_cast<char*>(Mem_Realloc(*text, n + 1, 1));
  // A text shorter than its stated length is given up as a whole and left empty.
  if (n > 0 && std::fread(*text, 1, static_cast<size_t>(n), read_stream) != static_cast<size_t>(n)) {
    (*text)[0] = '\0';
    return 1;
  }
  (*text)[n] = '\0';
  return 0;
}

// Reads into local variables that are thrown away. A field newer than the record is not in the
// file, so nothing is consumed for it.
int RecFile_Skip_Field(int kind, double field_version) {
  char word[256];
  double d = 0.0;
  int i = 0;
  switch (kind) {
    case RECFILE_CHAR:
      return RecFile_Read_Field(word, kind, field_version, 0.0);
    case RECFILE_DOUBLE:
      return RecFile_Read_Field(&d, kind, field_version, 0.0);
    case RECFILE_INT:
      return RecFile_Read_Field(&i, kind, field_version, 0.0);
    default:
      return RecFile_Read_Field(word, kind, field_version, 0.0);
  }
}

// The current version is not newer than itself, so the field is taken as present and is consumed.
int RecFile_Skip_Current_Field(int kind) { return RecFile_Skip_Field(kind, RecFile_Current_Version()); }

long RecFile_Tell(void) { return read_stream ? std::ftell(read_stream) : -1; }

// Moves the stream alone. The version stack stays as it is, so after a jump to a record of another
// version it has to be adjusted with RecFile_Set_Version.
int RecFile_Seek(long position) { return read_stream && std::fseek(read_stream, position, SEEK_SET) == 0 ? 0 : 1; }

FILE* RecFile_Read_Stream(void) { return read_stream; }
FILE* RecFile_Write_Stream(void) { return write_stream; }
void RecFile_End_Read(void) {}

// --- records ---

int Concrete_Record_Write(const CONCRETE_GRADE* r) {
  if (!r) return 1;
  // Fills the slot between rho and kind that Concrete_Record_Read reads and ignores.
  const double spare = 0.0;
  // The order of the calls is the file format and must match Concrete_Record_Read. With |= the
  // later fields are still written after an error, which the result then reports.
  int e = RecFile_Write_Version(kConcreteVersion);
  e |= RecFile_Write_Field(r->name, RECFILE_TEXT);
  e |= RecFile_Write_Field(&r->f_ck, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->alpha, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->eps_c3, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->eps_c3u, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->n, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->lightweight, RECFILE_INT);
  e |= RecFile_Write_Field(&r->rho, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&spare, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->kind, RECFILE_INT);
  e |= RecFile_Write_Field(&r->E_cm, RECFILE_DOUBLE);
  e |= RecFile_End_Record();
  return e ? 1 : 0;
}

int Concrete_Record_Read(CONCRETE_GRADE* r) {
  if (!r) return 1;
  const int v = read_leading_version(kConcreteVersion);
  if (v != 0) return v;
  char name[256] = {};
  double spare = 0.0;
  int e = RecFile_Read_Field(name, RECFILE_TEXT, 1.0, 0.0);
  copy_name(r->name, sizeof r->name, name);
  // From here on || stops at the first failure, so the remaining members of the record keep their
  // former values.
  e = e || RecFile_Read_Field(&r->f_ck, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->alpha, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->eps_c3, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->eps_c3u, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->n, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->lightweight, RECFILE_INT, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->rho, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&spare, RECFILE_DOUBLE, 1.0, 0.0);
  // Records before 1.2 have no kind and get 1.
  e = e || RecFile_Read_Field(&r->kind, RECFILE_INT, 1.2, 1.0);
  if (!e) {
    // The default depends on f_ck, lightweight and rho, so it can be formed only after these were
    // read. Lightweight concrete is reduced by the square of the density ratio: rho = 1600 gives
    // (1600 / 2200)² = 0.53.
    double E_default = Concrete_E_cm(r->f_ck);
    if (r->lightweight) E_default *= (r->rho / 2200.0) * (r->rho / 2200.0);
    e = RecFile_Read_Field(&r->E_cm, RECFILE_DOUBLE, 1.1, E_default);
  }
  // Runs after a failed field too, so the version pushed for this record does not stay behind for
  // the next one.
  RecFile_Drop_Version();
  if (e) return 1;
  // Normal concrete gets the reference density whatever the file says, so that Concrete_eta1 gives
  // 0.4 + 0.6 = 1.0 for it.
  if (!r->lightweight) r->rho = 2200.0;
  // The file keeps no parabola strains: they follow f_ck (DIN 1045-1 Table 9).
  Concrete_Strains(&r->eps_c2, &r->eps_c2u, r->f_ck);
  return 0;
}

int Rebar_Record_Write(const REBAR_STEEL* r) {
  if (!r) return 1;
  const double spare = 0.0;
  // The same order as in Rebar_Record_Read, with an unused number at the end.
  int e = RecFile_Write_Version(kRebarVersion);
  e |= RecFile_Write_Field(r->name, RECFILE_TEXT);
  e |= RecFile_Write_Field(&r->f_yk, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->f_tk, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->eps_uk, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&r->E, RECFILE_DOUBLE);
  e |= RecFile_Write_Field(&spare, RECFILE_DOUBLE);
  e |= RecFile_End_Record();
  return e ? 1 : 0;
}

int Rebar_Record_Read(REBAR_STEEL* r) {
  if (!r) return 1;
  const int v = read_leading_version(kRebarVersion);
  if (v != 0) return v;
  char name[256] = {};
  double spare = 0.0;
  // The fields are tagged 1.0, the version also assumed for a record without a leading number, so
  // they are expected in such older records too.
  int e = RecFile_Read_Field(name, RECFILE_TEXT, 1.0, 0.0);
  copy_name(r->name, sizeof r->name, name);
  e = e || RecFile_Read_Field(&r->f_yk, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->f_tk, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->eps_uk, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&r->E, RECFILE_DOUBLE, 1.0, 0.0);
  e = e || RecFile_Read_Field(&spare, RECFILE_DOUBLE, 1.0, 0.0);
  RecFile_Drop_Version();
  return e ? 1 : 0;
}

}  // extern "C"
