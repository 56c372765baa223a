// What a program hands the toolkit of its command line, and which of its
// arguments it can take as a file name.
#pragma once

#include <string>

namespace platform {

// The command line for the toolkit's application object: the program's name
// alone. The toolkit takes the options it knows out of the command line it is
// given (-platform, -style, -display, -reverse, -qwindowtitle, ...) and ends
// the process when one of them names nothing it has, so a program's own
// arguments, which may be spelled like them, are never handed to it. The
// platform plugin is chosen by QT_QPA_PLATFORM. Declared before the
// application object: it keeps the count and the vector for its lifetime.
// Header-only, so that a tool that links nothing of this folder can use it.
class ToolkitArguments {
 public:
  explicit ToolkitArguments(const char* program) : program_(program && *program ? program : "zq") {
    vector_[0] = program_.data();
  }
  ToolkitArguments(const ToolkitArguments&) = delete;
  ToolkitArguments& operator=(const ToolkitArguments&) = delete;

  int& count() { return count_; }
  char** vector() { return vector_; }

 private:
  std::string program_;
  int count_ = 1;
  char* vector_[2] = {nullptr, nullptr};
};

// Whether the bytes of an argument are a text of the local 8-bit encoding
// (UTF-8 here), so that the toolkit names the same file with it: a byte that
// is no part of such a text (a Latin-1 "ä") becomes U+FFFD in the toolkit's
// strings, which name another file.
bool is_local_text(const std::string& bytes);

// The bytes for a message: as they are where they are a text, each other
// byte as "\xHH".
std::string shown_bytes(const std::string& bytes);

}  // namespace platform
