# SPDX-License-Identifier: GPL-3.0-or-later
# The flags of a Debian package build: what dpkg-buildflags gives with every hardening feature on
# (stack protector, _FORTIFY_SOURCE, format checks, PIE, RELRO and BIND_NOW), and the source and
# build folders mapped out of the program, so that two builds in different folders make the same
# bytes. Flags already in CXXFLAGS or LDFLAGS are kept and come first.
# dpkg-buildflags' own map of the folder is left out (its flag cannot be split from the others
# when the path holds a space); the maps are added here, one argument each.

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags_${kind} UNIX_COMMAND "${flags}")
endforeach()

# The source is "." and the build folder "build" in the program; the later map is tried first,
# so a build folder inside the source is "build" too.
add_compile_options(${flags_CPPFLAGS} ${flags_CXXFLAGS} "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
add_link_options(${flags_LDFLAGS})
