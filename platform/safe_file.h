// Writing a file whole or not at all, and the file that a path names in the
// end.
//
// A file is written into a temporary file beside its target, every write, the
// flush, the sync and the close are checked, and only then is the temporary
// file renamed over the target. A failure (a full disk, a folder without
// write permission) removes the temporary file and leaves the target as it
// was. A path that is a symbolic link keeps its link: the target of the link
// is written, and the temporary file lies in the target's folder. Only a
// regular file is ever replaced: a folder or a device at the path is left
// alone.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace platform {

// The file a path names after following its symbolic links (a chain of them
// too; a relative link is taken from the link's folder). The target need not
// exist yet. A path that is no link, or a chain that loops, comes back as
// given.
std::string link_target(const std::string& path);

// Writes the file named by the path through a temporary file of the same
// folder. The writer returns false when it gave up; write errors of the
// stream are found by the caller anyway. With keep_content the bytes the
// target holds now come first and the writer appends to them. A new file gets
// the permissions the process gives new files, an existing one keeps its own.
// Returns 0 when the file was written and put in place, else the error number
// of the first failure (EIO when the system gave none; EISDIR for a folder
// and EPERM for a device or pipe at the path, before anything is written).
int write_file_whole(const std::string& path, const std::function<bool(FILE*)>& writer, bool keep_content = false);

// Whether both paths name one file that exists, whatever their spelling:
// through links (also hard links), "." and "..", or a relative path.
bool same_file(const std::string& a, const std::string& b);

}  // namespace platform
