// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// captura: opens the program's window, waits until both views have drawn,
// and saves a picture of the whole window as PNG.
//
//   captura [--remocao] [--dica[=GL1|GL2]] saida.png [X Y Z face angulo]
//
// The optional values are typed into the fields and chosen in the face list
// first, as a user would, so a picture can show any state of the program; the
// face by any of its names (NomeDaFace.h). The window speaks the language the
// program would (Idioma.h): LANGUAGE=en in the environment gives it in English.
// With --remocao the removal is shown, as Ctrl+R shows it. With --dica the
// mouse rests on the status bar first (or near the lower left corner of the
// view named), and the picture is of the screen around the window and the tip
// that opens there.
#include "ControlesRemocao.h"
#include "Idioma.h"
#include "ModoExercicio.h"
#include "NomeDaFace.h"
#include "Remocao.h"

#include "Geometria.h"
#include "Solido.h"
#include "oglview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void Espera(int ms)
{
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The mouse comes to rest on a widget at a point: its tip opens, as for a user.
// The picture is the window with the tip where it opened, on a transparent
// ground where neither covers it.
QImage ComDica(TFormRemocao& janela, QWidget* alvo, QPoint ponto)
{
    QHelpEvent pedido(QEvent::ToolTip, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &pedido);
    Espera(500);
    QWidget* dica = nullptr;
    for (QWidget* janelaDoTopo : QApplication::topLevelWidgets())
        if (janelaDoTopo->isVisible() && janelaDoTopo->inherits("QTipLabel"))
            dica = janelaDoTopo;
    if (!dica)
        return {};
    const QRect lugarJanela(janela.mapToGlobal(QPoint(0, 0)), janela.size());
    const QRect area = lugarJanela | dica->geometry();
    const qreal escala = janela.devicePixelRatio();
    QImage imagem(area.size() * escala, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(escala);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.drawPixmap(lugarJanela.topLeft() - area.topLeft(), janela.grab());
    pintor.drawPixmap(dica->geometry().topLeft() - area.topLeft(), dica->grab());
    return imagem;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<const char*> argumentos(argv, argv + argc);
    // Takes out the first argument that starts with prefixo, and gives it.
    const auto tira = [&](const char* prefixo) -> QByteArray {
        const auto opcao = std::find_if(argumentos.begin() + 1, argumentos.end(),
                                        [&](const char* a) { return QByteArray(a).startsWith(prefixo); });
        if (opcao == argumentos.end())
            return {};
        const QByteArray achada(*opcao);
        argumentos.erase(opcao);
        return achada;
    };
    const bool remocao = !tira("--remocao").isEmpty();
    const QByteArray dica = tira("--dica");
    const QByteArray exercicio = tira("--exercicio=").mid(int(qstrlen("--exercicio=")));
    const QByteArray resposta = tira("--resposta=").mid(int(qstrlen("--resposta=")));
    if ((argumentos.size() != 2 && argumentos.size() != 7) || (!resposta.isEmpty() && exercicio.isEmpty())) {
        std::fprintf(stderr,
                     "uso: %s [--remocao] [--dica[=GL1|GL2]] [--exercicio=ARQUIVO [--resposta=R]] saida.png "
                     "[X Y Z face angulo]\n",
                     argv[0]);
        return 2;
    }
    ConfiguraPontoFlutuante();
    TOGLView::PreparaAplicacao();
    QApplication aplicacao(argc, argv);
    UsaIdiomaDoSistema();
    TFormRemocao janela;
    const TControlesRemocao controles(janela);
    janela.show();

    if (argumentos.size() == 7) {
        controles.SpinX->SetText(QString::fromLocal8Bit(argumentos[2]));
        controles.SpinY->SetText(QString::fromLocal8Bit(argumentos[3]));
        controles.SpinZ->SetText(QString::fromLocal8Bit(argumentos[4]));
        const int face = FacePeloNome(SolidoCubo(), QString::fromLocal8Bit(argumentos[5]));
        if (face < 0) {
            std::fprintf(stderr, "face desconhecida: %s\n", argumentos[5]);
            return 2;
        }
        controles.ComboFace->EscolheItem(face);
        controles.SpinAngulo->SetText(QString::fromLocal8Bit(argumentos[6]));
    }
    if (remocao)
        controles.MostrarRemocao->trigger();
    if (!exercicio.isEmpty()) {
        if (!janela.Exercicio().ComecaComArquivo(QString::fromLocal8Bit(exercicio))) {
            std::fprintf(stderr, "conjunto recusado: %s\n", exercicio.constData());
            return 2;
        }
        const auto botao = [&](const char* nome) {
            return janela.findChild<QPushButton*>(QLatin1String(nome));
        };
        if (resposta == "v" || resposta == "i") {
            botao(resposta == "v" ? "BotaoVisivel" : "BotaoInvisivel")->click();
        } else if (!resposta.isEmpty()) {
            janela.findChild<QLineEdit*>(QStringLiteral("CampoResposta"))->setText(QString::fromLocal8Bit(resposta));
            botao("BotaoResponder")->click();
        }
    }

    // Let every pending paint happen, then take the picture.
    Espera(500);
    QImage imagem;
    if (dica.isEmpty()) {
        imagem = janela.grab().toImage();
    } else if (dica == "--dica") {
        auto* texto = controles.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"));
        imagem = ComDica(janela, texto, QPoint(texto->height(), texto->height() / 2));
    } else {
        auto* vista = janela.findChild<TOGLView*>(QString::fromLatin1(dica.mid(int(qstrlen("--dica=")))));
        if (!vista) {
            std::fprintf(stderr, "vista desconhecida: %s\n", dica.constData());
            return 2;
        }
        imagem = ComDica(janela, vista, QPoint(vista->height() / 10, vista->height() * 9 / 10));
    }
    if (imagem.isNull() || !imagem.save(QString::fromLocal8Bit(argumentos[1]))) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argumentos[1]);
        return 1;
    }
    return 0;
}
