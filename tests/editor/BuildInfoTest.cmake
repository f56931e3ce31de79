# Runs the script WRITER as two builds on different days would, over the same header OUTPUT.

function(expect_date epoch expected)
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    include("${WRITER}")
    file(READ "${OUTPUT}" header)

    if(NOT header MATCHES "date = \"${expected}\"")
        message(FATAL_ERROR "Expected the date ${expected} in:\n${header}")
    endif()
endfunction()

expect_date(0 "Jan 01 1970")
expect_date(1000000000 "Sep 09 2001")
