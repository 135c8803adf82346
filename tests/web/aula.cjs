// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson as a link and the page's languages, in headless Chromium: links
// whose query the page opens as the lesson they give, or refuses with one
// message and opens in the start state (their values shown as text, never
// run or made markup); "Copiar estado" by its button and Ctrl+Shift+C, the
// link it copies opening the same lesson, from a host and from the disk;
// the language chosen from the browser's languages, and the switch.
//
//   node aula.cjs pagina.html
"use strict";
const assert = require("node:assert/strict");
const { caso, corre, leJanela, acoes, permiteAreaDeTransferencia } = require("./casos.cjs");

const INICIO = { textos: ["20", "20", "-20", "0"], face: 4 };

// A link's query, and the lesson it opens: the fields' texts, the face's row,
// the verdict; or the refusal, its words, and the start state.
const LINKS = [
    { consulta: "?observador=30,-15,-25&face=azul&angulo=-30", textos: ["30", "-15", "-25", "-30"], face: 1,
      veredito: "A face é visível!" },
    { consulta: "?face=Green%20Face", textos: INICIO.textos, face: 2, veredito: "A face é invisível!" },
    { consulta: "?observador=+0030,%20-15%20,-25&face=CINZA", textos: ["30", "-15", "-25", "0"], face: 5,
      veredito: "A face é visível!" },
    { consulta: "?angulo=2147483647&angulo=-2147483648", textos: ["20", "20", "-20", "-2147483648"], face: 4,
      veredito: "A face é visível!" },
    { consulta: "?utm_source=aula&observador=5,5,30", textos: ["5", "5", "30", "0"], face: 4, veredito: "A face é invisível!" },
    { consulta: "", textos: INICIO.textos, face: 4, veredito: "A face é visível!" },
    { consulta: "?observador=1,2&face=azul",
      recusa: 'valor inválido para observador: "1,2": são três números inteiros separados por vírgulas, X,Y,Z' },
    { consulta: "?face=azul&angulo=2147483648",
      recusa: 'valor inválido para angulo: "2147483648": "2147483648" não é um número inteiro de 32 bits' },
    { consulta: "?observador=1,2,3.5", recusa: 'valor inválido para observador: "1,2,3.5": "3.5" não é um número inteiro de 32 bits' },
    { consulta: "?face=roxa",
      recusa: 'valor inválido para face: "roxa": nenhuma face tem esse nome; as faces são Amarela, Azul, Verde, Vermelha, Rosa e Cinza' },
    { consulta: "?observador=", recusa: 'valor inválido para observador: "": está vazio' },
    { consulta: "?observador=%FF,1,2", recusa: 'valor inválido para observador: "\uFFFD,1,2": "\uFFFD" não é um número inteiro de 32 bits' },
    { consulta: "?face=<script>window.atacou=1</script>",
      recusa: 'valor inválido para face: "<script>window.atacou=1</script>": nenhuma face tem esse nome' },
    { consulta: "?face=%3Cimg%20src%3Dx%20onerror%3D%22window.atacou%3D1%22%3E",
      recusa: 'valor inválido para face: "<img src=x onerror="window.atacou=1">": nenhuma face tem esse nome' },
];
for (const linha of LINKS) {
    caso(`link ${linha.consulta || "(none)"}`, async ({ abre, servidor }) => {
        const pagina = await abre(linha.consulta);
        const janela = await leJanela(pagina);
        if (linha.recusa) {
            assert.ok(janela.recusa.startsWith("Link recusado: " + linha.recusa), janela.recusa);
            assert.ok(janela.recusa.endsWith(". A página abriu no estado inicial."), janela.recusa);
            assert.deepEqual(janela.textos, INICIO.textos);
            assert.equal(janela.face, INICIO.face);
            assert.equal(janela.numeros.split("\n")[0], "Nenhuma face analisada ainda.");
        } else {
            assert.equal(janela.recusa, "");
            assert.deepEqual(janela.textos, linha.textos);
            assert.equal(janela.face, linha.face);
            assert.equal(janela.veredito, linha.veredito);
        }
        // Nothing a link holds becomes markup or runs.
        const pagina2 = await pagina.evaluate(() => ({
            atacou: window.atacou !== undefined, scripts: document.scripts.length, imagens: document.images.length,
            filhos: document.getElementById("Recusa").children.length,
        }));
        assert.deepEqual(pagina2, { atacou: false, scripts: 1, imagens: 0, filhos: 0 });
        assert.deepEqual(pagina.registro.erros, []);
        assert.deepEqual(pagina.registro.pedidos.filter((u) => !u.startsWith(servidor.url) && !u.startsWith("data:")), []);
    });
}

