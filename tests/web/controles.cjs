// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window worked as a user works it, control by control, in
// headless Chromium: the fields' reading, typing, pasting, refusals, steps
// and held arrows; the face list and its verdicts with the numbers behind
// them; the scene angle; the removal by its check box and Ctrl+R; drags,
// the wheel and two fingers on the views. Each row starts from a fresh page
// in the start state (observer (20, 20, -20), Face Rosa, angle 0).
//
//   node controles.cjs pagina.html
"use strict";
const assert = require("node:assert/strict");
const { caso, corre, leJanela, acoes, permiteAreaDeTransferencia } = require("./casos.cjs");

const VISIVEL = "A face é visível!";
const INVISIVEL = "A face é invisível!";

// The fields: what the user does, and what the field then holds and reads.
// paraLeitores: what screen readers hear where the text is not its value as
// written (aria-valuetext); null where it is.
const CAMPOS = [
    { nome: "typed, with a sign", campo: "SpinX", passos: [["seleciona"], ["digita", "-30"]],
      texto: "-30", valor: -30, paraLeitores: null, veredito: VISIVEL },
    { nome: "a letter typed is refused", campo: "SpinX", passos: [["seleciona"], ["digita", "12a3"]],
      texto: "123", valor: 123, paraLeitores: null },
    { nome: "a space and a dot typed are refused", campo: "SpinX", passos: [["seleciona"], ["digita", "4 ."]],
      texto: "4", valor: 4, paraLeitores: null },
    { nome: "the decimal separator goes in and reads as 0", campo: "SpinX", passos: [["seleciona"], ["digita", "1,5"]],
      texto: "1,5", valor: 0, paraLeitores: "1,5" },
    // The separator is the language's, not the browser's locale's.
    { nome: "in English the decimal point goes in, the comma is refused", campo: "SpinX", idiomas: "de-DE,en",
      passos: [["seleciona"], ["digita", "1,.5"]], texto: "1.5", valor: 0, paraLeitores: "1.5" },
    { nome: "Portuguese chosen on the switch: the comma goes in, the point is refused", campo: "SpinX", idiomas: "en-US",
      passos: [["idioma", "pt"], ["seleciona"], ["digita", "1.,5"]], texto: "1,5", valor: 0, paraLeitores: "1,5" },
    { nome: "an emoji, a combining mark and a zero-width space typed are refused", campo: "SpinX",
      passos: [["seleciona"], ["digita", "1\u{1F600}\u0301\u200B2"]], texto: "12", valor: 12, paraLeitores: null },
    { nome: "a lone minus reads as 0", campo: "SpinY", passos: [["seleciona"], ["digita", "-"]],
      texto: "-", valor: 0, paraLeitores: "-", veredito: INVISIVEL },
    { nome: "empty reads as 0 and stays empty", campo: "SpinY", passos: [["seleciona"], ["tecla", "Backspace"]],
      texto: "", valor: 0, paraLeitores: null, veredito: INVISIVEL },
    { nome: "the largest 32-bit number", campo: "SpinX", passos: [["seleciona"], ["digita", "2147483647"]],
      texto: "2147483647", valor: 2147483647, paraLeitores: null },
    { nome: "one past the 32-bit range reads as 0, as typed", campo: "SpinX",
      passos: [["seleciona"], ["digita", "2147483648"]], texto: "2147483648", valor: 0, paraLeitores: "2147483648" },
    { nome: "a huge number reads as 0", campo: "SpinZ", passos: [["seleciona"], ["digita", "-99999999999999999999"]],
      texto: "-99999999999999999999", valor: 0, paraLeitores: "-99999999999999999999" },
    { nome: "Up at the top of the range is refused", campo: "SpinX",
      passos: [["seleciona"], ["digita", "2147483647"], ["tecla", "ArrowUp"]], texto: "2147483647", valor: 2147483647,
      paraLeitores: null },
    { nome: "the down arrow at the bottom of the range is refused", campo: "SpinX",
      passos: [["seleciona"], ["digita", "-2147483648"], ["seta", -1]], texto: "-2147483648", valor: -2147483648,
      paraLeitores: null },
    { nome: "Up on an empty field gives 1", campo: "SpinY", passos: [["seleciona"], ["tecla", "Backspace"], ["tecla", "ArrowUp"]],
      texto: "1", valor: 1, paraLeitores: null, veredito: INVISIVEL },
    { nome: "Down on a number beyond the range gives -1", campo: "SpinY",
      passos: [["seleciona"], ["digita", "5000000000"], ["tecla", "ArrowDown"]], texto: "-1", valor: -1, paraLeitores: null },
    { nome: "Up on 020 gives 21", campo: "SpinY", passos: [["seleciona"], ["digita", "020"], ["tecla", "ArrowUp"]],
      texto: "21", valor: 21, paraLeitores: null, veredito: VISIVEL },
    { nome: "the arrows step", campo: "SpinZ", passos: [["seta", 1], ["seta", -1], ["seta", -1]],
      texto: "-21", valor: -21, paraLeitores: null },
    { nome: "Enter is refused", campo: "SpinZ", passos: [["tecla", "End"], ["tecla", "Enter"]],
      texto: "-20", valor: -20, paraLeitores: null },
    { nome: "letters pasted go in and read as 0", campo: "SpinY", passos: [["seleciona"], ["cola", "abc"]],
      texto: "abc", valor: 0, paraLeitores: "abc", veredito: INVISIVEL },
    { nome: "a number pasted with a plus sign", campo: "SpinAngulo", passos: [["seleciona"], ["cola", "+090"]],
      texto: "+090", valor: 90, paraLeitores: "+090", veredito: VISIVEL },
];

