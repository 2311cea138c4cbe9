# The window's bitmap font, prepared once at build time: assets/make_window_fonts.py
# writes one copy per strike (that strike listed first) and a synthetic-bold copy
# of each, which become the Qt resources :/fonts/strike-<i>[-bold].ttf, and the
# same glyphs as pixel outlines for whole device pixel ratios, :/fonts/pixel-<i>[-bold].ttf.
#
# Without Python's fontTools or without the source font the build goes on and
# the window uses its outline fallback; a damaged source font is refused by the
# script with a message in the build log, with the same result.

set(PENNAVENTA_FONT_SOURCE "/usr/share/wine/fonts/ms_sans_serif.ttf"
    CACHE FILEPATH "The bitmap font the window is drawn with (Debian: fonts-wine)")
set(PENNAVENTA_FONT_STRIKES 3 CACHE STRING "How many strikes of the window font to prepare")

# The first Python 3 that has fontTools: Debian's python3-fonttools goes with
# /usr/bin/python3, which need not be the first python3 on the PATH.
function(pennaventa_find_font_python out)
  find_program(_system_python python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(_path_python python3)
  foreach(candidate IN ITEMS ${_system_python} ${_path_python})
    if(candidate)
      execute_process(COMMAND ${candidate} -c "import fontTools.ttLib"
                      RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
      if(NOT failed)
        set(${out} ${candidate} PARENT_SCOPE)
        set(PENNAVENTA_FONT_PYTHON ${candidate} CACHE INTERNAL "Python 3 with fontTools")
        return()
      endif()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Adds the prepared fonts to `target` as resources. Sets PENNAVENTA_WINDOW_FONTS
# in the caller's scope to the list of generated files (empty without them).
function(pennaventa_add_window_fonts target)
  set(PENNAVENTA_WINDOW_FONTS "" PARENT_SCOPE)
  pennaventa_find_font_python(python)
  if(NOT python)
    message(WARNING "Python 3 with fontTools (Debian: python3-fonttools) not found: "
                    "the window will use its outline fallback font instead of the bitmap font.")
    return()
  endif()
  if(NOT EXISTS "${PENNAVENTA_FONT_SOURCE}")
    message(WARNING "${PENNAVENTA_FONT_SOURCE} not found (Debian: fonts-wine): "
                    "the window will use its outline fallback font instead of the bitmap font.")
    return()
  endif()

  set(dir "${CMAKE_CURRENT_BINARY_DIR}/window_fonts")
  set(script "${PROJECT_SOURCE_DIR}/assets/make_window_fonts.py")
  set(outputs "")
  math(EXPR last "${PENNAVENTA_FONT_STRIKES} - 1")
  foreach(i RANGE ${last})
    list(APPEND outputs "${dir}/strike-${i}.ttf" "${dir}/strike-${i}-bold.ttf"
                        "${dir}/pixel-${i}.ttf" "${dir}/pixel-${i}-bold.ttf")
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${python} ${script} ${PENNAVENTA_FONT_SOURCE} ${dir} ${PENNAVENTA_FONT_STRIKES}
    DEPENDS ${script} ${PENNAVENTA_FONT_SOURCE}
    COMMENT "Preparing the window's bitmap font from ${PENNAVENTA_FONT_SOURCE}"
    VERBATIM)
  # Stored uncompressed: the font database reads them straight from the binary.
  # The strikes and the pixel outlines are two resources, so that each lies in
  # one piece in the program: every start reads the strikes, and the pages the
  # kernel maps around them then hold no pixel outlines, which only screens of
  # a whole ratio from 2 on read.
  set(strikes "")
  set(pixels "")
  foreach(f IN LISTS outputs)
    if(f MATCHES "/strike-[^/]*$")
      list(APPEND strikes "${f}")
    else()
      list(APPEND pixels "${f}")
    endif()
  endforeach()
  qt_add_resources(${target} "window_fonts"
    PREFIX "/fonts"
    BASE "${dir}"
    FILES ${strikes}
    OPTIONS --no-compress)
  qt_add_resources(${target} "window_pixel_fonts"
    PREFIX "/fonts"
    BASE "${dir}"
    FILES ${pixels}
    OPTIONS --no-compress)
  set(PENNAVENTA_WINDOW_FONTS ${outputs} PARENT_SCOPE)
endfunction()
