# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows programs' own parts: their icon and version resources, no console window, one file
# without its symbols; and the installer of both, algebrino-VERSION.msi, made by wixl from
# dist/algebrino.wxs.in. Included after the program's targets.
if(NOT WIN32)
  return()
endif()

# The icon and version resources of each Windows program, no console window (unless CONSOLE),
# one file without its symbols.
function(_algebrino_windows_program target rc_icon rc_description)
  get_target_property(rc_name ${target} OUTPUT_NAME)
  if(NOT rc_name)
    set(rc_name ${target})
  endif()
  get_target_property(rc_suffix ${target} SUFFIX)
  if(NOT rc_suffix)
    set(rc_suffix .exe)
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/dist/program.rc.in ${CMAKE_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${target}.rc)
  if(NOT "CONSOLE" IN_LIST ARGN)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s>)
endfunction()
_algebrino_windows_program(algebrino ${PROJECT_SOURCE_DIR}/window/icons/algebrino.ico
                           "Exercices de développement d'expressions algébriques")
_algebrino_windows_program(algebrino-fiches ${PROJECT_SOURCE_DIR}/worksheet/icons/algebrino-fiches.ico
                           "Fiches d'exercices de développement, avec leur corrigé")
_algebrino_windows_program(algebrino-fiches-console ${PROJECT_SOURCE_DIR}/worksheet/icons/algebrino-fiches.ico
                           "Fiches d'exercices de développement, avec leur corrigé (invite de commandes)" CONSOLE)

# The installer: algebrino-VERSION.msi, made by wixl from dist/algebrino.wxs.in.
# wixl takes the files from the folder it runs in.
find_program(WIXL wixl REQUIRED)
set(msi_dir ${CMAKE_BINARY_DIR}/msi)
configure_file(dist/algebrino.wxs.in ${msi_dir}/algebrino.wxs @ONLY)
set(ALGEBRINO_MSI ${CMAKE_BINARY_DIR}/algebrino-${PROJECT_VERSION}.msi)
add_custom_command(
  OUTPUT ${ALGEBRINO_MSI}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:algebrino> ${msi_dir}/algebrino.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:algebrino-fiches> ${msi_dir}/algebrino-fiches.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:algebrino-fiches-console> ${msi_dir}/algebrino-fiches.com
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/window/icons/algebrino.ico ${msi_dir}/algebrino.ico
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt ${msi_dir}/COPYING.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSES/OFL-1.1.txt ${msi_dir}/FONTS-OFL.txt
  COMMAND ${WIXL} -a x64 -o ${ALGEBRINO_MSI} algebrino.wxs
  WORKING_DIRECTORY ${msi_dir}
  DEPENDS algebrino algebrino-fiches algebrino-fiches-console ${msi_dir}/algebrino.wxs
  COMMENT "Making the installer")
add_custom_target(msi ALL DEPENDS ${ALGEBRINO_MSI})
