#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures as XPM files: the application icon (32 x 32,
16 colours at most) and the Help button's glyph with its disabled image.
The build does not run this; run it by hand after changing a picture.
icone.svg, the scalable icon desktops show, is the same drawing written by
hand: change both together."""

S = 4  # supersampling per pixel


def dentro(poligono, x, y):
    c = False
    n = len(poligono)
    for i in range(n):
        x1, y1 = poligono[i]
        x2, y2 = poligono[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def perto_segmento(a, b, x, y, meia_largura):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    px, py = x1 + t * dx, y1 + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= meia_largura ** 2


def rasteriza(tamanho, camadas):
    """camadas: list of (symbol, test(x, y)); later layers cover earlier ones.
    Each pixel takes the symbol that covers most of its samples."""
    linhas = []
    for py in range(tamanho):
        linha = ""
        for px in range(tamanho):
            contagem = {}
            for sy in range(S):
                for sx in range(S):
                    x, y = px + (sx + 0.5) / S, py + (sy + 0.5) / S
                    simbolo = " "
                    for s, teste in camadas:
                        if teste(x, y):
                            simbolo = s
                    contagem[simbolo] = contagem.get(simbolo, 0) + 1
            linha += max(contagem, key=contagem.get)
        linhas.append(linha)
    return linhas


def xpm(nome, linhas, cores):
    usados = sorted({c for l in linhas for c in l})
    saida = [f"/* XPM */\nstatic const char *{nome}[] = {{",
             f'"{len(linhas[0])} {len(linhas)} {len(usados)} 1",']
    for c in usados:
        saida.append(f'"{c} c {cores[c]}",')
    saida += [f'"{l}",' for l in linhas]
    saida[-1] = saida[-1].rstrip(",")
    saida.append("};\n")
    return "\n".join(saida)


def poligono(p):
    return lambda x, y: dentro(p, x, y)


def contorno(p, meia=0.55):
    arestas = list(zip(p, p[1:] + p[:1]))
    return lambda x, y: any(perto_segmento(a, b, x, y, meia) for a, b in arestas)


def icone():
    frente = [(3, 13), (20, 13), (20, 30), (3, 30)]
    topo = [(3, 13), (11, 5), (28, 5), (20, 13)]
    direita = [(20, 13), (28, 5), (28, 22), (20, 30)]
    # sight triangle: corner of the top face, out along its normal, to the observer
    canto, ponta, observador = (11.5, 9), (11.5, 1.5), (30.5, 1.5)
    triangulo = [canto, ponta, observador]
    camadas = [
        ("y", poligono(frente)), ("p", poligono(topo)), ("r", poligono(direita)),
        ("k", contorno(frente)), ("k", contorno(topo)), ("k", contorno(direita)),
        ("w", poligono(triangulo)), ("g", contorno(triangulo, 0.45)),
    ]
    cores = {" ": "None", "y": "#E69900", "p": "#E60099", "r": "#E60000",
             "k": "#000000", "w": "#FFFFFF", "g": "#808080"}
    return xpm("icone_xpm", rasteriza(32, camadas), cores)


MARCA = [
    "                ",
    "                ",
    "                ",
    "      wwww      ",
    "     ww  ww     ",
    "     ww  ww     ",
    "         ww     ",
    "        ww      ",
    "       ww       ",
    "       ww       ",
    "                ",
    "       ww       ",
    "       ww       ",
    "                ",
    "                ",
    "                ",
]


def ajuda(desabilitada):
    """A question mark on a disc; the disabled image is grey, the mark embossed."""
    circulo = lambda x, y: (x - 8) ** 2 + (y - 8) ** 2 <= 7.2 ** 2
    disco = rasteriza(16, [("d", circulo)])
    linhas = []
    for y in range(16):
        linha = ""
        for x in range(16):
            marcado = MARCA[y][x] == "w"
            sombra = x > 0 and y > 0 and MARCA[y - 1][x - 1] == "w"
            if marcado:
                linha += "m" if desabilitada else "w"
            elif sombra and desabilitada:
                linha += "l"
            elif disco[y][x] == "d":
                linha += "s" if desabilitada else "b"
            else:
                linha += " "
        linhas.append(linha)
    if desabilitada:
        cores = {" ": "None", "s": "#A0A0A0", "l": "#FFFFFF", "m": "#787878"}
        return xpm("ajuda_desabilitada_xpm", linhas, cores)
    cores = {" ": "None", "b": "#1F4FA8", "w": "#FFFFFF"}
    return xpm("ajuda_xpm", linhas, cores)


if __name__ == "__main__":
    import os
    aqui = os.path.dirname(os.path.abspath(__file__))
    for arquivo, texto in (("icone.xpm", icone()), ("ajuda.xpm", ajuda(False)),
                           ("ajuda-desabilitada.xpm", ajuda(True))):
        with open(os.path.join(aqui, arquivo), "w") as f:
            f.write(texto)
