# Run by CPack after the packages' files are staged: drops the compiler's .comment section
# from the programs, as Debian's own packaging tools do when they strip.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER programs INCLUDE REGEX "/usr/bin/[^/]+$")
foreach(program ${programs})
    execute_process(COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment "${program}"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "objcopy could not drop .comment from ${program}")
    endif()
endforeach()