caso("a refused link is said in the page's language", async ({ abre }) => {
    const pagina = await abre("?observador=1,2", "en-US");
    assert.equal((await leJanela(pagina)).recusa, 'Link refused: invalid value for observador: "1,2": it takes three whole ' +
        "numbers separated by commas, X,Y,Z. The page opened in its start state.");
    await pagina.select("#Idioma", "pt");
    assert.ok((await leJanela(pagina)).recusa.startsWith("Link recusado:"));
});

// Set through the controls, as a teacher would, then copied.
async function preparaAula(pagina) {
    for (const [campo, texto] of [["SpinX", "-30"], ["SpinY", "15"], ["SpinZ", "25"], ["SpinAngulo", "30"]]) {
        await acoes.seleciona(pagina, campo);
        await acoes.digita(pagina, campo, texto);
    }
    await pagina.select("#ComboFace", "2");
}
const CONSULTA_DA_AULA = "?observador=-30,15,25&face=verde&angulo=30";

for (const comando of ["the button", "Ctrl+Shift+C from a field"]) {
    caso(`Copiar estado by ${comando}: the link of what is shown, which opens it again`, async ({ abre, servidor, navegador }) => {
        await permiteAreaDeTransferencia(navegador, servidor.url);
        const pagina = await abre("?face=amarela");
        await preparaAula(pagina);
        if (comando === "the button") {
            await pagina.click("#CopiarEstado");
        } else {
            await pagina.focus("#SpinY");
            await pagina.keyboard.down("Control");
            await pagina.keyboard.down("Shift");
            await pagina.keyboard.press("C");
            await pagina.keyboard.up("Shift");
            await pagina.keyboard.up("Control");
        }
        await pagina.waitForFunction(() => document.getElementById("Aviso").textContent !== "");
        const copiado = await pagina.evaluate(() => ({
            aviso: document.getElementById("Aviso").textContent,
            link: document.getElementById("Link").value,
            mostrado: !document.getElementById("Link").hidden,
        }));
        assert.deepEqual(copiado, { aviso: "Link copiado.", link: servidor.url + CONSULTA_DA_AULA, mostrado: true });
        assert.equal(await pagina.evaluate(() => navigator.clipboard.readText()), copiado.link);
        const antes = await leJanela(pagina);
        assert.equal(antes.textos[1], "15", "a field took the shortcut's letter");
        const outra = await abre(CONSULTA_DA_AULA);
        const depois = await leJanela(outra);
        for (const chave of ["textos", "face", "veredito", "numeros", "cena", "observador"])
            assert.deepEqual(depois[chave], antes[chave], chave);
    });
}

caso("Copiar estado from the disk: a file: link that opens the lesson by double-click", async ({ abre, arquivo }) => {
    const pagina = await abre("", "pt-BR", true);
    await preparaAula(pagina);
    await pagina.click("#CopiarEstado");
    await pagina.waitForFunction(() => document.getElementById("Aviso").textContent !== "");
    const link = await pagina.$eval("#Link", (e) => e.value);
    assert.equal(link, require("node:url").pathToFileURL(arquivo).href + CONSULTA_DA_AULA);
    const outra = await abre(CONSULTA_DA_AULA, "pt-BR", true);
    assert.deepEqual((await leJanela(outra)).textos, ["-30", "15", "25", "30"]);
});

