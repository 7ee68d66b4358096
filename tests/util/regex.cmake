karvex_add_test(NAME util_regex_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegexTest.cpp
  LIBS karvex_util Qt6::Core GTest::gtest_main)
