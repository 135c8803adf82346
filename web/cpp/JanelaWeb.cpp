// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JanelaWeb.h"

#include "MiraDaCamera.h"
#include "TextosDaJanela.h"

#include <algorithm>
#include <utility>

// Keeps the addresses of the solid and the translator, so both must outlive the window. The fields
// start at the camera's position cut to whole numbers, with the angle at 0. No analysis runs here:
// until one does, the texts and descriptions take their branch for a face not yet analysed.
TJanelaWeb::TJanelaWeb(const TSolido& solido, const TTradutor& tradutor)
    : solido_(&solido),
      tradutor_(&tradutor),
      e_{{TCampoInteiro(std::int32_t(kCameraObs.posicao[0])), TCampoInteiro(std::int32_t(kCameraObs.posicao[1])),
          TCampoInteiro(std::int32_t(kCameraObs.posicao[2])), TCampoInteiro(0)},
         solido.faceInicial,
         false,
         false,
         false,
         {},
         {},
         {},
         TEstadoAnalise(),
         {kCameraObs.posicao[0], kCameraObs.posicao[1], kCameraObs.posicao[2]},
         {kCameraObs.rotacao[0], kCameraObs.rotacao[1], kCameraObs.rotacao[2]}}
{
}

void TJanelaWeb::Digitado(int campo, std::string_view texto)
{
    // The range test must come before the indexing. With the lock on, the field isn't touched at
    // all, so even its text stays as it was.
    if (!e_.travadas && campo >= 0 && campo < kNumeroCampos && e_.campos[campo].MudaTexto(texto))
        MudouCampo(campo);
}

bool TJanelaWeb::Passo(int campo, int sentido)
{
    if (e_.travadas || campo < 0 || campo >= kNumeroCampos || !e_.campos[campo].Passo(sentido))
        return false;
    MudouCampo(campo);
    return true;
}

void TJanelaWeb::ValorDeFora(int campo, std::string_view numero)
{
    if (!e_.travadas && campo >= 0 && campo < kNumeroCampos && e_.campos[campo].MudaValorDeFora(numero))
        MudouCampo(campo);
}

void TJanelaWeb::EscolheFace(int face)
{
    if (e_.travadas || !solido_->FaceValida(face))
        return;
    e_.face = face;
    invalida_ = true;
    // Runs even when the same face is chosen again.
    VerificaFaceAnalisada();
}

void TJanelaWeb::MostraRemocao(bool sim)
{
    // The lock isn't consulted: the flag can change during a question, and the readers below
    // combine it with retido.
    if (e_.remocao != sim)
        invalida_ = true;
    e_.remocao = sim;
}

void TJanelaWeb::EscreveCampo(int campo, std::int32_t valor)
{
    if (!e_.travadas && campo >= 0 && campo < kNumeroCampos && e_.campos[campo].MudaValor(valor))
        MudouCampo(campo);
}

void TJanelaWeb::AplicaAula(const TEstadoAula& aula)
{
    // Each axis goes in as typing would, so a locked window ignores it and each accepted change
    // re-aims the camera before the next axis is written.
    if (aula.observador)
        for (int eixo = 0; eixo < 3; ++eixo)
            Digitado(eixo, std::to_string((*aula.observador)[eixo]));
    if (aula.face)
        EscolheFace(*aula.face);
    if (aula.angulo)
        Digitado(CampoAngulo, std::to_string(*aula.angulo));
}

void TJanelaWeb::GuardaEstado()
{
    // There is one slot: a second save replaces the first. The copy takes in the lock and the
    // withheld verdict too.
    guardado_ = e_;
}

void TJanelaWeb::RestauraEstado()
{
    if (!guardado_)
        return;
    // Emptying the slot makes a second restore do nothing. invalida_ lives outside e_, so it has
    // to be raised by hand.
    e_ = *std::exchange(guardado_, std::nullopt);
    invalida_ = true;
}

void TJanelaWeb::PoeRodada(const TRodada& rodada)
{
    // As the desktop's window puts a round in: the fields' texts, the angle
    // when the round gives one, then the face chosen and analysed.
    const std::int32_t observador[3] = {rodada.x, rodada.y, rodada.z};
    // Writes to the fields directly rather than through Digitado, so a round goes in even while
    // the lock keeps the user's edits out.
    for (int eixo = 0; eixo < 3; ++eixo)
        if (e_.campos[eixo].MudaTexto(std::to_string(observador[eixo])))
            MudouCampo(eixo);
    if (rodada.angulo && e_.campos[CampoAngulo].MudaTexto(std::to_string(*rodada.angulo)))
        MudouCampo(CampoAngulo);
    if (solido_->FaceValida(rodada.face)) {
        e_.face = rodada.face;
        invalida_ = true;
    }
    // Needed even if the fields changed: the analyses they set off still used the previous face.
    VerificaFaceAnalisada();
}

void TJanelaWeb::RetemVeredito()
{
    // Only the display is held back; the analysis goes on being computed underneath.
    if (!e_.retido)
        invalida_ = true;
    e_.retido = true;
}

void TJanelaWeb::MostraPergunta(const std::string& pergunta, const std::string& curta, const std::string& dica)
{
    e_.pergunta = pergunta;
    e_.perguntaCurta = curta;
    e_.dicaDaPergunta = dica;
}

