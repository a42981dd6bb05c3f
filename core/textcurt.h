// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace xifrolet {

// A text of at most 255 characters: a longer value is cut to its first 255
// characters when it is stored. Characters are Unicode code points held as
// UTF-8, so a cut never splits one.
class TextCurt {
public:
    static constexpr std::size_t MaxCaracters = 255;

    TextCurt() = default;
    TextCurt(std::string_view utf8) : m_text(Retalla(utf8)) {}
    TextCurt(const char* utf8) : TextCurt(std::string_view(utf8)) {}
    TextCurt(const std::string& utf8) : TextCurt(std::string_view(utf8)) {}

    const std::string& str() const { return m_text; }
    bool empty() const { return m_text.empty(); }
    friend bool operator==(const TextCurt&, const TextCurt&) = default;

    // Counts code points; bytes that do not start one are not counted.
    static std::size_t Caracters(std::string_view utf8);

private:
    static std::string Retalla(std::string_view utf8);
    std::string m_text;
};

} // namespace xifrolet
