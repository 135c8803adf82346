// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// digestos-estados: walks the program's window through a table of states and
// writes, for each, a digest of what it shows: the scene view's frame, the
// observer view's frame, the whole window as it is on the screen, and its
// texts (the status bar's, its tip, the views' tips, the fields, the
// analysis, the exercise's labels and where they stand). Two builds that
// write the same lines show the same thing, state by state, to the pixel
// (scripts/antes_depois.sh; the test antes_depois).
//
//   digestos-estados estados.txt digestos.txt [textos.txt]
//
// Each line of the table is a state's name (- for none: nothing written),
// then what to do, as a user would:
//   janela pt|en                      a new window, in that language
//   campos X Y Z FACE ANGULO          the fields typed, the face chosen in the list
//   remocao 0|1                       "Mostrar a remoção" off or on
//   exercicio X Y Z FACE ANGULO|- visivel|produto   a set of that one round begun
//   responde V|I|NUMERO               the round answered (the buttons, or N·V typed)
//   proxima                           on to the next round, or the summary (N)
//   sai                               the exercise left (Esc)
// Blank lines and lines starting with # are skipped. digestos.txt starts
// with a line naming the platform the pictures were made on (Qt, the OpenGL
// renderer and version, the font the window's is matched to, the style, the
// screen's density), then one line a state; textos.txt
// gets every text the digests are made of, to see what differs.
#include "ControlesRemocao.h"
#include "Idioma.h"
#include "ModoExercicio.h"
#include "Remocao.h"
#include "oglview.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

QString Digesto(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(20));
}

QString Digesto(const QImage& imagem)
{
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes = QByteArray::number(rgb.width()) + 'x' + QByteArray::number(rgb.height()) + ':';
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return Digesto(bytes);
}

