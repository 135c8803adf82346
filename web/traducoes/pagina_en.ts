<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The browser edition's own texts in English, in Qt Linguist's format; the
     texts the page shares with the desktop come from the desktop's
     translations/remocao-faces-traseiras_en.ts. -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Pagina</name>
    <message>
        <source>Português</source>
        <comment>the name of this translation's language, in that language</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Idioma:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Os números do veredito</source>
        <translation>The numbers behind the verdict</translation>
    </message>
    <message>
        <source>Link do estado</source>
        <translation>Link of the state</translation>
    </message>
    <message>
        <source>Link copiado.</source>
        <translation>Link copied.</translation>
    </message>
    <message>
        <source>O navegador não deixou copiar: selecione o link abaixo e copie-o.</source>
        <translation>The browser did not let the page copy: select the link below and copy it.</translation>
    </message>
    <message>
        <source>Este navegador não deu à página o WebGL com que as vistas são desenhadas.</source>
        <translation>This browser did not give the page the WebGL the views are drawn with.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Baixar as respostas guardadas em %1 (CSV)</source>
        <translation>Download the answers kept on %1 (CSV)</translation>
    </message>
    <message>
        <source>Baixar as respostas (CSV)</source>
        <translation>Download the answers (CSV)</translation>
    </message>
    <message>
        <source>O navegador não deixa a página guardar as respostas (armazenamento cheio ou desligado): elas ficam só nesta aba; baixe o CSV antes de fechá-la.</source>
        <translation>The browser does not let the page keep the answers (storage full or turned off): they stay in this tab alone; download the CSV before closing it.</translation>
    </message>
</context>
</TS>