// Besides the user's own actions on a field: the language switch.
const acoesDosCampos = { ...acoes, idioma: (pagina, _id, idioma) => pagina.select("#Idioma", idioma) };
for (const linha of CAMPOS) {
    caso(`field ${linha.campo}: ${linha.nome}`, async ({ abre, servidor, navegador }) => {
        const pagina = await abre("", linha.idiomas);
        if (linha.passos.some(([acao]) => acao === "cola")) await permiteAreaDeTransferencia(navegador, servidor.url);
        for (const [acao, argumento] of linha.passos) await acoesDosCampos[acao](pagina, linha.campo, argumento);
        const janela = await leJanela(pagina);
        const i = ["SpinX", "SpinY", "SpinZ", "SpinAngulo"].indexOf(linha.campo);
        assert.equal(janela.textos[i], linha.texto, "text");
        assert.equal(janela.valores[i], linha.valor, "value");
        assert.equal(janela.textosParaLeitores[i], linha.paraLeitores, "aria-valuetext");
        if (linha.veredito) assert.equal(janela.veredito, linha.veredito);
        // The picture and the analysis follow the value the field reads.
        if (i < 3) assert.match(janela.observador, new RegExp(`\\(${janela.valores.slice(0, 3).join(", ")}\\)`));
        else assert.match(janela.cena, new RegExp(`girado em ${linha.valor}°`));
    });
}

// A value an assistive tool sets: the browser writes it into the field and
// raises an input event that no editing raised (as Chromium does for AT-SPI's
// Value), and the field takes it as the desktop's takes one.
const DE_FORA = [
    { valor: "12.699999809265137", texto: "13" },
    { valor: "-2.5", texto: "-3" },
    { valor: "4.999999913984e+12", texto: "2147483647" },
    { valor: "-1e12", texto: "-2147483648" },
    { valor: "abc", texto: "20" },
    { valor: "", texto: "20" },
];
caso("a value set by an assistive tool is rounded and held to the range; one that is no number changes nothing", async ({ abre }) => {
    const pagina = await abre();
    for (const linha of DE_FORA) {
        await pagina.evaluate((v) => {
            const campo = document.getElementById("SpinX");
            campo.value = "20";
            campo.dispatchEvent(new InputEvent("input", { inputType: "insertText", data: "20" }));
            campo.value = v;
            campo.dispatchEvent(new Event("input"));
        }, linha.valor);
        const janela = await leJanela(pagina);
        assert.equal(janela.textos[0], linha.texto, linha.valor);
        assert.equal(janela.valores[0], Number(linha.texto), linha.valor);
    }
});

