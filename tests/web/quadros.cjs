// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's two canvases against the desktop's two views, state by state:
// the desktop program photographs its views for every row of a table of
// states (tools/quadros-vistas), the page in headless Chromium is set to the
// same rows in the same order, and each pair of pictures must agree pixel
// for pixel within TOLERANCIA per channel away from edges. A pixel is near an
// edge when, in either picture, a pixel of its 3 x 3 neighbourhood differs
// from it by more than LIMIAR_BORDA in some channel: there the two
// rasterisers may put an edge a pixel apart. Prints, for every state and
// view, the largest difference inside, how many pixels were compared and
// how many were left out as edges.
//
//   node quadros.cjs pagina.html quadros-vistas estados.txt [densidade]
//
// With REMOCAO_QUADROS_SAIDA set, the page's pictures and a picture of where
// they differ are left in that folder as PPM images.
"use strict";
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { abreNavegador, abrePagina, lePixels } = require("./navegador.cjs");

const TOLERANCIA = 2;
const LIMIAR_BORDA = 6;
// Edges are thin: a picture of which more than this is edge hides a fault.
const FRACAO_MAXIMA_BORDA = 0.1;

function leTabela(arquivo) {
    return fs.readFileSync(arquivo, "utf8").split("\n")
        .map((linha) => linha.trim())
        .filter((linha) => linha && !linha.startsWith("#"))
        .map((linha) => {
            const [nome, remocao, ...valores] = linha.split(/\s+/);
            return { nome, remocao: remocao === "1", valores: valores.map(Number) };
        });
}

function lePPM(arquivo) {
    const bytes = fs.readFileSync(arquivo);
    const campos = [];
    let i = 0;
    while (campos.length < 4) {
        while (/\s/.test(String.fromCharCode(bytes[i]))) ++i;
        if (bytes[i] === 0x23) {
            while (bytes[i] !== 0x0a) ++i;
            continue;
        }
        let campo = "";
        while (!/\s/.test(String.fromCharCode(bytes[i]))) campo += String.fromCharCode(bytes[i++]);
        campos.push(campo);
    }
    if (campos[0] !== "P6" || campos[3] !== "255")
        throw new Error(`${arquivo}: not an 8-bit binary PPM`);
    const largura = Number(campos[1]), altura = Number(campos[2]);
    return { largura, altura, rgb: bytes.subarray(i + 1, i + 1 + largura * altura * 3) };
}

function gravaPPM(arquivo, imagem) {
    fs.writeFileSync(arquivo, Buffer.concat([Buffer.from(`P6\n${imagem.largura} ${imagem.altura}\n255\n`), imagem.rgb]));
}

// Whether some pixel around (x, y) differs from it by more than LIMIAR_BORDA.
function naBorda(imagem, x, y) {
    const { largura, altura, rgb } = imagem;
    const centro = (y * largura + x) * 3;
    for (let dy = -1; dy <= 1; ++dy)
        for (let dx = -1; dx <= 1; ++dx) {
            const vx = x + dx, vy = y + dy;
            if (vx < 0 || vy < 0 || vx >= largura || vy >= altura) continue;
            const vizinho = (vy * largura + vx) * 3;
            for (let c = 0; c < 3; ++c)
                if (Math.abs(rgb[centro + c] - rgb[vizinho + c]) > LIMIAR_BORDA) return true;
        }
    return false;
}

function compara(desktop, web) {
    if (desktop.largura !== web.largura || desktop.altura !== web.altura)
        return { erro: `sizes differ: desktop ${desktop.largura}x${desktop.altura}, page ${web.largura}x${web.altura}` };
    const diferenca = { largura: web.largura, altura: web.altura, rgb: Buffer.alloc(web.rgb.length) };
    let maiorDentro = 0, maiorEmTudo = 0, comparados = 0, bordas = 0, acima = 0;
    for (let y = 0; y < web.altura; ++y)
        for (let x = 0; x < web.largura; ++x) {
            const i = (y * web.largura + x) * 3;
            let maior = 0;
            for (let c = 0; c < 3; ++c) maior = Math.max(maior, Math.abs(desktop.rgb[i + c] - web.rgb[i + c]));
            maiorEmTudo = Math.max(maiorEmTudo, maior);
            if (naBorda(desktop, x, y) || naBorda(web, x, y)) {
                ++bordas;
                diferenca.rgb[i + 2] = Math.min(255, maior * 8);
                continue;
            }
            ++comparados;
            maiorDentro = Math.max(maiorDentro, maior);
            if (maior > TOLERANCIA) ++acima;
            diferenca.rgb[i] = Math.min(255, maior * 32);
        }
    return { maiorDentro, maiorEmTudo, comparados, bordas, acima, diferenca };
}