void TJanelaWeb::MostraVeredito()
{
    e_.retido = false;
    invalida_ = true;
}

TPonto TJanelaWeb::Observador() const
{
    return {e_.campos[CampoX].Valor(), e_.campos[CampoY].Valor(), e_.campos[CampoZ].Valor()};
}

TEstadoAula TJanelaWeb::Aula() const
{
    TEstadoAula aula;
    aula.observador = std::array<std::int32_t, 3>{e_.campos[CampoX].Valor(), e_.campos[CampoY].Valor(),
                                                  e_.campos[CampoZ].Valor()};
    // An invalid face is left out, while the observer and the angle are filled in regardless.
    if (solido_->FaceValida(e_.face))
        aula.face = e_.face;
    aula.angulo = e_.campos[CampoAngulo].Valor();
    return aula;
}

TEstadoCena TJanelaWeb::EstadoDasVistas() const
{
    TEstadoCena estado;
    for (int eixo = 0; eixo < 3; ++eixo)
        estado.observador[eixo] = e_.campos[eixo].Valor();
    estado.face = e_.face;
    estado.angulo = e_.campos[CampoAngulo].Valor();
    estado.faceAnalisada = e_.analise.faceAnalisada;
    estado.remocao = RemocaoNaJanela(e_.remocao, e_.retido) == TRemocaoNaJanela::Mostrada;
    return estado;
}

TCameraCena TJanelaWeb::CameraDoObservador() const
{
    // Starts from the fixed camera so that whatever isn't position or rotation keeps its values.
    TCameraCena camera = kCameraObs;
    std::copy(e_.posicaoCamera.begin(), e_.posicaoCamera.end(), camera.posicao);
    std::copy(e_.rotacaoCamera.begin(), e_.rotacaoCamera.end(), camera.rotacao);
    return camera;
}

bool TJanelaWeb::Invalida()
{
    // Reading clears the flag: after two changes in a row, the first call gives true and the next
    // false.
    return std::exchange(invalida_, false);
}

void TJanelaWeb::MudouCampo(int campo)
{
    invalida_ = true;
    if (campo == CampoAngulo)
        VerificaFaceAnalisada();  // SpinAnguloChange
    else
        SpinXChange();
}

void TJanelaWeb::SpinXChange()
{
    const TPonto p = Observador();
    // The previous rotation is an input to the new aim, so it's replaced only after the call.
    const TCameraObservador mira = MiraDoObservador(p.X, p.Y, p.Z, e_.rotacaoCamera);
    e_.posicaoCamera = mira.posicao;
    e_.rotacaoCamera = mira.rotacao;
    VerificaFaceAnalisada();
}

void TJanelaWeb::VerificaFaceAnalisada()
{
    const TPonto p = Observador();
    // Analisa has to come before Decide, which SelecionaNormalFace calls on the same analysis.
    e_.analise.Analisa(*solido_, e_.face, {p.X, p.Y, p.Z});
    SelecionaNormalFace();
}

void TJanelaWeb::SelecionaNormalFace()
{
    e_.analise.Decide();
    invalida_ = true;
}

std::string TJanelaWeb::Veredito() const
{
    // A question "A" with short form "B" comes out as "A", the character 0x1F, then "B"; with no
    // short form, just "A".
    if (e_.retido)
        return e_.perguntaCurta.empty() ? e_.pergunta : e_.pergunta + '\x1f' + e_.perguntaCurta;
    // The leading :: reaches the free function; without it the name would find this method.
    return ::Veredito(*tradutor_, e_.analise.visivel);
}

std::string TJanelaWeb::Numeros() const
{
    // Tested first, so the numbers can't show while the verdict is withheld, even with a face
    // analysed.
    if (e_.retido)
        return e_.dicaDaPergunta;
    if (!e_.analise.faceAnalisada)
        return TextoAntesDaAnalise(*tradutor_);
    return DicaDoVeredito(*tradutor_, *solido_, e_.analise);
}

std::string TJanelaWeb::NotaDaRemocao() const
{
    const TPonto p = Observador();
    return ::NotaDaRemocao(*tradutor_, *solido_, RemocaoNaJanela(e_.remocao, e_.retido), {p.X, p.Y, p.Z},
                           e_.campos[CampoAngulo].Valor());
}

namespace {

TVistasDescritas Vistas(const TPonto& p, std::int32_t angulo, int face, bool remocao, bool retido)
{
    return {{p.X, p.Y, p.Z}, angulo, face, remocao, retido};
}

}  // namespace

std::string TJanelaWeb::DescricaoDaCena() const
{
    // Before the first analysis the solid's initial face is described, whatever face is chosen.
    const int triangulo = e_.analise.faceAnalisada ? e_.face : solido_->faceInicial;
    return ::DescricaoDaCena(*tradutor_, *solido_,
                             Vistas(Observador(), e_.campos[CampoAngulo].Valor(), triangulo, e_.remocao, e_.retido));
}

std::string TJanelaWeb::DescricaoDoObservador() const
{
    const int triangulo = e_.analise.faceAnalisada ? e_.face : solido_->faceInicial;
    return ::DescricaoDoObservador(
        *tradutor_, *solido_, Vistas(Observador(), e_.campos[CampoAngulo].Valor(), triangulo, e_.remocao, e_.retido));
}
