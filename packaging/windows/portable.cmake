# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the portable copy: a zip of the tree the installer packs, in a folder
# named Xifrolet, which runs from wherever it is unpacked. The entries are
# sorted and, when SOURCE_DATE_EPOCH is set, all carry that time, so that the
# same tree makes the same zip. Run by the build's "portable" target, after
# the "instalador" target has laid out ARREL.
cmake_minimum_required(VERSION 3.25)
if(NOT ZIP)
    message(FATAL_ERROR "zip was not found: install Debian's zip")
endif()
get_filename_component(carpeta ${ARREL} NAME)
if(NOT carpeta STREQUAL "Xifrolet")
    message(FATAL_ERROR "The portable copy's folder must be named Xifrolet, not ${carpeta}")
endif()
get_filename_component(pare ${ARREL} DIRECTORY)
file(GLOB_RECURSE fitxers LIST_DIRECTORIES false RELATIVE ${pare} ${ARREL}/*)
if(NOT "Xifrolet/xifrolet.exe" IN_LIST fitxers)
    message(FATAL_ERROR "${ARREL} holds no xifrolet.exe: the installer's tree was not laid out")
endif()
list(SORT fitxers)
list(JOIN fitxers "\n" llista)
file(WRITE ${pare}/portable.txt "${llista}\n")

# A zip keeps local times, without their zone: in UTC they do not depend on
# the machine's. -X leaves out the extra fields, with the times of last
# access and change that no build can repeat.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${fitxers}
                    WORKING_DIRECTORY ${pare} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE ${SORTIDA})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -q -X -D ${SORTIDA} -@
    INPUT_FILE ${pare}/portable.txt
    WORKING_DIRECTORY ${pare}
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Portable copy: ${SORTIDA}")
