/*
 * Builds a modal dialog with the club world cup bracket of the current season and fills it once,
 * in the constructor. The bracket has four columns, holding two, two, one and one ties, titled by
 * the three match days plus the third-place decision. `campeao` reads back the footer label.
 */
#include "competitions/screens/mundial_tela.h"

#include <QLabel>
#include <QVBoxLayout>

#include "competitions/chaves.h"
#include "competitions/mundial.h"
#include "model/mundo.h"
#include "records/historico.h"
#include "ui/partes/chave_eliminatoria.h"
#include "ui/partes/tela.h"

namespace tarvello {

TelaMundial::TelaMundial(const Mundo& m, QWidget* parent) : QDialog(parent) {
    setObjectName("mundial");
    setModal(true);
    setWindowTitle("Mundial Interclubes");
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = rotulotitulo(this, "titulo");
    titulo->setText("Mundial Interclubes " + QString::number(2007 + m.estado.temporada));
    raiz->addWidget(titulo);

    QStringList titulos;
    for (int dia = 1; dia <= 3; ++dia) titulos << QString::fromStdString(fasemundialnome(dia));
    titulos << "Decisão 3º lugar";
    // The fourth column, with one tie, is the third-place decision that follows the three day
    // titles.
    chave_ = new ChaveEliminatoria(m, {2, 2, 1, 1}, titulos, nullptr);
    chave_->setObjectName("chave");
    raiz->addWidget(rolagemdachave(chave_, this), 1);
    campeao_ = rodapedachave(this, raiz);

    chave_->limpa();
    chave_->mostra(confrontosmundial(m));
    // The champion is looked up with confederation -1 for the current season.
    mostracampeao(campeao_, m, tarvello::campeao(m, kMundialClubes, -1, m.estado.temporada));
    resize(700, 400);
    escalatela(this);
}

// Returns an empty string while the label is hidden.
QString TelaMundial::campeao() const { return campeao_->isHidden() ? QString() : campeao_->text(); }

}  // namespace tarvello
