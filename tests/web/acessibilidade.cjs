// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as assistive technology meets it, read from Chromium's
// accessibility tree (the DevTools protocol's Accessibility.getFullAXTree):
// every control by its role, name and value in both languages, the views'
// text alternatives saying what they show, the status line a polite live
// region whose verdict is said once each, the numbers behind it as its
// description; the keyboard: the tab order and every control worked
// without a mouse; the removal's count, with the scene turned, in the views'
// tips; and the exercise mode's region, covered view and answers.
//
//   node acessibilidade.cjs pagina.html
"use strict";
const assert = require("node:assert/strict");
const { caso, corre, leJanela, acoes, permiteAreaDeTransferencia } = require("./casos.cjs");

// The tree's nodes that are not ignored, each as { role, name, value, description, ...properties }.
async function arvore(pagina) {
    const sessao = await pagina.createCDPSession();
    const { nodes } = await sessao.send("Accessibility.getFullAXTree");
    await sessao.detach();
    return nodes.filter((n) => !n.ignored).map((n) => ({
        role: n.role.value,
        name: n.name ? n.name.value : "",
        value: n.value ? String(n.value.value) : undefined,
        description: n.description ? n.description.value : undefined,
        ...Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value])),
    }));
}
function acha(nos, role, name) {
    const achados = nos.filter((n) => n.role === role && (typeof name === "string" ? n.name === name : name.test(n.name)));
    assert.equal(achados.length, 1, `${role} ${name}: ${achados.length} found`);
    return achados[0];
}

