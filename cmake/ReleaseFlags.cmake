# The flags of the release build (HOLLOWLIGHT_RELEASE, the release presets that scripts/package
# builds). Two checkouts of one commit must give the same bytes: the source and build folders
# are mapped to fixed names wherever the compiler would record them (debug information, which
# feeds the GNU build ID, and assertion texts). On Linux the build takes Debian's flags with
# every hardening feature, as a Debian package build would.
if(NOT HOLLOWLIGHT_RELEASE)
    return()
endif()

set(_prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
string(APPEND CMAKE_C_FLAGS " ${_prefix_maps}")
string(APPEND CMAKE_CXX_FLAGS " ${_prefix_maps}")

if(WIN32)
    return()
endif()

# dpkg-buildflags FLAGS: Debian's value of FLAGS with hardening=+all (bindnow, fortify, PIE,
# stack protector and the rest).
function(hollowlight_debian_flags name output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                dpkg-buildflags --get ${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags failed (scripts/setup packaging installs dpkg-dev)")
    endif()
    set(${output} "${flags}" PARENT_SCOPE)
endfunction()

hollowlight_debian_flags(CFLAGS _cflags)
hollowlight_debian_flags(CXXFLAGS _cxxflags)
hollowlight_debian_flags(LDFLAGS _ldflags)
# CMake has no variable for the preprocessor's flags: the fortify definition and the others of
# CPPFLAGS go to both compilers.
hollowlight_debian_flags(CPPFLAGS _cppflags)
string(PREPEND CMAKE_C_FLAGS "${_cflags} ${_cppflags} ")
string(PREPEND CMAKE_CXX_FLAGS "${_cxxflags} ${_cppflags} ")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${_ldflags}")
