// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/textcurt.h"

namespace xifrolet {

namespace {
// Counts and cuts UTF-8 by code point: a byte of the form 10xxxxxx continues a character, and any
// other starts one.
bool EsContinuacio(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::size_t TextCurt::Caracters(std::string_view utf8)
{
    std::size_t n = 0;
    for (char c : utf8)
        n += EsContinuacio(c) ? 0 : 1;
    return n;
}

std::string TextCurt::Retalla(std::string_view utf8)
{
    std::size_t caracters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (EsContinuacio(utf8[i]))
            continue;
        // Tested before counting, so the cut falls where character 256 starts; exactly 255 are
        // kept whole.
        if (caracters == MaxCaracters)
            return std::string(utf8.substr(0, i));
        ++caracters;
    }
    return std::string(utf8);
}

} // namespace xifrolet
