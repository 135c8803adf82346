# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A file's text as a C++ constant, for the core's tests: the same bytes
# natively and under node, where the test reads no file.
#
#   cmake -DENTRADA=<file> -DSAIDA=<header> -DNOME=<constant> -P embute.cmake
file(READ ${ENTRADA} conteudo)
file(WRITE ${SAIDA} "// Generated from ${ENTRADA} by tests/nucleo/embute.cmake.\n#pragma once\n\n"
    "inline constexpr char ${NOME}[] = R\"embutido(${conteudo})embutido\";\n")
