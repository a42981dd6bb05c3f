# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the build scripts: every C++ compilation of this project goes
# through ccache, whose cache lives in the user's usual place
# (~/.cache/ccache) and so outlives any clone. A fresh clone of the same
# sources then compiles almost nothing.
#
# CMake reads CMAKE_CXX_COMPILER_LAUNCHER from the environment when it first
# configures a build folder, the package build's included. Paths below the
# project's folder are rewritten relative to the compiler's folder, and the
# folder is not hashed, so that one clone's objects serve another's. The
# limit holds every leg of the test command with room to spare: all of them
# together took 0.45 GB here.
#
# XIFROLET_CCACHE=0 turns it off for one run; `ccache -C` empties the cache.

if [ "${XIFROLET_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    # Named outright: a Debian package build gives the compiler a HOME of
    # its own, inside the build tree.
    CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
    export CCACHE_DIR
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    export CCACHE_NOHASHDIR=1
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-2G}
fi
