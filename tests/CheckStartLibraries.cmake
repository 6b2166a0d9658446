# Fails when the program loads print support or multimedia at start: those
# come with the print and sound modules, loaded on first use. The modules
# themselves must show them, so the check is known to see such libraries.
# Run as
#   cmake -DPROGRAM=<zorvat> -DPRINT_MODULE=<module> -DSOUND_MODULE=<module>
#         -DOBJDUMP=<objdump> -P CheckStartLibraries.cmake
foreach(variable PROGRAM PRINT_MODULE SOUND_MODULE OBJDUMP)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} not set")
    endif()
endforeach()
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "linux+elf")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")

set(late "Qt6PrintSupport|Qt6Multimedia|libcups|libpulse")

# Every library the file loads, its own and theirs.
function(loaded_libraries file result)
    file(GET_RUNTIME_DEPENDENCIES
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved
        ${ARGN} ${file})
    if(unresolved)
        message(FATAL_ERROR "${file}: cannot find ${unresolved}")
    endif()
    set(${result} ${resolved} PARENT_SCOPE)
endfunction()

loaded_libraries(${PROGRAM} program EXECUTABLES)
list(FILTER program INCLUDE REGEX "${late}")
if(program)
    list(JOIN program "\n  " listed)
    message(FATAL_ERROR "the program loads at start:\n  ${listed}")
endif()

foreach(module ${PRINT_MODULE} ${SOUND_MODULE})
    loaded_libraries(${module} libraries MODULES)
    list(FILTER libraries INCLUDE REGEX "${late}")
    if(NOT libraries)
        message(FATAL_ERROR "${module} loads neither print support nor multimedia")
    endif()
endforeach()
message(STATUS "print support and multimedia come with their modules only")
