# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# What each control of the window does, as the window description says it: a control's
# property On<Event> names the window's handler of that event (form1.ui's OnClick, OnChange,
# OnDblClick, OnHelp). Both windows bind their controls from it, and the page's script from the
# same description (web/page_parts.py); a handler named there that a window lacks stops its build.
#
# Included, algebrino_form_events(target description) has the code that uses target find
# "form1_events.h" (ALGEBRINO_FORM_EVENTS(EVENT): EVENT(control, event, handler) once an event),
# made from the description at build time; target's property ALGEBRINO_FORM_EVENTS_DIR is its
# folder. Run as a script, it writes that header:
#   cmake -DFORM=window/form1.ui -DOUTPUT=form1_events.h -P cmake/FormEvents.cmake

cmake_minimum_required(VERSION 3.25)

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS ${FORM} lines ENCODING UTF-8)
  set(control "")
  set(event "")
  set(entries "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<widget class=\"[^\"]*\" name=\"([A-Za-z_][A-Za-z0-9_]*)\"")
      # A control's properties come before the controls inside it, as the description's editor
      # writes them.
      set(control ${CMAKE_MATCH_1})
    elseif(line MATCHES "<property name=\"(On[A-Z][A-Za-z]*)\"")
      set(event ${CMAKE_MATCH_1})
    elseif(event AND line MATCHES "<string[^>]*>([A-Za-z_][A-Za-z0-9_]*)</string>")
      string(APPEND entries "    EVENT(${control}, ${event}, ${CMAKE_MATCH_1}) \\\n")
      set(event "")
    elseif(event AND line MATCHES "</property>")
      message(FATAL_ERROR "${FORM}: ${control}'s ${event} does not name a handler")
    endif()
  endforeach()
  # (The tags split, so that the licence checker reads this file's own and not the header's.)
  set(spdx "SPDX")
  set(text "// ${spdx}-FileCopyrightText: 2026 L'équipe ALGEBRINO\n// ${spdx}-License-Identifier: GPL-3.0-or-later\n\n")
  get_filename_component(form_name ${FORM} NAME)
  string(APPEND text "// Made from ${form_name} by cmake/FormEvents.cmake: each control's events and their handlers.\n\n")
  string(APPEND text "#pragma once\n\n#define ALGEBRINO_FORM_EVENTS(EVENT) \\\n${entries}\n")
  file(WRITE ${OUTPUT} "${text}")
  return()
endif()

function(algebrino_form_events target description)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/events)
  set(header ${folder}/form1_events.h)
  add_custom_command(
    OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DFORM=${description} -DOUTPUT=${header} -P ${PROJECT_SOURCE_DIR}/cmake/FormEvents.cmake
    DEPENDS ${description} ${PROJECT_SOURCE_DIR}/cmake/FormEvents.cmake
    COMMENT "Reading the events of the window description"
    VERBATIM)
  # Made before anything that uses target is compiled.
  add_custom_target(${target}_events DEPENDS ${header})
  add_dependencies(${target} ${target}_events)
  target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${folder}>)
  set_target_properties(${target} PROPERTIES ALGEBRINO_FORM_EVENTS_DIR ${folder})
endfunction()
