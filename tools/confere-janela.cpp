// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// confere-janela: looks on the X display for another program's window and
// photographs the screen, to show that an installed program really opened.
//
//   confere-janela "Título da janela" tela.png [segundos]
//
// Waits (30 s unless told) for a viewable window with that title whose picture
// shows it drawn: most of it not black (the form and its controls) and a good
// patch of strongly coloured pixels (the cube's faces, which only OpenGL
// draws). Saves a picture of the whole screen either way, says what it saw,
// and exits 0 when the window is there and drawn, 1 when it is not.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Thresholds for "drawn", as fractions of the window's area. The program's
// window is about half form (grey) and half the two views (black around the
// cube), and the cube's faces cover several per cent of it.
constexpr double kMinimoNaoPreto = 0.30;
constexpr double kMinimoColorido = 0.005;

template <typename T>
using TRespostaX = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
TRespostaX<T> Resposta(T* r)
{
    return TRespostaX<T>(r, &std::free);
}

xcb_atom_t Atomo(xcb_connection_t* x, const char* nome)
{
    auto r = Resposta(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray Propriedade(xcb_connection_t* x, xcb_window_t janela, xcb_atom_t nome, xcb_atom_t tipo)
{
    auto r = Resposta(xcb_get_property_reply(x, xcb_get_property(x, 0, janela, nome, tipo, 0, 1024), nullptr));
    if (!r || r->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

// The first viewable window below `pai` whose title (the UTF-8 one desktops
// use, else the old one) is `titulo`; its place on the screen.
std::optional<QRect> ProcuraJanela(xcb_connection_t* x, xcb_window_t raiz, xcb_window_t pai, const QByteArray& titulo)
{
    static const xcb_atom_t nomeNet = Atomo(x, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = Atomo(x, "UTF8_STRING");
    auto arvore = Resposta(xcb_query_tree_reply(x, xcb_query_tree(x, pai), nullptr));
    if (!arvore)
        return std::nullopt;
    const xcb_window_t* filhas = xcb_query_tree_children(arvore.get());
    for (int i = 0; i < xcb_query_tree_children_length(arvore.get()); ++i) {
        const xcb_window_t janela = filhas[i];
        auto atributos = Resposta(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, janela), nullptr));
        if (!atributos || atributos->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        QByteArray nome = Propriedade(x, janela, nomeNet, utf8);
        if (nome.isEmpty())
            nome = Propriedade(x, janela, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
        if (nome == titulo) {
            auto g = Resposta(xcb_get_geometry_reply(x, xcb_get_geometry(x, janela), nullptr));
            auto t = Resposta(xcb_translate_coordinates_reply(
                x, xcb_translate_coordinates(x, janela, raiz, 0, 0), nullptr));
            if (g && t)
                return QRect(t->dst_x, t->dst_y, g->width, g->height);
        }
        if (auto achada = ProcuraJanela(x, raiz, janela, titulo))
            return achada;
    }
    return std::nullopt;
}

struct TContagem {
    double naoPreto = 0;
    double colorido = 0;
    bool Desenhada() const { return naoPreto >= kMinimoNaoPreto && colorido >= kMinimoColorido; }
};

TContagem Conta(const QImage& imagem)
{
    qint64 naoPreto = 0, colorido = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QRgb p = imagem.pixel(x, y);
            const int maior = qMax(qRed(p), qMax(qGreen(p), qBlue(p)));
            const int menor = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            naoPreto += maior > 16;
            colorido += maior >= 150 && maior - menor >= 100;
        }
    const double area = qMax<qint64>(1, qint64(imagem.width()) * imagem.height());
    return {naoPreto / area, colorido / area};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "uso: %s \"título\" tela.png [segundos]\n", argv[0]);
        return 2;
    }
    QGuiApplication aplicacao(argc, argv);
    const QByteArray titulo = QString::fromLocal8Bit(argv[1]).toUtf8();
    const QString saida = QString::fromLocal8Bit(argv[2]);
    const int segundos = argc == 4 ? std::atoi(argv[3]) : 30;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "sem acesso ao display X\n");
        return 1;
    }
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    QScreen* tela = QGuiApplication::primaryScreen();

    QElapsedTimer relogio;
    relogio.start();
    std::optional<QRect> lugar;
    QImage foto;
    TContagem contagem;
    do {
        lugar = ProcuraJanela(x, raiz, raiz, titulo);
        foto = tela->grabWindow(0).toImage();
        if (lugar) {
            contagem = Conta(foto.copy(lugar->intersected(foto.rect())));
            if (contagem.Desenhada())
                break;
        }
        QThread::msleep(250);
    } while (relogio.elapsed() < segundos * 1000);
    xcb_disconnect(x);

    if (!foto.save(saida))
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(saida));
    if (!lugar) {
        std::printf("No viewable window titled \"%s\" after %d s.\n", titulo.constData(), segundos);
        return 1;
    }
    std::printf("Window \"%s\" at %dx%d+%d+%d: %.0f%% of it not black, %.1f%% strongly coloured"
                " (needs %.0f%% and %.1f%%).\n",
                titulo.constData(), lugar->width(), lugar->height(), lugar->x(), lugar->y(),
                100 * contagem.naoPreto, 100 * contagem.colorido, 100 * kMinimoNaoPreto, 100 * kMinimoColorido);
    return contagem.Desenhada() ? 0 : 1;
}
