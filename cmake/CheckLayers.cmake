# The layer check (cmake -DMANIFEST=<build>/layer_manifest.cmake -P CheckLayers.cmake), run by
# the default build (target layer_check) and by the test layer_boundaries. It fails, with one
# line per fault, when
#   - a file includes (with quotes or angle brackets) a file of a folder above its own in the
#     layer order, or of a folder the order does not name;
#   - a file includes a project header that belongs to no target its own target links;
#   - a target links a target of a folder above its own;
#   - a target links itself through others (a link cycle);
#   - two folders include each other;
#   - a header sits in a library's directory, or is included, without belonging to any target;
#   - a target's files lie in a folder the order does not name.
# Every repository path is an include path, so without this a header-only include could cross
# any layer and still build.
#
# Ownership: a header belongs to each target that lists it among its sources or lists a source
# of the same stem beside it. A quoted include is looked up beside the including file first,
# then from the repository root; an angle-bracket include from the repository root; includes
# that resolve to neither (system headers) or into the build directory (generated files) are
# not checked.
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

# The place of each folder in the order, from 0 at the bottom.
set(place 0)
foreach(folder IN LISTS KALMO_LAYER_ORDER)
  set(LEVEL_${folder} ${place})
  math(EXPR place "${place} + 1")
endforeach()
string(REPLACE ";" " <- " orderText "${KALMO_LAYER_ORDER}")

# Folders named as out of order once each.
function(note_unordered folder where)
  if(NOT DEFINED LEVEL_${folder} AND NOT DEFINED UNORDERED_${folder})
    set(UNORDERED_${folder} TRUE PARENT_SCOPE)
    set(problems ${problems}
      "folder ${folder}/ (${where}) is not in the layer order: add it to kalmo_layer_order in the top CMakeLists.txt"
      PARENT_SCOPE)
  endif()
endfunction()

# Files of each target, and the owners of each file; the directories that hold a target's files.
set(sourceDirs)
foreach(target IN LISTS KALMO_LAYER_TARGETS)
  set(files ${KALMO_LAYER_FILES_${target}})
  foreach(file IN LISTS KALMO_LAYER_FILES_${target})
    get_filename_component(dir "${file}" DIRECTORY)
    list(APPEND sourceDirs "${dir}")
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
list(REMOVE_DUPLICATES sourceDirs)

# The project files a file includes, each resolved to its full path (read once per file).
function(includes_of file out)
  if(DEFINED INCLUDES_${file})
    set(${out} ${INCLUDES_${file}} PARENT_SCOPE)
    return()
  endif()
  set(resolved)
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    get_filename_component(dir "${file}" DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">].*" "\\1;\\2" parts "${line}")
      list(GET parts 0 quote)
      list(GET parts 1 name)
      set(header)
      if(quote STREQUAL "\"" AND EXISTS "${dir}/${name}")
        cmake_path(SET header NORMALIZE "${dir}/${name}")
      elseif(EXISTS "${KALMO_LAYER_ROOT}/${name}" AND NOT IS_DIRECTORY "${KALMO_LAYER_ROOT}/${name}")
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

# Includes: upward, unlinked, or of a header of no target.
set(edges)
foreach(target IN LISTS KALMO_LAYER_TARGETS)
  set(allowed "${target}" ${KALMO_LAYER_LINKS_${target}})
  foreach(file IN LISTS FILES_${target})
    includes_of("${file}" headers)
    relative_of("${file}" shownFile)
    folder_of("${file}" fromFolder)
    note_unordered("${fromFolder}" "${shownFile} of ${target}")
    foreach(header IN LISTS headers)
      relative_of("${header}" shownHeader)
      folder_of("${header}" toFolder)
      note_unordered("${toFolder}" "included by ${shownFile}")
      if(NOT fromFolder STREQUAL toFolder)
        if(NOT DEFINED EDGE_${fromFolder}+${toFolder})
          set(EDGE_${fromFolder}+${toFolder} "${shownFile} includes ${shownHeader}")
          list(APPEND edges "${fromFolder}+${toFolder}")
        endif()
        if(DEFINED LEVEL_${fromFolder} AND DEFINED LEVEL_${toFolder}
           AND LEVEL_${toFolder} GREATER LEVEL_${fromFolder})
          list(APPEND problems
            "${shownFile} includes ${shownHeader}: folder ${toFolder}/ is above ${fromFolder}/ in the layer order")
        endif()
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

# Links: upward, or round in a cycle. A target stands in the folder of its first file.
foreach(target IN LISTS KALMO_LAYER_TARGETS)
  if(FILES_${target})
    list(GET FILES_${target} 0 first)
    folder_of("${first}" FOLDER_${target})
  endif()
endforeach()
foreach(target IN LISTS KALMO_LAYER_TARGETS)
  set(fromFolder "${FOLDER_${target}}")
  foreach(linked IN LISTS KALMO_LAYER_DIRECT_${target})
    set(toFolder "${FOLDER_${linked}}")
    if(fromFolder AND toFolder AND DEFINED LEVEL_${fromFolder} AND DEFINED LEVEL_${toFolder}
       AND LEVEL_${toFolder} GREATER LEVEL_${fromFolder})
      list(APPEND problems
        "${target} (${fromFolder}/) links ${linked} of ${toFolder}/, which is above it in the layer order")
    endif()
  endforeach()
  if(NOT KALMO_LAYER_CYCLE_${target} STREQUAL "")
    list(APPEND problems "link cycle: ${KALMO_LAYER_CYCLE_${target}}")
  endif()
endforeach()

# Folders that include each other.
foreach(edge IN LISTS edges)
  string(REPLACE "+" ";" pair "${edge}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(from STRLESS to AND DEFINED EDGE_${to}+${from})
    list(APPEND problems
      "folders ${from}/ and ${to}/ include each other (${EDGE_${edge}}, and ${EDGE_${to}+${from}}): move the file that sits at the wrong level")
  endif()
endforeach()

# Headers beside a target's files that no target owns.
foreach(dir IN LISTS sourceDirs)
  file(GLOB headers LIST_DIRECTORIES false "${dir}/*.h" "${dir}/*.hh" "${dir}/*.hpp")
  foreach(header IN LISTS headers)
    if(NOT DEFINED OWNERS_${header})
      relative_of("${header}" shownHeader)
      list(APPEND problems "${shownHeader} belongs to no target: add it to its library's sources")
      set(OWNERS_${header} "")
    endif()
  endforeach()
endforeach()

list(LENGTH KALMO_LAYER_TARGETS targetCount)
if(problems)
  list(LENGTH problems count)
  foreach(problem IN LISTS problems)
    message("layer crossing: ${problem}")
  endforeach()
  message("layer order: ${orderText}")
  message(FATAL_ERROR "${count} layer crossing(s) in ${targetCount} targets")
endif()
message(STATUS "layer check: ${targetCount} targets in ${place} folders, no crossing")
