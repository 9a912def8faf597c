# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The #include half of the floors check (cmake/Floors.cmake). Included at configuration, and run
# at every build as a script:
#   cmake -DSOURCE_DIR=... -P cmake/FloorIncludes.cmake
#
# Each include is found as the compiler finds it: a quoted name first beside the file that
# includes it, then, as every angle-bracket name, from the source root (the include folder every
# floor shares). Wherever it lands in the source tree, the folder it lands in must be one of the
# floor's own or those below; where it lands nowhere in the tree, it must not be a Qt header on a
# floor of plain C++.

cmake_minimum_required(VERSION 3.25)

# The floors, lowest first, each with the floors it stands on: the one table of the floors check.
# A floor's code includes from its own folder and theirs; its library, algebrino_FLOOR, links
# theirs. Qt: the floors that may use Qt.
set(_algebrino_floors runtime model checking flow sheets platform window worksheet web)
set(_algebrino_floor_below_runtime "")
set(_algebrino_floor_below_model runtime)
set(_algebrino_floor_below_checking runtime model)
set(_algebrino_floor_below_flow runtime model checking)
set(_algebrino_floor_below_sheets runtime model checking)
set(_algebrino_floor_below_platform runtime)
set(_algebrino_floor_below_window runtime model checking flow platform)
set(_algebrino_floor_below_worksheet runtime model checking sheets platform)
set(_algebrino_floor_below_web runtime model checking flow sheets)
set(_algebrino_floors_with_qt platform window worksheet)
set(_algebrino_code_folders ${_algebrino_floors} testing tools bench fuzz tests)

# Qt's headers by their names: <QString>, <QtCore/qstring.h>, <qglobal.h>.
set(_algebrino_qt_header "^(Q[A-Z][A-Za-z]*|Qt[A-Za-z]*/.*|q[a-z0-9_]*\\.h)$")

function(algebrino_check_floor_includes source_dir)
  set(problems)
  foreach(floor IN LISTS _algebrino_floors)
    if(NOT IS_DIRECTORY ${source_dir}/${floor})
      # A floor without its folder would be checked by nobody.
      list(APPEND problems "the floor ${floor} has no folder ${floor}/ to check")
      continue()
    endif()
    set(allowed ${floor} ${_algebrino_floor_below_${floor}})
    # The floor's own tests stand on the floor and on the tests' support.
    file(GLOB_RECURSE files ${source_dir}/${floor}/*.h ${source_dir}/${floor}/*.hpp ${source_dir}/${floor}/*.cpp)
    foreach(file IN LISTS files)
      cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE shown)
      set(file_allowed ${allowed})
      if(shown MATCHES "^${floor}/tests/")
        list(APPEND file_allowed testing)
      endif()
      get_filename_component(file_dir ${file} DIRECTORY)
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
          continue()
        endif()
        set(quoted ${CMAKE_MATCH_1})
        set(name ${CMAKE_MATCH_2})
        # Where the compiler takes it from.
        set(found "")
        if(quoted STREQUAL "\"")
          cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${file_dir} NORMALIZE OUTPUT_VARIABLE beside)
          if(EXISTS ${beside})
            set(found ${beside})
          endif()
        endif()
        if(NOT found)
          cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE found)
        endif()
        cmake_path(IS_PREFIX source_dir ${found} NORMALIZE inside)
        set(folder "")
        if(inside)
          cmake_path(RELATIVE_PATH found BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE relative)
          string(REGEX MATCH "^[^/]+" folder "${relative}")
        endif()
        if(folder IN_LIST _algebrino_code_folders)
          if(NOT folder IN_LIST file_allowed)
            list(APPEND problems "${shown} reaches above its floor (${floor}): ${line}")
          endif()
        elseif(NOT floor IN_LIST _algebrino_floors_with_qt AND name MATCHES "${_algebrino_qt_header}")
          list(APPEND problems "${shown} reaches above its floor (${floor}, plain C++): ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  algebrino_check_floor_includes(${SOURCE_DIR})
endif()
