# SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configuring needs none of the programs that tests run: a test whose program is missing is
# added but disabled, which CTest lists as not run, and the message names the package that
# brings it (scripts/test installs them all).
# Usage: disable_tests_without(TESTS test... PROGRAMS program:package...)
function(disable_tests_without)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TESTS;PROGRAMS")
    set(missing)
    foreach(needed IN LISTS arg_PROGRAMS)
        string(REPLACE ":" ";" needed ${needed})
        list(GET needed 0 program)
        list(GET needed 1 package)
        string(MAKE_C_IDENTIFIER "${program}_PROGRAM" variable)
        string(TOUPPER ${variable} variable)
        find_program(${variable} ${program})
        if(NOT ${variable})
            list(APPEND missing "${program} (package ${package})")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        list(JOIN arg_TESTS ", " tests)
        message(STATUS "Not found: ${missing}; so ${tests} will not run")
        set_tests_properties(${arg_TESTS} PROPERTIES DISABLED TRUE)
    endif()
endfunction()
