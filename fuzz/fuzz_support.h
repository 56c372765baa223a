// Shared set-up of the fuzz targets: every reader runs as the program runs
// it, on the recording back-end (no window, no question waits), with the
// shipped tree of the build as EXEC and DATA and a work folder of its own as
// the user's data folder and the private data folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace zqfuzz {

// Once per process: environment, work folder (ZQ_FUZZ_WORK, else a fresh
// folder below the system's temporary folder), the catalogue files of the
// shipped tree copied into the private data folder, the "C" numeric locale.
void setup();

// The work folder; the user's data folder is <work>/dram, the private data
// folder <work>/private, and the working folder of the process is <work>.
const std::string& work();

// Before each input: the recorded host calls of the last input are dropped,
// so that the record does not grow from input to input.
void begin_input();

// Writes the bytes into the file (created or replaced).
void write_file(const std::string& path, const uint8_t* data, std::size_t size);
std::string read_file(const std::string& path);

// A stream that reads the bytes (seekable); the caller closes it.
FILE* stream_of(const uint8_t* data, std::size_t size);

// Removes a folder with its files (one level deep).
void remove_folder(const std::string& path);

}  // namespace zqfuzz
