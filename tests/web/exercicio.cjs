// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise mode in the page, in headless Chromium: a teacher's set
// chosen with the file chooser and answered right and wrong (V, I, N·V),
// each reveal, the score and the summary in the desktop's words, each said
// once; the answers kept in the browser's storage as they are given and
// downloaded as the very file the core writes for the same set and answers
// (registro-de-respostas, run here); sets refused with one message, their
// markup shown as text; storage disabled or full, said, the download still
// whole; random rounds, and leaving the mode, which puts the removal back
// as it was too, while a question holds it back with a note in the views'
// tips; a set named by the link; the mode in English.
//
//   node exercicio.cjs pagina.html registro-de-respostas
"use strict";
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { caso, corre, leJanela } = require("./casos.cjs");

const FERRAMENTA = process.argv[3];
const CONJUNTO = path.join(__dirname, "conjunto.txt");
const PASTA = fs.mkdtempSync(path.join(os.tmpdir(), "remocao-exercicio-"));
process.on("exit", () => fs.rmSync(PASTA, { recursive: true, force: true }));

// Every answer is given at 14:03:07 on 5 March 2026 in São Paulo (UTC-3):
// the page's clock is held there, and the expected file is written for it.
const INSTANTE = Date.UTC(2026, 2, 5, 17, 3, 7);
const QUANDO = "2026,3,5,14,3,7,-10800";
async function relogio(pagina) {
    await pagina.emulateTimezone("America/Sao_Paulo");
    await pagina.evaluateOnNewDocument((instante) => {
        const DataReal = Date;
        globalThis.Date = class extends DataReal {
            constructor(...a) { super(...(a.length ? a : [instante])); }
            static now() { return instante; }
        };
    }, INSTANTE);
}

// What the core writes for the set and these answers.
function esperado(conjunto, nome, respostas) {
    return execFileSync(FERRAMENTA, [conjunto, nome, QUANDO, "0", ...respostas], { encoding: "utf8" });
}

function leExercicio(pagina) {
    return pagina.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const visto = (id) => !$(id).hidden && $(id).offsetParent !== null;
        return {
            status: $("StatusBar1").textContent,
            numeros: $("Numeros").textContent,
            coberta: visto("CapaObservador"),
            observador: $("GL2").getAttribute("aria-label"),
            rodada: $("Rodada").textContent,
            instrucao: visto("Instrucao") ? $("Instrucao").textContent : null,
            // Each term's factors held together by no-break spaces, read here as spaces.
            resultado: $("Resultado").textContent.replaceAll("\u00A0×\u00A0", " × "),
            quebras: $("Resultado").textContent.includes(" × "),
            placar: $("Placar").textContent,
            proxima: visto("BotaoProxima") ? $("BotaoProxima").textContent : null,
            recusa: $("RecusaConjunto").textContent,
            travada: $("SpinX").readOnly && $("ComboFace").disabled,
            foco: document.activeElement.id,
            exercicio: $("Exercicio").textContent,
        };
    });
}

// Every text written into the live regions, in order: what screen readers are given to say.
async function ouve(pagina) {
    await pagina.evaluate(() => {
        window.ditos = [];
        for (const id of ["StatusBar1", "Aviso", "AvisoRespostas"]) {
            const elemento = document.getElementById(id);
            new MutationObserver(() => {
                // A region emptied says nothing.
                if (elemento.textContent !== "") window.ditos.push(`${id}: ${elemento.textContent}`);
            })
                .observe(elemento, { childList: true, characterData: true, subtree: true });
        }
    });
}
const ditos = (pagina) => pagina.evaluate(() => window.ditos.splice(0));

async function teclas(pagina, ...lista) {
    for (const tecla of lista) await pagina.keyboard.press(tecla);
}
async function ctrlE(pagina) {
    await pagina.keyboard.down("Control");
    await pagina.keyboard.press("e");
    await pagina.keyboard.up("Control");
}