QString Retangulo(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString Vetor(const TVetor& v)
{
    return QStringLiteral("(%1, %2, %3)").arg(double(v.X)).arg(double(v.Y)).arg(double(v.Z));
}

// Every text the window shows or has worked out, one a line.
QStringList Textos(TFormRemocao& janela, const TControlesRemocao& j)
{
    QStringList textos{
        QStringLiteral("título: ") + janela.windowTitle(),
        QStringLiteral("campos: '%1' '%2' '%3' ângulo '%4'")
            .arg(j.SpinX->Text(), j.SpinY->Text(), j.SpinZ->Text(), j.SpinAngulo->Text()),
        QStringLiteral("lista: '%1' %2").arg(j.ComboFace->currentText()).arg(j.ComboFace->ItemIndex()),
        QStringLiteral("status: ") + j.StatusBar1->SimpleText(),
        QStringLiteral("status mostrado: ") + j.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"))->text(),
        QStringLiteral("dica do status: ") + j.StatusBar1->toolTip(),
        QStringLiteral("dica da cena: ") + j.GL1->toolTip(),
        QStringLiteral("dica do observador: ") + j.GL2->toolTip(),
        QStringLiteral("análise: %1 face %2 normal %3 visada %4 visível %5")
            .arg(janela.FaceAnalisada())
            .arg(janela.FaceDaAnalise())
            .arg(Vetor(janela.Normal()), Vetor(janela.Visada()))
            .arg(janela.FaceEVisivel()),
        QStringLiteral("câmera: %1 %2 %3 / %4 %5 %6")
            .arg(j.CameraObs->Position.X).arg(j.CameraObs->Position.Y).arg(j.CameraObs->Position.Z)
            .arg(j.CameraObs->Rotation.X).arg(j.CameraObs->Rotation.Y).arg(j.CameraObs->Rotation.Z),
        QStringLiteral("remoção: %1 %2").arg(j.MostrarRemocao->isChecked()).arg(janela.RemocaoVisivel()),
        QStringLiteral("editáveis: %1 %2 %3 %4 lista %5")
            .arg(!j.SpinX->isReadOnly()).arg(!j.SpinY->isReadOnly()).arg(!j.SpinZ->isReadOnly())
            .arg(!j.SpinAngulo->isReadOnly()).arg(j.ComboFace->isEnabled()),
    };
    QStringList comandos;
    for (const QAction* comando : j.GL1->actions())
        comandos << comando->text() + QStringLiteral(" (") + comando->shortcut().toString() + u')';
    textos << QStringLiteral("menu: ") + comandos.join(QStringLiteral(", "));
    // The exercise's widgets, once the mode has made them.
    for (QWidget* parte : janela.centralWidget()->findChildren<QWidget*>()) {
        const QString nome = parte->objectName();
        if (!(nome == u"PainelExercicio" || nome == u"CapaObservador" || nome == u"RotuloResultado"
              || parte->parentWidget()->objectName() == u"PainelExercicio"))
            continue;
        QString texto = QStringLiteral("%1: %2 %3").arg(nome.isEmpty() ? parte->metaObject()->className() : nome)
                            .arg(parte->isVisible() ? QStringLiteral("visível") : QStringLiteral("oculto"),
                                 Retangulo(parte->geometry()));
        if (const auto* rotulo = qobject_cast<const QLabel*>(parte))
            texto += QStringLiteral(" '%1'").arg(rotulo->text());
        else if (const auto* botao = qobject_cast<const QPushButton*>(parte))
            texto += QStringLiteral(" '%1'").arg(botao->text());
        else if (const auto* campo = qobject_cast<const QLineEdit*>(parte))
            texto += QStringLiteral(" '%1'").arg(campo->text());
        if (!parte->accessibleName().isEmpty())
            texto += QStringLiteral(" [%1]").arg(parte->accessibleName());
        textos << texto;
    }
    QWidget* foco = QApplication::focusWidget();
    textos << QStringLiteral("foco: ") + (foco ? foco->objectName() : QString());
    return textos;
}

QAction* Acao(TFormRemocao& janela, const char* nome)
{
    return janela.findChild<QAction*>(QLatin1String(nome));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "uso: %s estados.txt digestos.txt [textos.txt]\n", argv[0]);
        return 2;
    }
    ConfiguraPontoFlutuante();
    TOGLView::PreparaAplicacao();
    QApplication aplicacao(argc, argv);
    // A caret that blinks would make two pictures of one state differ.
    QApplication::setCursorFlashTime(0);

    QFile tabela(QString::fromLocal8Bit(argv[1]));
    QFile digestos(QString::fromLocal8Bit(argv[2]));
    QFile textos(argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    if (!tabela.open(QIODevice::ReadOnly | QIODevice::Text) || !digestos.open(QIODevice::WriteOnly | QIODevice::Text)
        || (argc == 4 && !textos.open(QIODevice::WriteOnly | QIODevice::Text))) {
        std::fprintf(stderr, "digestos-estados: cannot open the files\n");
        return 1;
    }

    std::unique_ptr<TFormRemocao> janela;
    std::optional<TControlesRemocao> j;
    bool plataforma = false;
    int numero = 0;
    while (!tabela.atEnd()) {
        ++numero;
        const QString linha = QString::fromUtf8(tabela.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList campos = linha.split(u' ', Qt::SkipEmptyParts);
        const QString nome = campos.value(0), acao = campos.value(1);
        const auto errada = [&] {
            std::fprintf(stderr, "digestos-estados: line %d: %s\n", numero, qPrintable(linha));
            return 2;
        };
        if (acao == u"janela" && campos.size() == 3) {
            j.reset();
            janela.reset();
            UsaIdioma(campos[2]);
            janela = std::make_unique<TFormRemocao>();
            j.emplace(*janela);
            janela->show();
            if (!QTest::qWaitForWindowExposed(janela.get()) || !j->GL1->TemContexto() || !j->GL2->TemContexto()) {
                std::fprintf(stderr, "digestos-estados: the views have no OpenGL context\n");
                return 1;
            }
            janela->activateWindow();
            if (!QTest::qWaitForWindowActive(janela.get()))
                std::fprintf(stderr, "digestos-estados: the window did not become active\n");
        } else if (!janela) {
            return errada();
        } else if (acao == u"campos" && campos.size() == 7) {
            j->SpinX->SetText(campos[2]);
            j->SpinY->SetText(campos[3]);
            j->SpinZ->SetText(campos[4]);
            const int face = campos[5].toInt();
            j->ComboFace->setCurrentIndex(face);
            emit j->ComboFace->activated(face);
            j->SpinAngulo->SetText(campos[6]);
        } else if (acao == u"remocao" && campos.size() == 3) {
            j->MostrarRemocao->setChecked(campos[2] == u"1");
        } else if (acao == u"exercicio" && campos.size() == 8) {
            TRodada rodada{campos[2].toInt(), campos[3].toInt(), campos[4].toInt(), campos[5].toInt(),
                           std::nullopt, campos[7] == u"produto" ? TTipoPergunta::Produto : TTipoPergunta::Visivel, 0};
            if (campos[6] != u"-")
                rodada.angulo = campos[6].toInt();
            janela->Exercicio().Comeca({rodada}, QString());
        } else if (acao == u"responde" && campos.size() == 3) {
            if (campos[2] == u"V" || campos[2] == u"I") {
                Acao(*janela, campos[2] == u"V" ? "AcaoVisivel" : "AcaoInvisivel")->trigger();
            } else {
                janela->findChild<QLineEdit*>(QStringLiteral("CampoResposta"))->setText(campos[2]);
                janela->findChild<QPushButton*>(QStringLiteral("BotaoResponder"))->click();
            }
        } else if (acao == u"proxima" && campos.size() == 2) {
            Acao(*janela, "AcaoProxima")->trigger();
        } else if (acao == u"sai" && campos.size() == 2) {
            Acao(*janela, "AcaoSairDoExercicio")->trigger();
        } else {
            return errada();
        }
        if (nome == u"-")
            continue;

        if (!plataforma) {
            plataforma = true;
            // The renderer the views draw with, asked of a context of the same display.
            QOffscreenSurface superficie;
            superficie.create();
            QOpenGLContext contexto;
            QString renderizador, versao;
            if (contexto.create() && contexto.makeCurrent(&superficie)) {
                QOpenGLFunctions* gl = contexto.functions();
                renderizador = QString::fromLatin1(reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER)));
                versao = QString::fromLatin1(reinterpret_cast<const char*>(gl->glGetString(GL_VERSION)));
                contexto.doneCurrent();
            }
            digestos.write(QStringLiteral("# plataforma: Qt %1; %2; %3; %4 %5pt; %6; %7 dpi x%8\n")
                               .arg(QString::fromLatin1(qVersion()), renderizador, versao,
                                    QFontInfo(janela->font()).family())
                               .arg(QFontInfo(janela->font()).pointSizeF())
                               .arg(QApplication::style()->name())
                               .arg(janela->logicalDpiY())
                               .arg(janela->devicePixelRatioF())
                               .toUtf8());
        }
        // Each grab paints afresh, from the window as it is now.
        const QStringList escritos = Textos(*janela, *j);
        const QString resultado = QStringLiteral("%1 GL1=%2 GL2=%3 janela=%4 textos=%5\n")
                                      .arg(nome, Digesto(j->GL1->CapturaQuadro()), Digesto(j->GL2->CapturaQuadro()),
                                           Digesto(janela->grab().toImage()),
                                           Digesto(escritos.join(u'\n').toUtf8()));
        digestos.write(resultado.toUtf8());
        if (textos.isOpen()) {
            for (const QString& texto : escritos)
                textos.write((nome + QStringLiteral(" | ") + QString(texto).replace(u'\n', QStringLiteral("\\n")) + u'\n')
                                 .toUtf8());
        }
    }
    j.reset();
    janela.reset();
    return 0;
}
