// Picture files as the host finds them: by name, case-insensitively, a
// relative name in the working folder, the private data folder and the data
// folder; each file read once.
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform.h"
#include "reduvorore.h"
#include "stand_in_p.h"

namespace platform::standin {
namespace {

struct PictureCache {
  std::map<std::string, std::unique_ptr<QImage>> images;  // by resolved path
  std::set<std::string> noted;                            // missing names already noted
};

PictureCache& cache() {
  static PictureCache c;
  return c;
}

std::string find_file(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string native = native_path(name);
  if (fs::path(native).is_absolute()) {
    const std::string p = resolve_case(native);
    return fs::is_regular_file(p, ec) ? p : std::string();
  }
  std::vector<std::string> folders = {"."};
  if (const char* priv = CurOb_Privat_Datapath()) folders.emplace_back(priv);
  if (const char* data = YRDGetEnv("DATA")) folders.emplace_back(data);
  for (const std::string& folder : folders) {
    const std::string p = resolve_case(native_path(folder + "/" + native));
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

void note_missing(const std::string& name) {
  if (!cache().noted.insert(name).second) return;
  record("Bild fehlt: " + name);
  std::fprintf(stderr, "Bild %s nicht gefunden\n", name.c_str());
}

}  // namespace

const QImage* picture(const char* file) {
  if (!file || !*file) {
    note_missing("(ohne Namen)");
    return nullptr;
  }
  const std::string path = find_file(file);
  if (path.empty()) {
    note_missing(file);
    return nullptr;
  }
  auto& slot = cache().images[path];
  if (!slot) {
    slot = std::make_unique<QImage>(QString::fromLocal8Bit(path.c_str()));
    if (!slot->isNull()) *slot = slot->convertToFormat(QImage::Format_RGB32);
  }
  if (slot->isNull()) {
    note_missing(file);
    return nullptr;
  }
  return slot.get();
}

}  // namespace platform::standin