// Ctrl+E, "Abrir um conjunto…", the file chosen; waits for the set's first question or its refusal.
async function escolheConjunto(pagina, caminho) {
    await ctrlE(pagina);
    const [escolha] = await Promise.all([pagina.waitForFileChooser(), pagina.click("#AbreConjunto")]);
    await escolha.accept([caminho]);
    await pagina.waitForFunction(() => document.getElementById("RecusaConjunto").textContent !== ""
        || !document.getElementById("RodadaExercicio").hidden);
}

// The download's bytes, as the browser saved them.
async function baixa(navegador, pagina, botao = "#BaixarCsv", nome = "respostas.csv") {
    const pasta = fs.mkdtempSync(path.join(PASTA, "baixado-"));
    const cdp = await navegador.target().createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: pasta, eventsEnabled: true });
    const pronto = new Promise((fim) => cdp.on("Browser.downloadProgress", (e) => {
        if (e.state === "completed" || e.state === "canceled") fim(e.state);
    }));
    await pagina.click(botao);
    assert.equal(await pronto, "completed");
    await cdp.detach();
    return fs.readFileSync(path.join(pasta, nome), "utf8");
}

const guardado = (pagina) => pagina.evaluate(() => {
    const chaves = Object.keys(localStorage).filter((c) => c.startsWith("remocao-faces-traseiras/respostas/"));
    return chaves.map((c) => localStorage.getItem(c));
});

const PERGUNTA_1 = "Rodada 1 de 4: do observador em (0, 0, 30), a Face Amarela é visível?";
const DICA = "Responda primeiro: a normal, a visada e o produto escalar\naparecem com a resposta.";

