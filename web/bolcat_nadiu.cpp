// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the core's sentences as the native build makes them, for the web
// tests to compare with what the browser's build makes.

#include "web/bolcat.h"

#include <iostream>

int main()
{
    std::cout << xifrolet::web::Bolcat();
}
