# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The program stands on floors, each using only those below it:
#   runtime   plain C++: what a run-time library gives (colours, exceptions, conversion, random)
#   model     plain C++, on runtime
#   checking  plain C++, on model
#   platform  our controls over Qt Widgets, on runtime and Qt, knowing nothing of the rules
#   window    the exercise window, on all of them
# algebrino_check_floors() stops the configuration when a link line or an #include of a floor
# reaches above it.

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

# Fails when a file of FOLDER includes a header matching one of the regular expressions.
function(_algebrino_no_includes folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      foreach(forbidden IN LISTS ARGN)
        if(line MATCHES "${forbidden}")
          file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
          message(FATAL_ERROR "${shown} reaches above its floor: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

function(_algebrino_no_links target)
  _algebrino_linked(${target} linked)
  foreach(link IN LISTS linked)
    foreach(forbidden IN LISTS ARGN)
      if(link MATCHES "${forbidden}")
        message(FATAL_ERROR "${target} reaches above its floor: it links ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()

function(algebrino_check_floors)
  set(qt_header "<Q[A-Za-z]*>|<Qt[A-Za-z]*/|<q[a-z]*\\.h>")
  set(qt_target "^Qt[0-9]*::")
  _algebrino_no_includes(runtime "${qt_header}" "\"(model|checking|platform|window|testing)/")
  _algebrino_no_includes(model "${qt_header}" "\"(checking|platform|window)/")
  _algebrino_no_includes(checking "${qt_header}" "\"(platform|window)/")
  _algebrino_no_includes(platform "\"(model|checking|window|testing)/")
  foreach(target algebrino_runtime algebrino_model algebrino_checking model_test checking_test)
    _algebrino_no_links(${target} "${qt_target}" "^algebrino_(platform|window)$")
  endforeach()
  if(TARGET algebrino_platform)
    _algebrino_no_links(algebrino_platform "^algebrino_(model|checking|window)$")
  endif()
endfunction()
