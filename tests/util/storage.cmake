karvex_add_test(NAME util_storage_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StorageTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CipherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceFaultsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XmlDocumentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextCodecTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StreamFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmallContainerTest.cpp
  LIBS karvex_util Qt6::Core)
# The archive test writes its fixture with libzip itself.
pkg_check_modules(LIBZIP_TEST REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(util_storage_test PRIVATE PkgConfig::LIBZIP_TEST)
qt_add_resources(util_storage_test "util_storage_test_res" PREFIX "/testres" BASE ${CMAKE_CURRENT_LIST_DIR}/res
  FILES ${CMAKE_CURRENT_LIST_DIR}/res/three_lines.properties)
