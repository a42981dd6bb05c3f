#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Xifrolet developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens on the accessibility bus as a screen reader does and prints, one
JSON object a line, every text-changed insertion it hears: the text and the
role of the object that changed. Prints {"llest": true} once registered."""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def escriu(dades):
    sys.stdout.write(json.dumps(dades, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def en_canvi(esdeveniment):
    try:
        rol = esdeveniment.source.get_role_name()
    except Exception:  # the object may be gone by now
        rol = ""
    escriu({"tipus": esdeveniment.type, "text": str(esdeveniment.any_data or ""), "rol": rol})


oient = Atspi.EventListener.new(en_canvi)
oient.register("object:text-changed:insert")
escriu({"llest": True})
Atspi.event_main()
