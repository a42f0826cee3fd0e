# korvane_compile_for_size(<target>)
#
# A window's code lays out its controls and draws its pictures through Qt, once for each change
# a learner makes, and opening every window runs nearly all of it: its machine code is most of
# the program's and stays in memory while the windows are open. Compiled for size, it takes
# about a quarter less room, and its time, spent in Qt's drawing, is unchanged. The
# calculations and the script engine, where the time goes in tight loops, keep the build type's
# optimisation. Debug and sanitizer builds keep theirs, so that they step and report as before.
# The precompiled Qt headers are compiled for speed, and the compiler takes no precompiled file
# made with other optimisation: these targets parse the headers themselves.
function(korvane_compile_for_size target)
    if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
        target_compile_options(${target} PRIVATE -Os)
        set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
