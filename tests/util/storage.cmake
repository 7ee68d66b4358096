karvex_add_test(NAME util_storage_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StorageTestMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CipherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XmlDocumentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextCodecTest.cpp
  LIBS karvex_util Qt6::Core)
