# The hardening of a Debian package of the release that builds: the flags
# that dpkg-buildflags gives a package with every hardening feature on
# (stack protector, _FORTIFY_SOURCE, full RELRO with -z now, PIE, and what
# else the release's flags have, such as -fstack-clash-protection and
# -fcf-protection), for the architecture the build is for. The build type
# keeps its own optimisation and debugging flags, and the build its own
# file prefix maps (CMakeLists.txt), so dpkg-buildflags' are left out.
#   TUMBLEX_DEBIAN_ARCHITECTURE   the Debian architecture built for (amd64, arm64)
#   TUMBLEX_HARDENING_FLAGS       the compile and link flags added, for the checks that read them
function(tumblex_debian_architecture out)
    set(query dpkg-architecture -qDEB_HOST_ARCH)
    if(CMAKE_CROSSCOMPILING)
        list(APPEND query -t${CMAKE_LIBRARY_ARCHITECTURE})
    endif()
    execute_process(COMMAND ${query} OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR arch STREQUAL "")
        set(arch "")
    endif()
    set(${out} ${arch} PARENT_SCOPE)
endfunction()

function(tumblex_dpkg_buildflags arch flag out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env
            DEB_BUILD_MAINT_OPTIONS=hardening=+all\ reproducible=-fixfilepath,-fixdebugpath
            "DEB_${flag}_MAINT_STRIP=-g -O2" DEB_HOST_ARCH=${arch}
            dpkg-buildflags --get ${flag}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${flag} failed; configure with -DTUMBLEX_HARDENING=OFF to build without it")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

tumblex_debian_architecture(TUMBLEX_DEBIAN_ARCHITECTURE)
set(TUMBLEX_DEBIAN_ARCHITECTURE ${TUMBLEX_DEBIAN_ARCHITECTURE} CACHE INTERNAL "The Debian architecture built for")

# _FORTIFY_SOURCE needs an optimised build; a Debug build goes without.
find_program(TUMBLEX_DPKG_BUILDFLAGS dpkg-buildflags)
if(TUMBLEX_DPKG_BUILDFLAGS AND TUMBLEX_DEBIAN_ARCHITECTURE AND NOT WIN32
        AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT TUMBLEX_SANITIZE AND NOT TUMBLEX_FUZZ)
    set(hardening_default ON)
else()
    set(hardening_default OFF)
endif()
option(TUMBLEX_HARDENING "Build with the hardening flags of the release's own packages (dpkg-buildflags)" ${hardening_default})
set(TUMBLEX_HARDENING_FLAGS "" CACHE INTERNAL "The hardening flags added")
if(TUMBLEX_HARDENING)
    tumblex_dpkg_buildflags("${TUMBLEX_DEBIAN_ARCHITECTURE}" CPPFLAGS cppflags)
    tumblex_dpkg_buildflags("${TUMBLEX_DEBIAN_ARCHITECTURE}" CXXFLAGS cxxflags)
    tumblex_dpkg_buildflags("${TUMBLEX_DEBIAN_ARCHITECTURE}" LDFLAGS ldflags)
    add_compile_options(${cppflags} ${cxxflags})
    add_link_options(${ldflags})
    set(TUMBLEX_HARDENING_FLAGS "${cppflags};${cxxflags};${ldflags}" CACHE INTERNAL "The hardening flags added")
    list(JOIN TUMBLEX_HARDENING_FLAGS " " shown)
    message(STATUS "Hardening for ${TUMBLEX_DEBIAN_ARCHITECTURE}: ${shown}")
endif()
# tools/check-package reads every compile's flags from compile_commands.json.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