caso("a teacher's set answered right and wrong, V, I and N·V: reveals, score, summary, storage, the CSV",
     async ({ abre, navegador }) => {
    const pagina = await abre("", "pt-BR", false, relogio);
    const antes = await leJanela(pagina);
    await ouve(pagina);
    await escolheConjunto(pagina, CONJUNTO);
    let e = await leExercicio(pagina);
    assert.deepEqual([e.status, e.numeros, e.coberta, e.observador, e.rodada, e.instrucao, e.proxima, e.travada, e.foco],
                     [PERGUNTA_1, DICA, true, "Visão do Observador, coberta até a resposta", "1/4",
                      "Visível (V) ou invisível (I)?", null, true, "BotaoVisivel"]);
    assert.equal(e.exercicio, "Sair do exercício");

    // I, wrong, by its key.
    await teclas(pagina, "i");
    e = await leExercicio(pagina);
    const revelada1 = "Errado: a face é visível, pois N·V = 0 × 10 + 0 × 10 + 1 × 20 = 20 ≥ 0.";
    assert.deepEqual([e.status, e.coberta, e.resultado, e.placar, e.proxima, e.instrucao, e.foco],
                     ["A face é visível!", false, revelada1, "0 de 1 certas", "Próxima (N)", null, "BotaoProxima"]);
    assert.equal(e.quebras, false, "a term of the sum broken between its factors");
    assert.ok(e.numeros.startsWith("Normal da face: (0, 0, 1)\nVisada (da face ao observador): (10, 10, 20)"), e.numeros);
    // Kept the moment it was given: the header and the answer's line.
    assert.deepEqual(await guardado(pagina), [esperado(CONJUNTO, "conjunto.txt", ["I"])]);
    // A second answer to the same round counts for nothing.
    await teclas(pagina, "v");
    assert.equal((await leExercicio(pagina)).placar, "0 de 1 certas");

    // Enter goes on; the round's angle is put in; the button I, right.
    await teclas(pagina, "Enter");
    assert.equal(await pagina.$eval("#SpinAngulo", (c) => c.value), "30");
    assert.equal(await pagina.$eval("#Aviso", (a) => a.textContent), "", "the last result left standing");
    await pagina.click("#BotaoInvisivel");
    e = await leExercicio(pagina);
    assert.equal(e.resultado, "Certo! N·V = 0 × 30 + 0 × 30 + 1 × (-30) = -30 < 0: a face é invisível.");
    assert.equal(e.placar, "1 de 2 certas");

    // N·V: letters refused as they are typed, a wrong number, then an empty answer refused and a right one.
    await teclas(pagina, "n");
    e = await leExercicio(pagina);
    assert.deepEqual([e.status, e.instrucao, e.foco],
                     ["Rodada 3 de 4: do observador em (20, 20, -20), quanto vale N·V da Face Rosa?",
                      "Digite N·V e tecle Enter.", "CampoResposta"]);
    await pagina.keyboard.type("a1v2i,");
    assert.equal(await pagina.$eval("#CampoResposta", (c) => c.value), "12");
    await teclas(pagina, "Enter");
    assert.equal((await leExercicio(pagina)).resultado, "Errado: N·V = 0 × 30 + 1 × 10 + 0 × (-10) = 10, não 12.");
    await teclas(pagina, "n", "Enter");
    e = await leExercicio(pagina);
    assert.deepEqual([e.resultado, e.placar, e.coberta],
                     ["N·V é um número inteiro: digite os algarismos, com o sinal se for negativo.", "1 de 3 certas", true]);
    await pagina.keyboard.type("+10");
    await pagina.click("#BotaoResponder");
    e = await leExercicio(pagina);
    assert.deepEqual([e.resultado, e.placar, e.proxima],
                     ["Certo! N·V = 0 × 30 + 1 × 10 + 0 × (-10) = 10.", "2 de 4 certas", "Resumo (N)"]);

    await teclas(pagina, "n");
    e = await leExercicio(pagina);
    const resumo = "Fim: 2 de 4 certas. Erradas: as rodadas 1 e 3.";
    assert.deepEqual([e.resultado, e.rodada, e.proxima], [resumo, "Fim", "Outro conjunto (N)"]);

    // Each question, reveal and summary said once, in order.
    assert.deepEqual(await ditos(pagina), [
        `StatusBar1: ${PERGUNTA_1}`,
        "StatusBar1: A face é visível!", `Aviso: ${revelada1} 0 de 1 certas.`,
        "StatusBar1: Rodada 2 de 4: do observador em (20, 20, -20), a Face Amarela é visível?",
        "StatusBar1: A face é invisível!",
        "Aviso: Certo! N·V = 0 × 30 + 0 × 30 + 1 × (-30) = -30 < 0: a face é invisível. 1 de 2 certas.",
        "StatusBar1: Rodada 3 de 4: do observador em (20, 20, -20), quanto vale N·V da Face Rosa?",
        "StatusBar1: A face é visível!", "Aviso: Errado: N·V = 0 × 30 + 1 × 10 + 0 × (-10) = 10, não 12. 1 de 3 certas.",
        "StatusBar1: Rodada 4 de 4: do observador em (20, 20, -20), quanto vale N·V da Face Rosa?",
        "Aviso: N·V é um número inteiro: digite os algarismos, com o sinal se for negativo.",
        "StatusBar1: A face é visível!", "Aviso: Certo! N·V = 0 × 30 + 1 × 10 + 0 × (-10) = 10. 2 de 4 certas.",
        `Aviso: ${resumo} N começa outro conjunto aleatório; Esc volta à janela.`,
    ]);

    // The download and the storage: the file the core writes for the same set and answers.
    const csv = esperado(CONJUNTO, "conjunto.txt", ["I", "I", "12", "+10"]);
    assert.equal(await baixa(navegador, pagina), csv);
    assert.deepEqual(await guardado(pagina), [csv]);

    // Esc leaves: the window exactly as it was, and editable again.
    await teclas(pagina, "Escape");
    const depois = await leJanela(pagina);
    for (const chave of ["textos", "valores", "face", "veredito", "numeros", "remocao", "cena", "observador"])
        assert.deepEqual(depois[chave], antes[chave], chave);
    e = await leExercicio(pagina);
    assert.deepEqual([e.travada, e.coberta, e.exercicio], [false, false, "Exercício…"]);
    assert.equal(await pagina.$eval("#PainelExercicio", (p) => p.hidden), true);
    assert.deepEqual(pagina.registro.erros, []);
    assert.deepEqual(pagina.registro.violacoes, []);
});

