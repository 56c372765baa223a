// Application registry: the files APPnnnn.DEF in the sub-folders of the
// program folder declare which Eurocode parts, and which parameters of each
// part, an application of the environment uses.
#include "nad_registry.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "nad_file.h"
#include "olve.h"
#include "reduvorore.h"
#include "safe_file.h"

// 1 while no registered application is current. current_entry then returns null, and the relevance
// queries answer 1, so that an unknown application sees all parameters.
int nad_app_unregistered = 1;

namespace {

// Each entry owns its name, service and flag texts. The vector copies only the pointers, so the
// texts are released in NAD_Registry_Reset and nowhere else.
std::vector<NAD_APPLICATION> applications;
bool registry_read = false;
// Index, number, mask and nad_app_unregistered describe one selection and must change together, as
// in determine_current and NAD_Choose_App.
int current_index = -1;
int current_number = -1;  // -1 while not determined, 0 when not registered
int current_mask = kNadAllPartsMask;

// Upper case of a code page 437 text (the German umlauts included).
void upper_case(char* text) {
  // The bytes are read as unsigned, because the umlaut codes lie above 0x7F and would not compare
  // equal through a signed char.
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
    if (*p >= 'a' && *p <= 'z')
      *p = static_cast<unsigned char>(*p - 'a' + 'A');
    else if (*p == 0x84)
      *p = 0x8E;  // ä
    else if (*p == 0x94)
      *p = 0x99;  // ö
    else if (*p == 0x81)
      *p = 0x9A;  // ü
  }
}

// Rewinds and finds the first line that begins with the key; the rest of
// that line (without its line end) goes into rest. The stream stays behind
// the line.
bool find_key(FILE* s, const char* key, std::string& rest) {
  std::rewind(s);
  char line[512];
  const std::size_t n = std::strlen(key);
  while (std::fgets(line, sizeof(line), s)) {
    const bool whole = std::strchr(line, '\n') != nullptr;
    // Of a line longer than the buffer only the first 511 characters count. The remainder is
    // skipped so that its middle is not taken for the start of a new line.
    if (!whole) {
      int c;
      while ((c = std::fgetc(s)) != EOF && c != '\n') {
      }
    }
    if (std::strncmp(line, key, n) == 0) {
      rest.assign(line + n);
      while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.pop_back();
      return true;
    }
  }
  return false;
}

// A name between 0xAE and 0xAF: on the key's own line when it stands there,
// else from the lines that follow.
bool read_keyed_name(FILE* s, const char* key, bool skip_rest_of_line, std::string& out) {
  // On failure out stays as it was. Each search rewinds, so the keys may stand in any order in the
  // file. An opening 0xAE without 0xAF on the key's line takes the text up to the line end.
  std::string rest;
  if (!find_key(s, key, rest)) return false;
  if (!skip_rest_of_line) {
    const std::size_t open = rest.find('\xAE');
    if (open != std::string::npos) {
      const std::size_t close = rest.find('\xAF', open + 1);
      out = rest.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
      return true;
    }
  }
  char name[256];
  if (NAD_Read_Name(s, name, sizeof(name)) < 0) return false;
  out = name;
  return true;
}

char* copy_text(const std::string& text) { return Mem_Strdup(text.c_str()); }

void read_registry_file(const std::string& path, const std::string& folder_name, int number) {
  FILE* s = platform::open_for_reading(path);
  if (!s) return;
  std::string rest;
  int m = 0;
  // The number behind "#NADS" decides the form: positive is the part mask itself, negative
  // announces flag words, and zero or no number leaves the application out of the registry.
  if (!find_key(s, "#NADS", rest) || std::sscanf(rest.c_str(), "%d", &m) != 1 || m == 0) {
    std::fclose(s);
    return;
  }
  NAD_APPLICATION app{};
  app.number = number;
  if (m > 0) {
    app.part_mask = m;
    app.has_flag_strings = 0;
  } else {
    // Ten words, one per part index: on the key's line, then on the lines
    // that follow.
    std::vector<std::string> words;
    {
      // With " -1 1 0 0110" behind the key, skip becomes 3 and the words are "1", "0" and "0110".
      // Parts 0 and 2 are set, which gives the mask 5.
      char word[256];
      int consumed = 0;
      const char* p = rest.c_str();
      int skip = 0;
      std::sscanf(p, "%*d%n", &skip);
      p += skip;
      while (words.size() < 10 && std::sscanf(p, "%255s%n", word, &consumed) == 1) {
        words.emplace_back(word);
        p += consumed;
      }
      while (words.size() < 10 && std::fscanf(s, "%255s", word) == 1) words.emplace_back(word);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      // A single character other than '1' leaves the part out of the mask and its flags null. A
      // longer word sets the bit even if it consists of zeros.
      if (w.size() > 1 || w[0] == '1') {
        app.flags[i] = copy_text(w);
        app.part_mask |= 1 << i;
      }
    }
    app.has_flag_strings = 1;
  }
  std::string text;
  app.name = copy_text(read_keyed_name(s, "#NAME", false, text) ? text : folder_name);
  upper_case(app.name);
  // A later source overrides an earlier one: the default, then "#SERVICE", then "#GROUP", whose
  // name is taken only from the lines behind its key.
  std::string service = "Bauteil";
  if (read_keyed_name(s, "#SERVICE", false, text)) service = text;
  if (read_keyed_name(s, "#GROUP", true, text)) service = text;
  app.service = copy_text(service);
  applications.push_back(app);
  std::fclose(s);
}

