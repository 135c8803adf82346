// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts and their translations, as a C++ table (Traducoes.h):
// every text the page uses, found in its sources as the desktop's lupdate
// finds the desktop's (in C++, x.translate("contexto", "fonte"): the core's
// sentences, composed there for both editions, and QT_TRANSLATE_NOOP: the
// face table's names; in the script, TEXTO("contexto", "fonte"); on an
// element of the page's HTML, data-texto="contexto", its text the
// Portuguese, data-rotulo="contexto|fonte", an accessible name, and
// data-dica="contexto|fonte", a tip), each with its translation into every
// language: from the program's own translations
// (translations/remocao-faces-traseiras_<idioma>.ts) for every text the core
// or the desktop has, so that the same sentence reads the same in both, and
// from the page's (web/traducoes/pagina_<idioma>.ts) for the page's own
// (context "Pagina") that only its HTML and script hold.
//
// A text without its translation, one left unfinished or empty, one whose
// %1, %2, ... differ from its source's, and a text of the page's own
// translations that the page no longer uses are problems: the table is
// written all the same (a missing translation shows in Portuguese) and the
// problems are listed; with --confere nothing is written and any problem
// fails.
//
// The sources are files, or folders whose .cpp, .js and .html files are read.
//
//   node gera-textos.mjs [--confere] [--saida Traducoes.cpp] --programa DIR --pagina DIR --fontes ARQUIVO|PASTA...
import { readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";

const CONTEXTO_DA_PAGINA = "Pagina";

function argumentos(lista) {
    const a = { confere: false, saida: null, programa: null, pagina: null, fontes: [] };
    for (let i = 0; i < lista.length; ++i) {
        const x = lista[i];
        if (x === "--confere") a.confere = true;
        else if (x === "--saida") a.saida = lista[++i];
        else if (x === "--programa") a.programa = lista[++i];
        else if (x === "--pagina") a.pagina = lista[++i];
        else if (x === "--fontes") { a.fontes = lista.slice(i + 1); break; }
        else throw new Error(`unknown argument ${x}`);
    }
    if (!a.programa || !a.pagina || !a.fontes.length || (!a.confere && !a.saida))
        throw new Error("uso: node gera-textos.mjs [--confere] [--saida Traducoes.cpp] --programa DIR --pagina DIR --fontes ARQUIVO...");
    return a;
}

// A C string literal's contents as the text it stands for.
function literalC(corpo) {
    return corpo.replace(/\\(n|t|"|\\|'|[0-7]{1,3})/g, (_, e) =>
        e === "n" ? "\n" : e === "t" ? "\t" : /^[0-7]/.test(e) ? String.fromCharCode(parseInt(e, 8)) : e);
}

function entidades(texto) {
    return texto.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|lt|gt|amp|quot|apos);/g, (_, e) =>
        e === "lt" ? "<" : e === "gt" ? ">" : e === "amp" ? "&" : e === "quot" ? "\"" : e === "apos" ? "'"
            : String.fromCodePoint(e[1] === "x" ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10)));
}

// Every text the sources use: [{ contexto, fonte, onde }].
function textosUsados(fontes) {
    const usados = new Map();
    const usa = (contexto, fonte, onde) => {
        const chave = contexto + "\u0000" + fonte;
        if (!usados.has(chave)) usados.set(chave, { contexto, fonte, onde });
    };
    const arquivos = fontes.flatMap((f) => statSync(f).isDirectory()
        ? readdirSync(f).filter((n) => /\.(cpp|js|html)$/.test(n)).sort().map((n) => join(f, n)) : [f]);
    for (const arquivo of arquivos) {
        const texto = readFileSync(arquivo, "utf8");
        if (/\.html$/.test(arquivo)) {
            for (const m of texto.matchAll(/<([a-zA-Z]+)\b[^>]*\bdata-texto="([^"]+)"[^>]*>([^<]*)<\/\1>/g))
                usa(entidades(m[2]), entidades(m[3]), basename(arquivo));
            for (const m of texto.matchAll(/\bdata-(?:rotulo|dica)="([^"|]+)\|([^"]+)"/g))
                usa(entidades(m[1]), entidades(m[2]), basename(arquivo));
        } else {
            const literal = /"((?:[^"\\\n]|\\.)*)"/;
            const chamada = new RegExp(String.raw`(?:\b(?:TEXTO|QT_TRANSLATE_NOOP)|\.translate)\(\s*` + literal.source +
                String.raw`\s*,\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)`, "g");
            for (const m of texto.matchAll(chamada)) {
                const fonte = [...m[2].matchAll(/"((?:[^"\\\n]|\\.)*)"/g)].map((p) => literalC(p[1])).join("");
                usa(literalC(m[1]), fonte, basename(arquivo));
            }
        }
    }
    return [...usados.values()];
}

// A .ts file's messages: Map of context + NUL + source to { traducao, tipo }.
function leTs(arquivo) {
    const mensagens = new Map();
    const xml = readFileSync(arquivo, "utf8");
    for (const c of xml.matchAll(/<context>\s*<name>([\s\S]*?)<\/name>([\s\S]*?)<\/context>/g)) {
        const contexto = entidades(c[1]);
        for (const m of c[2].matchAll(/<message\b[^>]*>([\s\S]*?)<\/message>/g)) {
            const fonte = /<source>([\s\S]*?)<\/source>/.exec(m[1]);
            const traducao = /<translation(?:\s+type="(\w+)")?\s*(?:\/>|>([\s\S]*?)<\/translation>)/.exec(m[1]);
            if (!fonte) continue;
            mensagens.set(contexto + "\u0000" + entidades(fonte[1]), {
                tipo: traducao ? traducao[1] || "" : "unfinished",
                traducao: traducao && traducao[2] !== undefined ? entidades(traducao[2]) : "",
            });
        }
    }
    return mensagens;
}

