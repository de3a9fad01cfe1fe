/*
 * Shows the state champions, runners-up and top scorers of the current season, with the prize
 * amounts above the table. Everything is built once in the constructor from the world passed in,
 * and the dialog keeps no reference to it afterwards. With automatico set, the Continuar button is
 * clicked as soon as the event loop runs.
 */
#include "records/screens/campeoesestaduais_tela.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "club/financas.h"
#include "competitions/estaduais.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "records/galeria.h"
#include "records/historico.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

TelaCampeoesEstaduais::TelaCampeoesEstaduais(const Mundo& m, bool automatico, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TForm66");
    const QString titulo =
        "Campeões Estaduais " + QString::number(anotemporada(m.estado.temporada));
    setWindowTitle(titulo);
    auto* v = new QVBoxLayout(this);
    QLabel* t = rotulotitulo(this, "titulo", 1.4);
    t->setText(titulo);
    v->addWidget(t);
    // The prize amounts come from constants, formatted by textodinheiromil.
    auto* nota = new QLabel(
        QString::fromStdString(
            "Prêmios: Campeão: " + textodinheiromil(kPremioEstadualCampeao) +
            "; Vice-campeão: " + textodinheiromil(kPremioEstadualVice) +
            "; Time do artilheiro: " + textodinheiromil(kPremioArtilheiroEstadual) + "."),
        this);
    nota->setObjectName("premios");
    v->addWidget(nota);
    auto* g = new QTableWidget(this);
    g->setObjectName("grade");
    preparagrade(g, {"Estado", "Campeão", "Vice-Campeão", "Artilheiro"});
    // One row per entry for the current season, in the order campeoesestaduaisdoano returns.
    const auto linhas = campeoesestaduaisdoano(m, m.estado.temporada);
    g->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < g->rowCount(); ++r) {
        const TCampeaoEstadual& c = linhas[static_cast<size_t>(r)];
        g->setItem(
            r, 0,
            new QTableWidgetItem(iconebandeiraestado(c.estado), qtexto(siglaestado(c.estado))));
        g->setItem(r, 1, new QTableWidgetItem(nomeclube(m, c.campeao)));
        g->setItem(r, 2, new QTableWidgetItem(nomeclube(m, c.vice)));
        g->setItem(r, 3, new QTableWidgetItem(qtexto(c.artilheiro)));
    }
    pintalinhas(g);
    v->addWidget(g, 1);
    auto* continuar = new QPushButton("Continuar >>", this);
    continuar->setObjectName("continuar");
    connect(continuar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(continuar, 0, Qt::AlignRight);
    // A zero-delay single shot fires once the dialog is in its event loop, so exec returns
    // accepted at once with no user input.
    if (automatico) QTimer::singleShot(0, continuar, &QPushButton::click);
    resize(640, 480);
    escalatela(this);
}

}  // namespace tarvello
