/*
 * Builds the results screen for one date and competition kind. The constructor scans that date's
 * reports into a sorted list of unique group filters that fills the combo box; `mostra` fills the
 * results table for the chosen filter and records which report each row came from, and selecting a
 * row shows that report in the embedded `PainelRelatorio`. The initial group is the first with a
 * human club's match, or else the one `grupomostrado` reports. "Continuar >>" and the standings
 * button only emit signals.
 */
#include "match/screens/resultados_tela.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "club/financas.h"
#include "competitions/calendario.h"
#include "competitions/copas.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "match/diajogo.h"
#include "match/relatorios.h"
#include "match/screens/relatorio_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TelaResultados::TelaResultados(Mundo& m, int tipo, double data, QWidget* parent)
    : QWidget(parent), m_(m), tipo_(tipo), data_(data) {
    setObjectName("TForm67");
    setWindowTitle("Resultados");
    auto* v = new QVBoxLayout(this);
    grupo_ = new QComboBox(this);
    grupo_->setObjectName("grupo");
    v->addWidget(grupo_);

    // The choices: the groups whose reports are today's, league days per division.
    auto ja = [&](int liga, int divisao) {
        for (const TFiltro& f : filtros_)
            if (f.liga == liga && f.divisao == divisao) return true;
        return false;
    };
    auto humano = [&](int t) {
        return t >= 0 && t < static_cast<int>(m.times.size()) &&
               m.times[static_cast<size_t>(t)].humano;
    };
    // Taken from the first report in report order that has a human club on either side.
    TFiltro dohumano{-1, 0};  // the group of the first match of a human club
    for (int i = 0; i < m.estado.numrelatorios && i < static_cast<int>(m.relatorios.size()); ++i) {
        const TRelatorioPartida& r = m.relatorios[static_cast<size_t>(i)];
        if (r.data != data || r.competicao != tipo) continue;
        const int divisao = subgruporelatorio(m, r);
        if (dohumano.liga < 0 && (humano(r.mandante) || humano(r.visitante)))
            dohumano = {r.grupo, divisao};
        // The duplicate check comes after the human check, so a group already listed can still be
        // recorded as the human one.
        if (ja(r.grupo, divisao)) continue;
        filtros_.push_back({r.grupo, divisao});
    }
    // Sorted by league, then division: (2,1), (1,3), (1,1) becomes (1,1), (1,3), (2,1). Filter
    // positions equal the combo box indices from here on.
    std::stable_sort(filtros_.begin(), filtros_.end(), [](const TFiltro& a, const TFiltro& b) {
        return a.liga != b.liga ? a.liga < b.liga : a.divisao < b.divisao;
    });
    for (const TFiltro& f : filtros_) {
        QString t = q(nomecompeticao(m, tipo, f.liga));
        // Division 0 shows only the competition name; 3 reads " - 3ª divisão" for `kLiga` and " -
        // Grupo 3" for the other kinds.
        if (f.divisao > 0)
            t +=
                (tipo == kLiga ? QString(" - %1ª divisão") : QString(" - Grupo %1")).arg(f.divisao);
        grupo_->addItem(t);
    }

    resultados_ = new QTableWidget(0, 3, this);
    resultados_->setObjectName("resultados");
    resultados_->setHorizontalHeaderLabels({"Mandante", "", "Visitante"});
    resultados_->verticalHeader()->setVisible(false);
    resultados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultados_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultados_->setSelectionMode(QAbstractItemView::SingleSelection);
    resultados_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    resultados_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The score column fits a shoot-out's "1 x 1 (P:5x4)" whole.
    resultados_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    v->addWidget(resultados_, 2);
    relatorio_ = new PainelRelatorio(m, this);
    relatorio_->setObjectName("relatorio");
    v->addWidget(relatorio_, 5);

    auto* botoes = new QHBoxLayout;
    auto* tabela = new QPushButton("Classificação após a rodada", this);
    tabela->setObjectName("classificacao");
    // Only the league, state and two continental kinds have a standings table to show.
    tabela->setVisible(tipo == kLiga || tipo == kEstadual || tipo == kContinental1 ||
                       tipo == kContinental2);
    connect(tabela, &QPushButton::clicked, this, &TelaResultados::classificacao);
    botoes->addWidget(tabela);
    botoes->addStretch(1);
    auto* continuar = new QPushButton("Continuar >>", this);
    continuar->setObjectName("continuar");
    continuar->setDefault(true);
    connect(continuar, &QPushButton::clicked, this, &TelaResultados::continuar);
    botoes->addWidget(continuar);
    v->addLayout(botoes);

    // The coaches look for their own results first: open on the first group with a human club.
    // On a day their clubs do not play (a state final between two others), the group the match
    // day showed them minute by minute comes first, not whichever sorts first.
    for (size_t i = 0; i < filtros_.size(); ++i)
        if (dohumano.liga >= 0
                ? filtros_[i].liga == dohumano.liga && filtros_[i].divisao == dohumano.divisao
                : grupomostrado(m, tipo, filtros_[i].liga)) {
            grupo_->setCurrentIndex(static_cast<int>(i));
            break;
        }
    // Connected after the initial index is set, so that choice does not trigger `mostra`; it is
    // called once explicitly below.
    connect(grupo_, &QComboBox::currentIndexChanged, this, &TelaResultados::mostra);
    connect(resultados_, &QTableWidget::currentCellChanged, this,
            [this](int r, int, int, int) { detalhe(r); });
    mostra();
    resize(800, 760);
    aplicafundo(this, "img/f01.bmp");
    escalatela(this);
}