// What a screen reader finds, control by control, in each language.
const CONTROLES = {
    "pt-BR": [
        { role: "image", name: "Visão da Cena: o cubo visto da câmera fixa, girado em 0°, com o triângulo de visada da Face Rosa.",
          description: "Arraste para os lados para girar a cena. O Ângulo da Cena acompanha; pelo teclado, use esse campo." },
        { role: "image", name: "Visão do Observador: o cubo visto do observador em (20, 20, -20), que olha para o centro do " +
          "cubo, com o triângulo de visada da Face Rosa.", description: /^Arraste para levar o observador em volta do cubo;/ },
        { role: "group", name: "Posição do Observador:" },
        { role: "spinbutton", name: "Posição do Observador: X", value: "20", valuemin: -2147483648, editable: "plaintext" },
        { role: "spinbutton", name: "Posição do Observador: Y", value: "20", valuemin: -2147483648 },
        { role: "spinbutton", name: "Posição do Observador: Z", value: "-20", valuemin: -2147483648 },
        { role: "combobox", name: "Analisar", value: "Face Rosa" },
        { role: "spinbutton", name: "Ângulo da Cena", value: "0", valuemin: -2147483648 },
        { role: "button", name: "Help", disabled: true },
        { role: "status", name: "Resultado da análise", live: "polite", atomic: true,
          description: /^Nenhuma face analisada ainda\./ },
        { role: "checkbox", name: "Mostrar a remoção", checked: "false", keyshortcuts: "Control+R" },
        { role: "button", name: "Copiar estado", keyshortcuts: "Control+Shift+C" },
        { role: "button", name: "Os números do veredito", expanded: false },
        { role: "combobox", name: "Idioma:", value: "Português" },
        { role: "button", name: "Exercício…", keyshortcuts: "Control+E" },
    ],
    "en-US": [
        { role: "image", name: "Scene View: the cube from the fixed camera, turned by 0°, with the sight triangle of Pink Face.",
          description: "Drag sideways to turn the scene. The Scene Angle follows; from the keyboard, use that field." },
        { role: "image", name: /^Observer's View: the cube seen by the observer at \(20, 20, -20\)/ },
        { role: "spinbutton", name: "Observer's Position: X", value: "20" },
        { role: "spinbutton", name: "Observer's Position: Z", value: "-20" },
        { role: "combobox", name: "Analyse", value: "Pink Face" },
        { role: "spinbutton", name: "Scene Angle", value: "0" },
        { role: "status", name: "Result of the analysis", live: "polite", atomic: true, description: /^No face analysed yet\./ },
        { role: "checkbox", name: "Show the removal" },
        { role: "button", name: "Copy state" },
        { role: "button", name: "The numbers behind the verdict" },
        { role: "combobox", name: "Language:", value: "English" },
        { role: "button", name: "Exercise…" },
    ],
};
for (const [idiomas, controles] of Object.entries(CONTROLES)) {
    caso(`the tree, ${idiomas}: roles, names, values`, async ({ abre }) => {
        const nos = await arvore(await abre("", idiomas));
        for (const esperado of controles) {
            const no = acha(nos, esperado.role, esperado.name);
            for (const [chave, valor] of Object.entries(esperado))
                if (chave !== "role" && chave !== "name") {
                    if (valor instanceof RegExp) assert.match(no[chave], valor, `${esperado.name} ${chave}`);
                    else assert.deepEqual(no[chave], valor, `${esperado.name} ${chave}`);
                }
        }
        // Nothing else to press that has no name; the arrows are the mouse's, hidden.
        for (const no of nos.filter((n) => ["button", "checkbox", "combobox", "spinbutton", "image"].includes(n.role)))
            assert.notEqual(no.name, "", `a nameless ${no.role}`);
        assert.equal(nos.filter((n) => n.role === "button").length, 4);
    });
}

caso("the tree follows the window: values, what the fields read, the views, the removal, the numbers", async ({ abre, servidor, navegador }) => {
    await permiteAreaDeTransferencia(navegador, servidor.url);
    const pagina = await abre();
    await acoes.seleciona(pagina, "SpinY");
    await acoes.cola(pagina, "SpinY", "abc");
    await pagina.select("#ComboFace", "3");
    await acoes.seleciona(pagina, "SpinAngulo");
    await acoes.digita(pagina, "SpinAngulo", "45");
    await pagina.click("#MostrarRemocao");
    await pagina.click("#MostraNumeros");
    const nos = await arvore(pagina);
    // The text as it is, the value as the field reads it.
    const y = acha(nos, "spinbutton", "Posição do Observador: Y");
    assert.equal(y.valuetext, "abc");
    assert.equal(y.value, "0");
    acha(nos, "combobox", "Analisar").value === "Face Vermelha" || assert.fail("face");
    acha(nos, "spinbutton", "Ângulo da Cena").value === "45" || assert.fail("angle");
    acha(nos, "image", /^Visão da Cena: o cubo visto da câmera fixa, girado em 45°, com o triângulo de visada da Face Vermelha\. A remoção mostra \d das 6 faces/);
    acha(nos, "image", /^Visão do Observador: o cubo visto do observador em \(20, 0, -20\), .* Com a remoção, só \d das 6 faces são desenhadas\.$/);
    assert.equal(acha(nos, "checkbox", "Mostrar a remoção").checked, "true");
    assert.equal(acha(nos, "button", "Os números do veredito").expanded, true);
    const status = acha(nos, "status", "Resultado da análise");
    assert.ok(status.description.startsWith("Normal da face: (1, 0, 0) Visada (da face ao observador): (10, 10, -10)"));
    assert.ok(nos.some((n) => n.role === "StaticText" && n.name.includes("\nProduto escalar: 1 × 10 + 0 × 10 + 0 × (-10) = 10 ≥ 0\n")));
});

caso("the verdict is said once each: the live region changes only when the verdict does", async ({ abre }) => {
    const pagina = await abre();
    await pagina.evaluate(() => {
        window.ditos = [];
        new MutationObserver(() => window.ditos.push(document.getElementById("StatusBar1").textContent))
            .observe(document.getElementById("StatusBar1"), { childList: true, characterData: true, subtree: true });
    });
    await pagina.select("#ComboFace", "0");            // visible -> invisible
    await acoes.seleciona(pagina, "SpinX");
    await acoes.digita(pagina, "SpinX", "25");         // invisible still, twice
    await acoes.tecla(pagina, "SpinZ", "ArrowUp");     // still
    await pagina.select("#ComboFace", "1");            // -> visible
    await acoes.tecla(pagina, "SpinY", "ArrowDown");   // still
    await acoes.seleciona(pagina, "SpinAngulo");
    await acoes.digita(pagina, "SpinAngulo", "180");   // the angle never changes it
    await pagina.select("#ComboFace", "1");
    const ditos = await pagina.evaluate(() => window.ditos);
    assert.deepEqual(ditos, ["A face é invisível!", "A face é visível!"]);
    assert.equal((await leJanela(pagina)).quadros > 5, true);
});

caso("the keyboard: the tab order, and every control worked without a mouse", async ({ abre }) => {
    let pagina = await abre();
    const ordem = [];
    await pagina.evaluate(() => document.activeElement.blur());
    for (let i = 0; i < 10; ++i) {
        await pagina.keyboard.press("Tab");
        ordem.push(await pagina.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(ordem, ["SpinX", "SpinZ", "SpinY", "ComboFace", "SpinAngulo", "MostrarRemocao", "CopiarEstado",
                             "MostraNumeros", "Idioma", "Exercicio"]);
    // Again on a fresh page, working each: X typed, Z stepped, Y stepped, a face, the angle, the removal, the numbers.
    pagina = await abre();
    const tab = () => pagina.keyboard.press("Tab");
    await tab();
    await pagina.keyboard.down("Control"); await pagina.keyboard.press("a"); await pagina.keyboard.up("Control");
    await pagina.keyboard.type("-40");
    await tab(); await pagina.keyboard.press("ArrowUp");
    await tab(); await pagina.keyboard.press("ArrowDown");
    await tab(); await pagina.keyboard.press("ArrowUp");
    await tab(); await pagina.keyboard.press("End"); await pagina.keyboard.type("5");
    await tab(); await pagina.keyboard.press("Space");
    await tab(); await tab(); await pagina.keyboard.press("Enter");
    const janela = await leJanela(pagina);
    assert.deepEqual(janela.textos, ["-40", "19", "-19", "05"]);
    assert.equal(janela.entrada, "Face Rosa".replace("Rosa", "Vermelha"));
    assert.equal(janela.remocao, true);
    assert.equal(await pagina.$eval("#Numeros", (e) => e.hidden), false);
});

caso("the removal's count with the scene turned: in the views' tips on the screen and in the tree", async ({ abre }) => {
    // From (20, 5, 0) the unturned cube shows Face Vermelha alone; turned by 45
    // degrees the camera stands off an edge of the cube as drawn, and two faces show.
    const pagina = await abre();
    await pagina.evaluate(() => window.remocao.estado(20, 5, 0, 3, 45, true));
    const nota = "\n\nFaces desenhadas para o observador: 2 de 6.\nA remoção conta o cubo como ele está desenhado, " +
                 "girado em 45°;\no veredito da barra de status toma o cubo sem giro.";
    const dicas = await pagina.evaluate(() => ["GL1", "GL2"].map((id) => document.getElementById(id).title));
    for (const dica of dicas) assert.ok(dica.endsWith(nota), dica);
    const nos = await arvore(pagina);
    const juntas = (texto) => texto.replace(/\s+/g, " ").trim();
    const cena = acha(nos, "image", /^Visão da Cena: /);
    const observador = acha(nos, "image", /^Visão do Observador: /);
    assert.match(cena.name, /girado em 45°, .* A remoção mostra 2 das 6 faces; as outras, só em contorno\.$/);
    assert.match(observador.name, / Com a remoção, só 2 das 6 faces são desenhadas\.$/);
    assert.deepEqual([juntas(cena.description), juntas(observador.description)], dicas.map(juntas));
});

caso("the exercise mode in the tree: its region, the covered view, the answers' controls, reached by Tab", async ({ abre }) => {
    const pagina = await abre();
    await pagina.keyboard.down("Control"); await pagina.keyboard.press("e"); await pagina.keyboard.up("Control");
    // The choice, its first button focused and telling what the mode is.
    const escolha = acha(await arvore(pagina), "button", "Rodadas aleatórias");
    assert.equal(escolha.focused, true);
    assert.match(escolha.description, /^Em cada rodada o programa põe o observador e escolhe a face;/);
    await pagina.keyboard.press("Enter");
    const nos = await arvore(pagina);
    acha(nos, "region", "Exercício");
    acha(nos, "image", "Visão do Observador, coberta até a resposta");
    acha(nos, "button", "Sair do exercício");
    const produto = (await pagina.$eval("#CampoResposta", (e) => !e.hidden));
    if (produto) {
        acha(nos, "textbox", "Resposta: N·V");
        acha(nos, "button", "Responder");
    } else {
        assert.equal(acha(nos, "button", "Visível (V)").keyshortcuts, "V");
        assert.equal(acha(nos, "button", "Invisível (I)").keyshortcuts, "I");
    }
    // The question, where the verdict stands; the list unavailable.
    assert.match(acha(nos, "status", "Resultado da análise").description, /^Responda primeiro:/);
    assert.equal(acha(nos, "combobox", "Analisar").disabled, true);
    // The answer's control has the focus, and Tab reaches the next.
    const ordem = [await pagina.evaluate(() => document.activeElement.id)];
    await pagina.keyboard.press("Tab");
    ordem.push(await pagina.evaluate(() => document.activeElement.id));
    assert.deepEqual(ordem, produto ? ["CampoResposta", "BotaoResponder"] : ["BotaoVisivel", "BotaoInvisivel"]);
});

corre().catch((erro) => {
    console.error(erro);
    process.exit(1);
});
