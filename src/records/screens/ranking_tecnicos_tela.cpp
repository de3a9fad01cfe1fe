/*
 * A dialog that ranks coaches by points, either worldwide or for one country picked in a combo
 * box, with a side panel showing the selected coach's points, titles and season-by-season record.
 * The constructor builds both panels, then calls preenche to fill the ranking and detalha(-1) to
 * hide the detail panel. preenche reads the scope from pais_, where a negative value means
 * worldwide, and detalha records the shown coach in selecionado_, which the gallery link also
 * reads. A hidden column stores each row's coach index, so a selected row always maps back to its
 * coach.
 */
#include "records/screens/ranking_tecnicos_tela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "database/arquivos.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "records/ranking.h"
#include "records/screens/galeria_tela.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/seletores.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {

namespace {

// Column order of the ranking grid. kM through kPontos must stay contiguous and in the order of
// the seven counts written per row in preenche. kIndice is the hidden coach-index column.
enum Coluna { kPos, kTecnico, kTime, kM, kL, kS, kN, kC, kE, kPontos, kIndice };

// Replaces the header item with a new one carrying a tooltip. preenche calls this on every refill,
// so the continental column labels follow the current scope.
void cabecalho(QTableWidget* g, int coluna, const QString& texto, const QString& dica) {
    auto* h = new QTableWidgetItem(texto);
    h->setToolTip(dica);
    g->setHorizontalHeaderItem(coluna, h);
}

}  // namespace

TelaRankingTecnicos::TelaRankingTecnicos(const Mundo& m, QWidget* parent) : QDialog(parent), m_(m) {
    setObjectName("TForm47");
    auto* h = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* topo = new QHBoxLayout;
    // The selector starts on the country from paisdotimeatual. Each item's data is the country
    // index that is read into pais_.
    paises_ = seletorpaises(m, paisdotimeatual(m), this);
    paises_->setObjectName("paises");
    topo->addWidget(paises_);
    auto* mundial = new QLabel("<a href=\"#\">Ranking Mundial</a>", this);
    mundial->setObjectName("rankingmundial");
    connect(mundial, &QLabel::linkActivated, this, &TelaRankingTecnicos::mundial);
    topo->addWidget(mundial);
    topo->addStretch(1);
    // With a single league there is nothing to switch between, so the selector and the worldwide
    // link are both hidden.
    const bool varias = m.ligas.size() > 1;
    paises_->setVisible(varias);
    mundial->setVisible(varias);
    esquerda->addLayout(topo);
    grade_ = new QTableWidget(this);
    grade_->setObjectName("grade");
    // The empty first header is the position column. The empty last one is kIndice, hidden right
    // after.
    preparagrade(grade_, {"", "Técnico", "Time atual", "M", "L", "S", "N", "C", "E", "Pontos", ""});
    grade_->setColumnHidden(kIndice, true);
    // The names share what the counts leave, so every count and the points stay in view.
    esticacoluna(grade_, kTecnico);
    esticacoluna(grade_, kTime);
    esquerda->addWidget(grade_, 1);
    if (m.estado.ckestadual) {
        auto* obs = new QLabel(
            "Obs: No ranking mundial os pontos ganhos no estadual não contam para a classificação",
            this);
        obs->setObjectName("obs");
        obs->setWordWrap(true);
        esquerda->addWidget(obs);
    }
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    esquerda->addWidget(fechar, 0, Qt::AlignLeft);
    h->addLayout(esquerda, 3);

    // Detail panel of the selected coach.
    auto* painel = new QVBoxLayout;
    nome_ = rotulotitulo(this, "nometecnico", 1.3);
    pontos_ = new QLabel(this);
    pontos_->setObjectName("pontos");
    cabecalhotitulos_ = rotulotitulo(this, "cabecalhotitulos", 1.0);
    cabecalhotitulos_->setText("Títulos");
    titulos_ = new QLabel(this);
    titulos_->setObjectName("titulos");
    estatisticas_ = new QTableWidget(this);
    estatisticas_->setObjectName("estatisticas");
    preparagrade(estatisticas_, {"Ano", "Clubes", "J", "V", "D", "PR", "Tit."});
    esticacoluna(estatisticas_, 1);
    galeria_ = new QLabel("<a href=\"#\">Galeria de troféus</a>", this);
    galeria_->setObjectName("galeria");
    // Before any coach is selected, selecionado_ is -1 and the link does nothing.
    connect(galeria_, &QLabel::linkActivated, this, [this] {
        if (selecionado_ >= 0) abrejanela(new TelaGaleria(m_, selecionado_, this));
    });
    // The casts give the initializer list a single element type, so one loop can add all four
    // labels.
    for (QWidget* w : {static_cast<QWidget*>(nome_), static_cast<QWidget*>(pontos_),
                       static_cast<QWidget*>(cabecalhotitulos_), static_cast<QWidget*>(titulos_)})
        painel->addWidget(w);
    painel->addWidget(estatisticas_, 1);
    painel->addWidget(galeria_);
    // Ranking and detail share the width 3:2. detalha later sets the stretch of this second layout
    // to 0 to hide it.
    h->addLayout(painel, 2);

    // Picking a country narrows the scope and refills the grid. mundial() does the same with -1.
    connect(paises_, &QComboBox::currentIndexChanged, this, [this] {
        pais_ = paises_->currentData().toInt();
        preenche();
    });
    // A negative row comes from a cleared selection and is ignored. Otherwise the coach is read
    // from the hidden column, not inferred from the row number.
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha < 0) return;
        if (const int t = indicedalinha(grade_, linha, kIndice); t >= 0) detalha(t);
    });
    // With no leagues, the dialog opens on the worldwide ranking.
    pais_ = m.ligas.empty() ? -1 : paises_->currentData().toInt();
    preenche();
    detalha(-1);
    resize(790, 560);
    escalatela(this);
}

