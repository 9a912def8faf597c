# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The program stands on floors, each using only those below it:
#   runtime   plain C++: what a run-time library gives (colours, exceptions, conversion, random)
#   model     plain C++, on runtime
#   checking  plain C++, on model: the rows judged, the owl's texts, what is read aloud
#   flow      plain C++, on checking: the flow of an exercise row by row, both windows' part
#   sheets    plain C++, on checking: the teacher's sheets drawn, their fields and their layout
#   platform  our controls over Qt Widgets, on runtime and Qt, knowing nothing of the rules
#   window    the exercise window, on flow and platform
#   worksheet the teacher's sheets program, on sheets, platform and Qt
#   web       the web edition's window and the sheets page's bindings, plain C++ on flow and
#             sheets (the page is their view)
# algebrino_check_floors() stops the configuration when a link line or an #include of a floor
# reaches above it, and the build when an #include does (cmake/FloorIncludes.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/FloorIncludes.cmake)

# Every target a target links, directly or through the targets it links.
function(_algebrino_linked target out)
  set(seen)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_algebrino_no_links target)
  _algebrino_linked(${target} linked)
  foreach(link IN LISTS linked)
    foreach(forbidden IN LISTS ARGN)
      if(link MATCHES "${forbidden}")
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${folder}/CMakeLists.txt)
        message(FATAL_ERROR "${shown}: ${target} reaches above its floor: it links ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The project's libraries: the floors' (FloorIncludes.cmake holds the floors' table) and the
# tests' support, which no floor links.
set(_algebrino_floor_libraries ${_algebrino_floors})
list(TRANSFORM _algebrino_floor_libraries PREPEND algebrino_)
list(APPEND _algebrino_floor_libraries algebrino_test_support algebrino_window_test_support)

function(algebrino_check_floors)
  # Links: a project library above the floor, or Qt on a floor of plain C++.
  set(qt_target "^Qt[0-9]*::")
  foreach(floor IN LISTS _algebrino_floors)
    set(target algebrino_${floor})
    if(NOT TARGET ${target})
      continue() # a build without the window has no Qt floors
    endif()
    set(below ${_algebrino_floor_below_${floor}})
    list(TRANSFORM below PREPEND algebrino_)
    set(forbidden ${_algebrino_floor_libraries})
    list(REMOVE_ITEM forbidden ${target} ${below})
    list(TRANSFORM forbidden REPLACE "(.+)" "^\\1$")
    if(NOT floor IN_LIST _algebrino_floors_with_qt)
      list(APPEND forbidden "${qt_target}")
    endif()
    _algebrino_no_links(${target} ${forbidden})
  endforeach()
  # The rules' tests stay free of Qt and of the window.
  foreach(target model_test checking_test sheets_test)
    if(TARGET ${target})
      _algebrino_no_links(${target} "${qt_target}" "^algebrino_(platform|window)$")
    endif()
  endforeach()

  # Includes: now, and again at every build, before anything is compiled.
  algebrino_check_floor_includes(${PROJECT_SOURCE_DIR})
  add_custom_target(floors ALL COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P
                                       ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FloorIncludes.cmake
                    COMMENT "Checking that every #include stays on its floor" VERBATIM)
  foreach(floor IN LISTS _algebrino_floors)
    if(TARGET algebrino_${floor})
      add_dependencies(algebrino_${floor} floors)
    endif()
  endforeach()
endfunction()
