# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of the Windows program, under Wine (each suite's program runs through the build's
# emulator, tools/wine-run.sh).

# The program itself in a real window, then its installer as a school uses it.
add_test(NAME real_window COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh bash
                                  ${CMAKE_CURRENT_SOURCE_DIR}/real_window_test.sh $<TARGET_FILE:algebrino>
                                  ${CMAKE_BINARY_DIR}/screenshots ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
set_tests_properties(real_window PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
add_test(NAME installer COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh bash
                                ${CMAKE_CURRENT_SOURCE_DIR}/windows_install_test.sh ${ALGEBRINO_MSI}
                                ${CMAKE_BINARY_DIR}/screenshots/installed)
set_tests_properties(installer PROPERTIES TIMEOUT 600 RUN_SERIAL ON)
