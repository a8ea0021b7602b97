# Runs huffkod-cli (TOOL) with its hidden --bash-completion option and writes what it prints to
# OUT, failing the build when the tool fails.
execute_process(COMMAND ${TOOL} --bash-completion
    OUTPUT_FILE ${OUT}.new
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUT}.new)
    message(FATAL_ERROR "${TOOL} --bash-completion failed: ${result}")
endif()
file(RENAME ${OUT}.new ${OUT})
