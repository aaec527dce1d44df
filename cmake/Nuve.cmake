# Linking is the serial tail of a build: every test program links the
# libraries with their debug information. lld does it in a third of the
# time of the default linker; without it the default stays.
option(NUVE_LLD "Link with lld when the compiler can" ON)
if(NUVE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" NUVE_HAVE_LLD)
  if(NUVE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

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
  cmake_parse_arguments(ARG "LOCK" "SHARDS;SERIAL" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE testsupport ${ARG_DEPENDS} GTest::gtest)
  set(lock)
  if(ARG_LOCK)
    set(lock LOCK)
  endif()
  nuve_test_runs(${name} ${name} SHARDS "${ARG_SHARDS}" SERIAL "${ARG_SERIAL}" ${lock})
endfunction()

# The ctest entries that run test program `program`. A program that takes
# minutes runs as SHARDS parts (GoogleTest's own sharding), entries `name/1`
# ... `name/N` side by side, so that none comes near the limit on a busy
# machine. Give an odd number: a test's SQLite and PostgreSQL runs follow each
# other, so an even one would put every run of one engine into the same parts.
# SERIAL (a GoogleTest filter) names the tests that start or look for
# the card-terminal program by its process name: they run apart, in entry
# `name/serial`, one such entry at a time. FILTER narrows the program to some
# of its tests; LAUNCHER goes before the program (an X server of its own).
# LOCK: every entry of the program takes the card-terminal lock.
function(nuve_test_runs name program)
  cmake_parse_arguments(ARG "LOCK" "SHARDS;SERIAL;FILTER" "LAUNCHER" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  set(command ${ARG_LAUNCHER} $<TARGET_FILE:${program}>)
  set(filter "${ARG_FILTER}")
  if(ARG_SERIAL)
    if(filter)
      message(FATAL_ERROR "${name}: SERIAL and FILTER together: give the serial tests a run of their own")
    endif()
    add_test(NAME ${name}/serial COMMAND ${command} "--gtest_filter=${ARG_SERIAL}")
    set_tests_properties(${name}/serial PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${NUVE_TEST_TIMEOUT}
                         SKIP_RETURN_CODE 77 RESOURCE_LOCK card_terminal_program)
    set(filter "${filter}-${ARG_SERIAL}")
  endif()
  set(args)
  if(filter)
    set(args "--gtest_filter=${filter}")
  endif()
  set(lock)
  if(ARG_LOCK)
    set(lock RESOURCE_LOCK card_terminal_program)
  endif()
  if(ARG_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${command} ${args})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${NUVE_TEST_TIMEOUT}
                         SKIP_RETURN_CODE 77 ${lock})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR part "${index} + 1")
    add_test(NAME ${name}/${part} COMMAND ${command} ${args})
    set_tests_properties(${name}/${part} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
      TIMEOUT ${NUVE_TEST_TIMEOUT} SKIP_RETURN_CODE 77 ${lock})
  endforeach()
endfunction()

# Precompiled headers, one set per target: the Qt and standard headers most
# files include, chosen by the Qt modules and test libraries the target links
# (a target that does not link a module never sees its headers). Called once,
# at the end of the top-level list, so folders added later get them too.
# Opt-in: with -O2 -g the compiler's time goes to code, not to reading
# headers, and a sample of screen and test files gained less than each
# target's header image costs to make (see the README). Never with ccache:
# it would hash and store every target's image, hundreds of MB each.
option(NUVE_PCH "Precompile the most used Qt and standard headers of every target" OFF)
if(NUVE_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  message(WARNING "NUVE_PCH with ccache: every target's header image is hashed and cached")
endif()

set(NUVE_PCH_STD <algorithm> <functional> <memory> <optional> <stdexcept> <vector>)
set(NUVE_PCH_CORE <QString> <QStringList> <QVariant> <QList> <QHash> <QMap> <QDate> <QDateTime> <QObject>
  <QPointer> <QRegularExpression> <QFile> <QSettings> <QTemporaryDir>)
set(NUVE_PCH_SQL <QSqlQuery> <QSqlError> <QSqlRecord>)
set(NUVE_PCH_WIDGETS <QWidget> <QApplication> <QAction> <QDialog> <QLabel> <QPushButton> <QToolButton>
  <QCheckBox> <QRadioButton> <QComboBox> <QLineEdit> <QGroupBox> <QTabWidget> <QHeaderView> <QMenu>
  <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QKeyEvent>)
set(NUVE_PCH_TEST <gtest/gtest.h> <QTest>)

# Every library target links, directly or through others, into out.
function(_nuve_link_closure target out)
  set(seen ${${out}})
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    get_target_property(type ${t} TYPE)
    set(links "")
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS links iface)
      if(l AND NOT l MATCHES "^\\$<" AND NOT l MATCHES "-NOTFOUND$")
        list(APPEND queue ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_nuve_precompile target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  set(closure "")
  _nuve_link_closure(${target} closure)
  if(NOT Qt6::Core IN_LIST closure)
    return()
  endif()
  set(headers ${NUVE_PCH_STD} ${NUVE_PCH_CORE})
  if(Qt6::Sql IN_LIST closure)
    list(APPEND headers ${NUVE_PCH_SQL})
  endif()
  if(Qt6::Widgets IN_LIST closure)
    list(APPEND headers ${NUVE_PCH_WIDGETS})
  endif()
  if(Qt6::Test IN_LIST closure AND (GTest::gtest IN_LIST closure OR GTest::GTest IN_LIST closure))
    list(APPEND headers ${NUVE_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

function(nuve_precompile_all)
  if(NOT NUVE_PCH)
    return()
  endif()
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      _nuve_precompile(${t})
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
  endwhile()
endfunction()
