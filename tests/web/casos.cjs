// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share beyond the browser (navegador.cjs): cases
// run one after another in one headless Chromium, each named, timed and
// counted; the page opened from a static host (or the disk) in a language;
// the window's controls read as the page shows them; and the user's own
// actions on a control (a selection, typing, a key, a paste, an arrow).
"use strict";
const { pathToFileURL } = require("node:url");
const { abreNavegador, serve, abrePagina } = require("./navegador.cjs");

const casos = [];
function caso(nome, corpo) {
    casos.push({ nome, corpo });
}

// Runs every case with { navegador, arquivo, servidor, abre(consulta, idiomas, disco, antes) };
// the server serves the extras beside the page (navegador.cjs).
async function corre(extras = {}) {
    const arquivo = process.argv[2];
    if (!arquivo) {
        console.error(`uso: node ${require("node:path").basename(process.argv[1])} pagina.html`);
        process.exit(2);
    }
    const { navegador, fecha } = await abreNavegador();
    const servidor = await serve(arquivo, extras);
    const abre = async (consulta = "", idiomas = "pt-BR", disco = false, antes = null) => {
        const url = (disco ? pathToFileURL(arquivo).href : servidor.url) + consulta;
        return abrePagina(navegador, url, 1, idiomas, antes);
    };
    let falhas = 0;
    try {
        for (const { nome, corpo } of casos) {
            const inicio = Date.now();
            try {
                await corpo({ navegador, arquivo, servidor, abre });
                console.log(`ok   ${nome} (${Date.now() - inicio} ms)`);
            } catch (erro) {
                ++falhas;
                console.log(`FAIL ${nome}: ${erro.message}`);
            }
            for (const pagina of await navegador.pages())
                if (pagina.url() !== "about:blank") await pagina.close();
        }
    } finally {
        await servidor.fecha();
        await fecha();
    }
    console.log(`${casos.length - falhas} passed, ${falhas} failed`);
    process.exit(falhas ? 1 : 0);
}

const CAMPOS = ["SpinX", "SpinY", "SpinZ", "SpinAngulo"];

// The window as the page shows it.
function leJanela(pagina) {
    return pagina.evaluate((campos) => {
        const $ = (id) => document.getElementById(id);
        const lista = $("ComboFace");
        return {
            textos: campos.map((id) => $(id).value),
            valores: campos.map((id) => Number($(id).getAttribute("aria-valuenow"))),
            textosParaLeitores: campos.map((id) => $(id).getAttribute("aria-valuetext")),
            face: Number(lista.value),
            entrada: lista.options[lista.selectedIndex].textContent,
            veredito: $("StatusBar1").textContent,
            numeros: $("Numeros").textContent,
            remocao: $("MostrarRemocao").checked,
            cena: $("GL1").getAttribute("aria-label"),
            observador: $("GL2").getAttribute("aria-label"),
            recusa: $("Recusa").textContent,
            quadros: window.remocao.quadros(),
        };
    }, CAMPOS);
}

// The user's own actions on a control.
const acoes = {
    // Everything in the field selected, as Ctrl+A leaves it.
    seleciona: (pagina, id) => pagina.$eval("#" + id, (e) => { e.focus(); e.select(); }),
    digita: (pagina, id, texto) => pagina.type("#" + id, texto),
    tecla: async (pagina, id, tecla) => {
        await pagina.focus("#" + id);
        await pagina.keyboard.press(tecla);
    },
    // Ctrl+V with the text on the clipboard: a paste, as the browser makes it.
    cola: async (pagina, id, texto) => {
        await pagina.evaluate((t) => navigator.clipboard.writeText(t), texto);
        await pagina.focus("#" + id);
        await pagina.keyboard.down("Control");
        await pagina.keyboard.press("v");
        await pagina.keyboard.up("Control");
    },
    // A click on the field's up (+1) or down (-1) arrow.
    seta: async (pagina, id, sentido) => {
        const seta = await pagina.$(`#${id} + .setas .seta[data-sentido="${sentido}"]`);
        await seta.click();
    },
};

// The page's origin may use the clipboard, as a user's browser lets a page that asks.
async function permiteAreaDeTransferencia(navegador, url) {
    await navegador.defaultBrowserContext().overridePermissions(new URL(url).origin,
        ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
}

module.exports = { caso, corre, leJanela, acoes, permiteAreaDeTransferencia, CAMPOS };
