// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a user opens it: double-clicked from a disk (file://) and served
// by a static host (http://127.0.0.1), on a screen of density 1 and 2. Each
// time it must draw both views with WebGL and raise no message, error or
// policy violation; fetch nothing but itself; keep the desktop window's
// controls where the window has them, at their sizes, with the screen's
// pixels behind the views, the page's own commands below the window; and
// carry a policy that allows nothing from elsewhere. The file keeps to its
// budget.
//
//   node pagina.cjs pagina.html
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const zlib = require("node:zlib");
const { pathToFileURL } = require("node:url");
const { abreNavegador, serve, abrePagina, lePixels } = require("./navegador.cjs");

const ORCAMENTO = 400 * 1000;
const ORCAMENTO_COMPRIMIDO = 150 * 1000;

// Where the desktop's window has its controls (its form, in the page's
// pixels from the window's top left corner): left, top and, for all but
// the labels, width and height. The fields inside the group box are where
// the box puts them.
const LUGARES = {
    Label6: [8, 8], Label7: [331, 8], GL1: [7, 28, 310, 258], GL2: [331, 28, 270, 258],
    GroupBox1: [5, 299, 166, 61], Label1: [22, 315], Label2: [77, 315], Label3: [133, 315],
    CampoX: [10, 330, 45, 22], CampoY: [64, 330, 45, 22], CampoZ: [118, 330, 45, 22],
    Label4: [185, 299], ComboFace: [185, 315, 136, 21], Label5: [397, 302], CampoAngulo: [397, 321, 81, 22],
    BitBtnHelp: [526, 318, 75, 25], StatusBar1: [0, 392, 612, 19],
};

const casos = [];
function caso(nome, corpo) {
    casos.push({ nome, corpo });
}

async function confereAberta(pagina, url, densidade) {
    const r = pagina.registro;
    assert.deepEqual(r.erros, [], "errors");
    assert.deepEqual(r.violacoes, [], "policy violations");
    assert.deepEqual(r.mensagens, [], "console messages");
    // The page itself, and the module's own inlined bytes.
    assert.deepEqual(r.pedidos.filter((u) => u !== url && !u.startsWith("data:")), [], "requests");

    const estado = await pagina.evaluate((lugares) => ({
        comWebGL: window.remocao.comWebGL,
        quadros: window.remocao.quadros(),
        rotulos: [...document.querySelectorAll(".rotulo")].map((e) => e.textContent),
        politica: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
        vistas: ["GL1", "GL2"].map((id) => {
            const c = document.getElementById(id);
            const caixa = c.getBoundingClientRect();
            return [caixa.width, caixa.height, c.width, c.height];
        }),
        lugares: Object.keys(lugares).map((id) => {
            const janela = document.getElementById("janela").getBoundingClientRect();
            const caixa = document.getElementById(id).getBoundingClientRect();
            const lugar = [caixa.left - janela.left, caixa.top - janela.top, caixa.width, caixa.height];
            return [id, lugares[id].length === 2 ? lugar.slice(0, 2) : lugar];
        }),
        comandos: document.getElementById("comandos").getBoundingClientRect().top
            - document.getElementById("janela").getBoundingClientRect().top,
    }), LUGARES);
    assert.equal(estado.comWebGL, true);
    assert.ok(estado.quadros >= 1);
    assert.deepEqual(estado.rotulos, ["Visão da Cena:", "Visão do Observador:", "Analisar:", "Ângulo da Cena:"]);
    assert.deepEqual(Object.fromEntries(estado.lugares), LUGARES);
    assert.ok(estado.comandos >= 411, "the page's own commands in the window's place");
    assert.match(estado.politica, /^default-src 'none'; /);
    assert.doesNotMatch(estado.politica, /unsafe-inline|'unsafe-eval'|\*|https?:/);
    assert.deepEqual(estado.vistas, [[310, 258, 310 * densidade, 258 * densidade],
                                     [270, 258, 270 * densidade, 258 * densidade]]);
    for (const id of ["GL1", "GL2"]) {
        const { rgb } = await lePixels(pagina, id);
        assert.ok(rgb.some((v) => v > 0), `${id} drew nothing`);
    }
}

caso("the file keeps to its budget", async ({ arquivo }) => {
    const bytes = fs.readFileSync(arquivo);
    const comprimidos = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`  ${bytes.length} bytes, ${comprimidos} gzip-compressed`);
    assert.ok(bytes.length <= ORCAMENTO, `${bytes.length} bytes`);
    assert.ok(comprimidos <= ORCAMENTO_COMPRIMIDO, `${comprimidos} bytes compressed`);
});

for (const densidade of [1, 2]) {
    caso(`opened from the disk, density ${densidade}`, async ({ navegador, arquivo }) => {
        const url = pathToFileURL(arquivo).href;
        const pagina = await abrePagina(navegador, url, densidade);
        await confereAberta(pagina, url, densidade);
        await pagina.close();
    });
    caso(`served by a static host, density ${densidade}`, async ({ navegador, arquivo }) => {
        const servidor = await serve(arquivo);
        try {
            const pagina = await abrePagina(navegador, servidor.url, densidade);
            await confereAberta(pagina, servidor.url, densidade);
            await pagina.close();
            assert.deepEqual(servidor.pedidos, [new URL(servidor.url).pathname], "paths asked of the host");
        } finally {
            await servidor.fecha();
        }
    });
}

async function main() {
    const arquivo = process.argv[2];
    if (!arquivo) {
        console.error("uso: node pagina.cjs pagina.html");
        process.exit(2);
    }
    const { navegador, fecha } = await abreNavegador();
    let falhas = 0;
    try {
        for (const { nome, corpo } of casos) {
            const inicio = Date.now();
            try {
                await corpo({ navegador, arquivo });
                console.log(`ok   ${nome} (${Date.now() - inicio} ms)`);
            } catch (erro) {
                ++falhas;
                console.log(`FAIL ${nome}: ${erro.message}`);
            }
        }
    } finally {
        await fecha();
    }
    console.log(`${casos.length - falhas} passed, ${falhas} failed`);
    process.exit(falhas ? 1 : 0);
}

main().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
