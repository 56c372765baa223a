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

# zq_add_test(<name> [DEPENDS <targets>...] [ENVIRONMENT <VAR=value>...])
# One test program per folder of tests/, built from every source in it, run by
# CTest as one test: its GoogleTest cases run in one process, one after the
# other (a process per case cost more than the cases themselves, most of all
# under the sanitizers). Run a single case with the program's own
# --gtest_filter. ENVIRONMENT adds variables to those every case runs with.
function(zq_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} zq_testsupport GTest::gtest)
  target_compile_definitions(${name} PRIVATE ZQ_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
                                             ZQ_DIST_DIR="${ZQ_DIST_DIR}")
  set(environment QT_QPA_PLATFORM=offscreen ZQ_BACKEND=recording ${ARG_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 1800)
endfunction()
