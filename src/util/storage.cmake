# Storage half of the foundation: cipher, preference file, hidden literals,
# XML settings documents, streams and text codecs.

# The cipher core is a library of its own so that the build tool that
# enciphers shipped resources (tools/kv-encipher) links the very same code
# without the rest of the foundation, whose resources it produces.
add_library(karvex_cipher STATIC
  PbeCipher.h
  PbeCipher.cpp
)
target_include_directories(karvex_cipher PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(karvex_cipher PUBLIC Qt6::Core PRIVATE OpenSSL::Crypto)

target_sources(karvex_util PRIVATE
  CryptoLibrary.h
  CryptoLibrary.cpp
  HexUtil.h
  HexUtil.cpp
  Base64.h
  Base64.cpp
  Md5Util.h
  Md5Util.cpp
  PropertiesWriter.h
  PropertiesWriter.cpp
  PreferenceStore.h
  PreferenceStore.cpp
  CipherPreferenceStore.h
  CipherPreferenceStore.cpp
  PreferenceStoreFile.h
  PreferenceStoreFile.cpp
  ParserPreferenceDefaults.h
  ParserPreferenceDefaults.cpp
  ApplicationPathKeys.h
  ApplicationPathKeys.cpp
  XmlDomNode.h
  XmlDomNode.cpp
  XmlDomWriter.h
  XmlDomWriter.cpp
  XmlMemento.h
  XmlMemento.cpp
  XmlListCodec.h
  XmlListCodec.cpp
  TreePathListCodec.h
  TreePathListCodec.cpp
  KeyValueXmlStore.h
  KeyValueXmlStore.cpp
  Memento.h
  PartReader.h
  PartWriter.h
  FilePathConverter.h
  HiddenTextDecoder.h
  HiddenTextDecoder.cpp
  HiddenMessages.h
  HiddenMessages.cpp
  QuotedPrintableCodec.h
  QuotedPrintableCodec.cpp
  TextEncodingUtil.h
  TextEncodingUtil.cpp
  HtmlText.h
  HtmlText.cpp
  UrlQueryParser.h
  UrlQueryParser.cpp
  # Streams, resource texts, INI files, small containers and the archive lookup.
  StreamUtil.h
  StreamUtil.cpp
  CrlfLineWriter.h
  CrlfLineWriter.cpp
  ResourcePropertiesLoader.h
  ResourcePropertiesLoader.cpp
  UnicodeIniFile.h
  UnicodeIniFile.cpp
  KeyValuePair.h
  KeyValuePair.cpp
  ObjectArrayList.h
  ObjectArrayList.cpp
  IsoDateTimeFormat.h
  IsoDateTimeFormat.cpp
  ArchiveEntryLookup.h
  ArchiveEntryLookup.cpp
)
target_link_libraries(karvex_util PUBLIC karvex_cipher)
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
