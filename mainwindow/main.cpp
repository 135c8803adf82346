// Remoção de Faces Traseiras: shows a six-coloured cube from a scene camera
// and from an observer the user places, and tells whether the chosen face
// turns its front towards the observer.
#include "Remocao.h"

#include "geometria.h"
#include "oglview.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ConfiguraPontoFlutuante();
    TOGLView::PreparaAplicacao();
    QApplication aplicacao(argc, argv);
    TFormRemocao FormRemocao;
    FormRemocao.show();
    return aplicacao.exec();
}
