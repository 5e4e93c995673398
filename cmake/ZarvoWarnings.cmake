# Warnings of the project's own code, as errors. Once the whole tree is configured, every
# library and program defined under the source tree gets the flags below; imported
# targets (Qt, QScintilla, GoogleTest, Google Benchmark) are not ours and keep their own.
# Qt's moc output is compiled inside the targets it belongs to and passes these flags.
#
# GCC and Clang: -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror.
# MSVC: /W4, reported but not fatal.
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
  set(ZARVO_WARNING_FLAGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror)
elseif(MSVC)
  set(ZARVO_WARNING_FLAGS /W4)
else()
  set(ZARVO_WARNING_FLAGS)
endif()

# The targets defined in a folder and in every folder below it.
function(zarvo_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zarvo_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(zarvo_add_warning_flags)
  if(NOT ZARVO_WARNING_FLAGS)
    return()
  endif()
  # The sanitizers' instrumentation makes GCC see out-of-bounds reads in Qt's own inline
  # code that are not there; those builds report warnings without failing on them.
  if(ZARVO_SANITIZE OR ZARVO_FUZZ)
    list(REMOVE_ITEM ZARVO_WARNING_FLAGS -Werror)
  endif()
  zarvo_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE ${ZARVO_WARNING_FLAGS})
    endif()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zarvo_add_warning_flags)