function idiomasEm(pasta, prefixo) {
    const idiomas = new Map();
    for (const nome of readdirSync(pasta)) {
        const m = new RegExp(`^${prefixo}_([A-Za-z_]+)\\.ts$`).exec(nome);
        if (m) idiomas.set(m[1], join(pasta, nome));
    }
    return idiomas;
}

const marcadores = (texto) => [...new Set([...texto.matchAll(/%L?(\d+)/g)].map((m) => m[1]))].sort().join(",");

// "\"a\\n\"" as C++ reads it: octal escapes for every other control character.
function emC(texto) {
    let saida = "\"";
    for (const c of texto) {
        const n = c.codePointAt(0);
        if (c === "\\" || c === "\"") saida += "\\" + c;
        else if (c === "\n") saida += "\\n";
        else if (n < 0x20 || n === 0x7f) saida += "\\" + n.toString(8).padStart(3, "0");
        else saida += c;
    }
    return saida + "\"";
}

function main() {
    const a = argumentos(process.argv.slice(2));
    const usados = textosUsados(a.fontes);
    const doPrograma = idiomasEm(a.programa, "remocao-faces-traseiras");
    const daPagina = idiomasEm(a.pagina, "pagina");
    const idiomas = [...new Set([...doPrograma.keys(), ...daPagina.keys()])].sort();
    const problemas = [];
    const tabelas = new Map();
    for (const idioma of idiomas) {
        for (const [origem, lista] of [["program", doPrograma], ["page", daPagina]]) {
            if (!lista.has(idioma)) problemas.push(`${idioma}: no ${origem} translation file`);
            tabelas.set(origem + ":" + idioma, lista.has(idioma) ? leTs(lista.get(idioma)) : new Map());
        }
    }
    const traducoes = usados.map(({ contexto, fonte, onde }) => idiomas.map((idioma) => {
        // The page's own texts are translated in its own files, but for those the
        // core composes for both editions, which the program's translations hold.
        const chave = contexto + "\u0000" + fonte;
        const origem = contexto === CONTEXTO_DA_PAGINA && !tabelas.get("program:" + idioma).has(chave) ? "page" : "program";
        const entrada = tabelas.get(origem + ":" + idioma).get(chave);
        const nome = `${idioma}, ${contexto}: ${JSON.stringify(fonte)} (${onde})`;
        if (!entrada || entrada.tipo === "vanished" || entrada.tipo === "obsolete")
            problemas.push(`not translated: ${nome}`);
        else if (entrada.tipo === "unfinished")
            problemas.push(`unfinished: ${nome}`);
        else if (!entrada.traducao.trim())
            problemas.push(`translated as nothing: ${nome}`);
        else if (marcadores(entrada.traducao) !== marcadores(fonte))
            problemas.push(`%-markers differ from the source's: ${nome} -> ${JSON.stringify(entrada.traducao)}`);
        else
            return entrada.traducao;
        return null;
    }));
    for (const idioma of idiomas)
        for (const chave of tabelas.get("page:" + idioma).keys())
            if (!usados.some((u) => u.contexto + "\u0000" + u.fonte === chave))
                problemas.push(`no longer used by the page: ${idioma}, ${JSON.stringify(chave.split("\u0000")[1])}`);

    if (a.confere) {
        for (const p of problemas) console.log(`FAIL ${p}`);
        console.log(`${usados.length} texts in ${idiomas.length} language(s): ${problemas.length} problem(s)`);
        process.exit(problemas.length ? 1 : 0);
    }
    for (const p of problemas) console.error(`gera-textos: ${p}`);

    const ordem = usados.map((u, i) => i).sort((i, j) =>
        Buffer.compare(Buffer.from(usados[i].contexto), Buffer.from(usados[j].contexto)) ||
        Buffer.compare(Buffer.from(usados[i].fonte), Buffer.from(usados[j].fonte)));
    const linhas = [
        "// Generated by web/gerador/gera-textos.mjs from the page's sources and the translations: do not edit.",
        "#include \"Traducoes.h\"",
        "",
        `const char* const kIdiomasTraduzidos[] = {${idiomas.map(emC).join(", ") || "nullptr"}};`,
        `const std::size_t kQuantosIdiomasTraduzidos = ${idiomas.length};`,
        "const TFonteDoTexto kFontesDosTextos[] = {",
        ...ordem.map((i) => `    {${emC(usados[i].contexto)}, ${emC(usados[i].fonte)}},`),
        "};",
        `const std::size_t kQuantosTextos = ${usados.length};`,
        "const char* const kTraducoes[] = {",
        ...ordem.map((i) => `    ${traducoes[i].map((t) => (t === null ? "nullptr" : emC(t))).join(", ")},`),
        "    nullptr};",
        "",
    ];
    writeFileSync(a.saida, linhas.join("\n"));
}

main();
