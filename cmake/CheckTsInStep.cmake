# Fails when the catalogue TS lacks a text of the sources or holds one they no longer have:
# lupdate, run as the lupdate target runs it on a copy of TS, must leave the copy unchanged.
# cmake -DLUPDATE=<lupdate> -DTS=<file.ts> -DCOPY=<scratch.ts> -DSOURCES=<a;b;...>
#     [-DLANGUAGE=<the catalogue's language, sk_SK when not given>] -P CheckTsInStep.cmake
cmake_minimum_required(VERSION 3.22)

if(NOT LANGUAGE)
    set(LANGUAGE sk_SK)
endif()

configure_file(${TS} ${COPY} COPYONLY)
execute_process(
    COMMAND ${LUPDATE} -silent -locations none -tr-function-alias translate+=Tr
        -source-language sk_SK -target-language ${LANGUAGE} ${SOURCES} -ts ${COPY}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS} ${COPY} RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "${TS} is not in step with the sources; build the target "
        "huffkod_words_lupdate and write the forms of the new texts")
endif()
