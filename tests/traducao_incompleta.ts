<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
     SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A translation as a translator may leave it half done, built with the
     program's own lrelease options for tst_idioma: what is not finished, or
     finished with no text, must show in Portuguese, never empty nor stale. -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Teste</name>
    <message>
        <source>Traduzida</source>
        <translation>Translated</translation>
    </message>
    <message>
        <source>Inacabada e vazia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inacabada com um texto antigo</source>
        <translation type="unfinished">An old text</translation>
    </message>
    <message>
        <source>Acabada e vazia</source>
        <translation></translation>
    </message>
    <message>
        <source>Que saiu do programa</source>
        <translation type="vanished">Gone</translation>
    </message>
</context>
</TS>
