// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the page as the tests' headless Chromium shows it, opened
// from the disk: the window and, below it, the page's own commands and what
// they show. Optionally a lesson's link (its query), the browser's
// languages, the removal shown, the numbers behind the verdict open, a
// screen density; a teacher's set begun in the exercise mode (Ctrl+E, the
// file chooser) and keys pressed in it, by their names, comma-separated
// (--teclas=i,n: one round answered I, and the next).
//
//   node captura.cjs pagina.html saida.png [--consulta=?face=verde] [--idiomas=en-US]
//                    [--remocao] [--numeros] [--densidade=2] [--conjunto=aula.txt [--teclas=i,n]]
"use strict";
const { pathToFileURL } = require("node:url");
const { abreNavegador, abrePagina } = require("./navegador.cjs");

async function main() {
    const opcoes = {};
    const posicionais = [];
    for (const a of process.argv.slice(2)) {
        const m = /^--([a-z]+)(?:=(.*))?$/.exec(a);
        if (m) opcoes[m[1]] = m[2] === undefined ? true : m[2];
        else posicionais.push(a);
    }
    const [pagina, saida] = posicionais;
    if (!saida) {
        console.error("uso: node captura.cjs pagina.html saida.png [--consulta=?...] [--idiomas=en-US] [--remocao] [--numeros] [--densidade=N]");
        process.exit(2);
    }
    const { navegador, fecha } = await abreNavegador();
    try {
        const aberta = await abrePagina(navegador, pathToFileURL(pagina).href + (opcoes.consulta || ""),
                                        Number(opcoes.densidade || 1), opcoes.idiomas || "pt-BR");
        if (opcoes.remocao) await aberta.click("#MostrarRemocao");
        if (opcoes.numeros) await aberta.click("#MostraNumeros");
        if (opcoes.conjunto) {
            await aberta.keyboard.down("Control");
            await aberta.keyboard.press("e");
            await aberta.keyboard.up("Control");
            const [escolha] = await Promise.all([aberta.waitForFileChooser(), aberta.click("#AbreConjunto")]);
            await escolha.accept([opcoes.conjunto]);
            await aberta.waitForFunction(() => document.getElementById("RecusaConjunto").textContent !== ""
                || !document.getElementById("RodadaExercicio").hidden);
            for (const tecla of (opcoes.teclas || "").split(",").filter(Boolean)) await aberta.keyboard.press(tecla);
        }
        // No focus ring in the picture.
        await aberta.evaluate(() => document.activeElement.blur());
        const altura = await aberta.evaluate(() => Math.ceil(Math.max(...[...document.body.children]
            .filter((e) => e.getClientRects().length && e.tagName !== "SCRIPT")
            .map((e) => e.getBoundingClientRect().bottom))) + 4);
        await aberta.screenshot({ path: saida, clip: { x: 0, y: 0, width: 612, height: altura } });
    } finally {
        await fecha();
    }
}

main().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
