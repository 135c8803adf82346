// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page state by state, as a user meets it, written as digests: for every
// state of the table below, each canvas's pixels (SHA-256 of what WebGL
// drew) and every text the page shows or gives to screen readers (the
// status line, the numbers, the views' descriptions and tips, the exercise
// mode's texts and which of its controls show, the refusals, the lists'
// entries). The states are reached through the page's controls and keys, and
// random rounds and the clock are held fixed, so that two builds of the page
// can be compared line by line (compara_digestos.py), as the desktop's window
// is by tools/digestos-estados.
//
//   node digestos.cjs pagina.html saida.txt
"use strict";
const crypto = require("node:crypto");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { abreNavegador, serve, abrePagina, lePixels } = require("./navegador.cjs");

const CONJUNTO = path.join(__dirname, "conjunto.txt");
const PASTA = fs.mkdtempSync(path.join(os.tmpdir(), "remocao-digestos-"));
process.on("exit", () => fs.rmSync(PASTA, { recursive: true, force: true }));

// Random sets drawn from these seeds, one after another; the clock at 14:03:07
// on 5 March 2026 in São Paulo.
const SEMENTES = [12345, 777, 4242424242];
const INSTANTE = Date.UTC(2026, 2, 5, 17, 3, 7);
async function fixa(pagina) {
    await pagina.emulateTimezone("America/Sao_Paulo");
    await pagina.evaluateOnNewDocument((instante, sementes) => {
        const DataReal = Date;
        globalThis.Date = class extends DataReal {
            constructor(...a) { super(...(a.length ? a : [instante])); }
            static now() { return instante; }
        };
        let proxima = 0;
        const real = crypto.getRandomValues.bind(crypto);
        crypto.getRandomValues = (vetor) => {
            if (vetor instanceof Uint32Array && vetor.length === 1) {
                vetor[0] = sementes[proxima++ % sementes.length];
                return vetor;
            }
            return real(vetor);
        };
    }, INSTANTE, SEMENTES);
}

// Everything the page shows and says now, as lines "name: value".
function textos(pagina) {
    return pagina.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const visto = (e) => !!e && !e.hidden && e.offsetParent !== null;
        const linhas = [];
        const poe = (nome, valor) => linhas.push(`${nome}: ${JSON.stringify(valor)}`);
        for (const id of ["SpinX", "SpinY", "SpinZ", "SpinAngulo"]) {
            const e = $(id);
            poe(id, [e.value, e.getAttribute("aria-valuenow"), e.getAttribute("aria-valuetext"), e.readOnly,
                     e.getAttribute("aria-label")]);
        }
        const lista = $("ComboFace");
        poe("ComboFace", [lista.value, lista.disabled, lista.getAttribute("aria-label"),
                          [...lista.options].map((o) => o.textContent)]);
        poe("StatusBar1", [$("StatusBar1").textContent, $("StatusBar1").getAttribute("aria-label"),
                           $("StatusBar1").title]);
        poe("Numeros", $("Numeros").textContent);
        for (const id of ["GL1", "GL2"])
            poe(id, [$(id).getAttribute("aria-label"), $(id).title]);
        poe("MostrarRemocao", $("MostrarRemocao").checked);
        for (const id of ["Recusa", "Aviso", "RecusaConjunto", "Resultado", "CapaObservador", "Exercicio",
                          "Rodada", "Instrucao", "Placar", "BotaoProxima", "BotaoVisivel", "BotaoInvisivel",
                          "RotuloResposta", "CampoResposta", "BotaoResponder", "AvisoRespostas"]) {
            const e = $(id);
            if (!e) {
                poe(id, null);
                continue;
            }
            poe(id, [visto(e), e.value !== undefined && e.tagName === "INPUT" ? e.value : e.textContent,
                     e.getAttribute("aria-label"), e.getAttribute("aria-hidden")]);
        }
        // The mode's parts: whether they show, and their names (their texts are the controls' above).
        for (const id of ["PainelExercicio", "EscolhaExercicio", "RodadaExercicio"])
            poe(id, [visto($(id)), $(id).getAttribute("aria-label")]);
        poe("Idioma", [$("Idioma").value, [...$("Idioma").options].map((o) => o.textContent)]);
        // The form's own labels (the face list's entries are above, with the list).
        poe("rotulos", [...document.querySelectorAll("[data-texto]")].filter((e) => e.tagName !== "OPTION")
            .map((e) => e.textContent));
        poe("documento", [document.documentElement.lang, document.title]);
        poe("foco", document.activeElement ? document.activeElement.id : null);
        return linhas;
    });
}

