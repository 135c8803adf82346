// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition against its floor, side by side in one headless
// Chromium (the tests' own, tests/web/navegador.cjs): the floor is a bare
// page made the same way that draws the same cube in two WebGL canvases
// (bench/piso-web). Prints figures only; it judges nothing.
//
// - The files: their bytes, and gzip-compressed.
// - Opening: from the navigation's start to both canvases drawn (each
//   page's own mark, taken right after its first paint), the first opening
//   in a browser just started, then openings taking turns, page and floor,
//   each in a fresh tab, as a second tab would open them.
// - A keystroke in a field (a digit typed, then Backspace, by turns, into
//   X): from the key's event (its timeStamp) to both canvases drawn (the
//   performance mark "remocao-quadro" each page sets after a call that
//   painted; the page's comes after its texts too), and to the next
//   animation frame after it. In batches taking turns, page and floor.
//
//   bench/pagina_web.sh [aberturas] [teclas]    (builds both pages and runs this), or
//   NODE_PATH=build/tests/web/node_modules node bench/pagina_web.cjs pagina.html piso.html [aberturas] [teclas]
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const { pathToFileURL } = require("node:url");
const { abreNavegador, abrePagina } = require(path.join(__dirname, "..", "tests", "web", "navegador.cjs"));

const LOTE = 50;

function percentil(valores, p) {
    const ordenados = [...valores].sort((a, b) => a - b);
    return ordenados[Math.min(ordenados.length - 1, Math.ceil((p / 100) * ordenados.length) - 1)];
}
const ms = (v) => `${v.toFixed(1)} ms`;
const resumo = (v) => `median ${ms(percentil(v, 50))}, p90 ${ms(percentil(v, 90))}, p99 ${ms(percentil(v, 99))}, ` +
    `max ${ms(Math.max(...v))} (${v.length})`;

async function abre(navegador, arquivo) {
    const pagina = await abrePagina(navegador, pathToFileURL(arquivo).href);
    return pagina;
}

// One keystroke into X: its times to the drawing and to the next frame.
async function tecla(pagina, qual) {
    await pagina.evaluate(() => {
        performance.clearMarks("remocao-quadro");
        window.bancada = {};
    });
    await pagina.keyboard.press(qual);
    await pagina.waitForFunction(() => window.bancada.quadro !== undefined);
    return pagina.evaluate(() => window.bancada);
}

async function preparaTeclas(pagina) {
    await pagina.evaluate(() => {
        const campo = document.getElementById("SpinX");
        addEventListener("keydown", (e) => {
            const medida = window.bancada;
            medida.tecla = e.timeStamp;
            // After the page's own handlers, which run on input: the mark
            // is there, and the next frame is asked for.
            setTimeout(() => {
                const marcas = performance.getEntriesByName("remocao-quadro");
                medida.desenho = marcas.length ? marcas[marcas.length - 1].startTime : NaN;
                requestAnimationFrame(() => { medida.quadro = performance.now(); });
            }, 0);
        }, true);
        campo.focus();
        campo.setSelectionRange(campo.value.length, campo.value.length);
    });
}

async function main() {
    const [pagina, piso, aberturasTexto = "20", teclasTexto = "400"] = process.argv.slice(2);
    if (!piso) {
        console.error("uso: node bench/pagina_web.cjs pagina.html piso.html [aberturas] [teclas]");
        process.exit(2);
    }
    const arquivos = { pagina, piso };
    const figuras = {};
    for (const [nome, arquivo] of Object.entries(arquivos)) {
        const bytes = fs.readFileSync(arquivo);
        figuras[nome] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
    }
    const { navegador, fecha } = await abreNavegador();
    try {
        // Opening.
        const aberturas = { pagina: [], piso: [] };
        for (let i = 0; i < Number(aberturasTexto) + 1; ++i)
            for (const nome of i % 2 ? ["piso", "pagina"] : ["pagina", "piso"]) {
                const aberta = await abre(navegador, arquivos[nome]);
                aberturas[nome].push(await aberta.evaluate(() => window.remocao.primeiroQuadro));
                await aberta.close();
            }
        // A keystroke.
        const abertas = {};
        for (const nome of ["pagina", "piso"]) {
            abertas[nome] = await abre(navegador, arquivos[nome]);
            await preparaTeclas(abertas[nome]);
        }
        const teclas = { pagina: { desenho: [], quadro: [] }, piso: { desenho: [], quadro: [] } };
        const quantas = Number(teclasTexto);
        for (let feitas = 0; feitas < quantas; feitas += LOTE)
            for (const nome of ["pagina", "piso"]) {
                const aberta = abertas[nome];
                await aberta.bringToFront();
                for (let i = 0; i < Math.min(LOTE, quantas - feitas); ++i) {
                    const m = await tecla(aberta, i % 2 ? "Backspace" : "5");
                    teclas[nome].desenho.push(m.desenho - m.tecla);
                    teclas[nome].quadro.push(m.quadro - m.tecla);
                }
            }
        for (const nome of ["pagina", "piso"]) {
            figuras[nome].abertura = { primeira: aberturas[nome][0], depois: aberturas[nome].slice(1) };
            figuras[nome].teclas = teclas[nome];
        }
    } finally {
        await fecha();
    }

    const { pagina: p, piso: f } = figuras;
    console.log(`Chromium ${process.env.REMOCAO_CHROMIUM || "/usr/bin/chromium"}, headless with SwiftShader`);
    console.log(`the file: the page ${p.bytes} bytes (${(p.bytes / 1024).toFixed(1)} KiB), ${p.gzip} gzip-compressed ` +
        `(${(p.gzip / 1024).toFixed(1)} KiB); the floor ${f.bytes}, ${f.gzip}`);
    for (const [nome, x] of [["page ", p], ["floor", f]])
        console.log(`opening, ${nome}: browser just started ${ms(x.abertura.primeira)}; then ${resumo(x.abertura.depois)}`);
    console.log(`opening: page / floor, medians: ${(percentil(p.abertura.depois, 50) / percentil(f.abertura.depois, 50)).toFixed(2)}`);
    for (const [nome, x] of [["page ", p], ["floor", f]]) {
        console.log(`keystroke to both canvases drawn, ${nome}: ${resumo(x.teclas.desenho)}`);
        console.log(`keystroke to the next frame,       ${nome}: ${resumo(x.teclas.quadro)}`);
    }
    for (const q of [50, 99])
        console.log(`keystroke to both canvases drawn: page / floor, p${q}: ` +
            `${(percentil(p.teclas.desenho, q) / percentil(f.teclas.desenho, q)).toFixed(2)}`);
}

main().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
