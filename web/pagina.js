// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glue between the page and its WebAssembly: starts the module, which
// paints both views, and offers window.remocao to whatever drives the page:
// estado(x, y, z, face, angulo, remocao) shows a state (face by its row in
// the face list, -1 for none), mostraRemocao(sim) shows the removal or not
// (as Ctrl+R), quadros() counts the paints of both views,
// primeiroQuadro is when the first one ended (ms since the page began to load).
"use strict";
(function () {
    RemocaoWeb().then(function (modulo) {
        const comWebGL = modulo._remocao_inicia() !== 0;
        const primeiroQuadro = performance.now();
        document.getElementById("SemWebGL").hidden = comWebGL;
        window.remocao = Object.freeze({
            estado: function (x, y, z, face, angulo, remocao) {
                modulo._remocao_estado(x, y, z, face, angulo, remocao ? 1 : 0);
            },
            mostraRemocao: function (sim) {
                modulo._remocao_mostra_remocao(sim ? 1 : 0);
            },
            quadros: function () {
                return modulo._remocao_quadros();
            },
            comWebGL: comWebGL,
            primeiroQuadro: primeiroQuadro
        });
        document.documentElement.dataset.pronta = "1";
    });
})();
