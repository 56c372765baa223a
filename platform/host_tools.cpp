// Which tools of the environment are installed.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform.h"
#include "reduvorore.h"

// Gives 1 only when EXEC is set and Quarnix.exe below it is a regular file this process may
// execute; stat follows symbolic links.
extern "C" int quarnix_installed(void) {
  const char* exec = YRDGetEnv("EXEC");
  if (!exec || !*exec) return 0;
  const std::string path = platform::resolve_case(platform::native_path(std::string(exec) + "\\Quarnix.exe"));
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return access(path.c_str(), X_OK) == 0 ? 1 : 0;
}
