# cmake -DBUILD_DIR=... -DPREFIX=... -DMODULEDIR=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(id de.pennaventa.Pennaventa)
set(desktop ${PREFIX}/share/applications/${id}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${id}.metainfo.xml)
set(mime ${PREFIX}/share/mime/packages/${id}.xml)
foreach(f bin/pennaventa share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
          share/icons/hicolor/32x32/apps/pennaventa.png share/icons/hicolor/scalable/apps/pennaventa.svg
          share/mime/packages/${id}.xml share/icons/hicolor/32x32/mimetypes/application-x-pennaventa.png
          share/icons/hicolor/scalable/mimetypes/application-x-pennaventa.svg)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
run(test -x ${PREFIX}/bin/pennaventa)

# The print preview module, which the program loads on the first "Drucken…",
# in the program's private folder of the library directory.
file(GLOB modules ${PREFIX}/lib*/pennaventa/pennaventa_print_preview.so
     ${PREFIX}/lib*/*/pennaventa/pennaventa_print_preview.so)
list(LENGTH modules count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the print preview module is not installed once under ${PREFIX}/lib: ${modules}")
endif()
if(NOT modules STREQUAL "${PREFIX}/${MODULEDIR}/pennaventa_print_preview.so")
  message(FATAL_ERROR "the print preview module is not where the program looks: ${modules}")
endif()

# The entry starts the installed program by name, with the file a double
# click gives it, shows the installed icon and takes the calculation files.
file(STRINGS ${desktop} exec REGEX "^Exec=")
file(STRINGS ${desktop} icon REGEX "^Icon=")
file(STRINGS ${desktop} types REGEX "^MimeType=")
if(NOT exec STREQUAL "Exec=pennaventa %f" OR NOT icon STREQUAL "Icon=pennaventa")
  message(FATAL_ERROR "the entry does not start the installed program with its icon: ${exec} ${icon}")
endif()
# (file(STRINGS) gives the list's ";" as "\;".)
if(NOT types MATCHES "^MimeType=application/x-pennaventa\\\\?;$")
  message(FATAL_ERROR "the entry does not take the calculation files: ${types}")
endif()

# The PNG really is 32 x 32: width and height are the big-endian words at 16 and 20.
file(READ ${PREFIX}/share/icons/hicolor/32x32/apps/pennaventa.png png LIMIT 24 HEX)
string(SUBSTRING "${png}" 32 16 size)
if(NOT size STREQUAL "0000002000000020")
  message(FATAL_ERROR "the 32x32 icon is not 32 x 32 pixels: ${size}")
endif()

run(${DESKTOP_FILE_VALIDATE} ${desktop})
if(NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${output}")
endif()
run(${APPSTREAMCLI} validate --no-net ${metainfo})

# The calculation file's type: well-formed, accepted by the MIME database,
# and a file named *.pennaventa (or one that starts as ours does) is
# recognised as application/x-pennaventa.
run(${XMLLINT} --noout ${mime})
run(${UPDATE_MIME_DATABASE} ${PREFIX}/share/mime)
file(STRINGS ${PREFIX}/share/mime/globs2 globs REGEX "application/x-pennaventa")
if(NOT globs MATCHES "application/x-pennaventa:\\*\\.pennaventa")
  message(FATAL_ERROR "the MIME database does not know *.pennaventa: ${globs}")
endif()
file(WRITE ${PREFIX}/kredit.pennaventa "Pennaventa-Rechnung 1\nseite Kredit\nende\n")
file(WRITE ${PREFIX}/ohne-endung "Pennaventa-Rechnung 1\nseite Kredit\nende\n")
foreach(f kredit.pennaventa ohne-endung)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${PREFIX}/share:/usr/share XDG_DATA_HOME=${PREFIX}/none
                          ${GIO} info -a standard::content-type ${PREFIX}/${f}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "standard::content-type: application/x-pennaventa")
    message(FATAL_ERROR "${f} is not recognised as a calculation (${rc}):\n${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${PREFIX}/share:/usr/share XDG_DATA_HOME=${PREFIX}/none
                        XDG_CURRENT_DESKTOP=GNOME ${XDG_MIME} query filetype ${PREFIX}/kredit.pennaventa
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out MATCHES "application/x-pennaventa")
  message(FATAL_ERROR "xdg-mime does not name the calculation's type (${rc}):\n${out}${err}")
endif()
