# Every source file with objects built before main() has its own start-up function. Left where
# their files' code lies, the few hundred of them spread over the whole program's code, and
# starting it reads nearly all of that code from disk into memory (the kernel maps the pages
# around every page touched). Kept together, starting touches a few pages. The default GNU
# linker script groups them already; lld and gold do so when asked.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,keep-text-section-prefix" KORVANE_LINKER_GROUPS_START_UP_CODE)

function(korvane_group_start_up_code target)
    if(KORVANE_LINKER_GROUPS_START_UP_CODE)
        target_link_options(${target} PRIVATE "-Wl,-z,keep-text-section-prefix")
    endif()
endfunction()
