// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the page as the tests' headless Chromium shows it, opened from
// the disk: the page's main area, optionally in a state (X Y Z face angulo
// remocao, face by its row in the list), at a screen density.
//
//   node captura.cjs pagina.html saida.png [X Y Z face angulo remocao] [--densidade=2]
"use strict";
const { pathToFileURL } = require("node:url");
const { abreNavegador, abrePagina } = require("./navegador.cjs");

async function main() {
    const argumentos = process.argv.slice(2);
    const opcao = argumentos.find((a) => a.startsWith("--densidade="));
    const densidade = opcao ? Number(opcao.slice("--densidade=".length)) : 1;
    const [pagina, saida, ...estado] = argumentos.filter((a) => a !== opcao);
    if (!saida || (estado.length !== 0 && estado.length !== 6)) {
        console.error("uso: node captura.cjs pagina.html saida.png [X Y Z face angulo remocao] [--densidade=N]");
        process.exit(2);
    }
    const { navegador, fecha } = await abreNavegador();
    try {
        const aberta = await abrePagina(navegador, pathToFileURL(pagina).href, densidade);
        if (estado.length)
            await aberta.evaluate((v) => window.remocao.estado(v[0], v[1], v[2], v[3], v[4], v[5] === 1), estado.map(Number));
        const janela = await aberta.$("#janela");
        await janela.screenshot({ path: saida });
    } finally {
        await fecha();
    }
}

main().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