caso("typing runs the analysis once for every change of the text, never for one that keeps it", async ({ abre }) => {
    const pagina = await abre();
    const antes = (await leJanela(pagina)).quadros;
    await acoes.seleciona(pagina, "SpinZ");
    await acoes.digita(pagina, "SpinZ", "-2x0");   // three changes, one refused key
    await acoes.tecla(pagina, "SpinZ", "Enter");   // refused
    const janela = await leJanela(pagina);
    assert.equal(janela.textos[2], "-20");
    assert.equal(janela.quadros - antes, 3, "frames painted");
});

caso("a held arrow repeats until it is let go", async ({ abre }) => {
    const pagina = await abre();
    const seta = await pagina.$('#SpinX + .setas .seta[data-sentido="1"]');
    const caixa = await seta.boundingBox();
    await pagina.mouse.move(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
    await pagina.mouse.down();
    assert.equal((await leJanela(pagina)).textos[0], "21", "the first step, at once");
    await pagina.waitForFunction(() => Number(document.getElementById("SpinX").value) >= 24);
    assert.equal(await pagina.evaluate(() => window.remocao.setaApertada()), true);
    await pagina.mouse.up();
    assert.equal(await pagina.evaluate(() => window.remocao.setaApertada()), false, "repeating after release");
    assert.equal(await pagina.evaluate(() => document.activeElement.id), "SpinX", "the field has the focus");
});

// Every face from the start observer: its verdict and dot product.
const FACES = [
    { face: 0, entrada: "Face Amarela", veredito: INVISIVEL, normal: "(0, 0, 1)", visada: "(30, 30, -30)",
      produto: "0 × 30 + 0 × 30 + 1 × (-30) = -30 < 0" },
    { face: 1, entrada: "Face Azul", veredito: VISIVEL, normal: "(0, 0, -1)", visada: "(10, 10, -10)",
      produto: "0 × 10 + 0 × 10 + (-1) × (-10) = 10 ≥ 0" },
    { face: 2, entrada: "Face Verde", veredito: INVISIVEL, normal: "(-1, 0, 0)", visada: "(30, 10, -30)",
      produto: "(-1) × 30 + 0 × 10 + 0 × (-30) = -30 < 0" },
    { face: 3, entrada: "Face Vermelha", veredito: VISIVEL, normal: "(1, 0, 0)", visada: "(10, 30, -10)",
      produto: "1 × 10 + 0 × 30 + 0 × (-10) = 10 ≥ 0" },
    { face: 4, entrada: "Face Rosa", veredito: VISIVEL, normal: "(0, 1, 0)", visada: "(30, 10, -10)",
      produto: "0 × 30 + 1 × 10 + 0 × (-10) = 10 ≥ 0" },
    { face: 5, entrada: "Face Cinza", veredito: INVISIVEL, normal: "(0, -1, 0)", visada: "(10, 30, -30)",
      produto: "0 × 10 + (-1) × 30 + 0 × (-30) = -30 < 0" },
];
for (const linha of FACES) {
    caso(`face list: ${linha.entrada}`, async ({ abre }) => {
        const pagina = await abre();
        await pagina.select("#ComboFace", String(linha.face));
        const janela = await leJanela(pagina);
        assert.equal(janela.entrada, linha.entrada);
        assert.equal(janela.veredito, linha.veredito);
        const numeros = janela.numeros.split("\n");
        assert.deepEqual(numeros.slice(0, 3), [`Normal da face: ${linha.normal}`,
            `Visada (da face ao observador): ${linha.visada}`, `Produto escalar: ${linha.produto}`]);
        assert.equal(numeros[4], "Todas as faces, do observador em (20, 20, -20):");
        assert.equal(numeros[5 + linha.face], `▸ ${linha.entrada}: ${linha.produto.split(" = ")[1].replace(/ 0$/, " 0")}, ` +
            `${linha.veredito === VISIVEL ? "visível" : "invisível"} (escolhida)`);
        assert.equal(numeros[11], "Visíveis: 3 de 6.");
        assert.match(janela.cena, new RegExp(`triângulo de visada da ${linha.entrada}\\.$`));
    });
}

caso("face list: chosen by keyboard; the scene angle turns the picture, never the verdict", async ({ abre }) => {
    const pagina = await abre();
    const antes = await leJanela(pagina);
    assert.equal(antes.numeros.split("\n")[0], "Nenhuma face analisada ainda.");
    await acoes.tecla(pagina, "ComboFace", "ArrowDown");
    let janela = await leJanela(pagina);
    assert.equal(janela.entrada, "Face Cinza");
    assert.equal(janela.veredito, INVISIVEL);
    await acoes.seleciona(pagina, "SpinAngulo");
    await acoes.digita(pagina, "SpinAngulo", "90");
    janela = await leJanela(pagina);
    assert.equal(janela.veredito, INVISIVEL);
    assert.match(janela.cena, /girado em 90°/);
    assert.ok(janela.quadros > antes.quadros);
});

caso("the numbers behind the verdict: a click or a key away", async ({ abre }) => {
    const pagina = await abre();
    const estado = () => pagina.evaluate(() => [document.getElementById("MostraNumeros").getAttribute("aria-expanded"),
                                                document.getElementById("Numeros").hidden]);
    assert.deepEqual(await estado(), ["false", true]);
    await pagina.click("#MostraNumeros");
    assert.deepEqual(await estado(), ["true", false]);
    await pagina.focus("#MostraNumeros");
    await pagina.keyboard.press("Enter");
    assert.deepEqual(await estado(), ["false", true]);
    await pagina.keyboard.press("Space");
    assert.deepEqual(await estado(), ["true", false]);
    // On the status line, as the desktop's tip.
    assert.equal(await pagina.$eval("#StatusBar1", (e) => e.title), (await leJanela(pagina)).numeros);
});

caso("the removal: the check box and Ctrl+R, from any field, which takes no letter", async ({ abre }) => {
    const pagina = await abre();
    const REMOCAO = "Com a remoção, só 3 das 6 faces são desenhadas.";
    await pagina.click("#MostrarRemocao");
    let janela = await leJanela(pagina);
    assert.equal(janela.remocao, true);
    assert.ok(janela.observador.endsWith(REMOCAO), janela.observador);
    assert.ok(janela.cena.endsWith("A remoção mostra 3 das 6 faces; as outras, só em contorno."), janela.cena);
    assert.match(await pagina.$eval("#GL2", (e) => e.title), /Faces desenhadas para o observador: 3 de 6\.$/);
    await pagina.focus("#SpinX");
    await pagina.keyboard.down("Control");
    await pagina.keyboard.press("r");
    await pagina.keyboard.up("Control");
    janela = await leJanela(pagina);
    assert.equal(janela.remocao, false);
    assert.ok(!janela.observador.includes("remoção"));
    assert.equal(janela.textos[0], "20");
    // The scene turned: the removal counts the cube as drawn, the tip says so.
    await pagina.keyboard.down("Control");
    await pagina.keyboard.press("R");
    await pagina.keyboard.up("Control");
    await acoes.seleciona(pagina, "SpinAngulo");
    await acoes.digita(pagina, "SpinAngulo", "-30");
    assert.match(await pagina.$eval("#GL1", (e) => e.title), /girado em -30°;\no veredito da barra de status toma o cubo sem giro\.$/);
});

// Gestures on the views, and where they leave the observer or the angle:
// worked out by hand from the drag's arithmetic (a sweep across a view is
// half a turn; the wheel's notch and a pinch's spread scale the distance).
async function centro(pagina, id) {
    const caixa = await (await pagina.$("#" + id)).boundingBox();
    return { x: caixa.x + caixa.width / 2, y: caixa.y + caixa.height / 2 };
}
async function arrasta(pagina, id, dx, dy) {
    const c = await centro(pagina, id);
    await pagina.mouse.move(c.x, c.y);
    await pagina.mouse.down();
    await pagina.mouse.move(c.x + dx, c.y + dy, { steps: 6 });
    await pagina.mouse.up();
}
async function toca(pagina, id, dx, dy) {
    const c = await centro(pagina, id);
    await pagina.touchscreen.touchStart(c.x, c.y);
    for (let passo = 1; passo <= 6; ++passo)
        await pagina.touchscreen.touchMove(c.x + (dx * passo) / 6, c.y + (dy * passo) / 6);
    await pagina.touchscreen.touchEnd();
}
// Two fingers on a view, from dois apart to ate apart, about its centre.
async function pinca(pagina, id, de, ate) {
    const c = await centro(pagina, id);
    const sessao = await pagina.createCDPSession();
    const dedos = (d) => [{ x: c.x - d / 2, y: c.y, id: 1 }, { x: c.x + d / 2, y: c.y, id: 2 }];
    await sessao.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: dedos(de) });
    for (let passo = 1; passo <= 5; ++passo)
        await sessao.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: dedos(de + ((ate - de) * passo) / 5) });
    await sessao.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}
