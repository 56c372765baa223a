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
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} zq_testsupport GTest::gtest)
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
