/*
 * Shows one coach's trophies grouped by competition, with a bold header row per group, and below
 * them a bar chart of the coach's ranking points per season. The table is built once from
 * galeriatrofeus. An invalid coach index gives an empty title suffix and no rows. Crests load
 * through a local cache that lives only while the constructor runs.
 */
#include "records/screens/galeria_tela.h"

#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/mundo.h"
#include "model/tipos.h"
#include "records/galeria.h"
#include "records/historico.h"
#include "records/ranking.h"
#include "records/screens/graficos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

TelaGaleria::TelaGaleria(const Mundo& m, int tecnico, QWidget* parent) : QDialog(parent) {
    setObjectName("TForm19");
    const bool valido = tecnico >= 0 && tecnico < static_cast<int>(m.tecnicos.size());
    setWindowTitle(
        "Galeria de Troféus - " +
        (valido ? qtexto(m.tecnicos[static_cast<size_t>(tecnico)].nome.utf8()) : QString()));
    auto* v = new QVBoxLayout(this);
    auto* g = new QTableWidget(this);
    g->setObjectName("grade");
    g->setIconSize(QSize(18, 18));
    preparagrade(g, {"Ano", "Clube", ""});
    QFont negrito = g->font();
    negrito.setBold(true);
    CacheEscudos escudos;
    int r = 0;
    // Rows are inserted as they come: one header row per group, then one row per title.
    for (const TGrupoTrofeus& grupo :
         valido ? galeriatrofeus(m, tecnico) : std::vector<TGrupoTrofeus>{}) {
        g->insertRow(r);
        // The header text is the group name and its title count, for example "X (3)", spanning all
        // three columns.
        auto* cab = new QTableWidgetItem(qtexto(grupo.nome) + " " + "(" +
                                         QString::number(grupo.titulos.size()) + ")");
        cab->setFont(negrito);
        g->setItem(r, 0, cab);
        g->setSpan(r, 0, 1, 3);
        ++r;
        for (const TTrofeu& t : grupo.titulos) {
            g->insertRow(r);
            g->setItem(r, 0, new QTableWidgetItem(QString::number(anotemporada(t.temporada))));
            // For national-team titles, t.time is a country index, shown with its flag, and the
            // third column is left empty.
            if (t.selecao) {
                g->setItem(r, 1,
                           new QTableWidgetItem(iconebandeira(t.time), qtexto(nomepais(t.time))));
                g->setItem(r, 2, new QTableWidgetItem());
            } else {
                auto* clube = new QTableWidgetItem(nomeclube(m, t.time));
                // Only crests of the small size fit the row.
                const QIcon escudo = escudos.icone(m, t.time);
                const QList<QSize> tamanhos = escudo.availableSizes();
                if (!tamanhos.isEmpty() && tamanhos.front() == QSize(18, 18))
                    clube->setIcon(escudo);
                g->setItem(r, 1, clube);
                // The club's country flag goes in the third column; -1 is passed when the club
                // index is out of range.
                const int pais = t.time >= 0 && t.time < static_cast<int>(m.times.size())
                                     ? m.times[static_cast<size_t>(t.time)].pais
                                     : -1;
                g->setItem(r, 2, new QTableWidgetItem(iconebandeira(pais), QString()));
            }
            ++r;
        }
    }
    pintalinhas(g);
    v->addWidget(g, 3);
    v->addWidget(graficopontos(pontosporanotecnico(m, tecnico), this), 2);
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar, 0, Qt::AlignRight);
    resize(520, 560);
    escalatela(this);
}

}  // namespace tarvello
