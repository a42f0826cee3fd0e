# Starting the program runs a small part of its code: the start-up function of every source file
# with objects built before main(), and the few hundred functions that build the frame, the
# contents tree, the sponsor page and the about window. Left where their files put them, these
# lie all over the program's code, and starting reads nearly all of it into memory (the kernel
# maps the pages around every page touched). Kept together, starting touches a few pages.
include(CheckLinkerFlag)

# The start-up functions: the default GNU linker script groups them already; lld and gold do so
# when asked.
check_linker_flag(CXX "-Wl,-z,keep-text-section-prefix" KORVANE_LINKER_GROUPS_START_UP_CODE)

# The functions that run while the program starts, listed by scripts/update-start-up-order: lld
# places them first, each function in a section of its own. The texts the program reads while
# starting (the contents tree's captions, the names of the windows it registers) stay beside
# their own file's other texts: merging equal texts across files, lld spreads every file's texts
# over the whole read-only data, and starting would read all of it. Sanitizer and fuzzing builds
# are never measured, so they keep the usual layout.
set(KORVANE_START_UP_FUNCTIONS ${CMAKE_SOURCE_DIR}/app/start_up_functions.txt)
if(KORVANE_FAST_LINKER AND KORVANE_LINKER_lld AND NOT KORVANE_INSTRUMENTED AND NOT KORVANE_FUZZ)
    set(KORVANE_ORDER_START_UP_FUNCTIONS ON)
    add_compile_options(-ffunction-sections)
else()
    set(KORVANE_ORDER_START_UP_FUNCTIONS OFF)
endif()

function(korvane_group_start_up_code target)
    if(KORVANE_LINKER_GROUPS_START_UP_CODE)
        target_link_options(${target} PRIVATE "-Wl,-z,keep-text-section-prefix")
    endif()
    if(KORVANE_ORDER_START_UP_FUNCTIONS)
        # A function renamed since the list was made is left where it is, without a warning.
        # -O0 keeps each file's texts unmerged and together, at the cost of about 100 kB of
        # file size for texts that several files hold.
        target_link_options(${target} PRIVATE
            "-Wl,--symbol-ordering-file=${KORVANE_START_UP_FUNCTIONS}"
            "-Wl,--no-warn-symbol-ordering" "-Wl,-O0")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${KORVANE_START_UP_FUNCTIONS})
    endif()
endfunction()
