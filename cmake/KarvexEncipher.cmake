# karvex_encipher(OUTPUT out INPUT in MODE lines|file|properties)
# Enciphers a readable resource source at build time with the program's
# cipher (tools/kv-encipher), so the repository keeps only readable texts:
#   lines       each line -> one hidden literal, lines joined by CR LF (rule files)
#   file        the whole file -> one hidden literal
#   properties  each value of a properties source -> a hidden literal (bundles)
# Add OUTPUT to a target's sources or resources to have it built.
function(karvex_encipher)
  cmake_parse_arguments(E "" "OUTPUT;INPUT;MODE" "" ${ARGN})
  if(NOT E_OUTPUT OR NOT E_INPUT OR NOT E_MODE)
    message(FATAL_ERROR "karvex_encipher needs OUTPUT, INPUT and MODE")
  endif()
  get_filename_component(_dir "${E_OUTPUT}" DIRECTORY)
  add_custom_command(
    OUTPUT "${E_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_dir}"
    COMMAND kv-encipher ${E_MODE} "${E_INPUT}" "${E_OUTPUT}"
    DEPENDS kv-encipher "${E_INPUT}"
    COMMENT "Enciphering ${E_INPUT}"
    VERBATIM)
endfunction()
