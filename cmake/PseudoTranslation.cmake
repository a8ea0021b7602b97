# Makes a pseudo catalogue of a catalogue as lupdate extracts it: every translation is its
# source text between ⟦ and ⟧, each plural form too, so that a text the window shows outside
# those markers is one that never went through a catalogue.
#   cmake -DIN=extracted.ts -DOUT=pseudo.ts -P PseudoTranslation.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT IN OR NOT OUT)
    message(FATAL_ERROR "usage: cmake -DIN=extracted.ts -DOUT=pseudo.ts -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
set(open "⟦")
set(close "⟧")
file(READ ${IN} rest)
set(result "")
while(TRUE)
    string(FIND "${rest}" "<message" at)
    if(at EQUAL -1)
        string(APPEND result "${rest}")
        break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(APPEND result "${before}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "</message>" end)
    if(end EQUAL -1)
        message(FATAL_ERROR "${IN}: a message without its end")
    endif()
    math(EXPR end "${end} + 10")
    string(SUBSTRING "${rest}" 0 ${end} message)
    string(SUBSTRING "${rest}" ${end} -1 rest)

    # The source as the file holds it, XML escapes and all, which the translation takes over.
    string(REGEX MATCH "<source>[^<]*</source>" source "${message}")
    string(REGEX REPLACE "^<source>(.*)</source>$" "\\1" source "${source}")
    # A backslash in the source would be an escape in the replacements below.
    string(REPLACE "\\" "\\\\" source "${source}")
    set(wrapped "${open}${source}${close}")
    if(message MATCHES "<numerusform")
        string(REGEX REPLACE "<translation[^>]*>" "<translation>" message "${message}")
        string(REGEX REPLACE "<numerusform>[^<]*</numerusform>"
            "<numerusform>${wrapped}</numerusform>" message "${message}")
    else()
        string(REGEX REPLACE "<translation[^>]*/>|<translation[^>]*>[^<]*</translation>"
            "<translation>${wrapped}</translation>" message "${message}")
    endif()
    string(APPEND result "${message}")
endwhile()
file(WRITE ${OUT} "${result}")