async function digesto(pagina, nome, saida) {
    // Every call ends with both views painted; one frame more lets the compositor have them.
    await pagina.evaluate(() => new Promise((pronto) => requestAnimationFrame(() => pronto())));
    const linhas = [`== ${nome}`];
    for (const id of ["GL1", "GL2"]) {
        const { largura, altura, rgb } = await lePixels(pagina, id);
        linhas.push(`${id}.pixels: ${largura}x${altura} ${crypto.createHash("sha256").update(rgb).digest("hex")}`);
    }
    linhas.push(...await textos(pagina));
    saida.push(...linhas);
}

const teclas = async (pagina, ...lista) => {
    for (const tecla of lista) await pagina.keyboard.press(tecla);
};
const comCtrl = async (pagina, tecla) => {
    await pagina.keyboard.down("Control");
    await pagina.keyboard.press(tecla);
    await pagina.keyboard.up("Control");
};
const estado = (pagina, x, y, z, face, angulo, remocao) =>
    pagina.evaluate((...a) => window.remocao.estado(...a), x, y, z, face, angulo, remocao);
const idioma = (pagina, codigo) => pagina.select("#Idioma", codigo);

// The window's states, each as [name, x, y, z, face row, scene angle, removal].
const JANELA = [
    ["amarela", 20, 20, -20, 0, 0, 0], ["azul", 20, 20, -20, 1, 0, 0], ["verde", 20, 20, -20, 2, 0, 0],
    ["vermelha", 20, 20, -20, 3, 0, 0], ["rosa", 20, 20, -20, 4, 0, 0], ["cinza", 20, 20, -20, 5, 0, 0],
    ["amarela-remocao", 20, 20, -20, 0, 0, 1], ["cinza-remocao", 20, 20, -20, 5, 0, 1],
    ["verde-girada", -30, 15, 25, 2, 30, 0], ["verde-girada-remocao", -30, 15, 25, 2, 30, 1],
    ["azul-remocao", 30, -15, -25, 1, -30, 1], ["amarela-remocao-girada", 30, -15, -25, 0, -30, 1],
    ["centro", 0, 0, 0, 3, 0, 1], ["dentro", 3, -4, 5, 1, 200, 1], ["no-plano", 10, 50, 0, 3, 60, 1],
    ["longe", 2147483647, -2147483648, 0, 2, 0, 0], ["girada-muito", 7, 8, 9, 4, -2147483648, 1],
];

async function janela(pagina, prefixo, saida) {
    for (const [nome, ...valores] of JANELA) {
        await estado(pagina, ...valores);
        await digesto(pagina, `${prefixo}-${nome}`, saida);
    }
}

async function exercicio(pagina, prefixo, saida) {
    // A teacher's set: wrong, right, the removal asked for meanwhile, the summary.
    await estado(pagina, 30, -15, -25, 1, -30, 0);
    await comCtrl(pagina, "e");
    await digesto(pagina, `${prefixo}-escolha`, saida);
    const [escolha] = await Promise.all([pagina.waitForFileChooser(), pagina.click("#AbreConjunto")]);
    await escolha.accept([CONJUNTO]);
    await pagina.waitForFunction(() => !document.getElementById("RodadaExercicio").hidden);
    await digesto(pagina, `${prefixo}-conjunto-1`, saida);
    await teclas(pagina, "i");
    await digesto(pagina, `${prefixo}-conjunto-1-errada`, saida);
    await teclas(pagina, "n");
    await comCtrl(pagina, "r");
    await digesto(pagina, `${prefixo}-conjunto-2-remocao-pedida`, saida);
    await teclas(pagina, "v");
    await digesto(pagina, `${prefixo}-conjunto-2-certa`, saida);
    await teclas(pagina, "n");
    await pagina.type("#CampoResposta", "x");
    await teclas(pagina, "Enter");
    await digesto(pagina, `${prefixo}-conjunto-3-recusada`, saida);
    await pagina.type("#CampoResposta", "007");
    await teclas(pagina, "Enter");
    await digesto(pagina, `${prefixo}-conjunto-3-errada`, saida);
    await teclas(pagina, "n");
    await pagina.type("#CampoResposta", "10");
    await teclas(pagina, "Enter");
    await teclas(pagina, "n");
    await digesto(pagina, `${prefixo}-conjunto-fim`, saida);
    // Another set, random, from the summary; then Esc puts the window back.
    await teclas(pagina, "n");
    await digesto(pagina, `${prefixo}-aleatorio-1`, saida);
    await teclas(pagina, "v");
    await digesto(pagina, `${prefixo}-aleatorio-1-revelada`, saida);
    await teclas(pagina, "Escape");
    await digesto(pagina, `${prefixo}-depois`, saida);
    await comCtrl(pagina, "r");
    await estado(pagina, 20, 20, -20, 4, 0, 0);
}

