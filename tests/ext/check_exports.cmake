# Checks a shared library's dynamic interface: it defines exactly the EXPORTS (a ;-list) and
# needs no library beyond the C and C++ runtimes (and the sanitizer runtimes in those builds).
# Run as: cmake -DLIBRARY=... -DEXPORTS=... -DNM=... -DREADELF=... -P check_exports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[0-9a-f]+ [TDBRW] [A-Za-z_][A-Za-z0-9_]*" lines "${symbols}")
set(defined)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-f]+ [TDBRW] " "" name "${line}")
  list(APPEND defined ${name})
endforeach()
# Runtime bookkeeping symbols that every shared object carries.
list(REMOVE_ITEM defined _init _fini _edata _end __bss_start)
list(SORT defined)
set(expected ${EXPORTS})
list(SORT expected)
if(NOT defined STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports\n  ${defined}\nexpected\n  ${expected}")
endif()

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
foreach(entry IN LISTS needed)
  if(NOT entry MATCHES "\\[(libstdc\\+\\+|libm|libc|libgcc_s|ld-linux[^]]*|libasan|libubsan)\\.so")
    message(FATAL_ERROR "${LIBRARY} needs a library outside the runtimes: ${entry}")
  endif()
endforeach()
message(STATUS "${LIBRARY}: exports and needed libraries as expected")
