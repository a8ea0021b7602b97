# Run by CPack on the files it is about to pack: strips every program as dh_strip does for
# Debian's own packages, without the compiler's .comment and .note sections that a plain strip
# leaves in.
file(GLOB_RECURSE HUFFKOD_FILES LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS HUFFKOD_FILES)
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND ${CPACK_STRIP_PROGRAM} --remove-section=.comment
            --remove-section=.note ${file}
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "stripping ${file} failed")
        endif()
    endif()
endforeach()