// The browser's languages, walked as the desktop walks the desktop's.
const IDIOMAS = [
    { navegador: "en-US", idioma: "en" },
    { navegador: "en-GB,pt-BR", idioma: "en" },
    { navegador: "de-DE,en", idioma: "en" },
    { navegador: "fr-CA,en-US", idioma: "en" },
    { navegador: "pt-PT,en", idioma: "pt" },
    { navegador: "de-DE,fr", idioma: "pt" },
];
const TEXTOS = {
    pt: { lang: "pt-BR", titulo: "Remoção de Faces Traseiras", rotulos: ["Visão da Cena:", "Visão do Observador:",
          "Posição do Observador:", "X", "Y", "Z", "Analisar:", "Ângulo da Cena:", "Help", "Mostrar a remoção",
          "Copiar estado", "Os números do veredito", "Idioma:"], entrada: "Face Rosa", veredito: "A face é visível!",
          nomes: ["Analisar", "Ângulo da Cena", "Resultado da análise"] },
    en: { lang: "en", titulo: "Back-Face Removal", rotulos: ["Scene View:", "Observer's View:", "Observer's Position:",
          "X", "Y", "Z", "Analyse:", "Scene Angle:", "Help", "Show the removal", "Copy state",
          "The numbers behind the verdict", "Language:"], entrada: "Pink Face", veredito: "The face is visible!",
          nomes: ["Analyse", "Scene Angle", "Result of the analysis"] },
};
function leTextos(pagina) {
    return pagina.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        return {
            lang: document.documentElement.lang,
            titulo: document.title,
            rotulos: ["Label6", "Label7", "Legenda1", "Label1", "Label2", "Label3", "Label4", "Label5", "BitBtnHelp"]
                .map((id) => $(id).textContent)
                .concat([$("RotuloRemocao").textContent.trim(), $("CopiarEstado").textContent,
                         $("MostraNumeros").textContent, document.querySelector('label[for="Idioma"]').textContent]),
            entrada: $("ComboFace").selectedOptions[0].textContent,
            veredito: $("StatusBar1").textContent,
            nomes: ["ComboFace", "SpinAngulo", "StatusBar1"].map((id) => $(id).getAttribute("aria-label")),
            escolhido: $("Idioma").value,
            opcoes: [...$("Idioma").options].map((o) => `${o.value} ${o.lang} ${o.textContent}`),
        };
    });
}
for (const linha of IDIOMAS) {
    caso(`languages ${linha.navegador}: ${linha.idioma}`, async ({ abre }) => {
        const pagina = await abre("", linha.navegador);
        const textos = await leTextos(pagina);
        assert.deepEqual({ ...textos, escolhido: undefined, opcoes: undefined },
                         { ...TEXTOS[linha.idioma], escolhido: undefined, opcoes: undefined });
        assert.equal(textos.escolhido, linha.idioma);
        assert.deepEqual(textos.opcoes, ["pt pt-BR Português", "en en English"]);
    });
}

caso("the language switch: every text, the numbers and the lesson's face names follow", async ({ abre }) => {
    const pagina = await abre("?face=green");
    await pagina.select("#Idioma", "en");
    let textos = await leTextos(pagina);
    assert.deepEqual(textos.rotulos, TEXTOS.en.rotulos);
    assert.equal(textos.lang, "en");
    let janela = await leJanela(pagina);
    assert.equal(janela.entrada, "Green Face");
    assert.equal(janela.veredito, "The face is invisible!");
    assert.equal(janela.numeros.split("\n")[0], "Face's normal: (-1, 0, 0)");
    assert.ok(janela.cena.startsWith("Scene View: the cube from the fixed camera, turned by 0°"), janela.cena);
    await pagina.select("#Idioma", "pt");
    textos = await leTextos(pagina);
    assert.deepEqual(textos.rotulos, TEXTOS.pt.rotulos);
    janela = await leJanela(pagina);
    assert.equal(janela.entrada, "Face Verde");
    assert.equal(janela.veredito, "A face é invisível!");
});

corre().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
