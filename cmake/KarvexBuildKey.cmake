# The pass phrase and salt byte of the program's cipher. They are build
# settings, not secrets: everything the program enciphers (preference file,
# hidden literals, shipped rule files) is only obfuscated with them, and an
# installation must keep the same values to read its existing preference file.
# Both reach the code through one generated header (KarvexBuildKey.h).
set(KARVEX_PASS_PHRASE "mJb?J9jZ&/QhXUz(GfDmb3/{tCQwKLw=lc!-*95%)_8Tdyp7_pJT.~/ip}wPO[HF%k,,EU}Fb(R&kxp]mh5odSs6Gd/tAW=v*ghM^l_f7de*fstm?t>~UUmvy2w-%8pl0Geqk#+anj.O*Qc|N,.!awy/X&:gn!h#ch#xNo<8u(%lQA-A)zdb=GziZH0rkZyh!D=p2u?0<k"
  CACHE STRING "Pass phrase of the program's cipher: 202 printable ASCII characters, no quote or backslash (not a secret; keep it stable)")
set(KARVEX_SALT_BYTE "87" CACHE STRING "Salt byte of the program's cipher, 0-255 (not a secret; keep it stable)")
string(LENGTH "${KARVEX_PASS_PHRASE}" _kv_len)
if(NOT _kv_len EQUAL 202)
  message(FATAL_ERROR "KARVEX_PASS_PHRASE must have 202 characters, has ${_kv_len}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/KarvexBuildKey.h.in ${CMAKE_BINARY_DIR}/generated/KarvexBuildKey.h @ONLY)
