// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window on a screen of twice the density (QT_SCALE_FACTOR=2):
// pictures of the real program at scale 1 and 2 (made by the captura tool),
// compared control by control. At scale 2 every control, its text included,
// must sit where it sits at scale 1 and look the same, only finer: drawn at
// the device's resolution, not a scale-1 picture blown up.
#include "ControlesRemocao.h"
#include "Remocao.h"

#include "apoio.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Mean difference per colour channel (0 … 255) between a control at scale 1
// and the same control at scale 2, both brought down to half the scale-1 size
// so that glyphs hinted for two sizes compare as the same text. Here the
// controls differ by up to 11 (labels, which are all text), the views by less
// than 1; a control left at its scale-1 size differs by 20 to 55.
constexpr double kDiferencaMaxima = 14;

double DiferencaMedia(const QImage& a, const QImage& b)
{
    qint64 soma = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            soma += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return double(soma) / (3.0 * qMax(1, a.width() * a.height()));
}

// How many aligned 2 x 2 blocks of pixels are not of one colour: none at all
// in a picture enlarged from scale 1, many wherever edges and text were drawn
// at the finer resolution.
int BlocosComDetalhe(const QImage& imagem)
{
    int n = 0;
    for (int y = 0; y + 1 < imagem.height(); y += 2)
        for (int x = 0; x + 1 < imagem.width(); x += 2) {
            const QRgb p = imagem.pixel(x, y);
            n += imagem.pixel(x + 1, y) != p || imagem.pixel(x, y + 1) != p || imagem.pixel(x + 1, y + 1) != p;
        }
    return n;
}

}  // namespace

class TesteEscala : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void janelaEscalaPorInteiro_data();
    void janelaEscalaPorInteiro();

private:
    QImage Captura(int escala, const QStringList& estado);

    QTemporaryDir pasta_;
};

void TesteEscala::initTestCase()
{
    ConfiguraPontoFlutuante();
    QVERIFY(pasta_.isValid());
}

QImage TesteEscala::Captura(int escala, const QStringList& estado)
{
    const QString arquivo = pasta_.filePath(QStringLiteral("janela-%1-%2.png").arg(escala).arg(estado.join('_')));
    QProcess captura;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(escala));
    captura.setProcessEnvironment(ambiente);
    captura.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    captura.start(QStringLiteral(CAPTURA), QStringList{arquivo} + estado);
    if (!captura.waitForFinished(30000) || captura.exitStatus() != QProcess::NormalExit || captura.exitCode() != 0)
        return {};
    return QImage(arquivo).convertToFormat(QImage::Format_RGB32);
}

void TesteEscala::janelaEscalaPorInteiro_data()
{
    QTest::addColumn<QStringList>("estado");  // X Y Z face angle, as typed by captura; empty: the start
    QTest::newRow("start") << QStringList{};
    QTest::newRow("Face Verde, turned scene") << QStringList{"-30", "15", "25", "Face Verde", "30"};
}

void TesteEscala::janelaEscalaPorInteiro()
{
    QFETCH(QStringList, estado);
    const QImage escala1 = Captura(1, estado);
    const QImage escala2 = Captura(2, estado);
    QVERIFY(!escala1.isNull() && !escala2.isNull());
    QCOMPARE(escala2.size(), escala1.size() * 2);

    // Where each control lies, in the window's own (scale 1) units.
    TFormRemocao janela;
    const TControlesRemocao pelosNomes(janela);
    QCOMPARE(escala1.size(), janela.size());
    // The window's direct parts, and the fields inside the group.
    QList<QWidget*> controles{pelosNomes.StatusBar1};
    for (QWidget* filho : janela.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        controles << filho;
    controles << pelosNomes.SpinX << pelosNomes.SpinY << pelosNomes.SpinZ;

    for (QWidget* controle : controles) {
        const QRect lugar(controle->mapTo(&janela, QPoint(0, 0)), controle->size());
        const QImage fino = escala2.copy(QRect(lugar.topLeft() * 2, lugar.size() * 2));
        const QSize metade = lugar.size() / 2;
        const double diferenca =
            DiferencaMedia(escala1.copy(lugar).scaled(metade, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                           fino.scaled(metade, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const int detalhe = BlocosComDetalhe(fino);
        QVERIFY2(diferenca <= kDiferencaMaxima,
                 qPrintable(QStringLiteral("%1 differs from its scale-1 picture by %2 on average")
                                .arg(controle->objectName()).arg(diferenca)));
        // Every control shows text or edges, drawn anew at the finer resolution.
        QVERIFY2(detalhe > 0, qPrintable(controle->objectName() + " looks enlarged, not drawn at scale 2"));
    }
}

QTEST_MAIN(TesteEscala)
#include "tst_escala.moc"