caso("answers kept by a tab that was closed: the next page offers them to download", async ({ abre, navegador }) => {
    let pagina = await abre("", "pt-BR", false, relogio);
    await pagina.evaluate(() => localStorage.clear());
    await escolheConjunto(pagina, CONJUNTO);
    await teclas(pagina, "i", "n", "v");
    await pagina.close();
    pagina = await abre("", "pt-BR", false, relogio);
    const botoes = await pagina.$$eval("#RespostasGuardadas button", (b) => b.map((e) => e.textContent));
    assert.equal(botoes.length, 1);
    assert.match(botoes[0], /^Baixar as respostas guardadas em .*2026.*14:03:07.* \(CSV\)$/);
    assert.equal(await pagina.$eval("#BaixarCsv", (b) => b.hidden), true, "nothing answered in this page yet");
    assert.equal(await baixa(navegador, pagina, "#RespostasGuardadas button", "respostas-2026-03-05T17-03-07-000Z.csv"),
                 esperado(CONJUNTO, "conjunto.txt", ["I", "V"]));
});

caso("the summary names the first ten wrong rounds, then how many more", async ({ abre }) => {
    const caminho = path.join(PASTA, "doze.txt");
    fs.writeFileSync(caminho, "0 0 30 amarela\n".repeat(12));
    const pagina = await abre();
    await escolheConjunto(pagina, caminho);
    for (let i = 0; i < 12; ++i) await teclas(pagina, "i", "n");
    assert.equal((await leExercicio(pagina)).resultado,
                 "Fim: 0 de 12 certas. Erradas: as rodadas 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 e mais 2.");
});

caso("in English: the question, the reveal and the score, and the switch rewording them", async ({ abre }) => {
    const pagina = await abre("", "en-US");
    await escolheConjunto(pagina, CONJUNTO);
    let e = await leExercicio(pagina);
    assert.deepEqual([e.status, e.instrucao, e.exercicio],
                     ["Round 1 of 4: from the observer at (0, 0, 30), is the Yellow Face visible?",
                      "Visible (V) or invisible (I)?", "Leave the exercise"]);
    await teclas(pagina, "i");
    e = await leExercicio(pagina);
    assert.deepEqual([e.resultado, e.placar],
                     ["Wrong: the face is visible, since N·V = 0 × 10 + 0 × 10 + 1 × 20 = 20 ≥ 0.", "0 of 1 right"]);
    await pagina.select("#Idioma", "pt");
    e = await leExercicio(pagina);
    assert.deepEqual([e.resultado, e.placar],
                     ["Errado: a face é visível, pois N·V = 0 × 10 + 0 × 10 + 1 × 20 = 20 ≥ 0.", "0 de 1 certas"]);
});

