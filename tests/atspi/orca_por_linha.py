#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, with its debug log written line by line.

    orca_por_linha.py [orca's options] --debug-file LOG

Orca opens its debug log with Python's default buffering, so the log reaches
the disk in blocks of 8 KB, seconds after what it records: too late for a
listener that waits for what Orca says after each key. This runs the system's
Orca (/usr/bin/orca, a Python program) unchanged, in this process, with one
difference: the file named by --debug-file is opened line-buffered, so every
line is in the file as soon as Orca has written it.
"""
import builtins
import os
import runpy
import sys

ORCA = "/usr/bin/orca"


def main():
    try:
        registro = os.path.abspath(sys.argv[sys.argv.index("--debug-file") + 1])
    except (ValueError, IndexError):
        sys.exit(__doc__)
    abre = builtins.open

    def abre_o_registro_por_linha(arquivo, modo="r", *args, **kwargs):
        if (isinstance(arquivo, (str, bytes, os.PathLike)) and "w" in modo and not args
                and "buffering" not in kwargs and os.path.abspath(os.fsdecode(arquivo)) == registro):
            kwargs["buffering"] = 1
        return abre(arquivo, modo, *args, **kwargs)

    builtins.open = abre_o_registro_por_linha
    sys.argv[0] = ORCA
    runpy.run_path(ORCA, run_name="__main__")


if __name__ == "__main__":
    main()
