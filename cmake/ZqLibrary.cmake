# zq_precompile(<target>)
# Precompiled headers: the Qt and standard headers that most sources include,
# compiled once and reused by every target that takes them (the compile
# options are the same everywhere). The libraries reuse those of zq_platform,
# the lowest one; the test programs those of zq_testsupport, which add
# GoogleTest. GCC only; -Winvalid-pch with -Werror makes a header that does
# not fit an error rather than a silently slower build. A library whose
# sources do not use Qt is left without: Qt's keywords (slots, emit) would
# clash with its names, and loading the header costs more than it saves. The
# test programs all take theirs (GoogleTest is most of what they parse), so
# Qt's keywords are no names in the tests.
# GCC 12 at -O2 reports -Warray-bounds inside std::string for a temporary of
# known length joined to a literal (std::string(40, 'x') + "y") when the
# string header comes precompiled: write std::string(40, 'x').append("y").
set(ZQ_PRECOMPILED_HEADERS
    <QAction> <QApplication> <QButtonGroup> <QCheckBox> <QComboBox> <QCoreApplication> <QDialog>
    <QDialogButtonBox> <QDir> <QFile> <QFont> <QFormLayout> <QGraphicsView> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QImage> <QLabel> <QLineEdit> <QMainWindow> <QObject> <QPainter> <QPixmap>
    <QProgressBar> <QPushButton> <QRadioButton> <QScrollArea> <QSettings> <QSlider> <QSpinBox> <QSplitter>
    <QStandardItemModel> <QString> <QStringList> <QTabWidget> <QTableView> <QTimer> <QToolBar> <QTreeWidget>
    <QVBoxLayout> <QVariant>
    <algorithm> <cmath> <cstdio> <cstring> <functional> <map> <memory> <sstream> <string> <vector>)
function(zq_precompile target)
  if(NOT ZQ_PRECOMPILE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  if(target STREQUAL "zq_platform")
    target_precompile_headers(zq_platform PRIVATE ${ZQ_PRECOMPILED_HEADERS})
  elseif(target STREQUAL "zq_testsupport")
    target_precompile_headers(zq_testsupport PRIVATE ${ZQ_PRECOMPILED_HEADERS} <gtest/gtest.h>)
  elseif(target MATCHES "^test_")
    target_precompile_headers(${target} REUSE_FROM zq_testsupport)
  else()
    target_precompile_headers(${target} REUSE_FROM zq_platform)
  endif()
endfunction()

# zq_test_compile_options(<target>)
# The test programs' own sources: compiling them is two thirds of a build, and
# their code drives the libraries rather than being shipped. In the normal tree
# they are compiled without optimisation and with line tables (a third of the
# time of -O2 -g); in the sanitizer tree with AddressSanitizer alone, since
# UndefinedBehaviorSanitizer doubles their compile time at -O0 and is meant for
# the libraries, which keep both. The precompiled headers of zq_testsupport are
# built with the same options, so every test program can reuse them.
function(zq_test_compile_options target)
  if(ZQ_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  elseif(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O0 -g1)
  endif()
endfunction()

# zq_add_library(<target> [DEPENDS <targets>...])
# One library per folder. Sources are collected from the folder itself, so a new
# source file needs no change here.
function(zq_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(has_code FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.(cpp|c)$")
      set(has_code TRUE)
    endif()
  endforeach()
  if(has_code)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# zq_add_test(<name> [DEPENDS <targets>...] [ENVIRONMENT <VAR=value>...]
#             [PATHS <name> <path>...])
# One test program per folder of tests/, built from every source in it. Each
# of its GoogleTest cases is a CTest test of its own, named
# <program>.<Suite>.<Case>: the cases run in parallel, a hang is cut by the
# timeout of its case and a failure names it. The cases are listed when CTest
# starts (the build runs no test program). Run a single case with the
# program's own --gtest_filter. ENVIRONMENT adds variables to those every case
# runs with.
# The folders and programs the tests name (build_paths.h: test_data_dir and
# dist_dir, and the PATHS given) are compiled into one generated source of the
# program, not given to every source as definitions: the compiler cache then
# finds every other source of a clone in another folder.
include(GoogleTest)
function(zq_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ENVIRONMENT;PATHS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  set(paths test_data_dir ${CMAKE_CURRENT_SOURCE_DIR}/data dist_dir ${ZQ_DIST_DIR} ${ARG_PATHS})
  set(content "// Written by zq_add_test: where the sources and the build tree lie.\n#include \"build_paths.h\"\n\n")
  string(APPEND content "namespace zqtest::build {\n")
  while(paths)
    list(POP_FRONT paths key value)
    string(APPEND content "const char ${key}[] = \"${value}\";\n")
  endwhile()
  string(APPEND content "}  // namespace zqtest::build\n")
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_paths.cpp CONTENT "${content}")

  add_executable(${name} ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}_paths.cpp)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_paths.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} zq_testsupport GTest::gtest)
  zq_test_compile_options(${name})
  zq_precompile(${name})
  gtest_discover_tests(${name} TEST_PREFIX ${name}. EXTRA_ARGS --gtest_color=no DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  # The environment is set on the cases once they are listed: the discovery
  # would split a list of variables given with its PROPERTIES.
  set(environment QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording ${ARG_ENVIRONMENT})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${include_file} "if(${name}_TESTS)\n"
                             "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
                             "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
