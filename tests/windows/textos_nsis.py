#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the texts of an NSIS installer or uninstaller, one a line.

NSIS packs its pages' texts, with the rest of the installer's header, LZMA
compressed: a check of what a family reads has to unpack them first. Only the
64-bit Unicode kind that our installer is made as is read. A variable or
language string inside a text shows as "$".

    textos_nsis.py PROGRAM.exe
"""
import lzma
import struct
import sys

SIGNATURA = b"\xef\xbe\xad\xdeNullsoftInst"
# The properties byte of LZMA's usual settings (lc=3, lp=0, pb=2), which
# NSIS uses: a solid installer's data starts with it.
PROPIETATS_LZMA = 0x5D
# The header's first blocks: pages, sections, entries, then the strings and,
# after them, the language tables.
BLOC_CADENES = 3
# Inside a text, NSIS marks a language string, a shell folder or a variable
# with a code from 1 to 3 followed by its number; 4 escapes the next unit.
CODIS = range(1, 4)
ESCAPADA = 4


def falla(missatge):
    sys.exit(f"textos_nsis.py: {missatge}")


def descomprimeix(dades, mida):
    """Unpacks at least MIDA bytes of a raw LZMA stream (props, then data)."""
    # The ".lzma" format of old is the props, a size (here unknown), the data.
    capcalera = dades[:5] + b"\xff" * 8
    descompressor = lzma.LZMADecompressor(format=lzma.FORMAT_ALONE)
    try:
        return descompressor.decompress(capcalera + dades[5:], max_length=mida)
    except lzma.LZMAError as error:
        falla(f"the header does not unpack: {error}")


def capcalera(programa):
    inici = programa.find(SIGNATURA)
    if inici < 4:
        falla("not an NSIS installer")
    inici -= 4
    mida_capcalera = struct.unpack_from("<i", programa, inici + 16)[0]
    dades = programa[inici + 28:]
    if dades[0] == PROPIETATS_LZMA:
        # Solid: one stream, the header's size and then the header first.
        sortida = descomprimeix(dades, 4 + mida_capcalera)
        return sortida[4:]
    # Otherwise the header is a block of its own, its size first; the top bit
    # says it is compressed.
    mida = struct.unpack_from("<I", dades, 0)[0]
    if not mida & 0x80000000:
        return dades[4:4 + mida]
    return descomprimeix(dades[4:4 + (mida & 0x7FFFFFFF)], mida_capcalera)


def textos(capcalera):
    # After the flags, each block is a 64-bit offset into the header and a
    # 32-bit count.
    inici = struct.unpack_from("<q", capcalera, 4 + 12 * BLOC_CADENES)[0]
    final = struct.unpack_from("<q", capcalera, 4 + 12 * (BLOC_CADENES + 1))[0]
    if not 0 < inici < final <= len(capcalera):
        falla(f"no strings where the header says they are ({inici} to {final})")
    unitats = struct.unpack_from(f"<{(final - inici) // 2}H", capcalera, inici)
    text, i = [], 0
    while i < len(unitats):
        unitat = unitats[i]
        if unitat == 0:
            if text:
                yield "".join(text)
            text = []
        elif unitat in CODIS:
            text.append("$")
            i += 1
        elif unitat == ESCAPADA:
            i += 1
            text.append(chr(unitats[i]))
        else:
            text.append(chr(unitat))
        i += 1


def main():
    if len(sys.argv) != 2:
        falla("usage: textos_nsis.py PROGRAM.exe")
    with open(sys.argv[1], "rb") as fitxer:
        programa = fitxer.read()
    # UTF-16 surrogate pairs are joined back into their characters.
    for text in textos(capcalera(programa)):
        print(text.encode("utf-16", "surrogatepass").decode("utf-16").replace("\r\n", " "))


if __name__ == "__main__":
    main()