async function main() {
    const [arquivo, destino] = process.argv.slice(2);
    if (!arquivo || !destino) {
        console.error("uso: node digestos.cjs pagina.html saida.txt");
        process.exit(2);
    }
    const { navegador, fecha } = await abreNavegador();
    const servidor = await serve(arquivo);
    const saida = [];
    const versao = await navegador.version();
    try {
        for (const idiomas of ["pt-BR", "en-US"]) {
            const prefixo = idiomas.slice(0, 2);
            const pagina = await abrePagina(navegador, servidor.url, 1, idiomas, fixa);
            await digesto(pagina, `${prefixo}-inicio`, saida);
            await comCtrl(pagina, "r");
            await digesto(pagina, `${prefixo}-inicio-remocao`, saida);
            await comCtrl(pagina, "r");
            await janela(pagina, prefixo, saida);
            await exercicio(pagina, prefixo, saida);
            await pagina.close();
        }
        // The language switched on the page, and back.
        const pagina = await abrePagina(navegador, servidor.url, 1, "pt-BR", fixa);
        await estado(pagina, -30, 15, 25, 2, 30, 1);
        await idioma(pagina, "en");
        await digesto(pagina, "troca-en", saida);
        await idioma(pagina, "pt");
        await digesto(pagina, "troca-pt", saida);
        await pagina.close();
        // Links: a lesson, and values refused.
        for (const [nome, consulta] of [["link-aula", "?observador=30,-15,-25&face=azul&angulo=-30"],
                                        ["link-contagem", "?observador=1,2"],
                                        ["link-numero", "?angulo=1.5"],
                                        ["link-face", "?face=roxa"],
                                        ["link-vazio", "?face=%20"]]) {
            for (const idiomas of ["pt-BR", "en-US"]) {
                const p = await abrePagina(navegador, servidor.url + consulta, 1, idiomas, fixa);
                await digesto(p, `${nome}-${idiomas.slice(0, 2)}`, saida);
                await p.close();
            }
        }
        // Sets refused: a field quoted with characters some rules show and others replace.
        const recusados = {
            "recusa-face.txt": "1 2 3 roxa\n",
            "recusa-unicode.txt": "1 2 3 a\u0378b\u{1F600}c\u00AD\n",
            "recusa-campos.txt": "1 2\n",
            "recusa-vazio.txt": "",
        };
        for (const idiomas of ["pt-BR", "en-US"]) {
            const p = await abrePagina(navegador, servidor.url, 1, idiomas, fixa);
            for (const [nome, bytes] of Object.entries(recusados)) {
                const caminho = path.join(PASTA, nome);
                fs.writeFileSync(caminho, bytes);
                await comCtrl(p, "e");
                const [escolha] = await Promise.all([p.waitForFileChooser(), p.click("#AbreConjunto")]);
                await escolha.accept([caminho]);
                await p.waitForFunction(() => document.getElementById("RecusaConjunto").textContent !== "");
                await digesto(p, `${nome}-${idiomas.slice(0, 2)}`, saida);
                await teclas(p, "Escape");
            }
            await p.close();
        }
    } finally {
        await servidor.fecha();
        await fecha();
    }
    // The browser that drew them: pictures compare only between runs of one browser and renderer.
    const plataforma = `# plataforma: ${versao}`;
    fs.writeFileSync(destino, [plataforma, ...saida].join("\n") + "\n");
    console.log(`${saida.filter((l) => l.startsWith("== ")).length} states written to ${destino}`);
}

main().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
