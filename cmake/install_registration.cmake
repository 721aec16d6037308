# Run by `cmake --install`: writes the desktop entry, the D-Bus service and
# the thumbnailer with Exec lines that name the program where this install
# puts it, so that --prefix and DESTDIR given at install time are honoured.
# A program in a folder of the usual PATH is named by its name alone (the
# D-Bus service always by its full path: the bus starts it without a PATH
# search); elsewhere by its full installed path.
#
# Set by the caller: VEXO_REGISTRATION_TEMPLATES (the *.in files),
# VEXO_REGISTRATION_STAGE (a scratch folder of the build tree),
# VEXO_INSTALL_BINDIR and VEXO_INSTALL_DATADIR (relative to the prefix, or absolute).

function(vexo_install_path out relative)
  if(IS_ABSOLUTE "${relative}")
    set(path "${relative}")
  else()
    set(path "${CMAKE_INSTALL_PREFIX}/${relative}")
  endif()
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# `program` as one argument of an Exec line, quoted when it holds anything
# but letters, digits and "/._+-" (as the program quotes its own registration).
function(vexo_exec_argument out program)
  if(program MATCHES "^[A-Za-z0-9/._+-]+$")
    set(${out} "${program}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "\\" "\\\\" quoted "${program}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

# A desktop entry reads Exec as a string value (backslashes doubled) with
# field codes ("%%" for a percent sign).
function(vexo_desktop_value out exec)
  string(REPLACE "\\" "\\\\" value "${exec}")
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

vexo_install_path(bindir "${VEXO_INSTALL_BINDIR}")
vexo_install_path(datadir "${VEXO_INSTALL_DATADIR}")
set(program "${bindir}/vexowin")
vexo_exec_argument(bus_exec "${program}")
if(bindir STREQUAL "/usr/bin" OR bindir STREQUAL "/usr/local/bin" OR bindir STREQUAL "/bin")
  set(desktop_exec "vexowin")
else()
  vexo_desktop_value(desktop_exec "${bus_exec}")
endif()

foreach(entry "vexowin.desktop|applications|${desktop_exec}"
              "vexowin.thumbnailer|thumbnailers|${desktop_exec}"
              "org.vexowin.VexoWin.service|dbus-1/services|${bus_exec}")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 folder)
  list(GET entry 2 exec)
  file(READ "${VEXO_REGISTRATION_TEMPLATES}/${name}.in" text)
  string(REPLACE "@VEXOWIN_EXEC@" "${exec}" text "${text}")
  file(WRITE "${VEXO_REGISTRATION_STAGE}/${name}" "${text}")
  file(INSTALL DESTINATION "${datadir}/${folder}" TYPE FILE FILES "${VEXO_REGISTRATION_STAGE}/${name}")
endforeach()