void determine_current() {
  const int number = CurOb_Application_Number();
  current_index = -1;
  // Number 0 stands for no application and is never looked up. If two files carry the same number,
  // the one read first wins.
  if (number != 0) {
    for (std::size_t i = 0; i < applications.size(); ++i)
      if (applications[i].number == number) {
        current_index = static_cast<int>(i);
        break;
      }
  }
  if (current_index >= 0) {
    current_number = applications[current_index].number;
    current_mask = applications[current_index].part_mask;
    nad_app_unregistered = 0;
  } else {
    current_number = 0;
    current_mask = kNadAllPartsMask;
    nad_app_unregistered = 1;
  }
}

const NAD_APPLICATION* current_entry() {
  if (nad_app_unregistered || current_index < 0 || current_index >= static_cast<int>(applications.size()))
    return nullptr;
  return &applications[current_index];
}

}  // namespace

void Read_App_Registry(void) {
  if (registry_read) return;
  const char* exec = YRDGetEnv("EXEC");
  // Without EXEC the registry stays marked as unread, so a later call tries again.
  if (!exec) return;
  const std::string program_folder = exec;
  DOS_FIND_RECORD folders{};
  for (int f = DOSFindFirstDirectory((program_folder + "/*").c_str(), &folders); f == 0; f = DOSFindNext(&folders)) {
    const std::string folder_name = folders.name;
    const std::string folder = program_folder + "/" + folder_name;
    DOS_FIND_RECORD files{};
    for (int g = DOSFindFirstFile((folder + "/APP*.DEF").c_str(), &files); g == 0; g = DOSFindNext(&files)) {
      int number = 0;
      // "APP0123.DEF" gives 123. The length test keeps the offset of 3 inside the name, and names
      // without a positive number there are passed over.
      if (std::strlen(files.name) < 4 || std::sscanf(files.name + 3, "%4d", &number) != 1 || number <= 0) continue;
      read_registry_file(folder + "/" + files.name, folder_name, number);
    }
    DOSFindClose(&files);
  }
  DOSFindClose(&folders);
  determine_current();
  registry_read = true;
}

int Get_NAD_App_Number(void) {
  if (current_number < 0) determine_current();
  return current_number;
}

// Without a current application or a flag text the answer is 1. With the flags "0110", position 1
// gives 1, position 3 gives 0, and position 4, behind the end, also gives 0.
int NAD_Is_Relevant(int part, int position) {
  const NAD_APPLICATION* app = current_entry();
  if (!app || part < 0 || part > 9) return 1;
  const char* flags = app->flags[part];
  if (!flags) return 1;
  if (position < 0 || position >= static_cast<int>(std::strlen(flags))) return 0;
  return flags[position] != '0' ? 1 : 0;
}

int NAD_App_Has_Flags(void) {
  const NAD_APPLICATION* app = current_entry();
  return app ? app->has_flag_strings : 1;
}

int NAD_App_Count(void) { return static_cast<int>(applications.size()); }

const NAD_APPLICATION* NAD_App_Entry(int index) {
  if (index < 0 || index >= static_cast<int>(applications.size())) return nullptr;
  return &applications[index];
}

int NAD_App_Part_Mask(void) { return current_mask; }

int NAD_App_Current_Index(void) { return current_index; }

// An index outside the list, such as -1, selects the unregistered state. The choice also sets
// current_number, so Get_NAD_App_Number does not determine it anew.
void NAD_Choose_App(int index) {
  if (index >= 0 && index < static_cast<int>(applications.size())) {
    current_index = index;
    current_number = applications[index].number;
    current_mask = applications[index].part_mask;
    nad_app_unregistered = 0;
  } else {
    current_index = -1;
    current_number = 0;
    current_mask = kNadAllPartsMask;
    nad_app_unregistered = 1;
  }
}

// Pointers obtained from NAD_App_Entry are invalid afterwards. The texts must be freed before
// clear(), which drops only the entries. The next Read_App_Registry reads the files again.
void NAD_Registry_Reset(void) {
  for (NAD_APPLICATION& app : applications) {
    Mem_Free(&app.name);
    Mem_Free(&app.service);
    for (char*& f : app.flags) Mem_Free(&f);
  }
  applications.clear();
  registry_read = false;
  current_index = -1;
  current_number = -1;
  current_mask = kNadAllPartsMask;
  nad_app_unregistered = 1;
}
