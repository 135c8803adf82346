# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The target pagina-web of the main build: the browser edition's project
# (this folder) configured with emscripten's toolchain in a folder of its own,
# build/web, and built on every build (a build with nothing to do takes it a
# fraction of a second). The page is build/web/remocao-faces-traseiras.html;
# installing puts it in share/remocao-faces-traseiras/.
# emscripten's own tools run on node and need Debian's node modules.
include(ExternalProject)
set(REMOCAO_PASTA_WEB ${CMAKE_BINARY_DIR}/web)
set(REMOCAO_PAGINA_WEB ${REMOCAO_PASTA_WEB}/remocao-faces-traseiras.html)
set(REMOCAO_AMBIENTE_EMSCRIPTEN ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
ExternalProject_Add(pagina-web
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${REMOCAO_PASTA_WEB}
    CONFIGURE_COMMAND ${REMOCAO_AMBIENTE_EMSCRIPTEN} ${REMOCAO_EMCMAKE} ${CMAKE_COMMAND}
        -S ${CMAKE_CURRENT_LIST_DIR} -B ${REMOCAO_PASTA_WEB} -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=MinSizeRel
    BUILD_COMMAND ${REMOCAO_AMBIENTE_EMSCRIPTEN} ${CMAKE_COMMAND} --build ${REMOCAO_PASTA_WEB}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${REMOCAO_PAGINA_WEB}
    USES_TERMINAL_BUILD ON)
install(FILES ${REMOCAO_PAGINA_WEB} DESTINATION ${CMAKE_INSTALL_DATADIR}/remocao-faces-traseiras)
