/*
 * Ranks clubs in three views chosen by checkable buttons (by placing, by points from results, or
 * internationally), with a country box for the first two. escolhe records the view and checks its
 * button. preenche rebuilds the grid only when the view or country differs from the last build,
 * stored in visaoconstruida_ and construido_. Continental cup titles depend on the country's
 * confederation, and competitions turned off in the game state have their columns hidden.
 * Per-competition cells come from each club's totals, placed in columns through kColunaCodigo.
 */
#include "records/screens/ranking_clubes_tela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "database/arquivos.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/seletores.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// Columns in display order; kColunaCodigo maps competition codes onto them.
enum Coluna {
    cPos,
    cEscudo,
    cClube,
    cNacional,
    cEstadual,
    cCopa,
    cCont1,
    cCont2,
    cMundial,
    cTotal
};
// Column of each competition code 1..6.
constexpr int kColunaCodigo[7] = {-1, cNacional, cCopa, cEstadual, cCont1, cMundial, cCont2};

}  // namespace

// Defined here, after escudos_tela.h is included, so the unique_ptr destroys a complete
// CacheEscudos.
TelaRankingClubes::~TelaRankingClubes() = default;

TelaRankingClubes::TelaRankingClubes(const Mundo& m, QWidget* parent)
    : QDialog(parent), m_(m), escudos_(std::make_unique<CacheEscudos>()) {
    setObjectName("TForm71");
    setWindowTitle("Ranking de Clubes");
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    const char* nomes[] = {"Ranking por Colocação", "Ranking por pontos corridos",
                           "Ranking Internacional"};
    const char* chaves[] = {"colocacao", "pontoscorridos", "internacional"};
    // Button index i is cast to VisaoRankingClubes, so the button order must match that enum's
    // order.
    for (int i = 0; i < 3; ++i) {
        botoes_[i] = new QPushButton(nomes[i], this);
        botoes_[i]->setObjectName(chaves[i]);
        botoes_[i]->setCheckable(true);
        connect(botoes_[i], &QPushButton::clicked, this,
                [this, i] { escolhe(static_cast<VisaoRankingClubes>(i)); });
        topo->addWidget(botoes_[i]);
    }
    // The international button shows only when more than one league is loaded.
    botoes_[2]->setVisible(m.ligas.size() > 1);
    paises_ = seletorpaises(m, kBrasil, this);
    paises_->setObjectName("paises");
    topo->addWidget(paises_);
    topo->addStretch(1);
    v->addLayout(topo);
    legenda_ = new QLabel("Legenda: (PG/GP/GC)", this);
    legenda_->setObjectName("legenda");
    v->addWidget(legenda_);
    grade_ = new QTableWidget(this);
    grade_->setObjectName("grade");
    grade_->setIconSize(QSize(18, 18));
    v->addWidget(grade_, 1);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar, 0, Qt::AlignRight);
    // Country changes refill the grid; escolhe below does the first fill before the dialog shows.
    connect(paises_, &QComboBox::currentIndexChanged, this, &TelaRankingClubes::preenche);
    escolhe(VisaoRankingClubes::Colocacao);
    resize(780, 540);
    escalatela(this);
}

void TelaRankingClubes::escolhe(VisaoRankingClubes visao) {
    visao_ = visao;
    for (int i = 0; i < 3; ++i) botoes_[i]->setChecked(static_cast<int>(visao) == i);
    preenche();
}

void TelaRankingClubes::preenche() {
    const bool internacional = visao_ == VisaoRankingClubes::Internacional;
    const bool colocacao = visao_ == VisaoRankingClubes::Colocacao;
    paises_->setVisible(!internacional);
    legenda_->setVisible(!colocacao);
    // The international view uses -1 as its country, and that value also takes part in the rebuild
    // check.
    const int pais = internacional ? -1 : paises_->currentData().toInt();
    // A view is rebuilt only for another country (or another view).
    if (pais == construido_ && visao_ == visaoconstruida_) return;
    construido_ = pais;
    visaoconstruida_ = visao_;

    // Confederation 0 gets the European cup names; any other value gets the South American ones.
    const int conf = internacional ? -1 : confederacao(pais, false);
    const bool europa = conf == 0;
    const QString cont1 = internacional ? "Libert./Liga C."
                          : europa      ? "Liga Campeões"
                                        : "Libertadores";
    const QString cont2 = internacional ? "Sul-Amer./UEFA" : europa ? "Copa UEFA" : "Sul-Americana";
    grade_->clear();
    preparagrade(grade_, {"", "", "Clube", "Nacional", "Estadual", "Copa", cont1, cont2, "Mundial",
                          colocacao ? "Total" : "Total pts"});
    esticacoluna(grade_, 2);
    const TEstadoJogo& e = m_.estado;
    // The continental and Mundial columns need ckinter plus either the international view or
    // confederation 0 or 1; the second continental cup also needs ckinter3.
    const bool continental = e.ckinter && (internacional || conf == 0 || conf == 1);
    grade_->setColumnHidden(cCont1, !continental);
    grade_->setColumnHidden(cMundial, !continental);
    grade_->setColumnHidden(cCont2, !(continental && e.ckinter3));
    // Estadual shows only for kBrasil with state championships on, and never in the international
    // view.
    grade_->setColumnHidden(cEstadual, internacional || !(pais == kBrasil && e.ckestadual));
    grade_->setColumnHidden(cCopa, !e.ckcopa);

    const auto linhas = rankingclubes(m_, visao_, pais);
    const PreenchimentoGrade preenchimento(grade_);
    grade_->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < grade_->rowCount(); ++r) {
        const TLinhaRankingClube& l = linhas[static_cast<size_t>(r)];
        const TTime& t = m_.times[static_cast<size_t>(l.time)];
        grade_->setItem(r, cPos, new QTableWidgetItem(QString::number(r + 1)));
        auto* escudo = new QTableWidgetItem;
        const QIcon icone = escudos_->icone(m_, l.time);
        const QList<QSize> tamanhos = icone.availableSizes();
        // The crest is set only when its first available size is 18x18, the icon size set on the
        // grid.
        if (!tamanhos.isEmpty() && tamanhos.front() == QSize(18, 18)) escudo->setIcon(icone);
        grade_->setItem(r, cEscudo, escudo);
        grade_->setItem(r, cClube, new QTableWidgetItem(nomeclube(m_, l.time)));
        // Codes kLiga through kContinental2 index the club's arrays at code - 1, and each cell is
        // placed through kColunaCodigo.
        for (int k = kLiga; k <= kContinental2; ++k) {
            const auto& x = t.totaiscompeticao[k - 1];
            // The placing view shows ranking points per competition; the other views show the
            // three totals in the legend's order.
            const QString texto = colocacao
                                      ? QString::number(t.pontosranking[k - 1]) + " pts"
                                      : "(" + QString::number(x[0]) + "/" + QString::number(x[1]) +
                                            "/" + QString::number(x[2]) + ")";
            grade_->setItem(r, kColunaCodigo[k], new QTableWidgetItem(texto));
        }
        // The total comes from rankingclubes and is not summed here.
        auto* total = new QTableWidgetItem(QString::number(l.total));
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade_->setItem(r, cTotal, total);
    }
    pintalinhas(grade_);
}

}  // namespace tarvello
