// SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JanelaWeb.h"

#include "AnaliseFaces.h"
#include "FacesMantidas.h"
#include "MiraDaCamera.h"
#include "Textos.h"

#include <algorithm>
#include <utility>

namespace {

std::string Vetor(const std::array<std::string, 3>& componentes)
{
    return "(" + componentes[0] + ", " + componentes[1] + ", " + componentes[2] + ")";
}

// The numbers behind the verdict: the normal, the line of sight and their
// dot product worked out term by term.
std::string DicaDasContas(const TVetor& normal, const TVetor& visada)
{
    const TContasDoVeredito contas = ContasDoVeredito(normal, visada);
    return Argumentos(TEXTO("TFormRemocao", "Normal da face: %1\nVisada (da face ao observador): %2\n"
                                            "Produto escalar: %3 = %4 %5 0"),
                      {Vetor(contas.normal), Vetor(contas.visada), SomaTermoATermo(normal, visada),
                       contas.produtoEmTexto, contas.visivel ? "≥" : "<"});
}

// Every face of the list as seen from the observer of the last analysis: its
// dot product and verdict, the analysed face marked, and how many are seen.
std::string DicaDeTodasAsFaces(const TSolido& solido, const std::array<std::int32_t, 3>& observador, int analisada)
{
    std::string texto = Argumentos(TEXTO("TFormRemocao", "Todas as faces, do observador em (%1, %2, %3):"),
                                   {std::to_string(observador[0]), std::to_string(observador[1]),
                                    std::to_string(observador[2])});
    const TTodasAsFaces todas = TodasAsFaces(solido, observador[0], observador[1], observador[2]);
    for (int i = 0; i < solido.NumeroDeFaces(); ++i) {
        const TFaceDoObservador& face = todas.faces[std::size_t(i)];
        const std::string linha = Argumentos(TEXTO("TFormRemocao", "%1: %2 %3 0, %4"),
                                             {NomeMostrado(solido, i), face.produtoEmTexto, face.visivel ? "≥" : "<",
                                              face.visivel ? TEXTO("TFormRemocao", "visível")
                                                           : TEXTO("TFormRemocao", "invisível")});
        texto += i == analisada ? "\n▸ " + Argumentos(TEXTO("TFormRemocao", "%1 (escolhida)"), {linha})
                                : "\n    " + linha;
    }
    return texto + "\n" + Argumentos(TEXTO("TFormRemocao", "Visíveis: %1 de %2."),
                                     {std::to_string(todas.visiveis), std::to_string(solido.NumeroDeFaces())});
}

}  // namespace

TJanelaWeb::TJanelaWeb(const TSolido& solido)
    : solido_(&solido),
      campos_{TCampoInteiro(std::int32_t(kCameraObs.posicao[0])), TCampoInteiro(std::int32_t(kCameraObs.posicao[1])),
              TCampoInteiro(std::int32_t(kCameraObs.posicao[2])), TCampoInteiro(0)},
      face_(solido.faceInicial),
      posicaoCamera_{kCameraObs.posicao[0], kCameraObs.posicao[1], kCameraObs.posicao[2]},
      rotacaoCamera_{kCameraObs.rotacao[0], kCameraObs.rotacao[1], kCameraObs.rotacao[2]}
{
}

void TJanelaWeb::Digitado(int campo, std::string_view texto)
{
    if (!travadas_ && campo >= 0 && campo < kNumeroCampos && campos_[campo].MudaTexto(texto))
        MudouCampo(campo);
}

bool TJanelaWeb::Passo(int campo, int sentido)
{
    if (travadas_ || campo < 0 || campo >= kNumeroCampos || !campos_[campo].Passo(sentido))
        return false;
    MudouCampo(campo);
    return true;
}

void TJanelaWeb::ValorDeFora(int campo, std::string_view numero)
{
    if (!travadas_ && campo >= 0 && campo < kNumeroCampos && campos_[campo].MudaValorDeFora(numero))
        MudouCampo(campo);
}

void TJanelaWeb::EscolheFace(int face)
{
    if (travadas_ || !solido_->FaceValida(face))
        return;
    face_ = face;
    invalida_ = true;
    VerificaFaceAnalisada();
}

void TJanelaWeb::MostraRemocao(bool sim)
{
    if (remocao_ != sim)
        invalida_ = true;
    remocao_ = sim;
}

