# One static library per folder: every .cpp/.h of the folder, nothing below it.
function(nuve_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;RESOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# One test program per test folder; it runs once per database engine the
# environment offers (SQLite always, PostgreSQL when NUVE_PG_HOST is set).
# A sanitizer build runs several times slower and raises the limit.
set(NUVE_TEST_TIMEOUT 900 CACHE STRING "Seconds one test program may run")
function(nuve_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE testsupport ${ARG_DEPENDS} GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${NUVE_TEST_TIMEOUT})
endfunction()