// The longest texts a set can bring, at the page's start size: an observer at
// the ends of the 32-bit range. Each question shows whole on the status line,
// or there in its fewer words, and is read whole; each reveal's sum, value
// and verdict show whole over the foot of the scene view, and are said whole.
const EXTREMOS = "-2147483648 2147483647 -2147483648 amarela\n-2147483648 -2147483648 -2147483648 Face Verde produto\n";
const LONGAS = [
    { idioma: "pt-BR", nome: "Portuguese", perguntas: [
        "Rodada 1 de 2: do observador em (-2147483648, 2147483647, -2147483648), a Face Amarela é visível?",
        "Rodada 2 de 2: do observador em (-2147483648, -2147483648, -2147483648), quanto vale N·V da Face Verde?"],
      vereditos: ["a face é invisível", "não 1"] },
    { idioma: "en-US", nome: "English", perguntas: [
        "Round 1 of 2: from the observer at (-2147483648, 2147483647, -2147483648), is the Yellow Face visible?",
        "Round 2 of 2: from the observer at (-2147483648, -2147483648, -2147483648), what is N·V of the Green Face?"],
      vereditos: ["the face is invisible", "not 1"] },
];
function medeTextos(pagina) {
    return pagina.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        // What assistive tools get: the text outside aria-hidden.
        const lido = (elemento) => [...elemento.childNodes]
            .filter((n) => !(n.nodeType === Node.ELEMENT_NODE && n.getAttribute("aria-hidden") === "true"))
            .map((n) => n.textContent).join("");
        const dentro = (a, b) => a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
        const status = $("StatusBar1"), resultado = $("Resultado");
        return {
            statusCabe: status.scrollWidth <= status.clientWidth,
            statusLido: lido(status),
            resultado: resultado.textContent.replaceAll("\u00A0", " "),
            resultadoCabe: resultado.scrollWidth <= resultado.clientWidth
                && dentro(resultado.getBoundingClientRect(), $("GL1").getBoundingClientRect()),
            aviso: $("Aviso").textContent.replaceAll("\u00A0", " "),
        };
    });
}
for (const linha of LONGAS) {
    caso(`in ${linha.nome}, an observer at the ends of the range: questions and reveals whole at the start size`,
         async ({ abre }) => {
        const caminho = path.join(PASTA, "extremos.txt");
        fs.writeFileSync(caminho, EXTREMOS);
        const pagina = await abre("", linha.idioma);
        await escolheConjunto(pagina, caminho);
        const respostas = [["v"], ["1", "Enter"]];
        for (let i = 0; i < respostas.length; ++i) {
            const q = await medeTextos(pagina);
            assert.deepEqual([q.statusCabe, q.statusLido], [true, linha.perguntas[i]]);
            await teclas(pagina, ...respostas[i]);
            const r = await medeTextos(pagina);
            assert.ok(r.resultadoCabe, `the reveal goes beyond its place: ${r.resultado}`);
            assert.ok(r.resultado.includes(linha.vereditos[i]) && /= -?\d+/.test(r.resultado), r.resultado);
            assert.ok(r.aviso.startsWith(r.resultado), `said: ${r.aviso}`);
            await teclas(pagina, "n");
        }
        assert.deepEqual(pagina.registro.erros, []);
    });
}

// Sets refused whole, with the desktop's one message; what they hold shown as text.
const CORES = "amarela, azul, verde, vermelha, rosa ou cinza";
const RECUSADOS = [
    { nome: "curta.txt", conteudo: "0 0 30 amarela\n\n1 2 3\n",
      mensagem: "curta.txt, linha 3: campos de menos (3): uma rodada é X Y Z FACE [ÂNGULO] [visível|produto]" },
    { nome: "script.txt", conteudo: "0 0 30 <script>window.atacou=1</script>\n",
      mensagem: 'script.txt, linha 1: face desconhecida "<script>window.atacou=1</script>": escreva o nome da lista ' +
                `("Face Verde") ou só a cor: ${CORES}` },
    { nome: "<img src=x onerror=window.atacou=1>.txt", conteudo: "<img/src=x/onerror=window.atacou=1> 0 0 verde\n",
      mensagem: '<img src=x onerror=window.atacou=1>.txt, linha 1: a coordenada X "<img/src=x/onerror=window.atacou=1>" ' +
                "não é um número inteiro" },
    { nome: "comentarios.txt", conteudo: "# só comentários\n\n",
      mensagem: "comentarios.txt: nenhuma rodada: o arquivo só tem linhas em branco e texto depois de #" },
    // One rule for what a message shows of a field: U+0378 (unassigned) and a
    // soft hyphen (a format) do not print and are replaced; the emoji is shown.
    { nome: "unicode.txt", conteudo: "0 0 30 a\u0378b\u{1F600}c\u00AD\n",
      mensagem: 'unicode.txt, linha 1: face desconhecida "a\uFFFDb\u{1F600}c\uFFFD": escreva o nome da lista ' +
                `("Face Verde") ou só a cor: ${CORES}` },
    { nome: "grande.txt", conteudo: "#".repeat(1024 * 1024 + 1),
      mensagem: "grande.txt: o arquivo tem 1048577 bytes, mais que o limite de um conjunto de exercícios, 1 MiB (1048576 bytes)" },
];
for (const linha of RECUSADOS) {
    caso(`a refused set: ${linha.nome}`, async ({ abre }) => {
        const pasta = fs.mkdtempSync(path.join(PASTA, "recusado-"));
        fs.writeFileSync(path.join(pasta, linha.nome), linha.conteudo);
        const pagina = await abre();
        const antes = await leJanela(pagina);
        await escolheConjunto(pagina, path.join(pasta, linha.nome));
        const e = await leExercicio(pagina);
        assert.equal(e.recusa, linha.mensagem);
        assert.deepEqual([e.travada, e.coberta, e.status], [false, false, antes.veredito]);
        const injetado = await pagina.evaluate(() => ({
            atacou: window.atacou !== undefined, scripts: document.scripts.length, imagens: document.images.length,
            filhos: document.getElementById("RecusaConjunto").children.length,
        }));
        assert.deepEqual(injetado, { atacou: false, scripts: 1, imagens: 0, filhos: 0 });
        assert.deepEqual(pagina.registro.erros, []);
    });
}

