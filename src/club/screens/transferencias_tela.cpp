/*
 * Shows a read-only table of recorded transfers, newest first. When time is zero or more, only
 * that club's arrivals and departures are listed. At most 200 rows are filled, and the grid shows
 * its empty notice when none match.
 */
#include "club/screens/transferencias_tela.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "club/financas.h"
#include "model/mundo.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/grade.h"
#include "ui/partes/tela.h"

namespace tarvello {

TelaTransferencias::TelaTransferencias(const Mundo& m, int time, QWidget* parent)
    : QDialog(parent) {
    setObjectName("transferencias");
    setWindowTitle("Transferências de Jogadores");
    auto* v = new QVBoxLayout(this);
    auto* grade = new QTableWidget(this);
    grade->setObjectName("lista");
    preparagrade(grade, {"Ano", "Jogador", "Origem", "Destino", "Preço"});
    esticacoluna(grade, 1);
    avisogradevazia(grade, "Nenhuma transferência até agora.");
    int linhas = 0;
    // Walking the record backwards lists the newest transfers first. The 200 limit counts rows
    // shown, not records scanned.
    for (auto it = m.transferencias.rbegin(); it != m.transferencias.rend() && linhas < 200; ++it) {
        const TTransferencia& t = *it;
        // A negative time shows every club's transfers.
        if (time >= 0 && t.origem != time && t.destino != time) continue;
        grade->insertRow(linhas);
        // The season index is offset by 2007, so season 3 shows as 2010.
        grade->setItem(linhas, 0, new QTableWidgetItem(QString::number(2007 + t.temporada)));
        grade->setItem(linhas, 1, new QTableWidgetItem(nomejogador(m, t.jogador)));
        grade->setItem(linhas, 2, new QTableWidgetItem(nomeclube(m, t.origem)));
        grade->setItem(linhas, 3, new QTableWidgetItem(nomeclube(m, t.destino)));
        auto* preco = new QTableWidgetItem(QString::fromStdString(textodinheiro(t.preco)));
        preco->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(linhas, 4, preco);
        ++linhas;
    }
    pintalinhas(grade);
    v->addWidget(grade, 1);
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar);
    resize(640, 480);
    escalatela(this);
}

}  // namespace tarvello
