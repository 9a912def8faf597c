# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of the Windows program, under Wine (each suite's program runs through the build's
# emulator, tools/wine-run.sh), in this build tree's own Wine prefix.

# The prefix, made whole once before any Windows test starts.
add_test(NAME wine_prefix COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --prepare)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300
                                            ENVIRONMENT ALGEBRINO_WINEPREFIX=${ALGEBRINO_WINEPREFIX})
# Programs started all at once on a prefix that does not exist yet, as a first run's suite does:
# each round's prefix is made once, and every program passes.
add_test(NAME wine_prefix_race COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_prefix_test.sh
                                       ${PROJECT_SOURCE_DIR}/tools/wine-run.sh $<TARGET_FILE:checking_test>
                                       $<TARGET_FILE:model_test> $<TARGET_FILE:worksheet_test>)
set_tests_properties(wine_prefix_race PROPERTIES TIMEOUT 600)

# The program itself in a real window, then its installer as a school uses it.
add_test(NAME real_window COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh bash
                                  ${CMAKE_CURRENT_SOURCE_DIR}/real_window_test.sh $<TARGET_FILE:algebrino>
                                  ${CMAKE_BINARY_DIR}/screenshots ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
set_tests_properties(real_window PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
add_test(NAME installer COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh bash
                                ${CMAKE_CURRENT_SOURCE_DIR}/windows_install_test.sh ${ALGEBRINO_MSI}
                                ${CMAKE_BINARY_DIR}/screenshots/installed)
set_tests_properties(installer PROPERTIES TIMEOUT 600 RUN_SERIAL ON)

# The Qt it is built on: Debian's patched source, its bundled libraries documented.
cmake_path(GET Qt6_DIR PARENT_PATH qt_cmake_dir)
cmake_path(GET qt_cmake_dir PARENT_PATH qt_lib_dir)
cmake_path(GET qt_lib_dir PARENT_PATH qt_prefix)
add_test(NAME windows_qt_recipe COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_qt_test.sh ${qt_prefix}
                                        ${PROJECT_SOURCE_DIR}/docs/windows-third-party.md)

# The teacher's program under Wine: its sheets read back from the PDF, the same file twice; its
# window and preview.
add_test(NAME worksheet_cli COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_cli_test.py
                                    $<TARGET_FILE:algebrino-fiches> ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
set_tests_properties(worksheet_cli PROPERTIES TIMEOUT 900 RUN_SERIAL ON)
add_test(NAME worksheet_window COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh bash
                                       ${CMAKE_CURRENT_SOURCE_DIR}/worksheet_window_test.sh $<TARGET_FILE:algebrino-fiches>
                                       ${CMAKE_BINARY_DIR}/screenshots ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
set_tests_properties(worksheet_window PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
# At a command prompt: the console program that cmd waits for, its status and redirected output.
add_test(NAME worksheet_console COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows_console_test.sh
                                        $<TARGET_FILE:algebrino-fiches-console> $<TARGET_FILE:algebrino-fiches>
                                        ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
set_tests_properties(worksheet_console PROPERTIES TIMEOUT 300)

# What a Windows screen reader receives through UI Automation while a pupil plays with keys only,
# recorded by a UI Automation core of the tests' own in the Wine prefix.
add_test(NAME windows_screen_reader
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh python3 ${CMAKE_CURRENT_SOURCE_DIR}/windows_screen_reader_test.py
                 $<TARGET_FILE:algebrino> $<TARGET_FILE:recording_uia_core> $<TARGET_FILE:stand_in_reader>
                 ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
set_tests_properties(windows_screen_reader PROPERTIES TIMEOUT 600 RUN_SERIAL ON)

# What the program's voice hands SAPI, recorded by a SAPI of the tests' own in the Wine prefix.
add_test(NAME windows_voice
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh python3 ${CMAKE_CURRENT_SOURCE_DIR}/windows_voice_test.py
                 $<TARGET_FILE:algebrino> $<TARGET_FILE:recording_sapi> ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
set_tests_properties(windows_voice PROPERTIES TIMEOUT 600 RUN_SERIAL ON)

algebrino_under_wine(real_window installer worksheet_cli worksheet_window worksheet_console windows_screen_reader
                     windows_voice)
