# Writes a built-in catalogue of Words (wording/WordsCatalogue.h) from a Qt Linguist .ts
# file, without Qt:
#   cmake -DTS=huffkod_words_en.ts -DLANGUAGE=en -DOUT=WordsCatalogue_en.cpp -P TsToCatalogue.cmake
# The catalogue is kCatalogue_<LANGUAGE>.
#
# Every message with a translation becomes an entry: its context, source, disambiguation (the
# .ts calls it comment) and its translation or, for a numerus message, its forms in order.
# Messages without a translation, and vanished or obsolete ones, are left out: Words then
# shows the source text, which is the Slovak one (the completeness test of the words sees to it
# that no other language has any). The texts are searched piece by piece with
# string(FIND) rather than split into lists, since a text may hold ';' or brackets, which
# CMake's lists would take as their own.

cmake_minimum_required(VERSION 3.22)

if(NOT TS OR NOT OUT OR NOT LANGUAGE)
    message(FATAL_ERROR
        "TsToCatalogue.cmake needs -DTS=<file.ts> -DLANGUAGE=<code> -DOUT=<file.cpp>")
endif()

# The text between the first <tag...> and its </tag> in text, unescaped, in var; var_FOUND
# tells whether there was one, var_REST holds what follows the closing tag.
function(take_element text tag var)
    set(${var}_FOUND FALSE PARENT_SCOPE)
    string(FIND "${text}" "<${tag}" start)
    if(start EQUAL -1)
        return()
    endif()
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" ">" open)
    string(SUBSTRING "${text}" 0 ${open} attributes)
    math(EXPR open "${open} + 1")
    string(SUBSTRING "${text}" ${open} -1 text)
    if(attributes MATCHES "/$")
        # <tag/>: empty.
        set(inner "")
    else()
        string(FIND "${text}" "</${tag}>" close)
        if(close EQUAL -1)
            message(FATAL_ERROR "${TS}: <${tag}> is not closed")
        endif()
        string(SUBSTRING "${text}" 0 ${close} inner)
        string(LENGTH "</${tag}>" closeLength)
        math(EXPR close "${close} + ${closeLength}")
        string(SUBSTRING "${text}" ${close} -1 text)
    endif()
    set(${var} "${inner}" PARENT_SCOPE)
    set(${var}_ATTRIBUTES "${attributes}" PARENT_SCOPE)
    set(${var}_REST "${text}" PARENT_SCOPE)
    set(${var}_FOUND TRUE PARENT_SCOPE)
endfunction()

# In a while loop: the next <tag> of the variable textVar into var, textVar moved past it; leaves
# the loop when there is none. A macro, so that its break() is the loop's.
macro(take_next textVar tag var)
    take_element("${${textVar}}" ${tag} ${var})
    if(NOT ${var}_FOUND)
        break()
    endif()
    set(${textVar} "${${var}_REST}")
endmacro()

# text unescaped from XML and written as a C++ string literal.
function(to_literal text var)
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${var} "\"${text}\"" PARENT_SCOPE)
endfunction()

file(READ "${TS}" rest)
set(entries "")
set(count 0)
while(TRUE)
    take_next(rest context block)
    take_element("${block}" name name)
    to_literal("${name}" contextLiteral)
    set(messages "${block}")
    while(TRUE)
        take_next(messages message message)
        take_element("${message}" source source)
        take_element("${message}" comment comment)
        if(NOT comment_FOUND)
            set(comment "")
        endif()
        take_element("${message}" translation translation)
        if(NOT translation_FOUND OR translation_ATTRIBUTES MATCHES "type=\"(vanished|obsolete)\"")
            continue()
        endif()
        set(forms "")
        set(formCount 0)
        if(message_ATTRIBUTES MATCHES "numerus=\"yes\"")
            set(formsLeft "${translation}")
            while(TRUE)
                take_next(formsLeft numerusform form)
                if(form STREQUAL "")
                    set(formCount 0)
                    break()
                endif()
                to_literal("${form}" formLiteral)
                string(APPEND forms "${formLiteral}, ")
                math(EXPR formCount "${formCount} + 1")
            endwhile()
        elseif(NOT translation STREQUAL "")
            to_literal("${translation}" formLiteral)
            set(forms "${formLiteral}, ")
            set(formCount 1)
        endif()
        if(formCount EQUAL 0)
            continue()
        endif()
        if(formCount GREATER 3)
            message(FATAL_ERROR "${TS}: more than three forms for \"${source}\"")
        endif()
        to_literal("${source}" sourceLiteral)
        to_literal("${comment}" commentLiteral)
        string(APPEND entries
            "    {${contextLiteral}, ${sourceLiteral}, ${commentLiteral}, {${forms}}, ${formCount}},\n")
        math(EXPR count "${count} + 1")
    endwhile()
endwhile()

if(count EQUAL 0)
    # An array cannot be empty; the one entry matches no text.
    set(entries "    {\"\", \"\", \"\", {\"\"}, 1},\n")
endif()
set(content "// Written by cmake/TsToCatalogue.cmake from ${TS}; do not edit.
#include \"WordsCatalogue.h\"

namespace Words {

namespace {

const TCatalogueEntry kEntries[] = {
${entries}};

} // namespace

extern const TCatalogue kCatalogue_${LANGUAGE};
const TCatalogue kCatalogue_${LANGUAGE}{\"${LANGUAGE}\", kEntries, ${count}};

} // namespace Words
")
# Rewritten only when it changes, so that a new .ts of the same translations rebuilds nothing.
file(CONFIGURE OUTPUT "${OUT}" CONTENT "${content}" @ONLY)
