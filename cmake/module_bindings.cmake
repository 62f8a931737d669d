# Writes the linker's dynamic list of the symbols a shared module binds to in the program: those it
# leaves undefined (the game code it calls) and the vague ones it also holds (inline variables,
# template instances, type info), which must resolve to the program's one copy.
# Usage: cmake -DNM=nm -DMODULE=file.so -DOUT=list -P module_bindings.cmake
execute_process(COMMAND ${NM} -D --format=posix ${MODULE} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${table}")
set(list "{\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ @]+)(@[^ ]*)? ([UuVvWw])( |$)")
    string(APPEND list "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND list "};\n")
# Left alone when unchanged, so that a change of the module alone does not link the program again.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL list)
  file(WRITE ${OUT} "${list}")
endif()
