# The layer check's half that runs at configure time: it writes down the order of the folders,
# and for every target of the build the files it is made of and the targets it links (directly,
# and directly or through others), so that cmake/CheckLayers.cmake can hold every include and
# every link to the order. Libraries added later are covered without editing anything here.
#
#   kalmo_layer_order(<folder>...)
#       The folders from the bottom layer to the top, written once (the top CMakeLists.txt). A
#       folder may include and link only its own files and those of the folders before it.
#   kalmo_write_layer_manifest(<file>)
#       Call once at the end of the top-level CMakeLists.txt, after every target exists.
#   kalmo_add_layer_check(<manifest> <target>...)
#       The target layer_check, part of the default build, which runs the check whenever a
#       checked file changed; the targets named wait for it, so a crossing stops the build.
#
# A header belongs to the target that lists it among its sources, or whose source of the same
# stem it sits beside; header-only headers must therefore be listed in their library's sources.

function(kalmo_layer_order)
  set_property(GLOBAL PROPERTY KALMO_LAYER_ORDER ${ARGN})
endfunction()

# Every target defined in dir and the directories below it.
function(_kalmo_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _kalmo_targets_below("${sub}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project targets a link list names: generator expressions other than LINK_ONLY, imported
# targets and plain library names are left out; aliases are resolved.
function(_kalmo_linked_targets items out)
  set(found)
  foreach(item IN LISTS items)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item MATCHES "\\$<" OR NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased "${item}" ALIASED_TARGET)
    if(aliased)
      set(item "${aliased}")
    endif()
    get_target_property(imported "${item}" IMPORTED)
    if(NOT imported)
      list(APPEND found "${item}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The project targets that target links itself (its own and its interface link list).
function(_kalmo_direct_links target out)
  get_target_property(type "${target}" TYPE)
  set(items)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct "${target}" LINK_LIBRARIES)
    if(direct)
      list(APPEND items ${direct})
    endif()
  endif()
  get_target_property(interface "${target}" INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND items ${interface})
  endif()
  _kalmo_linked_targets("${items}" linked)
  set(${out} ${linked} PARENT_SCOPE)
endfunction()

# Every project target that target links, directly or through the targets it links; cycle is
# set to the way back to target ("a -> b -> a") when target reaches itself, else left empty.
function(_kalmo_link_closure target out cycle)
  set(closure)
  set(way)
  set(pending "${target}")
  set(via_${target} "${target}")
  while(pending)
    list(POP_FRONT pending current)
    _kalmo_direct_links("${current}" linked)
    foreach(next IN LISTS linked)
      if(next STREQUAL target AND NOT way)
        set(way "${via_${current}} -> ${target}")
      endif()
      if(NOT next IN_LIST closure AND NOT next STREQUAL target)
        set(via_${next} "${via_${current}} -> ${next}")
        list(APPEND closure "${next}")
        list(APPEND pending "${next}")
      endif()
    endforeach()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
  set(${cycle} "${way}" PARENT_SCOPE)
endfunction()

function(kalmo_write_layer_manifest file)
  _kalmo_targets_below("${CMAKE_SOURCE_DIR}" targets)
  get_property(order GLOBAL PROPERTY KALMO_LAYER_ORDER)
  set(text "# Written by kalmo_write_layer_manifest (cmake/KalmoLayers.cmake); read by CheckLayers.cmake.\n")
  string(APPEND text "set(KALMO_LAYER_ROOT \"${CMAKE_SOURCE_DIR}\")\n")
  string(APPEND text "set(KALMO_LAYER_BUILD \"${CMAKE_BINARY_DIR}\")\n")
  string(APPEND text "set(KALMO_LAYER_ORDER \"${order}\")\n")
  set(checked)
  set(allFiles)
  foreach(target IN LISTS targets)
    get_target_property(type "${target}" TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(dir "${target}" SOURCE_DIR)
    get_target_property(sources "${target}" SOURCES)
    set(files)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(c|cc|cpp|cxx|h|hh|hpp)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE absolute)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${absolute}" generated)
      if(NOT generated)
        list(APPEND files "${absolute}")
      endif()
    endforeach()
    _kalmo_direct_links("${target}" direct)
    _kalmo_link_closure("${target}" closure cycle)
    list(APPEND checked "${target}")
    list(APPEND allFiles ${files})
    string(APPEND text "set(KALMO_LAYER_FILES_${target} \"${files}\")\n")
    string(APPEND text "set(KALMO_LAYER_DIRECT_${target} \"${direct}\")\n")
    string(APPEND text "set(KALMO_LAYER_LINKS_${target} \"${closure}\")\n")
    string(APPEND text "set(KALMO_LAYER_CYCLE_${target} \"${cycle}\")\n")
  endforeach()
  string(APPEND text "set(KALMO_LAYER_TARGETS \"${checked}\")\n")
  file(WRITE "${file}" "${text}")
  list(REMOVE_DUPLICATES allFiles)
  set_property(GLOBAL PROPERTY KALMO_LAYER_CHECKED_FILES ${allFiles})
endfunction()

function(kalmo_add_layer_check manifest)
  get_property(files GLOBAL PROPERTY KALMO_LAYER_CHECKED_FILES)
  set(stamp "${CMAKE_BINARY_DIR}/layer_check.stamp")
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckLayers.cmake")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P "${script}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS "${manifest}" "${script}" ${files}
    COMMENT "Checking the layers"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS "${stamp}")
  foreach(target IN LISTS ARGN)
    add_dependencies(${target} layer_check)
  endforeach()
endfunction()
