# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake --build build --target format: clang-format over the sources of the project's own
# targets, as the targets list them. Included once every target is made.
find_program(CLANG_FORMAT NAMES clang-format)
if(NOT CLANG_FORMAT)
  add_custom_target(format COMMAND ${CMAKE_COMMAND} -E echo "clang-format is not installed: nothing formatted"
                    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
  return()
endif()

# The targets of a folder and of every folder below it.
function(_algebrino_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(below IN LISTS folders)
    _algebrino_targets_below(${below} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

_algebrino_targets_below(${PROJECT_SOURCE_DIR} targets)
set(sources)
foreach(target IN LISTS targets)
  get_target_property(files ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(file IN LISTS files)
    if(file MATCHES "\\.(cpp|h)$" AND NOT file MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${folder} NORMALIZE)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${file} NORMALIZE ours)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${file} NORMALIZE generated)
      if(ours AND NOT generated)
        list(APPEND sources ${file})
      endif()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES sources)
list(SORT sources)
add_custom_target(format COMMAND ${CLANG_FORMAT} -i ${sources} COMMENT "Formatting the sources" VERBATIM)
