/*
 * Shows the end-of-season summary and turns the season over when the screen is built. The
 * constructor first records which season is ending, then calls the rollover, then fills two grids
 * from the champion histories of that ended season. The national grid follows the country combo
 * through mostracampeoesnacionais. The international grid is filled once and hidden when it does
 * not apply. Both grids are filled by preenchegrade from lines that the champion builders return.
 */
#include "competitions/screens/resumo_temporada_tela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competitions/campeoes.h"
#include "competitions/temporada.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The league preselected: the country of the club on screen, else Brazil's, else the first.
int ligainicial(const Mundo& m) {
    const int t = m.estado.timeatual;
    const int pais = t >= 0 && t < static_cast<int>(m.times.size())
                         ? m.times[static_cast<size_t>(t)].pais
                         : kBrasil;
    for (int l = 0; l < static_cast<int>(m.ligas.size()); ++l)
        if (m.ligas[static_cast<size_t>(l)].pais == pais) return l;
    return m.ligas.empty() ? -1 : 0;
}

// Builds a grid with no rows and two columns and no headers, which cannot be edited. The role
// column fits its text and the name column takes the remaining width.
QTableWidget* novagrade(QWidget* pai, const char* nome) {
    // The line's place ("Campeão", "Vice", "Artilheiro") beside the club or the scorer.
    auto* g = new QTableWidget(0, 2, pai);
    g->setObjectName(nome);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
}

}  // namespace

void TelaResumoTemporada::preenchegrade(QTableWidget* grade,
                                        const std::vector<TLinhaCampeoes>& linhas) {
    // Clearing to zero rows first drops the previous grid's items before the new count is set, so
    // no cell from a longer earlier list survives.
    grade->setRowCount(0);
    grade->setRowCount(static_cast<int>(linhas.size()));
    for (size_t i = 0; i < linhas.size(); ++i) {
        const TLinhaCampeoes& l = linhas[i];
        auto* item = new QTableWidgetItem(q(l.texto));
        if (l.cabecalho) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
        // A negative club means the line has no club, as with a header line, so no crest is set.
        if (l.time >= 0) item->setIcon(escudos_.icone(m_, l.time));
        // Both cells of a line get the same alternating colour from the row index.
        item->setBackground(corlinha(static_cast<int>(i)));
        auto* papel = new QTableWidgetItem(q(l.papel));
        papel->setBackground(corlinha(static_cast<int>(i)));
        grade->setItem(static_cast<int>(i), 0, papel);
        grade->setItem(static_cast<int>(i), 1, item);
    }
}

TelaResumoTemporada::TelaResumoTemporada(Mundo& m, QWidget* parent) : QWidget(parent), m_(m) {
    setObjectName("TForm26");
    setWindowTitle("Fim de temporada");
    // Read before viratemporada below, so it names the season that has just ended. For example,
    // season 3 gives the title "Campeões de 2010".
    encerrada_ = m.estado.temporada;
    auto* v = new QVBoxLayout(this);
    QLabel* titulo = rotulotitulo(this, "titulo");
    titulo->setText(QString("Campeões de %1").arg(2007 + encerrada_));
    v->addWidget(titulo);

    // Every league index is listed in order, so a combo index is also the league index.
    for (int l = 0; l < static_cast<int>(m.ligas.size()); ++l) ligas_.push_back(l);
    pais_ = new QComboBox(this);
    pais_->setObjectName("pais");
    for (int l : ligas_) {
        const int p = m.ligas[static_cast<size_t>(l)].pais;
        pais_->addItem(iconebandeira(p), q(std::string(nomepais(p))));
    }
    // With only one league there is nothing to choose, so the combo is hidden.
    pais_->setVisible(ligas_.size() > 1);
    v->addWidget(pais_);

    // The season turns now; the grid then reads the finished season from the histories.
    viratemporada(m);

    // National champions beside the international ones; alone (centred) after the first season
    // or without continental cups.
    auto* grades = new QHBoxLayout;
    nacionais_ = novagrade(this, "nacionais");
    internacionais_ = novagrade(this, "internacionais");
    grades->addWidget(nacionais_, 1);
    grades->addWidget(internacionais_, 1);
    v->addLayout(grades, 1);
    // The international grid is filled only past the first season and only when the continental
    // cups are on. Otherwise it stays hidden.
    if (encerrada_ > 1 && m.estado.ckinter)
        preenchegrade(internacionais_, linhascampeoesinternacionais(m, encerrada_));
    else
        internacionais_->hide();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* continuar = new QPushButton("Continuar >>", this);
    continuar->setObjectName("continuar");
    continuar->setDefault(true);
    connect(continuar, &QPushButton::clicked, this, &TelaResumoTemporada::continuar);
    botoes->addWidget(continuar);
    v->addLayout(botoes);

    const int inicial = ligainicial(m);
    // The index is set before the signal is connected, so this does not call the handler. The
    // explicit call below fills the grid once.
    if (inicial >= 0) pais_->setCurrentIndex(inicial);
    connect(pais_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(ligas_.size()))
            mostracampeoesnacionais(ligas_[static_cast<size_t>(i)]);
    });
    mostracampeoesnacionais(inicial);
    // The window is 640 wide with a single grid and 960 with both.
    resize(internacionais_->isHidden() ? 640 : 960, 560);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
}

void TelaResumoTemporada::mostracampeoesnacionais(int liga) {
    // Kept so liga() reports the league on show, even when it is -1.
    liga_ = liga;
    preenchegrade(nacionais_, linhascampeoesnacionais(m_, liga, encerrada_));
}

}  // namespace tarvello
