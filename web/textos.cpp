// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/textos.h"

#include "core/versio.h"
// Made by the build from the desktop's About box.
#include "web/sobre_ui.h"

namespace xifrolet::web {

TextosDeSobre TextSobre()
{
    std::string versio = SobreVersio;
    if (const auto lloc = versio.find("%1"); lloc != std::string::npos)
        versio.replace(lloc, 2, Versio);
    std::string dacord = SobreDAcord;
    if (const auto lloc = dacord.find('&'); lloc != std::string::npos)
        dacord.erase(lloc, 1);
    return {SobreTitol, SobreIcona, SobreProducte, versio, SobreAutoria, SobreComentari, dacord};
}

} // namespace xifrolet::web
