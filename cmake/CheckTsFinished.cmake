# Fails when the catalogue TS leaves a text unfinished or untranslated, as lrelease counts them:
# such a text would be shown in the language of the sources, Slovak.
# cmake -DLRELEASE=<lrelease> -DTS=<file.ts> -DQM=<scratch.qm> -P CheckTsFinished.cmake
cmake_minimum_required(VERSION 3.22)

execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS}: ${report}")
endif()
if(NOT report MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
    message(FATAL_ERROR "lrelease gave no count for ${TS}: ${report}")
endif()
set(unfinished ${CMAKE_MATCH_3})
set(untranslated 0)
if(report MATCHES "Ignored ([0-9]+) untranslated")
    set(untranslated ${CMAKE_MATCH_1})
endif()
if(NOT unfinished EQUAL 0 OR NOT untranslated EQUAL 0)
    message(FATAL_ERROR "${TS}: ${unfinished} unfinished and ${untranslated} untranslated texts; "
        "translate them (Qt Linguist, or the .ts itself) and mark them finished:\n${report}")
endif()
