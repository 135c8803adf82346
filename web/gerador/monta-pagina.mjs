// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the page one file: the compiled module (a script with the
// WebAssembly inside) and the glue scripts after it, in order, in one inline
// script, the style inline, and a Content-Security-Policy that allows those two by their
// SHA-256 hashes, WebAssembly compiled from those bytes, a fetch from the
// page's own origin (a set of exercises a link names), and nothing from
// anywhere else.
//
//   node monta-pagina.mjs modulo.js pagina.html pagina.css script.js... saida.html
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

const [modulo, html, css, ...cola] = process.argv.slice(2);
const saida = cola.pop();
if (!cola.length) {
    console.error("uso: node monta-pagina.mjs modulo.js pagina.html pagina.css script.js... saida.html");
    process.exit(2);
}
const le = (caminho) => readFileSync(caminho, "utf8");

const script = [modulo, ...cola].map((arquivo, i) => (i < cola.length ? le(arquivo).trimEnd() + "\n" : le(arquivo))).join("");
const estilo = le(css);
// Inside an inline element these would end it early.
if (/<\/script/i.test(script) || /<\/style/i.test(estilo)) {
    console.error("monta-pagina: a script or the style holds its own closing tag");
    process.exit(1);
}
const hash = (texto) => "'sha256-" + createHash("sha256").update(texto, "utf8").digest("base64") + "'";
const politica = [
    "default-src 'none'",
    "script-src " + hash(script) + " 'wasm-unsafe-eval'",
    "style-src " + hash(estilo),
    // The module reads its own WebAssembly, inlined as a data: URL, through
    // fetch where the browser has it; a set of exercises a link names comes
    // from the page's own origin: those and nothing else may be fetched.
    "connect-src data: 'self'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");

// Replaced whole, never through a pattern: the script's own "$" stays as it is.
const troca = (texto, marca, por) => {
    const partes = texto.split(marca);
    if (partes.length !== 2) {
        console.error(`monta-pagina: ${marca} must appear once in ${html}`);
        process.exit(1);
    }
    return partes.join(por);
};
let pagina = le(html);
pagina = troca(pagina, "<!--POLITICA-->", `<meta http-equiv="Content-Security-Policy" content="${politica}">`);
pagina = troca(pagina, "<!--ESTILO-->", "<style>" + estilo + "</style>");
pagina = troca(pagina, "<!--SCRIPT-->", "<script>" + script + "</script>");
writeFileSync(saida, pagina);

const bytes = Buffer.byteLength(pagina);
const comprimidos = gzipSync(pagina, { level: 9 }).length;
console.log(`The page: ${saida} (${(bytes / 1024).toFixed(1)} KiB, ${(comprimidos / 1024).toFixed(1)} KiB gzip-compressed)`);
