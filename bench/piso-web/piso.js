// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor page's glue: both canvases drawn at once, and again for every
// change of the field (the observer's X), with a performance mark
// "remocao-quadro" after each, as the browser edition marks its own.
"use strict";
RemocaoPiso().then(function (m) {
    const comWebGL = m._piso_inicia() !== 0;
    const primeiroQuadro = performance.now();
    const campo = document.getElementById("SpinX");
    campo.addEventListener("input", () => {
        m._piso_observador(parseInt(campo.value, 10) || 0, 20, -20);
        performance.clearMarks("remocao-quadro");
        performance.mark("remocao-quadro");
    });
    window.remocao = Object.freeze({ quadros: () => m._piso_quadros(), comWebGL, primeiroQuadro });
    document.documentElement.dataset.pronta = "1";
});
