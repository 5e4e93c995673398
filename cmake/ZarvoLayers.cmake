# Libraries of the two layers. Each library names the libraries it uses; a header is
# included by its layer path ("core/symbols/SymbolTables.h"), and a build step checks
# every include of a library against what it declared, so a wrong dependency fails the
# build instead of growing quietly.

set(ZARVO_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

# The include check of one library: a stamp that depends on its sources.
function(zarvo_check_library_includes target allowed no_qt sources)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DLIBRARY=${target}" "-DALLOWED=${allowed}" "-DNO_QT=${no_qt}"
            "-DFILES=${sources}" "-DSTAMP=${stamp}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# zarvo_layer_library(<layer> <folder> [USES <layer/folder>...]): the library
# zarvo_<folder> (core) or zarvo_ui_<folder> (ui) from the files of src/<layer>/<folder>.
# It may include its own folder and, transitively, the folders it uses.
function(zarvo_layer_library layer folder)
  cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
  if(layer STREQUAL "core")
    set(target zarvo_${folder})
  else()
    set(target zarvo_ui_${folder})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ZARVO_SOURCE_ROOT}/${layer}/${folder}/*.cpp
       ${ZARVO_SOURCE_ROOT}/${layer}/${folder}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${ZARVO_SOURCE_ROOT})
  set(allowed ${layer}/${folder})
  foreach(use IN LISTS ARG_USES)
    get_property(use_target GLOBAL PROPERTY ZARVO_TARGET_${use})
    if(NOT use_target)
      message(FATAL_ERROR "${target} uses ${use}, which is not (yet) a library")
    endif()
    get_property(use_allowed GLOBAL PROPERTY ZARVO_ALLOWED_${use})
    target_link_libraries(${target} PUBLIC ${use_target})
    list(APPEND allowed ${use_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
  set_property(GLOBAL PROPERTY ZARVO_TARGET_${layer}/${folder} ${target})
  set_property(GLOBAL PROPERTY ZARVO_ALLOWED_${layer}/${folder} "${allowed}")
  if(layer STREQUAL "core")
    set(no_qt ON)
  else()
    set(no_qt OFF)
  endif()
  zarvo_check_library_includes(${target} "${allowed}" ${no_qt} "${sources}")
  set_property(GLOBAL APPEND PROPERTY ZARVO_${layer}_LIBRARIES ${target})
endfunction()
