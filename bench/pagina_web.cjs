// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's first frame: how long after the page began to load
// (its navigation start) both views are painted, opened from the disk in
// the tests' headless Chromium. The first opening is in a browser just
// started; the others reuse it, as a second tab would. Prints figures only.
//
//   NODE_PATH=build/tests/web/node_modules node bench/pagina_web.cjs build/web/remocao-faces-traseiras.html [vezes]
"use strict";
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { abreNavegador, abrePagina } = require(path.join(__dirname, "..", "tests", "web", "navegador.cjs"));

async function main() {
    const [pagina, vezesTexto = "10"] = process.argv.slice(2);
    if (!pagina) {
        console.error("uso: node bench/pagina_web.cjs pagina.html [vezes]");
        process.exit(2);
    }
    const url = pathToFileURL(pagina).href;
    const { navegador, fecha } = await abreNavegador();
    const tempos = [];
    try {
        for (let i = 0; i < Number(vezesTexto); ++i) {
            const aberta = await abrePagina(navegador, url);
            tempos.push(await aberta.evaluate(() => window.remocao.primeiroQuadro));
            await aberta.close();
        }
    } finally {
        await fecha();
    }
    const resto = tempos.slice(1).sort((a, b) => a - b);
    const mediana = resto[Math.floor(resto.length / 2)];
    console.log(`first frame, browser just started: ${tempos[0].toFixed(0)} ms`);
    console.log(`first frame, browser running (${resto.length} openings): median ${mediana.toFixed(0)} ms, ` +
        `from ${resto[0].toFixed(0)} to ${resto[resto.length - 1].toFixed(0)} ms`);
}

main().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
