// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glue between the page's controls and its WebAssembly (Pagina.cpp):
// what the user does goes in, the texts and states the page shows come out,
// through the slots and entry points that web/ponte.txt declares for both
// sides (PonteRemocao, generated from it, comes before this script).
// Nothing is worked out here: the fields' reading and stepping, the face
// analysis, the gestures, the lesson in a link and every text are the
// WebAssembly's. Texts reach the page through textContent and attributes
// only, never as markup.
//
// It offers window.remocao to whatever drives the page (the tests, the
// benchmark): estado(x, y, z, face, angulo, remocao) sets a state as a user
// would (face by its row in the list), mostraRemocao(sim), quadros() counts
// the paints of both views, setaApertada() says whether a held arrow is
// repeating, comWebGL, primeiroQuadro (ms since the page
// began to load), and a performance mark "remocao-quadro" after every call
// that painted (the last one only).
//
// The exercise mode's rounds, judging, texts and results' lines, and which
// of its controls and keys each moment offers, are the WebAssembly's too
// (the core's); here are what only a browser has: the seed of random
// rounds (crypto), a set's bytes from the file chooser or from the page's
// own origin (fetch, when a link names one), the clock on the wall at each
// answer, the answers kept in localStorage as they are given, and the CSV
// downloaded.
"use strict";
(function () {
    const $ = (id) => document.getElementById(id);
    const campos = [$("SpinX"), $("SpinY"), $("SpinZ"), $("SpinAngulo")];
    const vistas = [$("GL1"), $("GL2")];
    const face = $("ComboFace");
    const remocao = $("MostrarRemocao");
    const status = $("StatusBar1");
    const numeros = $("Numeros");
    const mostraNumeros = $("MostraNumeros");
    const idioma = $("Idioma");
    const aviso = $("Aviso");
    const link = $("Link");
    const exercicio = $("Exercicio");
    const painel = $("PainelExercicio");
    const escolha = $("EscolhaExercicio");
    const rodada = $("RodadaExercicio");
    const arquivoConjunto = $("ArquivoConjunto");
    const campoResposta = $("CampoResposta");
    // The exercise mode's controls by the names the WebAssembly gives them, and where the focus may go.
    const CONTROLES = { instrucao: [$("Instrucao")], visivel: [$("BotaoVisivel"), $("BotaoInvisivel")],
                        produto: [$("RotuloResposta"), campoResposta, $("BotaoResponder")],
                        proxima: [$("BotaoProxima")] };
    const FOCO = { visivel: $("BotaoVisivel"), resposta: campoResposta, proxima: $("BotaoProxima") };
    const capa = $("CapaObservador");
    const avisoRespostas = $("AvisoRespostas");

    // The output slots, and the WebAssembly's entry points (web/ponte.txt).
    const { SAIDA, TEXTO_DA_SAIDA } = PonteRemocao;
    const NOMES_DOS_IDIOMAS = { pt: "pt-BR" };

    RemocaoWeb().then(function (m) {
        const cpp = PonteRemocao.funcoes(m);
        const TEXTO = (contexto, fonte) => cpp.traduz(contexto + "\x1f" + fonte);
        const fontes = new Map();
        // Each view's tip: the page's own, then what the WebAssembly adds for the removal.
        const dicas = new Map();
        let notaDaRemocao = "";
        // The face list's row, kept for when its entries are made again in another language.
        let faceEscolhida = "";
        const mostraDicas = () => {
            for (const [vista, dica] of dicas) vista.title = dica + notaDaRemocao;
        };
        const traduzPagina = () => {
            for (const elemento of document.querySelectorAll("[data-texto]")) {
                if (!fontes.has(elemento)) fontes.set(elemento, elemento.textContent);
                elemento.textContent = TEXTO(elemento.dataset.texto, fontes.get(elemento));
            }
            for (const [atributo, poe] of [["rotulo", (e, t) => e.setAttribute("aria-label", t)],
                                           ["dica", (e, t) => dicas.set(e, t)]]) {
                for (const elemento of document.querySelectorAll(`[data-${atributo}]`)) {
                    const texto = elemento.dataset[atributo];
                    const corte = texto.indexOf("|");
                    poe(elemento, TEXTO(texto.slice(0, corte), texto.slice(corte + 1)));
                }
            }
            mostraDicas();
        };

        // A question wider than the status line shows in its fewer words
        // there, and is still said whole.
        let veredito = status.textContent;
        const mostraVeredito = (texto) => {
            const [inteiro, curto] = texto.split("\x1f");
            status.replaceChildren(inteiro);
            if (curto === undefined || status.scrollWidth <= status.clientWidth) return;
            const visto = document.createElement("span");
            visto.setAttribute("aria-hidden", "true");
            visto.textContent = curto;
            const lido = document.createElement("span");
            lido.className = "so-para-leitores";
            lido.textContent = inteiro;
            status.replaceChildren(visto, lido);
        };

        const vistos = new Array(SAIDA.quantas).fill(-1);
        const poe = (slot, texto) => {
            if (slot < SAIDA.valores) {
                const campo = campos[slot - SAIDA.textos];
                if (campo.value !== texto) campo.value = texto;
            } else if (slot < SAIDA.faces) {
                campos[slot - SAIDA.valores].setAttribute("aria-valuenow", texto);
            } else if (slot === SAIDA.faces) {
                // The list's entries, the core's, in the language in use.
                face.replaceChildren(...texto.split("\n").map((nome, i) => {
                    const opcao = document.createElement("option");
                    opcao.value = String(i);
                    opcao.textContent = nome;
                    return opcao;
                }));
                face.value = faceEscolhida;
            } else if (slot === SAIDA.face) {
                faceEscolhida = texto;
                face.value = texto;
            } else if (slot === SAIDA.remocao) {
                remocao.checked = texto === "1";
            } else if (slot === SAIDA.veredito) {
                // Said once: written only when it changes.
                if (veredito !== texto) {
                    veredito = texto;
                    mostraVeredito(texto);
                }
            } else if (slot === SAIDA.numeros) {
                numeros.textContent = texto;
                status.title = texto;
            } else if (slot < SAIDA.notaDaRemocao) {
                vistas[slot - SAIDA.descricoes].setAttribute("aria-label", texto);
            } else if (slot === SAIDA.notaDaRemocao) {
                notaDaRemocao = texto;
                mostraDicas();
            } else if (slot === SAIDA.idioma) {
                document.documentElement.lang = NOMES_DOS_IDIOMAS[texto] || texto;
                idioma.value = texto;
                traduzPagina();
                aviso.textContent = "";
                if (armazenamentoFalhou) avisoRespostas.textContent = textoDoArmazenamento();
                mostraGuardadas();
            } else if (slot === SAIDA.oferta) {
                mostraOferta(texto);
            } else if (slot === SAIDA.fase) {
                mostraFase(texto);
            } else if (slot in TEXTO_DA_SAIDA) {
                $(TEXTO_DA_SAIDA[slot]).textContent = texto;
            } else if (slot === SAIDA.rodadaFalada) {
                $("Rodada").setAttribute("aria-label", texto);
            } else if (slot === SAIDA.capa) {
                capa.textContent = texto;
                capa.hidden = texto === "";
            } else if (slot === SAIDA.anuncio) {
                // Said once, through the page's live region.
                aviso.textContent = texto;
            }
        };
        // What the exercise mode offers now, as the WebAssembly says: its
        // controls shown, their keys and Esc, and where the focus goes.
        let oferta = new Set();
        let foco = null;
        const mostraOferta = (texto) => {
            oferta = new Set(texto.split(" "));
            foco = FOCO[[...oferta].find((p) => p.startsWith("foco="))?.slice(5)] || null;
            for (const [nome, elementos] of Object.entries(CONTROLES))
                for (const elemento of elementos) elemento.hidden = !oferta.has(nome);
        };
        // The exercise's phase: the window's controls locked while it lasts, and
        // each new moment's focus.
        let fase = "";
        const mostraFase = (nova) => {
            fase = nova;
            const ativo = fase !== "";
            if (ativo) escolha.hidden = true;
            painel.hidden = !ativo && escolha.hidden;
            rodada.hidden = !ativo;
            for (const campo of campos) campo.readOnly = ativo;
            face.disabled = ativo;
            if (fase === "N") campoResposta.value = "";
            // A new question, or the mode left: the last result is no longer what stands.
            if (fase === "V" || fase === "N" || fase === "") aviso.textContent = "";
            if (foco) foco.focus();
        };
        let armazenamentoFalhou = false;
        let mostraGuardadas = () => {};
        const textoDoArmazenamento = () =>
            TEXTO("Pagina", "O navegador não deixa a página guardar as respostas (armazenamento cheio ou desligado): elas ficam só nesta aba; baixe o CSV antes de fechá-la.");
        let quadrosVistos = 0;
        // After every call into the WebAssembly: what changed, into the page.
        const aplica = () => {
            const quadros = cpp.quadros();
            if (quadros !== quadrosVistos) {
                quadrosVistos = quadros;
                // Only the last is kept: a long drag would otherwise pile them up.
                performance.clearMarks("remocao-quadro");
                performance.mark("remocao-quadro");
            }
            for (let slot = 0; slot < SAIDA.quantas; ++slot) {
                const geracao = cpp.geracao(slot);
                if (geracao !== vistos[slot]) {
                    vistos[slot] = geracao;
                    poe(slot, cpp.saida(slot));
                }
            }
            // A field's text that is not its value as written is what screen readers hear.
            for (const campo of campos) {
                const valor = campo.getAttribute("aria-valuenow");
                if (campo.value === valor || campo.value === "") campo.removeAttribute("aria-valuetext");
                else campo.setAttribute("aria-valuetext", campo.value);
            }
        };
        m.aoMudar = aplica;

        const comWebGL = cpp.inicia() !== 0;
        const primeiroQuadro = performance.now();
        $("SemWebGL").hidden = comWebGL;

        // The languages: the browser's, and the switch.
        for (const codigo of cpp.idiomas().split("\n")) {
            const opcao = document.createElement("option");
            opcao.value = codigo;
            opcao.lang = NOMES_DOS_IDIOMAS[codigo] || codigo;
            opcao.textContent = cpp.nome_do_idioma(codigo);
            idioma.append(opcao);
        }
        cpp.idiomas_do_navegador((navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""]).join("\n"));
        idioma.addEventListener("change", () => {
            cpp.usa_idioma(idioma.value);
            aplica();
        });
        // A lesson in the link.
        cpp.le_link(location.search);
        aplica();

        // The fields.
        campos.forEach((campo, i) => {
            campo.addEventListener("beforeinput", (e) => {
                if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") {
                    e.preventDefault();
                } else if ((e.inputType === "insertText" || e.inputType === "insertCompositionText") && e.data) {
                    if (!cpp.aceita(e.data)) e.preventDefault();
                }
            });
            campo.addEventListener("input", (e) => {
                if (e.inputType !== undefined) {
                    cpp.digitado(i, campo.value);
                } else {
                    // No editing raised it: a value set by an assistive tool,
                    // taken as the desktop's field takes one, or left as it was.
                    cpp.valor_de_fora(i, campo.value);
                    campo.value = cpp.saida(SAIDA.textos + i);
                }
                aplica();
            });
            campo.addEventListener("keydown", (e) => {
                if (e.altKey || e.ctrlKey || e.metaKey) return;
                if (e.key === "ArrowUp" || e.key === "ArrowDown") {
                    e.preventDefault();
                    cpp.passo(i, e.key === "ArrowUp" ? 1 : -1);
                    aplica();
                } else if (e.key === "Enter") {
                    e.preventDefault();
                }
            });
        });
        for (const seta of document.querySelectorAll(".seta")) {
            const campo = campos[Number(seta.dataset.campo)];
            seta.addEventListener("pointerdown", (e) => {
                if (e.button !== 0) return;
                e.preventDefault();
                campo.focus();
                seta.setPointerCapture(e.pointerId);
                cpp.seta(Number(seta.dataset.campo), Number(seta.dataset.sentido));
                aplica();
            });
            for (const fim of ["pointerup", "pointercancel", "lostpointercapture"])
                seta.addEventListener(fim, () => cpp.solta_seta());
            seta.addEventListener("contextmenu", (e) => e.preventDefault());
        }

        face.addEventListener("change", () => {
            cpp.face(Number(face.value));
            aplica();
        });
        const mostraRemocao = (sim) => {
            cpp.mostra_remocao(sim ? 1 : 0);
            aplica();
        };
        remocao.addEventListener("change", () => mostraRemocao(remocao.checked));

        // The views: a drag, two fingers, the wheel.
        vistas.forEach((vista, i) => {
            const ponteiro = (evento) => (e) => {
                if (evento === 0 && e.button !== 0) return;
                const caixa = vista.getBoundingClientRect();
                if (evento === 0) {
                    vista.setPointerCapture(e.pointerId);
                    vista.classList.add("arrastando");
                }
                cpp.ponteiro(i, evento, e.pointerId, e.clientX - caixa.left, e.clientY - caixa.top, vista.clientWidth);
                if (evento >= 2 && !vista.hasPointerCapture(e.pointerId)) vista.classList.remove("arrastando");
                aplica();
            };
            vista.addEventListener("pointerdown", ponteiro(0));
            vista.addEventListener("pointermove", ponteiro(1));
            vista.addEventListener("pointerup", ponteiro(2));
            vista.addEventListener("pointercancel", ponteiro(3));
            vista.addEventListener("lostpointercapture", (e) => {
                cpp.ponteiro(i, 3, e.pointerId, 0, 0, vista.clientWidth);
                vista.classList.remove("arrastando");
                aplica();
            });
        });
        vistas[1].addEventListener("wheel", (e) => {
            e.preventDefault();
            cpp.roda(e.deltaY, e.deltaMode);
            aplica();
        }, { passive: false });

        // The numbers behind the verdict, a click or a key away.
        mostraNumeros.addEventListener("click", () => {
            const aberto = mostraNumeros.getAttribute("aria-expanded") !== "true";
            mostraNumeros.setAttribute("aria-expanded", String(aberto));
            numeros.hidden = !aberto;
        });

        // Copiar estado: the link of what is shown, this page's own address with the lesson's query.
        const copiaEstado = async () => {
            const endereco = location.href.split(/[?#]/)[0] + "?" + cpp.link();
            link.value = endereco;
            link.hidden = false;
            let copiado = false;
            try {
                await navigator.clipboard.writeText(endereco);
                copiado = true;
            } catch (erro) {
                link.select();
                copiado = document.execCommand("copy");
            }
            aviso.textContent = copiado ? TEXTO("Pagina", "Link copiado.")
                : TEXTO("Pagina", "O navegador não deixou copiar: selecione o link abaixo e copie-o.");
            if (!copiado) link.select();
        };
        $("CopiarEstado").addEventListener("click", copiaEstado);

        // The window's commands, anywhere in the page, before any field's own keys.
        document.addEventListener("keydown", (e) => {
            if ((e.ctrlKey === e.metaKey) || e.altKey) return;
            const tecla = e.key.toLowerCase();
            if (tecla === "r" && !e.shiftKey) {
                e.preventDefault();
                mostraRemocao(!remocao.checked);
            } else if (tecla === "c" && e.shiftKey) {
                e.preventDefault();
                copiaEstado();
            }
        }, true);

        // The exercise mode. A random set's seed comes from the browser's cryptography.
        const semente = () => crypto.getRandomValues(new Uint32Array(1))[0];
        const alternaExercicio = () => {
            if (fase !== "") {
                cpp.exercicio_sai();
                aplica();
                exercicio.focus();
                return;
            }
            escolha.hidden = !escolha.hidden;
            painel.hidden = escolha.hidden;
            if (!escolha.hidden) $("RodadasAleatorias").focus();
        };
        exercicio.addEventListener("click", alternaExercicio);
        $("CancelaExercicio").addEventListener("click", () => {
            escolha.hidden = painel.hidden = true;
            exercicio.focus();
        });
        $("RodadasAleatorias").addEventListener("click", () => {
            cpp.exercicio_aleatorio(semente());
            aplica();
        });
        $("AbreConjunto").addEventListener("click", () => arquivoConjunto.click());
        // A set's name and first bytes (at most one more than the limit) and its whole size, to the WebAssembly.
        const limite = cpp.exercicio_limite();
        const comecaConjunto = (nome, bytes, tamanho) => {
            cpp.exercicio_nome(nome);
            // Read after the room is made: making it may move the module's memory.
            const lugar = cpp.entrada(bytes.length + 1);
            m.HEAPU8.set(bytes, lugar);
            // Refused: the choice closes, and the message stands below.
            if (cpp.exercicio_conjunto(bytes.length, tamanho) === 0 && fase === "")
                escolha.hidden = painel.hidden = true;
            aplica();
        };
        arquivoConjunto.addEventListener("change", async () => {
            const arquivo = arquivoConjunto.files[0];
            arquivoConjunto.value = "";
            if (!arquivo) return;
            const bytes = new Uint8Array(await arquivo.slice(0, limite + 1).arrayBuffer());
            comecaConjunto(arquivo.name, bytes, arquivo.size);
        });

        const baixaTexto = (() => {
            let url = null;
            return (texto, nome) => {
                if (url) URL.revokeObjectURL(url);
                url = URL.createObjectURL(new Blob([texto], { type: "text/csv;charset=utf-8" }));
                const a = document.createElement("a");
                a.href = url;
                a.download = nome;
                document.body.append(a);
                a.click();
                a.remove();
            };
        })();

        // Every answer kept the moment it is given: the whole results so far
        // under one key for this page's session, and in memory for the download.
        const PREFIXO = "remocao-faces-traseiras/respostas/";
        const chave = PREFIXO + new Date().toISOString() + "/" + semente();
        // What earlier pages kept (a tab closed, a browser that crashed), each to download.
        const guardadas = [];
        try {
            for (let i = 0; i < localStorage.length; ++i) {
                const outra = localStorage.key(i);
                if (outra && outra.startsWith(PREFIXO)) guardadas.push(outra);
            }
        } catch (erro) {
            // No storage: nothing was kept.
        }
        guardadas.sort();
        mostraGuardadas = () => {
            $("RespostasGuardadas").replaceChildren(...guardadas.map((guardada) => {
                const quando = guardada.slice(PREFIXO.length).split("/")[0];
                const botao = document.createElement("button");
                botao.type = "button";
                botao.textContent = TEXTO("Pagina", "Baixar as respostas guardadas em %1 (CSV)")
                    .replace("%1", new Date(quando).toLocaleString(document.documentElement.lang));
                botao.addEventListener("click", () => {
                    let texto = null;
                    try {
                        texto = localStorage.getItem(guardada);
                    } catch (erro) {
                        texto = null;
                    }
                    if (texto !== null) baixaTexto(texto, "respostas-" + quando.replace(/[:.]/g, "-") + ".csv");
                });
                const item = document.createElement("li");
                item.append(botao);
                return item;
            }));
            $("Respostas").hidden = guardadas.length === 0 && $("BaixarCsv").hidden;
        };
        mostraGuardadas();
        const guardaRespostas = () => {
            $("BaixarCsv").hidden = false;
            $("Respostas").hidden = false;
            try {
                localStorage.setItem(chave, cpp.exercicio_registro());
            } catch (erro) {
                if (!armazenamentoFalhou) avisoRespostas.textContent = textoDoArmazenamento();
                armazenamentoFalhou = true;
            }
        };
        const responde = (visivel, texto) => {
            const d = new Date();
            const julgada = cpp.exercicio_responde(visivel ? 1 : 0, d.getFullYear(), d.getMonth() + 1,
                d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds(), -d.getTimezoneOffset() * 60, texto);
            aplica();
            if (julgada) guardaRespostas();
            else campoResposta.focus();
        };
        $("BotaoVisivel").addEventListener("click", () => responde(true, ""));
        $("BotaoInvisivel").addEventListener("click", () => responde(false, ""));
        $("BotaoResponder").addEventListener("click", () => responde(false, campoResposta.value));
        campoResposta.addEventListener("beforeinput", (e) => {
            if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") {
                e.preventDefault();
            } else if (e.data) {
                if (!cpp.exercicio_aceita(e.data)) e.preventDefault();
            }
        });
        campoResposta.addEventListener("keydown", (e) => {
            if (e.key === "Enter") {
                e.preventDefault();
                e.stopPropagation();
                responde(false, campoResposta.value);
            }
        });
        const avanca = () => {
            cpp.exercicio_avanca(semente());
            aplica();
        };
        $("BotaoProxima").addEventListener("click", avanca);

        $("BaixarCsv").addEventListener("click", () =>
            baixaTexto(cpp.exercicio_registro(), "respostas.csv"));

        // The mode's keys, anywhere in the page: Ctrl+E; and those the mode
        // offers now: V and I to a question, N or Enter to go on, Esc to leave.
        document.addEventListener("keydown", (e) => {
            if (e.altKey || e.shiftKey) return;
            const tecla = e.key.toLowerCase();
            if (e.ctrlKey !== e.metaKey) {
                if (tecla === "e") {
                    e.preventDefault();
                    alternaExercicio();
                }
                return;
            }
            if (e.ctrlKey) return;
            if (tecla === "escape" && (oferta.has("sai") || !escolha.hidden)) {
                e.preventDefault();
                if (oferta.has("sai")) alternaExercicio();
                else $("CancelaExercicio").click();
            } else if (oferta.has("visivel") && (tecla === "v" || tecla === "i") && e.target !== campoResposta) {
                e.preventDefault();
                responde(tecla === "v", "");
            } else if (oferta.has("proxima") && (tecla === "n" || (tecla === "enter" && e.target.tagName !== "BUTTON"))) {
                e.preventDefault();
                avanca();
            }
        }, true);

        // A set the link names (?exercicio=aula.txt): fetched from the page's own origin only.
        const doLink = new URLSearchParams(location.search).get("exercicio");
        if (doLink !== null) {
            const falha = (tipo, detalhe) => {
                cpp.exercicio_nome(doLink);
                cpp.exercicio_falhou(tipo, detalhe || "");
                aplica();
            };
            let endereco = null;
            try {
                endereco = new URL(doLink, location.href);
            } catch (erro) {
                endereco = null;
            }
            if (location.protocol !== "http:" && location.protocol !== "https:") {
                falha(2);
            } else if (!endereco || endereco.origin !== location.origin) {
                falha(3);
            } else {
                fetch(endereco, { credentials: "same-origin" }).then(async (resposta) => {
                    if (!resposta.ok) {
                        falha(resposta.status === 404 ? 0 : 1, "HTTP " + resposta.status);
                        return;
                    }
                    // At most one byte more than the limit is read.
                    const tamanho = Number(resposta.headers.get("Content-Length")) || 0;
                    const leitor = resposta.body.getReader();
                    const partes = [];
                    let lidos = 0;
                    while (lidos <= limite) {
                        const { done, value } = await leitor.read();
                        if (done) break;
                        partes.push(value);
                        lidos += value.length;
                    }
                    leitor.cancel();
                    const bytes = new Uint8Array(lidos);
                    let onde = 0;
                    for (const parte of partes) {
                        bytes.set(parte, onde);
                        onde += parte.length;
                    }
                    comecaConjunto(doLink, bytes.subarray(0, limite + 1), tamanho);
                }).catch((erro) => falha(1, erro.message || String(erro)));
            }
        }

        window.remocao = Object.freeze({
            estado: function (x, y, z, face, angulo, remocao) {
                cpp.estado(x, y, z, face, angulo, remocao ? 1 : 0);
                aplica();
            },
            mostraRemocao: mostraRemocao,
            quadros: () => cpp.quadros(),
            setaApertada: () => cpp.seta_apertada() !== 0,
            comWebGL: comWebGL,
            primeiroQuadro: primeiroQuadro
        });
        document.documentElement.dataset.pronta = "1";
    });
})();