void TJanelaWeb::EscreveCampo(int campo, std::int32_t valor)
{
    if (!travadas_ && campo >= 0 && campo < kNumeroCampos && campos_[campo].MudaValor(valor))
        MudouCampo(campo);
}

void TJanelaWeb::AplicaAula(const TEstadoAula& aula)
{
    if (aula.observador)
        for (int eixo = 0; eixo < 3; ++eixo)
            Digitado(eixo, std::to_string((*aula.observador)[eixo]));
    if (aula.face)
        EscolheFace(*aula.face);
    if (aula.angulo)
        Digitado(CampoAngulo, std::to_string(*aula.angulo));
}

void TJanelaWeb::PoeRodada(const TRodada& rodada)
{
    // As the desktop's window puts a round in: the fields' texts, the angle
    // when the round gives one, then the face chosen and analysed.
    const std::int32_t observador[3] = {rodada.x, rodada.y, rodada.z};
    for (int eixo = 0; eixo < 3; ++eixo)
        if (campos_[eixo].MudaTexto(std::to_string(observador[eixo])))
            MudouCampo(eixo);
    if (rodada.angulo && campos_[CampoAngulo].MudaTexto(std::to_string(*rodada.angulo)))
        MudouCampo(CampoAngulo);
    if (solido_->FaceValida(rodada.face)) {
        face_ = rodada.face;
        invalida_ = true;
    }
    VerificaFaceAnalisada();
}

void TJanelaWeb::RetemVeredito(std::string pergunta, std::string curta, std::string dica)
{
    if (!retido_)
        invalida_ = true;
    retido_ = true;
    pergunta_ = std::move(pergunta);
    perguntaCurta_ = std::move(curta);
    dicaDaPergunta_ = std::move(dica);
}

void TJanelaWeb::MostraVeredito()
{
    retido_ = false;
    invalida_ = true;
}

TPonto TJanelaWeb::Observador() const
{
    return {campos_[CampoX].Valor(), campos_[CampoY].Valor(), campos_[CampoZ].Valor()};
}

TEstadoAula TJanelaWeb::Aula() const
{
    TEstadoAula aula;
    aula.observador = std::array<std::int32_t, 3>{campos_[CampoX].Valor(), campos_[CampoY].Valor(),
                                                  campos_[CampoZ].Valor()};
    if (solido_->FaceValida(face_))
        aula.face = face_;
    aula.angulo = campos_[CampoAngulo].Valor();
    return aula;
}

TEstadoCena TJanelaWeb::EstadoDasVistas() const
{
    TEstadoCena estado;
    for (int eixo = 0; eixo < 3; ++eixo)
        estado.observador[eixo] = campos_[eixo].Valor();
    estado.face = face_;
    estado.angulo = campos_[CampoAngulo].Valor();
    estado.faceAnalisada = faceAnalisada_;
    estado.remocao = remocao_ && !retido_;
    return estado;
}

TCameraCena TJanelaWeb::CameraDoObservador() const
{
    TCameraCena camera = kCameraObs;
    std::copy(posicaoCamera_.begin(), posicaoCamera_.end(), camera.posicao);
    std::copy(rotacaoCamera_.begin(), rotacaoCamera_.end(), camera.rotacao);
    return camera;
}

bool TJanelaWeb::Invalida()
{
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
    const TCameraObservador mira = MiraDoObservador(p.X, p.Y, p.Z, rotacaoCamera_);
    posicaoCamera_ = mira.posicao;
    rotacaoCamera_ = mira.rotacao;
    VerificaFaceAnalisada();
}

void TJanelaWeb::VerificaFaceAnalisada()
{
    if (solido_->FaceValida(face_)) {
        faceAnalisada_ = true;
        const TPonto p = Observador();
        AnalisaFace(*solido_, face_, p.X, p.Y, p.Z, normal_, visada_);
        faceDaAnalise_ = face_;
        observadorAnalisado_ = {p.X, p.Y, p.Z};
    }
    SelecionaNormalFace();
}

void TJanelaWeb::SelecionaNormalFace()
{
    visivel_ = FaceVisivel(ProdutoEscalar(normal_, visada_));
    invalida_ = true;
}

int TJanelaWeb::FacesMantidasAgora() const
{
    const TPonto p = Observador();
    const auto mantidas = FacesMantidas(*solido_, p.X, p.Y, p.Z, campos_[CampoAngulo].Valor());
    return int(std::count(mantidas.begin(), mantidas.end(), true));
}

