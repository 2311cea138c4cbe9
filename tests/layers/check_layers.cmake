# Fails when a file of a lower layer includes one of a higher layer (or a
# page includes another page), when a core file includes a Qt header, when
# two folders hold a header of the same name (every include is by file name
# alone, so the name must say which folder it means), and inside the window
# when two of its classes include each other (a.cpp includes b.h while b.cpp
# includes a.h: a tie both ways; `main_window*.cpp` count as one) or a class
# other than the main window and `main.cpp` includes `main_window.h`.
#   cmake -DROOT=<source dir> -P check_layers.cmake

cmake_minimum_required(VERSION 3.25)

# Lowest first; folders of one rank may not include each other.
set(rank_io 0) # files and streams: nothing of ours below it
set(rank_numeric 0)
set(rank_form 1)
set(rank_loan 2)
set(rank_savings 2)
set(rank_bond 2)
set(rank_plans 3)
set(rank_app 3)
set(rank_print_preview 3) # Qt, but none of ours
set(rank_views 4)
set(rank_scenario 5) # the actions, the scenario reader and the form driver
set(rank_rechnung 5) # the calculation file
set(rank_window 6)
set(rank_replay 7)
set(qt_free io numeric form loan savings bond plans app scenario views rechnung)

set(layers io numeric form loan savings bond plans app views scenario rechnung print_preview window)
set(dirs)
foreach(layer IN LISTS layers)
  list(APPEND dirs "src/${layer}")
endforeach()
list(APPEND dirs "tools/replay")

function(layer_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  get_filename_component(name "${dir}" NAME)
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# A class of the window: its file's name without the extension; the main
# window's several files are one class.
function(window_class_of path out)
  get_filename_component(stem "${path}" NAME_WE)
  if(stem MATCHES "^main_window")
    set(stem "main_window")
  endif()
  set(${out} "${stem}" PARENT_SCOPE)
endfunction()

set(problems "")
set(window_ties)
set(files)
foreach(dir IN LISTS dirs)
  file(GLOB headers RELATIVE "${ROOT}" "${ROOT}/${dir}/*.h")
  foreach(h IN LISTS headers)
    get_filename_component(name "${h}" NAME)
    if(DEFINED owner_${name})
      string(APPEND problems "${h}: a header of this name is also in ${owner_${name}}\n")
    endif()
    set(owner_${name} "${h}")
  endforeach()
  file(GLOB sources RELATIVE "${ROOT}" "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  list(APPEND files ${sources})
endforeach()

foreach(f IN LISTS files)
  layer_of("${f}" mine)
  file(STRINGS "${ROOT}/${f}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(inc "${CMAKE_MATCH_1}")
      if(mine IN_LIST qt_free AND inc MATCHES "^Q")
        string(APPEND problems "${f}: the toolkit-free core includes the Qt header <${inc}>\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(inc "${CMAKE_MATCH_1}")
      get_filename_component(dir "${f}" DIRECTORY)
      if(EXISTS "${ROOT}/${dir}/${inc}")
        # Next to the file, or a path relative to it.
        get_filename_component(target "${ROOT}/${dir}/${inc}" ABSOLUTE)
        file(RELATIVE_PATH target "${ROOT}" "${target}")
      elseif(DEFINED owner_${inc})
        set(target "${owner_${inc}}")
      else()
        continue() # not one of the layers' headers (generated, or a library's)
      endif()
      layer_of("${target}" theirs)
      if(mine STREQUAL "window" AND theirs STREQUAL "window")
        window_class_of("${f}" from)
        window_class_of("${target}" to)
        if(NOT from STREQUAL to)
          list(APPEND window_ties "${from}>${to}")
          set(tie_${from}_${to} "${f}")
        endif()
        if(to STREQUAL "main_window" AND NOT from STREQUAL "main_window" AND NOT from STREQUAL "main")
          string(APPEND problems "${f} includes main_window.h: only the main window and main.cpp may; give the class a small interface or a callback\n")
        endif()
      endif()
      if(NOT DEFINED rank_${theirs})
        string(APPEND problems "${f}: includes ${target}, which belongs to no layer\n")
      elseif(NOT theirs STREQUAL mine AND NOT rank_${theirs} LESS rank_${mine})
        string(APPEND problems "${f} (${mine}) includes ${target} (${theirs}): only lower layers may be included\n")
      endif()
    endif()
  endforeach()
endforeach()

foreach(tie IN LISTS window_ties)
  string(REPLACE ">" ";" ends "${tie}")
  list(GET ends 0 a)
  list(GET ends 1 b)
  if("${b}>${a}" IN_LIST window_ties AND a STRLESS b)
    string(APPEND problems "${tie_${a}_${b}} and ${tie_${b}_${a}}: ${a} and ${b} include each other; one of them should not know the other\n")
  endif()
endforeach()

list(LENGTH files count)
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "${count} files, every include points down")
