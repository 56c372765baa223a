// Writing a file whole or not at all, and the file that a path names in the
// end.
//
// A file is written into a temporary file beside its target
// ("<name>.zqtmp-XXXXXX"), every write, the flush, the sync and the close are
// checked, and only then is the temporary file renamed over the target. A
// failure (a full disk, a folder without write permission) removes the
// temporary file and leaves the target as it was. A path that is a symbolic
// link keeps its link: the target of the link is written, and the temporary
// file lies in the target's folder. Only a regular file is ever replaced: a
// folder or a device at the path is left alone.
//
// Files are read by name only through open_for_reading: opened without
// blocking (a FIFO without a writer would hold the program forever) and
// handed on only when they are regular files.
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

// Opens the file at the path for reading without ever blocking: the open
// does not wait for the writer of a FIFO, and only a regular file (a link to
// one is followed) is handed back, as a stream of the mode ("r" or "rb").
// Null otherwise, with the reason in *error (may be null): the system's
// error number, or kNotRegularFile for a FIFO, a device, a socket or a
// folder.
FILE* open_for_reading(const std::string& path, const char* mode = "rb", int* error = nullptr);
// The same as a descriptor (-1 on failure); the caller closes it.
int open_descriptor_for_reading(const std::string& path, int* error = nullptr);
// What open_for_reading gives for a path that is no regular file.
constexpr int kNotRegularFile = -1;
// Whether the path names something that is no regular file (a FIFO, a
// device, a folder, ...), after following links; false when nothing is there.
bool exists_but_not_regular(const std::string& path);

// The files a writer of this program left beside the target when it was
// ended before it could put them in place (a kill, a crash): the temporary
// files of the target, "<name>.zqtmp-" and six letters or digits, that are
// older than the running program. No other file is touched: "<name>." and
// six characters ("Pos_01.inp.Kopie1") is a user's copy. write_file_whole
// removes them before it writes.
void remove_stale_temporaries(const std::string& target);

// A file-size limit (ulimit -f) sends SIGXFSZ, which ends a process without
// a word; ignored, the write fails with EFBIG and is reported like a full
// disk. Every program calls this at its start.
void ignore_file_size_signal();

// The same for a new file: written whole into a temporary file and put at
// the path only when nothing stands there (an exclusive rename, or a second
// link where the file system has none), so that two writers never take the
// same name. EEXIST when the path is taken, before or meanwhile; nothing is
// replaced then.
int create_file_whole(const std::string& path, const std::function<bool(FILE*)>& writer);

// Whether both paths name one file that exists, whatever their spelling:
// through links (also hard links), "." and "..", or a relative path.
bool same_file(const std::string& a, const std::string& b);

}  // namespace platform
