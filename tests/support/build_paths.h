// Where the sources and the build tree lie, for the tests that read their
// data files or start the programs. zq_add_test compiles the values into one
// small source of each test program (<program>_paths.cpp in its build
// folder), so that no other source depends on the folder of the tree and a
// clone in another folder reuses what the compiler cache holds. A program
// defines the names its CMake set-up gives (PATHS of zq_add_test).
#pragma once

namespace zqtest::build {

extern const char test_data_dir[];      // data/ beside the sources of the test program
extern const char dist_dir[];           // the shipped tree (EXEC)
extern const char standin_exec[];       // the stand-ins of the environment's tools (EXEC of the import)
extern const char demo_dir[];           // the demo positions in the sources
extern const char printlist_program[];  // zq-printlist
extern const char oliview_program[];    // zq-oliview
extern const char oliview_pictures[];   // the print-list viewer's pictures in the sources
extern const char pelmora_program[];    // Pelmora, the annex editor tool
extern const char start_counter[];      // a library for LD_PRELOAD that counts a program's starts
extern const char damage_list[];        // a library for LD_PRELOAD that damages a list before it is kept

}  // namespace zqtest::build

#define ZQ_TEST_DATA_DIR (::zqtest::build::test_data_dir)
#define ZQ_DIST_DIR (::zqtest::build::dist_dir)
#define ZQ_STANDIN_EXEC (::zqtest::build::standin_exec)
#define ZQ_DEMO_DIR (::zqtest::build::demo_dir)
#define ZQ_PRINTLIST_PROGRAM (::zqtest::build::printlist_program)
#define ZQ_OLIVIEW_PROGRAM (::zqtest::build::oliview_program)
#define ZQ_OLIVIEW_PICTURES (::zqtest::build::oliview_pictures)
#define ZQ_PELMORA_PROGRAM (::zqtest::build::pelmora_program)
#define ZQ_START_COUNTER (::zqtest::build::start_counter)
#define ZQ_DAMAGE_LIST (::zqtest::build::damage_list)
