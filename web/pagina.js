// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glue between the page's controls and its WebAssembly (Pagina.cpp):
// what the user does goes in, the texts and states the page shows come out.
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
    const recusa = $("Recusa");

    // The output slots, in Pagina.cpp's order.
    const SAIDA = { textos: 0, valores: 4, face: 8, remocao: 9, veredito: 10, numeros: 11, descricoes: 12,
                    dicas: 14, idioma: 16, recusa: 17, quantas: 18 };
    const NOMES_DOS_IDIOMAS = { pt: "pt-BR" };

    RemocaoWeb().then(function (m) {
        const envia = (texto) => {
            const bytes = m.lengthBytesUTF8(texto) + 1;
            m.stringToUTF8(texto, m._remocao_entrada(bytes), bytes);
        };
        const TEXTO = (contexto, fonte) => {
            envia(contexto + "\x1f" + fonte);
            return m.UTF8ToString(m._remocao_traduz());
        };
        const fontes = new Map();
        const traduzPagina = () => {
            for (const elemento of document.querySelectorAll("[data-texto]")) {
                if (!fontes.has(elemento)) fontes.set(elemento, elemento.textContent);
                elemento.textContent = TEXTO(elemento.dataset.texto, fontes.get(elemento));
            }
            for (const elemento of document.querySelectorAll("[data-rotulo]")) {
                const [contexto, fonte] = elemento.dataset.rotulo.split("|");
                elemento.setAttribute("aria-label", TEXTO(contexto, fonte));
            }
        };

        const vistos = new Array(SAIDA.quantas).fill(-1);
        const poe = (slot, texto) => {
            if (slot < SAIDA.valores) {
                const campo = campos[slot - SAIDA.textos];
                if (campo.value !== texto) campo.value = texto;
            } else if (slot < SAIDA.face) {
                campos[slot - SAIDA.valores].setAttribute("aria-valuenow", texto);
            } else if (slot === SAIDA.face) {
                face.value = texto;
            } else if (slot === SAIDA.remocao) {
                remocao.checked = texto === "1";
            } else if (slot === SAIDA.veredito) {
                // Said once: written only when it changes.
                if (status.textContent !== texto) status.textContent = texto;
            } else if (slot === SAIDA.numeros) {
                numeros.textContent = texto;
                status.title = texto;
            } else if (slot < SAIDA.dicas) {
                vistas[slot - SAIDA.descricoes].setAttribute("aria-label", texto);
            } else if (slot < SAIDA.idioma) {
                vistas[slot - SAIDA.dicas].title = texto;
            } else if (slot === SAIDA.idioma) {
                document.documentElement.lang = NOMES_DOS_IDIOMAS[texto] || texto;
                idioma.value = texto;
                traduzPagina();
                aviso.textContent = "";
            } else if (slot === SAIDA.recusa) {
                recusa.textContent = texto;
            }
        };
        let quadrosVistos = 0;
        // After every call into the WebAssembly: what changed, into the page.
        const aplica = () => {
            const quadros = m._remocao_quadros();
            if (quadros !== quadrosVistos) {
                quadrosVistos = quadros;
                // Only the last is kept: a long drag would otherwise pile them up.
                performance.clearMarks("remocao-quadro");
                performance.mark("remocao-quadro");
            }
            for (let slot = 0; slot < SAIDA.quantas; ++slot) {
                const geracao = m._remocao_geracao(slot);
                if (geracao !== vistos[slot]) {
                    vistos[slot] = geracao;
                    poe(slot, m.UTF8ToString(m._remocao_saida(slot)));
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

        const comWebGL = m._remocao_inicia() !== 0;
        const primeiroQuadro = performance.now();
        $("SemWebGL").hidden = comWebGL;

        // The languages: the browser's, and the switch.
        for (const codigo of m.UTF8ToString(m._remocao_idiomas()).split("\n")) {
            envia(codigo);
            const opcao = document.createElement("option");
            opcao.value = codigo;
            opcao.lang = NOMES_DOS_IDIOMAS[codigo] || codigo;
            opcao.textContent = m.UTF8ToString(m._remocao_nome_do_idioma());
            idioma.append(opcao);
        }
        envia((navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""]).join("\n"));
        m._remocao_idiomas_do_navegador();
        idioma.addEventListener("change", () => {
            envia(idioma.value);
            m._remocao_usa_idioma();
            aplica();
        });
        // The decimal separator of the browser's locale, which the fields let through as the desktop's do.
        const separador = new Intl.NumberFormat(navigator.languages).formatToParts(1.5).find((p) => p.type === "decimal");
        envia(separador ? separador.value : ".");
        m._remocao_separador();

        // A lesson in the link.
        envia(location.search);
        m._remocao_le_link();
        aplica();

        // The fields.
        campos.forEach((campo, i) => {
            campo.addEventListener("beforeinput", (e) => {
                if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") {
                    e.preventDefault();
                } else if ((e.inputType === "insertText" || e.inputType === "insertCompositionText") && e.data) {
                    envia(e.data);
                    if (!m._remocao_aceita()) e.preventDefault();
                }
            });
            campo.addEventListener("input", (e) => {
                envia(campo.value);
                if (e.inputType !== undefined) {
                    m._remocao_digitado(i);
                } else {
                    // No editing raised it: a value set by an assistive tool,
                    // taken as the desktop's field takes one, or left as it was.
                    m._remocao_valor_de_fora(i);
                    campo.value = m.UTF8ToString(m._remocao_saida(SAIDA.textos + i));
                }
                aplica();
            });
            campo.addEventListener("keydown", (e) => {
                if (e.altKey || e.ctrlKey || e.metaKey) return;
                if (e.key === "ArrowUp" || e.key === "ArrowDown") {
                    e.preventDefault();
                    m._remocao_passo(i, e.key === "ArrowUp" ? 1 : -1);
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
                m._remocao_seta(Number(seta.dataset.campo), Number(seta.dataset.sentido));
                aplica();
            });
            for (const fim of ["pointerup", "pointercancel", "lostpointercapture"])
                seta.addEventListener(fim, () => m._remocao_solta_seta());
            seta.addEventListener("contextmenu", (e) => e.preventDefault());
        }

        face.addEventListener("change", () => {
            m._remocao_face(Number(face.value));
            aplica();
        });
        const mostraRemocao = (sim) => {
            m._remocao_mostra_remocao(sim ? 1 : 0);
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
                m._remocao_ponteiro(i, evento, e.pointerId, e.clientX - caixa.left, e.clientY - caixa.top,
                                    vista.clientWidth);
                if (evento >= 2 && !vista.hasPointerCapture(e.pointerId)) vista.classList.remove("arrastando");
                aplica();
            };
            vista.addEventListener("pointerdown", ponteiro(0));
            vista.addEventListener("pointermove", ponteiro(1));
            vista.addEventListener("pointerup", ponteiro(2));
            vista.addEventListener("pointercancel", ponteiro(3));
            vista.addEventListener("lostpointercapture", (e) => {
                m._remocao_ponteiro(i, 3, e.pointerId, 0, 0, vista.clientWidth);
                vista.classList.remove("arrastando");
                aplica();
            });
        });
        vistas[1].addEventListener("wheel", (e) => {
            e.preventDefault();
            m._remocao_roda(e.deltaY, e.deltaMode);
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
            const endereco = location.href.split(/[?#]/)[0] + "?" + m.UTF8ToString(m._remocao_link());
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

        window.remocao = Object.freeze({
            estado: function (x, y, z, face, angulo, remocao) {
                m._remocao_estado(x, y, z, face, angulo, remocao ? 1 : 0);
                aplica();
            },
            mostraRemocao: mostraRemocao,
            quadros: () => m._remocao_quadros(),
            setaApertada: () => m._remocao_seta_apertada() !== 0,
            comWebGL: comWebGL,
            primeiroQuadro: primeiroQuadro
        });
        document.documentElement.dataset.pronta = "1";
    });
})();