// A negative pais_ removes the country filter in rankingtecnicos and makes preenche title the
// window "Mundial".
void TelaRankingTecnicos::mundial() {
    pais_ = -1;
    preenche();
}

void TelaRankingTecnicos::preenche() {
    const bool mundo = pais_ < 0;
    setWindowTitle("Ranking de técnicos - " +
                   (mundo ? QString("Mundial") : qtexto(nomepais(pais_))));
    // Confederation 1 is treated as South American and 0 as European. Worldwide is forced to -1,
    // so europa is false there and the combined labels such as "L/L.C" are used.
    const int conf = mundo ? -1 : confederacao(pais_, false);
    const bool sul = conf == 1, europa = !mundo && conf == 0;
    if (mundo) {
        cabecalho(grade_, kL, "L/L.C", "Libertadores/Liga dos Campeões");
        cabecalho(grade_, kS, "S/C.U.", "Sul-Americana/Copa Uefa");
    } else if (europa) {
        cabecalho(grade_, kL, "L.C.", "Liga Campeões");
        cabecalho(grade_, kS, "C.U.", "Copa UEFA");
    } else {
        cabecalho(grade_, kL, "Lib", "Libertadores");
        cabecalho(grade_, kS, "Sul", "Sul-Americana");
    }
    cabecalho(grade_, kM, "M", "Mundial Interclubes");
    cabecalho(grade_, kN, "N", "Camp. Nacional");
    cabecalho(grade_, kC, "C", "Copa Nacional");
    cabecalho(grade_, kE, "E", "Estadual");
    // Continental columns appear only when the international option is on and the scope is
    // worldwide, South American or European. Any other confederation hides L, M and S, and S
    // additionally needs ckinter3. The state column shows only for kBrasil with state
    // championships on, so it is hidden in the worldwide view.
    const bool continental = m_.estado.ckinter && (mundo || sul || europa);
    grade_->setColumnHidden(kL, !continental);
    grade_->setColumnHidden(kM, !continental);
    grade_->setColumnHidden(kS, !(continental && m_.estado.ckinter3));
    grade_->setColumnHidden(kE, !(pais_ == kBrasil && m_.estado.ckestadual));

    const auto linhas = rankingtecnicos(m_, pais_);
    // Blocking keeps the clearing below and the re-selection at the end from calling detalha. The
    // detail panel therefore stays on selecionado_ even when that coach moves to another row or
    // drops out.
    const QSignalBlocker bloqueio(grade_);  // the detail follows the coach, not the row number
    grade_->setCurrentCell(-1, -1);
    const PreenchimentoGrade preenchimento(grade_);
    grade_->setRowCount(static_cast<int>(linhas.size()));
    QFont negrito = grade_->font();
    negrito.setBold(true);
    for (int r = 0; r < grade_->rowCount(); ++r) {
        const TLinhaRankingTecnico& l = linhas[static_cast<size_t>(r)];
        const TTecnico& t = m_.tecnicos[static_cast<size_t>(l.tecnico)];
        auto num = [](int x) {
            auto* it = new QTableWidgetItem(QString::number(x));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return it;
        };
        // The position is the row number plus one, so ranks follow the order in which
        // rankingtecnicos returns the lines.
        grade_->setItem(r, kPos, num(r + 1));
        grade_->setItem(r, kTecnico, new QTableWidgetItem(qtexto(t.nome.utf8())));
        // An unemployed coach gets an empty current-club cell.
        grade_->setItem(r, kTime,
                        new QTableWidgetItem(t.empregado ? nomeclube(m_, l.time) : QString()));
        // Same order as kM..kPontos, so kM + k lands on the right column. For example, k = 6 gives
        // 3 + 6 = kPontos.
        const int v[] = {l.m, l.l, l.s, l.n, l.c, l.e, l.pontos};
        for (int k = 0; k < 7; ++k) grade_->setItem(r, kM + k, num(v[k]));
        grade_->setItem(r, kIndice, new QTableWidgetItem(QString::number(l.tecnico)));
        // Every column has an item at this point, so item(r, k) is never null. Human coaches are
        // drawn bold and dark green over the alternating row colour.
        for (int k = 0; k < grade_->columnCount(); ++k) {
            QTableWidgetItem* it = grade_->item(r, k);
            it->setBackground(corlinha(r));
            if (t.humano) {
                it->setFont(negrito);
                it->setForeground(QColor(0, 64, 0));
            }
        }
        // Re-selects the coach already on the detail panel. Signals are blocked, so detalha is not
        // called again.
        if (l.tecnico == selecionado_) grade_->setCurrentCell(r, kTecnico);
    }
}

