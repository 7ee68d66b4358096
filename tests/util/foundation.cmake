karvex_add_test(NAME util_foundation_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/foundation_logging_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foundation_messages_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foundation_exceptions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foundation_strings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foundation_folders_test.cpp
  LIBS karvex_util Qt6::Core GTest::gtest_main)
if(TARGET karvex-dev)
  target_compile_definitions(util_foundation_test PRIVATE KARVEX_DEV_PATH="$<TARGET_FILE:karvex-dev>")
  add_dependencies(util_foundation_test karvex-dev)
endif()
