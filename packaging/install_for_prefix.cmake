# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` (and cpack) after the program is installed, for the prefix being
# installed to, which may differ from the one the build was configured with (`--prefix ~/.local`):
# - writes the desktop entry. Under /usr the program is found on PATH; elsewhere that prefix's bin
#   may not be on PATH at the first login after installing, so Exec names the program's full path.
# - a stripped install (--strip, or cpack) also drops the compiler's notes (.comment) from the
#   program, as Debian's packages do.
# Given: DEXMOOR_DESKTOP_TEMPLATE, DEXMOOR_DESKTOP_FILE (where to write it before installing),
# DEXMOOR_APP_ID, DEXMOOR_OBJCOPY, DEXMOOR_BINDIR and DEXMOOR_DATADIR (relative to the prefix, or
# absolute), DEXMOOR_NETWORK_LIBRARY and DEXMOOR_PRINT_LIBRARY (relative to the prefix).

# An install script runs without the project's policies; this file's own scope takes them.
cmake_policy(VERSION 3.21)

foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${DEXMOOR_${dir}}")
    set(full_${dir} "${DEXMOOR_${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${DEXMOOR_${dir}}")
  endif()
endforeach()

if(full_BINDIR STREQUAL "/usr/bin")
  set(DEXMOOR_EXEC dexmoor)
else()
  set(DEXMOOR_EXEC "${full_BINDIR}/dexmoor")
  # The desktop entry's quoting: a path with a space or a reserved character goes in double
  # quotes, with \ " ` $ escaped inside them, and every backslash doubled once more because the
  # value is a string; a % is written %%.
  string(REPLACE "%" "%%" DEXMOOR_EXEC "${DEXMOOR_EXEC}")
  if(DEXMOOR_EXEC MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" DEXMOOR_EXEC "${DEXMOOR_EXEC}")
    string(REPLACE "\\" "\\\\" DEXMOOR_EXEC "${DEXMOOR_EXEC}")
    set(DEXMOOR_EXEC "\"${DEXMOOR_EXEC}\"")
  endif()
endif()

configure_file("${DEXMOOR_DESKTOP_TEMPLATE}" "${DEXMOOR_DESKTOP_FILE}" @ONLY)
file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${DEXMOOR_DESKTOP_FILE}")

if(CMAKE_INSTALL_DO_STRIP AND DEXMOOR_OBJCOPY)
  foreach(file "${full_BINDIR}/dexmoor" "${CMAKE_INSTALL_PREFIX}/${DEXMOOR_NETWORK_LIBRARY}"
               "${CMAKE_INSTALL_PREFIX}/${DEXMOOR_PRINT_LIBRARY}")
    execute_process(COMMAND "${DEXMOOR_OBJCOPY}" --remove-section=.comment "$ENV{DESTDIR}${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