// The browser's storage unusable: said once, and the download still holds every answer.
const ARMAZENAMENTOS = [
    { nome: "disabled", estraga: () => Object.defineProperty(window, "localStorage", {
        get() { throw new DOMException("The page may not use storage.", "SecurityError"); } }) },
    { nome: "full", estraga: () => { Storage.prototype.setItem = function () {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); }; } },
];
for (const linha of ARMAZENAMENTOS) {
    caso(`storage ${linha.nome}: said once, the CSV downloaded whole`, async ({ abre, navegador }) => {
        const pagina = await abre("", "pt-BR", false, async (p) => {
            await relogio(p);
            await p.evaluateOnNewDocument(linha.estraga);
        });
        await ouve(pagina);
        await escolheConjunto(pagina, CONJUNTO);
        await teclas(pagina, "i", "n", "i");
        const aviso = "AvisoRespostas: O navegador não deixa a página guardar as respostas (armazenamento cheio ou " +
            "desligado): elas ficam só nesta aba; baixe o CSV antes de fechá-la.";
        assert.deepEqual((await ditos(pagina)).filter((d) => d.startsWith("AvisoRespostas")), [aviso]);
        assert.equal(await baixa(navegador, pagina), esperado(CONJUNTO, "conjunto.txt", ["I", "I"]));
        assert.deepEqual(pagina.registro.erros, []);
    });
}

caso("random rounds from Ctrl+E and the keyboard alone, and Esc back to the window as it was", async ({ abre }) => {
    const pagina = await abre("?observador=5,-7,30&face=verde");
    const antes = await leJanela(pagina);
    // The choice: Esc closes it, the focus back on the command.
    await ctrlE(pagina);
    assert.equal(await pagina.evaluate(() => document.activeElement.id), "RodadasAleatorias");
    await teclas(pagina, "Escape");
    assert.deepEqual(await pagina.evaluate(() => [document.getElementById("PainelExercicio").hidden,
                                                  document.activeElement.id]), [true, "Exercicio"]);
    await ctrlE(pagina);
    await teclas(pagina, "Enter");
    const e = await leExercicio(pagina);
    assert.match(e.status, /^Rodada 1 de 10: do observador em \(-?\d+, -?\d+, -?\d+\), (a Face \S+ é visível|quanto vale N·V da Face \S+)\?$/);
    assert.deepEqual([e.rodada, e.coberta, e.travada], ["1/10", true, true]);
    // The fields refuse typing while the mode lasts.
    const x = (await leJanela(pagina)).textos[0];
    await pagina.$eval("#SpinX", (c) => c.focus());
    await teclas(pagina, "ArrowUp", "7");
    assert.equal((await leJanela(pagina)).textos[0], x);
    await ctrlE(pagina);
    const depois = await leJanela(pagina);
    for (const chave of ["textos", "face", "veredito", "numeros", "cena", "observador"])
        assert.deepEqual(depois[chave], antes[chave], chave);
});

