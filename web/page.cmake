# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The page: the same sources compiled to WebAssembly with emscripten, with the bindings the
# page's script calls, then one HTML file with everything inside (make_page.py).
find_program(ALGEBRINO_EMXX em++ REQUIRED)
# The system's Python, which has Debian's fonttools and brotli.
find_program(ALGEBRINO_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(ALGEBRINO_PYTHON python3 REQUIRED)
execute_process(COMMAND ${ALGEBRINO_PYTHON} -c "import fontTools.subset, brotli" RESULT_VARIABLE fonttools_missing
                OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
  message(FATAL_ERROR "The web page's fonts are made with fontTools and brotli: install fonttools and python3-brotli")
endif()

file(GLOB_RECURSE rules_headers ${PROJECT_SOURCE_DIR}/runtime/*.h ${PROJECT_SOURCE_DIR}/model/*.h
     ${PROJECT_SOURCE_DIR}/checking/*.h ${PROJECT_SOURCE_DIR}/flow/*.h ${PROJECT_SOURCE_DIR}/sheets/*.h ${PROJECT_SOURCE_DIR}/web/*.h)

# emcc's JavaScript tools need Debian's node modules, which a node of another origin does not
# look for.
set(node_path /usr/share/nodejs)
if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
  set(node_path "$ENV{NODE_PATH}:/usr/share/nodejs")
endif()

# The events of the window description (flow/form_events.h), read at build time.
get_target_property(form_events_dir algebrino_flow ALGEBRINO_FORM_EVENTS_DIR)

# A page's rules: the sources of the libraries named and the bindings, compiled to one script
# with its WebAssembly inside, whose module is `name`. Their memory grows with what they are
# given, so that no text of a box can abort them.
function(algebrino_rules_script output name bindings)
  set(sources ${bindings})
  foreach(library ${ARGN})
    get_target_property(library_sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    foreach(source IN LISTS library_sources)
      if(source MATCHES "\\.cpp$")
        list(APPEND sources ${folder}/${source})
      endif()
    endforeach()
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND
      ${CMAKE_COMMAND} -E env NODE_PATH=${node_path} ${ALGEBRINO_EMXX} -std=c++20 -O2 -fexceptions -Wall -Wextra
      -I${PROJECT_SOURCE_DIR} -I${form_events_dir} ${sources} --bind -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=${name} -sENVIRONMENT=web
      -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0 -sFILESYSTEM=0 -sWASM_ASYNC_COMPILATION=0 -o ${output}
    DEPENDS ${sources} ${rules_headers} ${form_events_dir}/form1_events.h algebrino_flow_events
    COMMENT "Compiling the rules of ${name} to WebAssembly"
    VERBATIM)
endfunction()
set(rules ${CMAKE_CURRENT_BINARY_DIR}/algebrino_rules.js)
algebrino_rules_script(${rules} AlgebrinoRules ${CMAKE_CURRENT_SOURCE_DIR}/bindings.cpp algebrino_runtime algebrino_model
                       algebrino_checking algebrino_web)

# The source the pages are made from, handed on with them (their notice names it): made again at
# every build, written only when a file of the project changed.
set(source_archive_name algebrino-${PROJECT_VERSION}-source.tar.gz)
set(source_archive ${CMAKE_BINARY_DIR}/${source_archive_name})
add_custom_target(
  algebrino_source_archive ALL
  COMMAND ${ALGEBRINO_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/make_source_archive.py --source-dir ${PROJECT_SOURCE_DIR}
          --version ${PROJECT_VERSION} --output ${source_archive}
  BYPRODUCTS ${source_archive}
  COMMENT "Making the source archive ${source_archive_name}"
  VERBATIM)

# The board's map, for the page's first frame (web/board_map.cpp).
add_executable(web_board_map board_map.cpp)
target_link_libraries(web_board_map PRIVATE algebrino_web algebrino_warnings)
set(board_map ${CMAKE_CURRENT_BINARY_DIR}/board_map.json)
add_custom_command(
  OUTPUT ${board_map}
  COMMAND web_board_map ${board_map}
  DEPENDS web_board_map
  COMMENT "Writing the board's map"
  VERBATIM)

set(page ${CMAKE_BINARY_DIR}/algebrino.html)
file(GLOB page_files ${CMAKE_CURRENT_SOURCE_DIR}/page/*)
# The substitutes' table and the fonts it names (platform/fonts/).
file(GLOB font_files ${PROJECT_SOURCE_DIR}/platform/fonts/*)
add_custom_command(
  OUTPUT ${page}
  COMMAND ${ALGEBRINO_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/make_page.py --form ${PROJECT_SOURCE_DIR}/window/form1.ui
          --rules ${rules} --board-map ${board_map} --source-dir ${PROJECT_SOURCE_DIR} --version ${PROJECT_VERSION}
          --source-archive ${source_archive_name} --source-address "${ALGEBRINO_HOMEPAGE}" --output ${page}
  DEPENDS ${rules} ${board_map} make_page.py page_parts.py narrow_arrangement.py ${page_files} ${PROJECT_SOURCE_DIR}/window/form1.ui
          ${PROJECT_SOURCE_DIR}/window/pictures/bubble.svg ${PROJECT_SOURCE_DIR}/window/icons/window-64.png
          ${font_files}
  COMMENT "Making the page algebrino.html"
  VERBATIM)
# The teacher's sheets page: the sheets' C++ (drawing, keys, layout) with bindings of its own,
# then its one file.
set(sheet_rules ${CMAKE_CURRENT_BINARY_DIR}/algebrino_sheets.js)
algebrino_rules_script(${sheet_rules} AlgebrinoSheets ${CMAKE_CURRENT_SOURCE_DIR}/sheets_bindings.cpp algebrino_runtime
                       algebrino_model algebrino_checking algebrino_sheets)
set(sheets_page ${CMAKE_BINARY_DIR}/algebrino-fiches.html)
file(GLOB sheets_page_files ${CMAKE_CURRENT_SOURCE_DIR}/sheets/*)
add_custom_command(
  OUTPUT ${sheets_page}
  COMMAND ${ALGEBRINO_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/make_sheets_page.py --form ${PROJECT_SOURCE_DIR}/window/form1.ui
          --rules ${sheet_rules} --source-dir ${PROJECT_SOURCE_DIR} --version ${PROJECT_VERSION}
          --source-archive ${source_archive_name} --source-address "${ALGEBRINO_HOMEPAGE}" --output ${sheets_page}
  DEPENDS ${sheet_rules} make_sheets_page.py page_parts.py ${sheets_page_files} ${PROJECT_SOURCE_DIR}/window/form1.ui
          ${PROJECT_SOURCE_DIR}/worksheet/icons/algebrino-fiches-64.png ${font_files}
  COMMENT "Making the page algebrino-fiches.html"
  VERBATIM)

# The same page as a SCORM 1.2 package, for a learning platform, with its source archive.
set(scorm_package ${CMAKE_BINARY_DIR}/algebrino-scorm.zip)
add_custom_command(
  OUTPUT ${scorm_package}
  COMMAND ${ALGEBRINO_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/make_scorm.py --page ${page} --manifest
          ${CMAKE_CURRENT_SOURCE_DIR}/scorm/imsmanifest.xml.in --version ${PROJECT_VERSION}
          --source-archive ${source_archive} --output ${scorm_package}
  DEPENDS ${page} ${source_archive} make_scorm.py scorm/imsmanifest.xml.in
  COMMENT "Making the SCORM package algebrino-scorm.zip"
  VERBATIM)
add_custom_target(algebrino_page ALL DEPENDS ${page} ${scorm_package} ${sheets_page} ${source_archive})

# The page's tests, in the system's Chromium driven by playwright-core (web/tests/package.json,
# its versions pinned by package-lock.json), against the desktop's reference model of the window.
if(NOT ALGEBRINO_WINDOW OR NOT ALGEBRINO_SYSTEM_TESTS)
  return()
endif()
find_program(ALGEBRINO_NPM npm REQUIRED)
find_program(ALGEBRINO_NODE node REQUIRED)
set(web_modules ${CMAKE_CURRENT_BINARY_DIR}/npm/node_modules)
add_test(NAME web_npm COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/npm_install.sh ${CMAKE_CURRENT_SOURCE_DIR}/tests
                              ${CMAKE_CURRENT_BINARY_DIR}/npm)
set_tests_properties(web_npm PROPERTIES FIXTURES_SETUP web_npm TIMEOUT 600 LABELS web)

function(algebrino_web_test name)
  add_test(NAME ${name} COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/${name}_test.mjs ${web_modules}
                                ${CMAKE_BINARY_DIR}/algebrino.html ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED web_npm TIMEOUT 600 LABELS web)
endfunction()
algebrino_web_test(play $<TARGET_FILE:web_oracle> ${CMAKE_BINARY_DIR}/web-screenshots)
algebrino_web_test(page ${PROJECT_SOURCE_DIR}/window/form1.ui ${CMAKE_BINARY_DIR}/web-screenshots
                   $<TARGET_FILE:algebrino_screenshots>)
algebrino_web_test(axe $<TARGET_FILE:web_oracle>)
# The browser's zoom, a step at a time with its own key, on a school computer's screen.
algebrino_web_test(zoom ${CMAKE_BINARY_DIR}/web-zoom)
# The page read aloud, heard by speech servers of the test's own (Chromium and Firefox ESR).
algebrino_web_test(page_voice $<TARGET_FILE:web_oracle> ${CMAKE_BINARY_DIR}/page-voice)
# Phones, tablets, zoom, text spacing and high contrast; typing as every keyboard types.
algebrino_web_test(screens $<TARGET_FILE:web_oracle> ${PROJECT_SOURCE_DIR}/window/form1.ui ${CMAKE_BINARY_DIR}/web-screenshots)
algebrino_web_test(typing $<TARGET_FILE:web_oracle> ${PROJECT_SOURCE_DIR}/window/form1.ui)
# The opening, slowed as a low-end phone: the board painted before the rules, presses held.
algebrino_web_test(opening $<TARGET_FILE:web_oracle>)
# The SCORM package: its manifest against the schemas, the page played under a SCORM 1.2 runtime,
# and the page taken out of it, which makes no request anywhere else either.
add_test(NAME scorm COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/scorm_test.mjs ${web_modules} ${scorm_package}
                            ${CMAKE_BINARY_DIR}/algebrino.html $<TARGET_FILE:web_oracle> ${CMAKE_CURRENT_BINARY_DIR}/scorm)
set_tests_properties(scorm PROPERTIES FIXTURES_REQUIRED web_npm FIXTURES_SETUP scorm_page TIMEOUT 600 LABELS web)
# The teacher's sheets page against the desktop program, in Chromium; its preview in WebKit.
add_test(NAME sheets COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/sheets_test.mjs ${web_modules} ${sheets_page}
                             $<TARGET_FILE:algebrino-fiches> ${CMAKE_CURRENT_BINARY_DIR}/sheets)
set_tests_properties(sheets PROPERTIES FIXTURES_REQUIRED web_npm TIMEOUT 900 LABELS web)
add_test(NAME sheets_webkit COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/webkit.sh ${ALGEBRINO_NODE}
                               ${CMAKE_CURRENT_SOURCE_DIR}/tests/sheets_test.mjs ${web_modules} ${sheets_page}
                               $<TARGET_FILE:algebrino-fiches> ${CMAKE_CURRENT_BINARY_DIR}/sheets-webkit webkit)
set_tests_properties(sheets_webkit PROPERTIES FIXTURES_REQUIRED web_npm TIMEOUT 900 LABELS web)
add_test(NAME page_scorm COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/page_test.mjs ${web_modules}
                                 ${CMAKE_CURRENT_BINARY_DIR}/scorm/index.html ${PROJECT_SOURCE_DIR}/window/form1.ui
                                 ${CMAKE_CURRENT_BINARY_DIR}/scorm/screenshots $<TARGET_FILE:algebrino_screenshots>)
set_tests_properties(page_scorm PROPERTIES FIXTURES_REQUIRED "web_npm;scorm_page" TIMEOUT 600 LABELS web)

# The source archive builds the same pages, the same package and the same archive.
add_test(NAME source_archive COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/source_archive_test.sh ${CMAKE_BINARY_DIR}
                                     ${source_archive_name} "${ALGEBRINO_HOMEPAGE}" ${PROJECT_SOURCE_DIR})
set_tests_properties(source_archive PROPERTIES TIMEOUT 900 LABELS web)

# cmake --build build --target web_screenshot: the README's pictures of the pupils' page (at the
# form's size, on a phone and on a tablet) and of the sheets page.
add_custom_target(
  web_screenshot
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/npm_install.sh ${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_BINARY_DIR}/npm
  COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/screenshot.mjs ${web_modules} ${page} $<TARGET_FILE:web_oracle>
          ${PROJECT_SOURCE_DIR}/docs/web-page.png
  COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/screenshot.mjs ${web_modules} ${page} $<TARGET_FILE:web_oracle>
          ${PROJECT_SOURCE_DIR}/docs/web-phone.png phone
  COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/screenshot.mjs ${web_modules} ${page} $<TARGET_FILE:web_oracle>
          ${PROJECT_SOURCE_DIR}/docs/web-tablet.png tablet
  COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/sheets_screenshot.mjs ${web_modules} ${sheets_page}
          ${PROJECT_SOURCE_DIR}/docs/web-sheets.png
  DEPENDS algebrino_page web_oracle
  COMMENT "Taking the pictures of the web pages in docs/"
  VERBATIM)
# The same play in WebKit, the engine of the tablets' Safari: in a computer's window, and in a
# phone's and a tablet's, the board in its narrow arrangement.
foreach(device computer phone tablet)
  set(name play_webkit_${device})
  if(device STREQUAL "computer")
    set(name play_webkit)
  endif()
  add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/webkit.sh ${ALGEBRINO_NODE}
                                ${CMAKE_CURRENT_SOURCE_DIR}/tests/play_test.mjs ${web_modules} ${CMAKE_BINARY_DIR}/algebrino.html
                                $<TARGET_FILE:web_oracle> ${CMAKE_BINARY_DIR}/web-screenshots webkit ${device})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED web_npm TIMEOUT 900 LABELS web)
endforeach()
# A pupil who cannot see plays the page in Chromium with Orca (the desktop's Orca test, on the page).
add_test(NAME screen_reader_page COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/screen_reader_test.py --page
                                         ${CMAKE_BINARY_DIR}/algebrino.html)
set_tests_properties(screen_reader_page PROPERTIES TIMEOUT 900 RUN_SERIAL ON SKIP_RETURN_CODE 77 LABELS web)
# On a phone held upright, with taps.
add_test(NAME play_phone COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/play_test.mjs ${web_modules}
                                 ${CMAKE_BINARY_DIR}/algebrino.html $<TARGET_FILE:web_oracle> ${CMAKE_BINARY_DIR}/web-screenshots chromium
                                 phone)
set_tests_properties(play_phone PROPERTIES FIXTURES_REQUIRED web_npm TIMEOUT 900 LABELS web)
# And in Firefox ESR.
add_test(NAME play_firefox COMMAND ${ALGEBRINO_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/play_test.mjs ${web_modules}
                                   ${CMAKE_BINARY_DIR}/algebrino.html $<TARGET_FILE:web_oracle> ${CMAKE_BINARY_DIR}/web-screenshots firefox)
set_tests_properties(play_firefox PROPERTIES FIXTURES_REQUIRED web_npm TIMEOUT 900 LABELS web)
