// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser edition's tests share: Debian's Chromium started headless
// with its software WebGL, offline and with a profile of its own; a static
// server on 127.0.0.1 that serves the page as any web host would; the page
// opened and waited for, with every console message, error and policy
// violation it raises; a canvas read back pixel by pixel.
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const CHROMIUM = process.env.REMOCAO_CHROMIUM || "/usr/bin/chromium";

// Chromium with a fresh profile; fecha() closes it and removes the profile.
async function abreNavegador() {
    const perfil = fs.mkdtempSync(path.join(os.tmpdir(), "remocao-chromium-"));
    const navegador = await puppeteer.launch({
        executablePath: CHROMIUM,
        headless: true,
        args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
               "--no-first-run", "--disable-background-networking", "--disable-component-update",
               "--disable-sync", `--user-data-dir=${perfil}`],
    });
    return {
        navegador,
        fecha: async () => {
            await navegador.close();
            fs.rmSync(perfil, { recursive: true, force: true });
        },
    };
}

// Serves the one file at / and at its own name, with any query, as a static
// host would, and the extras (a path and its bytes) beside it, and nothing
// else; pedidos lists every path asked for.
async function serve(arquivo, extras = {}) {
    const nome = "/" + path.basename(arquivo);
    const pedidos = [];
    const servidor = http.createServer((pedido, resposta) => {
        pedidos.push(pedido.url);
        const caminho = pedido.url.split("?")[0];
        if (pedido.method === "GET" && (caminho === "/" || caminho === nome)) {
            resposta.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
            resposta.end(fs.readFileSync(arquivo));
        } else if (pedido.method === "GET" && Object.hasOwn(extras, caminho)) {
            resposta.writeHead(200, { "Content-Type": "text/plain; charset=utf-8" });
            resposta.end(extras[caminho]);
        } else {
            resposta.writeHead(404, { "Content-Type": "text/plain" });
            resposta.end("not found\n");
        }
    });
    await new Promise((pronto) => servidor.listen(0, "127.0.0.1", pronto));
    return {
        url: `http://127.0.0.1:${servidor.address().port}${nome}`,
        pedidos,
        // The browser keeps its connection open for more: closed here.
        fecha: () => new Promise((pronto) => {
            servidor.close(pronto);
            servidor.closeAllConnections();
        }),
    };
}

// Opens the page at url with the screen's density and the browser's
// languages (navigator.languages, Portuguese unless asked otherwise, as the
// desktop's tests run in Portuguese whatever the machine's language), and
// waits until both views are painted. The page's messages, errors, policy
// violations and requests are gathered in .registro. antes(pagina), when
// given, runs before the page is opened (a clock, a time zone, a storage).
async function abrePagina(navegador, url, densidade = 1, idiomas = "pt-BR", antes = null) {
    const pagina = await navegador.newPage();
    const sessao = await pagina.createCDPSession();
    await sessao.send("Emulation.setUserAgentOverride", { userAgent: await navegador.userAgent(), acceptLanguage: idiomas });
    const registro = { mensagens: [], erros: [], violacoes: [], pedidos: [] };
    pagina.on("console", (m) => registro.mensagens.push(`${m.type()}: ${m.text()}`));
    pagina.on("pageerror", (e) => registro.erros.push(String(e)));
    pagina.on("request", (p) => registro.pedidos.push(p.url()));
    await pagina.exposeFunction("remocaoViolacao", (texto) => registro.violacoes.push(texto));
    await pagina.evaluateOnNewDocument(() => {
        document.addEventListener("securitypolicyviolation", (e) =>
            window.remocaoViolacao(`${e.violatedDirective} ${e.blockedURI}`));
    });
    await pagina.setViewport({ width: 640, height: 640, deviceScaleFactor: densidade });
    if (antes) await antes(pagina);
    await pagina.goto(url, { waitUntil: "load" });
    await pagina.waitForFunction(() => document.documentElement.dataset.pronta === "1", { timeout: 30000 });
    pagina.registro = registro;
    return pagina;
}

// The canvas's pixels as drawn, top row first: { largura, altura, rgb }.
async function lePixels(pagina, id) {
    const lido = await pagina.evaluate((id) => {
        const canvas = document.getElementById(id);
        const gl = canvas.getContext("webgl");
        const largura = gl.drawingBufferWidth;
        const altura = gl.drawingBufferHeight;
        const rgba = new Uint8Array(largura * altura * 4);
        gl.readPixels(0, 0, largura, altura, gl.RGBA, gl.UNSIGNED_BYTE, rgba);
        let texto = "";
        for (let i = 0; i < rgba.length; i += 0x8000)
            texto += String.fromCharCode.apply(null, rgba.subarray(i, i + 0x8000));
        return { largura, altura, dados: btoa(texto) };
    }, id);
    const rgba = Buffer.from(lido.dados, "base64");
    const rgb = Buffer.alloc(lido.largura * lido.altura * 3);
    for (let y = 0; y < lido.altura; ++y)
        for (let x = 0; x < lido.largura; ++x) {
            const de = ((lido.altura - 1 - y) * lido.largura + x) * 4;
            const para = (y * lido.largura + x) * 3;
            rgba.copy(rgb, para, de, de + 3);
        }
    return { largura: lido.largura, altura: lido.altura, rgb };
}

module.exports = { abreNavegador, serve, abrePagina, lePixels };
