# The layer check (cmake -DMANIFEST=<build>/layer_manifest.cmake -P CheckLayers.cmake): every
# project header a file includes must belong to the file's own target or to a target it links,
# and no two folders may include each other unless kalmo_folder_circle names the pair. Every
# repository path is an include path, so without this a header-only include could cross any
# layer and still build. Fails with one line per crossing.
#
# Ownership: a header belongs to each target that lists it among its sources or lists a source
# of the same stem beside it. A quoted include is looked up beside the including file first,
# then from the repository root; includes that resolve to neither (system headers, generated
# files) are not checked.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED MANIFEST OR NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "CheckLayers.cmake: pass -DMANIFEST=<build>/layer_manifest.cmake (run cmake first)")
endif()
include("${MANIFEST}")

set(problems)

# The first path component below the repository root ("frame" for <root>/frame/dialogs.h).
function(folder_of path out)
  file(RELATIVE_PATH relative "${KALMO_LAYER_ROOT}" "${path}")
  string(REGEX REPLACE "/.*" "" folder "${relative}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(relative_of path out)
  file(RELATIVE_PATH relative "${KALMO_LAYER_ROOT}" "${path}")
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# Files of each target, and the owners of each file.
foreach(target IN LISTS KALMO_LAYER_TARGETS)
  set(files ${KALMO_LAYER_FILES_${target}})
  foreach(file IN LISTS KALMO_LAYER_FILES_${target})
    if(file MATCHES "\\.(c|cc|cpp|cxx)$")
      string(REGEX REPLACE "\\.[a-z]+$" "" stem "${file}")
      foreach(ext h hh hpp)
        if(EXISTS "${stem}.${ext}" AND NOT "${stem}.${ext}" IN_LIST files)
          list(APPEND files "${stem}.${ext}")
        endif()
      endforeach()
    endif()
  endforeach()
  set(FILES_${target} ${files})
  foreach(file IN LISTS files)
    list(APPEND OWNERS_${file} "${target}")
  endforeach()
endforeach()

# The project headers a file includes, each resolved to its full path (read once per file).
function(includes_of file out)
  if(DEFINED INCLUDES_${file})
    set(${out} ${INCLUDES_${file}} PARENT_SCOPE)
    return()
  endif()
  set(resolved)
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    get_filename_component(dir "${file}" DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
      set(header)
      if(EXISTS "${dir}/${name}")
        cmake_path(SET header NORMALIZE "${dir}/${name}")
      elseif(EXISTS "${KALMO_LAYER_ROOT}/${name}")
        cmake_path(SET header NORMALIZE "${KALMO_LAYER_ROOT}/${name}")
      endif()
      if(header)
        cmake_path(IS_PREFIX KALMO_LAYER_BUILD "${header}" generated)
        if(NOT generated)
          list(APPEND resolved "${header}")
        endif()
      endif()
    endforeach()
  endif()
  set(INCLUDES_${file} ${resolved} PARENT_SCOPE)
  set(${out} ${resolved} PARENT_SCOPE)
endfunction()

set(edges)
foreach(target IN LISTS KALMO_LAYER_TARGETS)
  set(allowed "${target}" ${KALMO_LAYER_LINKS_${target}})
  foreach(file IN LISTS FILES_${target})
    includes_of("${file}" headers)
    relative_of("${file}" shownFile)
    folder_of("${file}" fromFolder)
    foreach(header IN LISTS headers)
      relative_of("${header}" shownHeader)
      folder_of("${header}" toFolder)
      if(NOT fromFolder STREQUAL toFolder AND NOT DEFINED EDGE_${fromFolder}+${toFolder})
        set(EDGE_${fromFolder}+${toFolder} "${shownFile} includes ${shownHeader}")
        list(APPEND edges "${fromFolder}+${toFolder}")
      endif()
      if(NOT DEFINED OWNERS_${header})
        list(APPEND problems
          "${shownFile} includes ${shownHeader}, which no target lists: add it to its library's sources")
        set(OWNERS_${header} "")  # said once
        continue()
      endif()
      if(OWNERS_${header} STREQUAL "")
        continue()
      endif()
      set(linked FALSE)
      foreach(owner IN LISTS OWNERS_${header})
        if(owner IN_LIST allowed)
          set(linked TRUE)
          break()
        endif()
      endforeach()
      if(NOT linked)
        string(REPLACE ";" ", " owners "${OWNERS_${header}}")
        list(APPEND problems
          "${shownFile} (${target}) includes ${shownHeader} of ${owners}, which ${target} does not link")
      endif()
    endforeach()
  endforeach()
endforeach()

# Folders that include each other.
foreach(edge IN LISTS edges)
  string(REPLACE "+" ";" pair "${edge}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(from STRLESS to AND DEFINED EDGE_${to}+${from} AND NOT edge IN_LIST KALMO_LAYER_CIRCLES)
    list(APPEND problems
      "folders ${from}/ and ${to}/ include each other (${EDGE_${edge}}, and ${EDGE_${to}+${from}}): move the file that sits at the wrong level, or name the circle with kalmo_folder_circle and say why")
  endif()
endforeach()

list(LENGTH KALMO_LAYER_TARGETS targetCount)
if(problems)
  list(LENGTH problems count)
  foreach(problem IN LISTS problems)
    message("layer crossing: ${problem}")
  endforeach()
  message(FATAL_ERROR "${count} layer crossing(s) in ${targetCount} targets")
endif()
message(STATUS "layer check: ${targetCount} targets, no crossing")