std::string TJanelaWeb::Veredito() const
{
    if (retido_)
        return perguntaCurta_.empty() ? pergunta_ : pergunta_ + '\x1f' + perguntaCurta_;
    return visivel_ ? TEXTO("TFormRemocao", "A face é visível!") : TEXTO("TFormRemocao", "A face é invisível!");
}

std::string TJanelaWeb::Numeros() const
{
    if (retido_)
        return dicaDaPergunta_;
    if (!solido_->FaceValida(faceDaAnalise_))
        return TEXTO("FormRemocao", "Nenhuma face analisada ainda.\nEscolha uma face ou mude o observador para ver\n"
                                    "a normal da face, a visada e o produto escalar.");
    return DicaDasContas(normal_, visada_) + "\n\n" + DicaDeTodasAsFaces(*solido_, observadorAnalisado_, faceDaAnalise_);
}

namespace {

// What the views' tips add while the removal is shown: faces drawn of how many.
std::string DicaDaRemocao(int desenhadas, int faces, std::int32_t angulo)
{
    std::string texto = "\n\n" + Argumentos(TEXTO("TFormRemocao", "Faces desenhadas para o observador: %1 de %2."),
                                            {std::to_string(desenhadas), std::to_string(faces)});
    if (angulo % 360 != 0)
        texto += "\n" + Argumentos(TEXTO("TFormRemocao", "A remoção conta o cubo como ele está desenhado, girado em "
                                                         "%1°;\no veredito da barra de status toma o cubo sem giro."),
                                   {std::to_string(angulo)});
    return texto;
}

}  // namespace

std::string TJanelaWeb::DicaDaCena() const
{
    std::string dica = TEXTO("FormRemocao", "Arraste para os lados para girar a cena.\n"
                                            "O Ângulo da Cena acompanha; pelo teclado, use esse campo.");
    if (remocao_ && !retido_)
        dica += DicaDaRemocao(FacesMantidasAgora(), solido_->NumeroDeFaces(), campos_[CampoAngulo].Valor());
    return dica;
}

std::string TJanelaWeb::DicaDoObservador() const
{
    std::string dica = TEXTO("FormRemocao", "Arraste para levar o observador em volta do cubo;\n"
                                            "gire a roda do mouse para aproximá-lo ou afastá-lo.\n"
                                            "X, Y e Z acompanham; pelo teclado, use esses campos.");
    if (remocao_ && !retido_)
        dica += DicaDaRemocao(FacesMantidasAgora(), solido_->NumeroDeFaces(), campos_[CampoAngulo].Valor());
    return dica;
}

std::string TJanelaWeb::DescricaoDaCena() const
{
    const int triangulo = faceAnalisada_ ? face_ : solido_->faceInicial;
    std::string texto = Argumentos(TEXTO("Pagina", "%1: o cubo visto da câmera fixa, girado em %2°, "
                                                   "com o triângulo de visada da %3."),
                                   {TEXTO("FormRemocao", "Visão da Cena"),
                                    std::to_string(campos_[CampoAngulo].Valor()), NomeMostrado(*solido_, triangulo)});
    if (remocao_ && !retido_)
        texto += " " + Argumentos(TEXTO("Pagina", "A remoção mostra %1 das %2 faces; as outras, só em contorno."),
                                  {std::to_string(FacesMantidasAgora()), std::to_string(solido_->NumeroDeFaces())});
    return texto;
}

std::string TJanelaWeb::DescricaoDoObservador() const
{
    if (retido_)
        return TEXTO("TModoExercicio", "Visão do Observador, coberta até a resposta");
    const int triangulo = faceAnalisada_ ? face_ : solido_->faceInicial;
    const TPonto p = Observador();
    std::string texto = Argumentos(TEXTO("Pagina", "%1: o cubo visto do observador em (%2, %3, %4), que olha "
                                                   "para o centro do cubo, com o triângulo de visada da %5."),
                                   {TEXTO("FormRemocao", "Visão do Observador"), std::to_string(p.X),
                                    std::to_string(p.Y), std::to_string(p.Z), NomeMostrado(*solido_, triangulo)});
    if (remocao_)
        texto += " " + Argumentos(TEXTO("Pagina", "Com a remoção, só %1 das %2 faces são desenhadas."),
                                  {std::to_string(FacesMantidasAgora()), std::to_string(solido_->NumeroDeFaces())});
    return texto;
}