caso("the removal asked for during a question: its note in the tips until the answer, the count after, and Esc puts the toggle back",
     async ({ abre }) => {
    const pagina = await abre();
    const antes = await leJanela(pagina);
    const dicas = () => pagina.evaluate(() => ["GL1", "GL2"].map((id) => document.getElementById(id).title));
    const proprias = await dicas();
    await escolheConjunto(pagina, CONJUNTO);
    await pagina.keyboard.down("Control");
    await pagina.keyboard.press("r");
    await pagina.keyboard.up("Control");
    assert.equal((await leJanela(pagina)).remocao, true);
    // The question holds the removal back, as it holds the verdict, and the tips say so.
    assert.deepEqual(await dicas(), proprias.map((d) => d + "\n\nA remoção aparece com a resposta."));
    assert.doesNotMatch((await leJanela(pagina)).cena, /remoção/);
    // Answered: from (0, 0, 30), Face Amarela alone is kept.
    await teclas(pagina, "v");
    assert.deepEqual(await dicas(), proprias.map((d) => d + "\n\nFaces desenhadas para o observador: 1 de 6."));
    // Esc: the window as it was before the mode, the removal off again.
    await teclas(pagina, "Escape");
    const depois = await leJanela(pagina);
    for (const chave of ["textos", "face", "veredito", "numeros", "remocao", "cena", "observador"])
        assert.deepEqual(depois[chave], antes[chave], chave);
    assert.deepEqual(await dicas(), proprias);
    assert.deepEqual(pagina.registro.erros, []);
});

// A set the link names: fetched from the page's own server only.
const LINKS = [
    { consulta: "?exercicio=conjunto.txt", status: PERGUNTA_1 },
    { consulta: "?exercicio=nada.txt", recusa: "nada.txt: o arquivo não existe" },
    { consulta: "?exercicio=http://example.com/conjunto.txt",
      recusa: "http://example.com/conjunto.txt: um conjunto de exercícios no link vem do mesmo servidor que a página, " +
              "por um endereço relativo" },
    { consulta: "?exercicio=conjunto.txt", disco: true,
      recusa: "conjunto.txt: um conjunto de exercícios no link só é lido quando a página vem de um servidor (http ou " +
              "https); aberta do disco, escolha o arquivo em Abrir um conjunto…" },
];
for (const linha of LINKS) {
    caso(`a set in the link ${linha.consulta}${linha.disco ? " from the disk" : ""}`, async ({ abre, servidor }) => {
        const pagina = await abre(linha.consulta, "pt-BR", linha.disco);
        await pagina.waitForFunction(() => document.getElementById("RecusaConjunto").textContent !== ""
            || !document.getElementById("RodadaExercicio").hidden);
        const e = await leExercicio(pagina);
        if (linha.recusa) {
            assert.equal(e.recusa, linha.recusa);
            assert.equal(e.travada, false);
        } else {
            assert.deepEqual([e.status, e.recusa, e.travada], [linha.status, "", true]);
        }
        const alheios = pagina.registro.pedidos.filter((u) => !u.startsWith("data:")
            && !u.startsWith(linha.disco ? "file:" : servidor.url.replace(/[^/]*$/, "")));
        assert.deepEqual(alheios, []);
        assert.deepEqual(pagina.registro.erros, []);
    });
}

corre({ "/conjunto.txt": fs.readFileSync(CONJUNTO) }).catch((erro) => {
    console.error(erro);
    process.exit(1);
});
