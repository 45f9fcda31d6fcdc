# Keeps a clean build short. The sources of each folder are compiled a few at a time as one unit, so that the
# headers they share are read and their templates instantiated once per unit instead of once per file, and
# the larger targets read the standard and library headers from a precompiled header. A new source needs no
# edit here: it joins the units of its folder.

option(WG_UNITY "Compile the sources of each folder a few at a time as one unit" ON)
option(WG_PCH "Read the standard and library headers from a precompiled header" ON)
set(WG_UNITY_SIZE 8 CACHE STRING "How many sources of one folder one unit holds at the most")
if(WG_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a unit every source is an included file, and GCC then takes a class that uses a type of the file's
  # own for one that a header gives to many files.
  add_compile_options(-Wno-subobject-linkage)
  # GCC 12 sees bounds overruns in the standard string's own concatenation once it inlines across the larger
  # units. They come and go with which files share a unit; the sanitizer build checks every access at run time.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12 AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
endif()

# Headers that most sources read, directly or through the engine's own.
set(WG_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional> <set>
  <sstream> <string> <string_view> <unordered_map> <vector> <fmt/format.h>)
# A target of fewer sources than this gains less from a precompiled header than making it costs.
set(WG_PCH_MIN_SOURCES 4)

# Gives a target the precompiled header, with any further headers its sources read often.
function(wg_precompile target)
  if(NOT WG_PCH)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count GREATER_EQUAL WG_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${WG_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# Splits the sources of one target's folder into units of at most WG_UNITY_SIZE, as even as they go, so that
# a file added to a folder changes the units of that folder only.
function(wg_unity_folder target folder)
  set(sources ${ARGN})
  list(SORT sources)
  list(LENGTH sources count)
  if(count LESS 2)
    return()
  endif()
  math(EXPR units "(${count} + ${WG_UNITY_SIZE} - 1) / ${WG_UNITY_SIZE}")
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${folder})
  string(MAKE_C_IDENTIFIER "${target}_${name}" name)
  set(index 0)
  foreach(source ${sources})
    math(EXPR unit "${index} * ${units} / ${count}")
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${name}_${unit})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

function(wg_unity_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(base ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${base})
    get_filename_component(folder ${source} DIRECTORY)
    string(MD5 key ${folder})
    list(APPEND folders ${key})
    set(folder_${key} ${folder})
    list(APPEND sources_${key} ${source})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key ${folders})
    wg_unity_folder(${target} ${folder_${key}} ${sources_${key}})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Puts the sources of every target defined in `dir` or below it into units by folder.
function(wg_unity_batches dir)
  if(NOT WG_UNITY)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    wg_unity_target(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    wg_unity_batches(${subdir})
  endforeach()
endfunction()
