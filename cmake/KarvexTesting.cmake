# karvex_add_test(NAME name SOURCES ... LIBS ... [ENV VAR=VALUE ...] [LABELS ...])
# Builds one GoogleTest executable and registers every test in it with ctest.
# Widget tests run with the offscreen platform unless ENV overrides it.
find_package(GTest REQUIRED)
include(GoogleTest)

function(karvex_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/OffscreenDefault.cpp)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} karvex_testsupport GTest::gtest GTest::gmock)
  set(env "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8" "KARVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests" ${T_ENV})
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${env}" LABELS "${T_LABELS}"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
