# Foundation services: logging, assertions, messages, exceptions, status
# objects, string utilities and text layout.
target_sources(karvex_util PRIVATE
  KvException.cpp
  ProgramFolders.h
  ProgramFolders.cpp
  AppLogger.cpp
  ProcessExit.h
  ProcessExit.cpp
  RegularFile.h
  RegularFile.cpp
  ChosenFileReader.h
  ChosenFileReader.cpp
  FileLock.h
  FileLock.cpp
  JavaString.cpp
  PropertiesReader.h
  PropertiesReader.cpp
  MessageBundle.h
  MessageBundle.cpp
  Messages.cpp
  ExceptionTextHelper.h
  ExceptionTextHelper.cpp
  ExceptionTextHelperCopy.h
  ErrorLog.h
  ErrorLog.cpp
  AssertUtil.h
  AssertUtil.cpp
  IStatus.h
  Status.h
  Status.cpp
  ErrorList.h
  ErrorList.cpp
  LogTextBuffer.h
  LogTextBuffer.cpp
  ExportException.h
  ExceptionMessages.h
  ExceptionMessages.cpp
  ExceptionTranslator.h
  ExceptionTranslator.cpp
  StringPair.h
  EmptyMarker.h
  StringUtil.h
  StringUtil.cpp
  TextWrap.h
  TextWrap.cpp
  TagSpaceTokenizer.h
  TagSpaceTokenizer.cpp
  ArrayStringUtil.h
  ArrayStringUtil.cpp
  StringConstants.h
  StringConstants.cpp
)

# Message bundles and the logging configuration, embedded under the resource
# names the accessors look up.
set(_kv_src ${CMAKE_CURRENT_SOURCE_DIR}/..)
set(_kv_resources
  "${_kv_src}/addressparser/res/messages.properties|orv2/addressparser/res/messages.properties"
  "${_kv_src}/addressparser/res/messages_de.properties|orv2/addressparser/res/messages_de.properties"
  "${_kv_src}/viewutils/res/messages.properties|orv2/viewutils/messages.properties"
  "${_kv_src}/viewutils/res/messages_de.properties|orv2/viewutils/messages_de.properties"
  "${_kv_src}/util/res/messages.properties|orv2/util/messages.properties"
  "${_kv_src}/util/res/messages_de.properties|orv2/util/messages_de.properties"
  "${_kv_src}/addressparser/export/res/sl_messages.properties|orv2/addressparser/export/sl_messages.properties"
  "${_kv_src}/addressparser/export/res/sl_messages_de.properties|orv2/addressparser/export/sl_messages_de.properties"
  "${_kv_src}/util/res/logging.properties|logging.properties"
)
set(_kv_resource_files)
foreach(entry IN LISTS _kv_resources)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 alias)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
  list(APPEND _kv_resource_files "${file}")
endforeach()
qt_add_resources(karvex_util "karvex_foundation_resources" PREFIX "/" FILES ${_kv_resource_files})