// Spontaneous closes come from the window system and are ignored; a `close()` called by the
// program is not spontaneous and closes as usual.
void TelaResultados::closeEvent(QCloseEvent* e) {
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// -1 also when the combo box is empty because no report matched the date and kind.
int TelaResultados::ligaselecionada() const {
    const int g = grupo_->currentIndex();
    return g >= 0 && g < static_cast<int>(filtros_.size()) ? filtros_[static_cast<size_t>(g)].liga
                                                           : -1;
}

// Picks the first filter of that league; a league with no filter leaves the selection as it is. A
// changed index reaches `mostra` through the combo box signal.
void TelaResultados::escolhegrupo(int liga) {
    for (size_t i = 0; i < filtros_.size(); ++i)
        if (filtros_[i].liga == liga) {
            grupo_->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

// Table, row map and panel are emptied first, so no valid selection leaves everything blank.
void TelaResultados::mostra() {
    resultados_->setRowCount(0);
    relatoriosdalinha_.clear();
    relatorio_->mostra(-1, true);
    const int g = grupo_->currentIndex();
    if (g < 0 || g >= static_cast<int>(filtros_.size())) return;
    const TFiltro f = filtros_[static_cast<size_t>(g)];
    int humana = -1;
    for (int i = 0; i < m_.estado.numrelatorios && i < static_cast<int>(m_.relatorios.size());
         ++i) {
        const TRelatorioPartida& r = m_.relatorios[static_cast<size_t>(i)];
        if (r.data != data_ || r.competicao != tipo_ || r.grupo != f.liga) continue;
        // Reports with a negative club are skipped before `m_.times` is indexed.
        if (r.mandante < 0 || r.visitante < 0) continue;
        const TTime& casa = m_.times[static_cast<size_t>(r.mandante)];
        const TTime& fora = m_.times[static_cast<size_t>(r.visitante)];
        // A filter with division 0 accepts every division.
        if (f.divisao > 0 && subgruporelatorio(m_, r) != f.divisao) continue;
        const int l = resultados_->rowCount();
        resultados_->insertRow(l);
        // Pushed in step with `insertRow`, so table row l maps to report i in `relatoriodalinha`.
        relatoriosdalinha_.push_back(i);
        auto* a = new QTableWidgetItem(escudos_.icone(m_, r.mandante), q(casa.nome.utf8()));
        resultados_->setItem(l, 0, a);
        QString placar = QString("%1 x %2").arg(r.golsmandante).arg(r.golsvisitante);
        if (r.decididopenaltis)
            placar += QString(" (P:%1x%2)").arg(r.penaltismandante).arg(r.penaltisvisitante);
        resultados_->setItem(l, 1, new QTableWidgetItem(placar));
        resultados_->setItem(
            l, 2, new QTableWidgetItem(escudos_.icone(m_, r.visitante), q(fora.nome.utf8())));
        resultados_->item(l, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        resultados_->item(l, 1)->setTextAlignment(Qt::AlignCenter);
        // Every row with a human club is highlighted; `humana` keeps only the first of them.
        if (casa.humano || fora.humano) {
            destacalinha(resultados_, l);
            if (humana < 0) humana = l;
        }
    }
    // The report of the coach's own match (else the first) is shown at once.
    if (resultados_->rowCount() > 0) resultados_->setCurrentCell(std::max(humana, 0), 0);
}

// An out-of-range row yields -1, which blanks the panel.
void TelaResultados::detalhe(int linha) { relatorio_->mostra(relatoriodalinha(linha), true); }

int TelaResultados::relatoriodalinha(int linha) const {
    return linha >= 0 && linha < static_cast<int>(relatoriosdalinha_.size())
               ? relatoriosdalinha_[static_cast<size_t>(linha)]
               : -1;
}

}  // namespace tarvello
