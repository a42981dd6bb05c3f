# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows installer: installs the build into a fresh folder, strips
# every binary there (Qt's and MinGW's DLLs come with their debugging data),
# checks that the libraries they load are there, lists the files so that the
# uninstaller removes exactly those, and runs NSIS. Run by the build's "instalador" target, which passes the paths.
if(NOT MAKENSIS)
    message(FATAL_ERROR "makensis was not found: install Debian's nsis")
endif()

file(REMOVE_RECURSE ${ARREL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCCIO} --prefix ${ARREL}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE binaris ${ARREL}/*.exe ${ARREL}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaris} COMMAND_ERROR_IS_FATAL ANY)

# Windows has neither Qt nor the MinGW runtime: whatever of those a binary
# loads must be in the folder too.
foreach(binari IN LISTS binaris)
    execute_process(COMMAND ${OBJDUMP} -p ${binari} OUTPUT_VARIABLE capcaleres
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" importacions "${capcaleres}")
    foreach(importacio IN LISTS importacions)
        string(REPLACE "DLL Name: " "" dll "${importacio}")
        if(dll MATCHES "^(Qt6|lib)" AND NOT EXISTS ${ARREL}/${dll})
            message(FATAL_ERROR "${binari} loads ${dll}, which is not installed")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE fitxers LIST_DIRECTORIES false RELATIVE ${ARREL} ${ARREL}/*)
file(GLOB_RECURSE entrades LIST_DIRECTORIES true RELATIVE ${ARREL} ${ARREL}/*)
set(carpetes ${entrades})
list(REMOVE_ITEM carpetes ${fitxers})
# A folder sorts before what it holds: backwards, each is empty when removed.
list(SORT carpetes ORDER DESCENDING)

set(mida 0)
set(esborra "")
foreach(fitxer IN LISTS fitxers)
    file(SIZE ${ARREL}/${fitxer} bytes)
    math(EXPR mida "${mida} + ${bytes}")
    string(REPLACE "/" "\\" fitxer ${fitxer})
    string(APPEND esborra "Delete \"$INSTDIR\\${fitxer}\"\n")
endforeach()
foreach(carpeta IN LISTS carpetes)
    string(REPLACE "/" "\\" carpeta ${carpeta})
    string(APPEND esborra "RMDir \"$INSTDIR\\${carpeta}\"\n")
endforeach()
get_filename_component(treball ${ARREL} DIRECTORY)
set(DESINSTALLA ${treball}/desinstalla.nsh)
file(WRITE ${DESINSTALLA} ${esborra})
math(EXPR mida_kb "(${mida} + 1023) / 1024")

execute_process(
    COMMAND ${MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8
            -DVERSIO=${VERSIO} -DVERSIO_QUATRE=${VERSIO_QUATRE}
            -DARREL=${ARREL} -DICONA=${ICONA} -DLLICENCIA=${LLICENCIA}
            -DDESINSTALLA=${DESINSTALLA} -DMIDA_KB=${mida_kb} -DSORTIDA=${SORTIDA}
            ${GUIO}
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Installer: ${SORTIDA} (${mida_kb} KiB installed)")