async function main() {
    const [paginaHtml, ferramenta, estados, densidadeTexto = "1"] = process.argv.slice(2);
    if (!estados) {
        console.error("uso: node quadros.cjs pagina.html quadros-vistas estados.txt [densidade]");
        process.exit(2);
    }
    const densidade = Number(densidadeTexto);
    const tabela = leTabela(estados);
    const pasta = fs.mkdtempSync(path.join(os.tmpdir(), "remocao-quadros-"));
    const saida = process.env.REMOCAO_QUADROS_SAIDA;
    let falhas = 0;
    const { navegador, fecha } = await abreNavegador();
    try {
        const ambiente = { ...process.env };
        if (densidade !== 1) ambiente.QT_SCALE_FACTOR = String(densidade);
        const desktop = spawnSync(ferramenta, [estados, pasta], { env: ambiente, stdio: "inherit" });
        if (desktop.status !== 0) throw new Error(`${ferramenta} ended with status ${desktop.status}`);

        const pagina = await abrePagina(navegador, pathToFileURL(paginaHtml).href, densidade);
        console.log(`state                   view  largest inside  compared  edges  (largest anywhere)`);
        for (const linha of tabela) {
            await pagina.evaluate((l) => {
                if (l.valores.length) window.remocao.estado(...l.valores, l.remocao);
                else window.remocao.mostraRemocao(l.remocao);
            }, linha);
            for (const vista of ["GL1", "GL2"]) {
                const web = await lePixels(pagina, vista);
                const r = compara(lePPM(path.join(pasta, `${linha.nome}-${vista}.ppm`)), web);
                if (r.erro) {
                    console.log(`FAIL ${linha.nome} ${vista}: ${r.erro}`);
                    ++falhas;
                    continue;
                }
                const fracaoBorda = r.bordas / (r.bordas + r.comparados);
                const falhou = r.maiorDentro > TOLERANCIA || fracaoBorda > FRACAO_MAXIMA_BORDA;
                falhas += falhou;
                console.log(`${falhou ? "FAIL" : "ok  "} ${linha.nome.padEnd(22)} ${vista}  ${String(r.maiorDentro).padStart(14)}` +
                    `  ${String(r.comparados).padStart(8)}  ${String(r.bordas).padStart(5)}  (${r.maiorEmTudo})` +
                    (r.acima ? `  ${r.acima} pixels inside beyond ${TOLERANCIA}` : ""));
                if (saida) {
                    fs.mkdirSync(saida, { recursive: true });
                    gravaPPM(path.join(saida, `${linha.nome}-${vista}-pagina.ppm`), web);
                    gravaPPM(path.join(saida, `${linha.nome}-${vista}-diferenca.ppm`), r.diferenca);
                    fs.copyFileSync(path.join(pasta, `${linha.nome}-${vista}.ppm`),
                                    path.join(saida, `${linha.nome}-${vista}-desktop.ppm`));
                }
            }
        }
        const r = pagina.registro;
        if (r.erros.length || r.violacoes.length) {
            console.log(`FAIL the page raised: ${[...r.erros, ...r.violacoes].join("; ")}`);
            ++falhas;
        }
    } finally {
        await fecha();
        fs.rmSync(pasta, { recursive: true, force: true });
    }
    console.log(`${tabela.length * 2 - falhas} passed, ${falhas} failed (tolerance ${TOLERANCIA} per channel inside, density ${densidade})`);
    process.exit(falhas ? 1 : 0);
}

main().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
