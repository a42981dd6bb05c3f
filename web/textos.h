// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the page's About box, the desktop's own, in UTF-8. The help
// is the core's (core/ajuda.h).

#include <string>

namespace xifrolet::web {

struct TextosDeSobre {
    std::string Titol;
    std::string NomDeLaIcona;
    std::string Producte;
    std::string Versio; // "Versió 1.51."
    std::string Autoria;
    std::string Comentari;
    std::string DAcord; // the button's caption, its accelerator's mark removed
};

TextosDeSobre TextSobre();

} // namespace xifrolet::web
