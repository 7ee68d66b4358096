# karvex_add_test(NAME name SOURCES ... LIBS ... [ENV VAR=VALUE ...] [LABELS ...])
# Builds one GoogleTest executable and registers every test in it with ctest.
# Widget tests run with the offscreen platform unless ENV overrides it.
find_package(GTest REQUIRED)
include(GoogleTest)

function(karvex_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/OffscreenDefault.cpp)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} karvex_testsupport GTest::gtest GTest::gmock)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/OffscreenDefault.cpp TARGET_DIRECTORY ${T_NAME}
    PROPERTIES COMPILE_DEFINITIONS "KARVEX_TEST_DATA_DIR=\"${CMAKE_SOURCE_DIR}/tests\"")
  # Only one ENVIRONMENT entry survives test discovery: the defaults every
  # test needs are set by OffscreenDefault.cpp; ENV may add one entry.
  set(props)
  if(T_ENV)
    list(APPEND props ENVIRONMENT "${T_ENV}")
  endif()
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(props)
    set(props PROPERTIES ${props})
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ${props}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