const GESTOS = [
    { nome: "a drag sideways on the observer's view walks it around the cube", gesto: (p) => arrasta(p, "GL2", 90, 0),
      textos: ["27", "20", "7", "0"] },
    { nome: "a drag down on the observer's view raises it", gesto: (p) => arrasta(p, "GL2", 0, 45),
      textos: ["10", "31", "-10", "0"] },
    { nome: "a drag there and back leaves the observer where it was",
      gesto: async (p) => { await arrasta(p, "GL2", 70, -30); await arrasta(p, "GL2", -70, 30); },
      textos: ["20", "20", "-20", "0"] },
    { nome: "a finger on the observer's view walks it too", gesto: (p) => toca(p, "GL2", 90, 0),
      textos: ["27", "20", "7", "0"] },
    { nome: "the wheel, a notch away from the user, brings it nearer",
      gesto: async (p) => { const c = await centro(p, "GL2"); await p.mouse.move(c.x, c.y); await p.mouse.wheel({ deltaY: -100 }); },
      textos: ["18", "18", "-18", "0"] },
    { nome: "the wheel, a notch towards the user, takes it further",
      gesto: async (p) => { const c = await centro(p, "GL2"); await p.mouse.move(c.x, c.y); await p.mouse.wheel({ deltaY: 100 }); },
      textos: ["22", "22", "-22", "0"] },
    { nome: "two fingers spreading to twice the distance bring it to half", gesto: (p) => pinca(p, "GL2", 60, 120),
      textos: ["10", "10", "-10", "0"] },
    { nome: "a drag sideways on the scene view turns the scene: half the view, a quarter turn",
      gesto: (p) => arrasta(p, "GL1", 155, 20), textos: ["20", "20", "-20", "90"] },
    { nome: "a finger on the scene view turns it too", gesto: (p) => toca(p, "GL1", -155, 0),
      textos: ["20", "20", "-20", "-90"] },
];
for (const linha of GESTOS) {
    caso(`gesture: ${linha.nome}`, async ({ abre }) => {
        const pagina = await abre();
        await linha.gesto(pagina);
        const janela = await leJanela(pagina);
        assert.deepEqual(janela.textos, linha.textos);
        assert.equal(await pagina.evaluate(() => document.querySelectorAll(".arrastando").length), 0, "a view still dragging");
    });
}

corre().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
