# Storage half of the foundation: cipher, preference file, hidden literals,
# XML settings documents, streams and text codecs.

# The cipher core is a library of its own so that the build tool that
# enciphers shipped resources (tools/kv-encipher) links the very same code
# without the rest of the foundation, whose resources it produces.
add_library(karvex_cipher STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PbeCipher.h
  ${CMAKE_CURRENT_LIST_DIR}/PbeCipher.cpp
)
target_include_directories(karvex_cipher PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(karvex_cipher PUBLIC Qt6::Core PRIVATE OpenSSL::Crypto)

target_sources(karvex_util PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CryptoLibrary.h
  ${CMAKE_CURRENT_LIST_DIR}/CryptoLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HexUtil.h
  ${CMAKE_CURRENT_LIST_DIR}/HexUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64.h
  ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Md5Util.h
  ${CMAKE_CURRENT_LIST_DIR}/Md5Util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertiesWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/PropertiesWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferenceStore.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferenceStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CipherPreferenceStore.h
  ${CMAKE_CURRENT_LIST_DIR}/CipherPreferenceStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferenceStoreFile.h
  ${CMAKE_CURRENT_LIST_DIR}/PreferenceStoreFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParserPreferenceDefaults.h
  ${CMAKE_CURRENT_LIST_DIR}/ParserPreferenceDefaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationPathKeys.h
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationPathKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlDomNode.h
  ${CMAKE_CURRENT_LIST_DIR}/XmlDomNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlDomWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/XmlDomWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlMemento.h
  ${CMAKE_CURRENT_LIST_DIR}/XmlMemento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlListCodec.h
  ${CMAKE_CURRENT_LIST_DIR}/XmlListCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreePathListCodec.h
  ${CMAKE_CURRENT_LIST_DIR}/TreePathListCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueXmlStore.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueXmlStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Memento.h
  ${CMAKE_CURRENT_LIST_DIR}/PartReader.h
  ${CMAKE_CURRENT_LIST_DIR}/PartWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/FilePathConverter.h
)
target_link_libraries(karvex_util PUBLIC karvex_cipher)

target_sources(karvex_util PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HiddenTextDecoder.h
  ${CMAKE_CURRENT_LIST_DIR}/HiddenTextDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HiddenMessages.h
  ${CMAKE_CURRENT_LIST_DIR}/HiddenMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuotedPrintableCodec.h
  ${CMAKE_CURRENT_LIST_DIR}/QuotedPrintableCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextEncodingUtil.h
  ${CMAKE_CURRENT_LIST_DIR}/TextEncodingUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlText.h
  ${CMAKE_CURRENT_LIST_DIR}/HtmlText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlQueryParser.h
  ${CMAKE_CURRENT_LIST_DIR}/UrlQueryParser.cpp
)

# Streams, resource texts, INI files, small containers and the archive lookup.
target_sources(karvex_util PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StreamUtil.h
  ${CMAKE_CURRENT_LIST_DIR}/StreamUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrlfLineWriter.h
  ${CMAKE_CURRENT_LIST_DIR}/CrlfLineWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourcePropertiesLoader.h
  ${CMAKE_CURRENT_LIST_DIR}/ResourcePropertiesLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnicodeIniFile.h
  ${CMAKE_CURRENT_LIST_DIR}/UnicodeIniFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValuePair.h
  ${CMAKE_CURRENT_LIST_DIR}/KeyValuePair.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectArrayList.h
  ${CMAKE_CURRENT_LIST_DIR}/ObjectArrayList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsoDateTimeFormat.h
  ${CMAKE_CURRENT_LIST_DIR}/IsoDateTimeFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArchiveEntryLookup.h
  ${CMAKE_CURRENT_LIST_DIR}/ArchiveEntryLookup.cpp
)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(karvex_util PRIVATE PkgConfig::LIBZIP)

# The two enciphered bundles: readable sources here, enciphered by the build.
set(_kv_hidden_files)
foreach(bundle e g)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/enciphered/${bundle}.properties)
  karvex_encipher(OUTPUT ${_out} INPUT ${CMAKE_CURRENT_LIST_DIR}/res/${bundle}.properties MODE properties)
  set_source_files_properties(${_out} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS ${bundle}.properties)
  list(APPEND _kv_hidden_files ${_out})
endforeach()
qt_add_resources(karvex_util "karvex_hidden_bundles" PREFIX "/" FILES ${_kv_hidden_files})