void TelaRankingTecnicos::detalha(int tecnico) {
    // Any index outside m_.tecnicos counts as no selection.
    selecionado_ = tecnico >= 0 && tecnico < static_cast<int>(m_.tecnicos.size()) ? tecnico : -1;
    const bool ha = selecionado_ >= 0;
    for (QWidget* w : {static_cast<QWidget*>(nome_), static_cast<QWidget*>(pontos_),
                       static_cast<QWidget*>(titulos_), static_cast<QWidget*>(estatisticas_),
                       static_cast<QWidget*>(galeria_)})
        w->setVisible(ha);
    // The titles header is hidden first and shown again below only when the coach has title text.
    cabecalhotitulos_->setVisible(false);
    // Until a coach is picked the ranking takes the whole width.
    if (auto* h = qobject_cast<QBoxLayout*>(layout())) h->setStretch(1, ha ? 2 : 0);
    if (!ha) return;
    const TTecnico& t = m_.tecnicos[static_cast<size_t>(selecionado_)];
    nome_->setText(qtexto(t.nome.utf8()));
    pontos_->setText(QString::number(t.pontosranking) + " pontos");
    const QString titulos = qtexto(textotitulostecnico(m_, selecionado_));
    titulos_->setText(titulos);
    cabecalhotitulos_->setVisible(!titulos.isEmpty());

    // At most ten seasons are listed, newest first, with a total row after them. For example,
    // temporada 3 gives n = 3: rows 0, 1 and 2 show slots 3, 2 and 1, and row 3 is the total. A
    // slot's club list is read at s - 1, while its counts are read at s.
    const int n = std::clamp(m_.estado.temporada, 0, 10);
    estatisticas_->setRowCount(n + 1);
    for (int r = 0; r < n; ++r) {
        const int s = n - r;  // newest slot first
        QStringList clubes;
        for (int c : t.clubes[s - 1])
            if (c >= 0 && c < static_cast<int>(m_.times.size())) clubes << nomeclube(m_, c);
        const QString v[] = {QString::number(anoslot(m_, s)), clubes.join(","),
                             QString::number(t.jogos[s]),     QString::number(t.vitorias[s]),
                             QString::number(t.derrotas[s]),  QString::number(t.pontosporano[s]),
                             QString::number(t.titulos[s])};
        for (int k = 0; k < 7; ++k) estatisticas_->setItem(r, k, new QTableWidgetItem(v[k]));
    }
    // Index 0 of each count holds the career total. The points cell shows pontosranking rather
    // than a sum of seasons.
    const QString total[] = {QString(),
                             "Total carreira:",
                             QString::number(t.jogos[0]),
                             QString::number(t.vitorias[0]),
                             QString::number(t.derrotas[0]),
                             QString::number(t.pontosranking),
                             QString::number(t.titulos[0])};
    QFont negrito = estatisticas_->font();
    negrito.setBold(true);
    for (int k = 0; k < 7; ++k) {
        auto* it = new QTableWidgetItem(total[k]);
        it->setFont(negrito);
        estatisticas_->setItem(n, k, it);
    }
    pintalinhas(estatisticas_);
}

}  // namespace tarvello
