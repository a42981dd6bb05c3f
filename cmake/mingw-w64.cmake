# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds for 64-bit Windows with Debian's MinGW-w64. The posix thread
# model is the one the MinGW build of Qt was made with; mixing the two models
# would need two C++ runtimes.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRIPLET_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRIPLET_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRIPLET_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TRIPLET_MINGW}-windres)

# Libraries and headers only from the Windows side (Qt's toolchain file adds
# its own prefix); programs such as moc and rcc run on the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TRIPLET_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
