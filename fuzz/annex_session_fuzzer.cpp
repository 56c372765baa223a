// The annex editor's session on damaged user annex files: the input is split
// at each "\n#DATEI\n" into up to four user files (1.NAD ...); every listed
// annex is opened, copied under a new name, changed, saved, saved again after
// its file was replaced by a piece of the input (another program's change),
// deleted, and its report written. The first byte chooses which of these
// steps run.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "annex_session.h"
#include "fuzz_support.h"
#include "nad_record.h"
#include "nad_reports.h"

namespace {

const std::string kSeparator = "\n#DATEI\n";

std::vector<std::string> pieces(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (out.size() < 4) {
    const std::size_t at = bytes.find(kSeparator, from);
    out.push_back(bytes.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + kSeparator.size();
  }
  return out;
}

void write(const std::string& path, const std::string& bytes) {
  zqfuzz::write_file(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zqfuzz::setup();
  Register_NAD_Editor_Reports();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zqfuzz::begin_input();
  if (size == 0) return 0;
  const unsigned steps = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string nads = zqfuzz::work() + "/dram/NADS";
  zqfuzz::remove_folder(nads);
  ::mkdir(nads.c_str(), 0777);
  const std::vector<std::string> files = pieces(bytes);
  for (std::size_t i = 0; i < files.size(); ++i) write(nads + "/" + std::to_string(i + 1) + ".NAD", files[i]);

  Read_NAD_List();
  std::vector<std::string> names;
  for (int i = 0; i < NAD_List.count && i < 8; ++i)
    if (NAD_List.names[i]) names.push_back(NAD_List.names[i]);
  int copies = 0;
  for (const std::string& name : names) {
    AnnexSession s;
    std::string why;
    if (!s.open(name, &why)) continue;
    std::vector<std::string> refusals;
    if (steps & 0x01) {
      s.record()->ec5.gamma_m_solid_timber = 1.0 + 0.01 * static_cast<double>(steps);
      s.refuse_values(&refusals);
      s.save(&why);
    }
    if (steps & 0x02) {
      // Another program replaces the file meanwhile.
      if (s.file_number() > 0) write(nads + "/" + std::to_string(s.file_number()) + ".NAD", files.back());
      s.record()->ec5.gamma_m_glulam = 1.4;
      if (!s.save(&why) && s.changed_elsewhere()) s.save(&why, true);
    }
    if (steps & 0x04) {
      if (s.copy_as("Kopie " + std::to_string(++copies), &why)) s.save(&why);
    }
    if (steps & 0x08) s.write_report(zqfuzz::work() + "/bericht.oli", &why);
    if (steps & 0x10) {
      if (!s.remove(&why) && s.changed_elsewhere()) s.remove(&why, true);
    }
    s.changed();
  }
  Read_NAD_List();
  Set_NAD_Activ("Deutschland");
  return 0;
}
