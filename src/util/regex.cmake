# The regex layer: one wrapper over libpcre2-16 for every pattern of the program.
target_sources(karvex_util PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Regex.h
  ${CMAKE_CURRENT_LIST_DIR}/Regex.cpp
)
target_link_libraries(karvex_util PUBLIC PkgConfig::PCRE2)
