# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the art into a scratch folder, then spoils that folder in each way a
# committed art folder can go stale and makes sure `--check` fails every time
# (and passes on the untouched folder).
#
#   cmake -DARTGEN=... -DART_TEXT=... -DWORK=... -P CheckNoticesStaleFiles.cmake

foreach(var ARTGEN ART_TEXT WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(dir ${WORK}/art)

function(fresh_copy)
    file(REMOVE_RECURSE ${dir})
    execute_process(COMMAND ${ARTGEN} ${ART_TEXT} ${dir} RESULT_VARIABLE rc OUTPUT_QUIET)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "zonkball-artgen could not draw the art into ${dir}")
    endif()
endfunction()

function(expect_check expected what)
    execute_process(COMMAND ${ARTGEN} ${ART_TEXT} --check ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
    if(NOT rc EQUAL expected)
        message(FATAL_ERROR "--check exited ${rc}, not ${expected}, for ${what}:\n${out}")
    endif()
    message(STATUS "${what}: --check exited ${rc}")
endfunction()

fresh_copy()
expect_check(0 "an untouched folder")

# Same size, other pixels: the plain arse saved over the queen.
file(COPY_FILE ${dir}/imgClub.ico ${dir}/imgQueen.ico)
expect_check(1 "one picture replaced by another of the same size")

fresh_copy()
file(APPEND ${dir}/art.qrc "\n")
expect_check(1 "a resource list with a byte more")

fresh_copy()
file(REMOVE ${dir}/img75x75mask.bmp)
expect_check(1 "a missing eraser")

fresh_copy()
file(COPY_FILE ${dir}/imgClub.ico ${dir}/imgClubOld.ico)
expect_check(1 "a stray file no art draws")

file(REMOVE_RECURSE ${WORK})
