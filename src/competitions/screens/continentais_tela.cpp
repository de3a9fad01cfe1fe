/*
 * Builds a modal dialog that shows the knock-out bracket of one continental cup and lets the user
 * switch between cups. The constructor collects the selectable cups into `copas_`, fills the
 * selector in that same order, and builds a four-column `ChaveEliminatoria` in a scroll area with
 * a champion footer below it. `mostra` is the single refresh path: it clears the bracket, fetches
 * the ties, decides whether the "not drawn yet" notice is visible, then fills the boxes and the
 * champion. The public getters read back through the bracket widget and the footer label.
 */
#include "competitions/screens/continentais_tela.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "competitions/chaves.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "records/historico.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// Any `competicao` other than `kContinental2` gets the first cup's names, and any `confederacao`
// other than 1 gets the European name.
QString titulo(int competicao, int confederacao) {
    if (competicao == kContinental2)
        return confederacao == 1 ? "Copa Sul-Americana - 2ª Fase" : "Copa da UEFA - 2ª Fase";
    return confederacao == 1 ? "Libertadores - 2ª Fase" : "Liga dos Campeões - 2ª Fase";
}

}  // namespace

TelaChaveContinental::TelaChaveContinental(const Mundo& m, int competicao, int confederacao,
                                           QWidget* parent)
    : QDialog(parent), m_(m) {
    setObjectName("TForm69");
    setModal(true);
    auto* raiz = new QVBoxLayout(this);

    for (int c : {kContinental1, kContinental2}) {
        // The second cup is offered only when `m.estado.ckinter3` is set, so `copas_` ends with
        // either two or four entries, each cup once for confederations 1 and 2.
        if (c == kContinental2 && !m.estado.ckinter3) continue;
        for (int conf = 1; conf <= 2; ++conf) copas_.push_back({c, conf});
    }
    auto* topo = new QHBoxLayout;
    seletor_ = new QComboBox(this);
    seletor_->setObjectName("copa");
    // Selector entries are added in `copas_` order, so a selector index is also a `copas_` index;
    // the handler at the `connect` call relies on this.
    for (const Copa& c : copas_) seletor_->addItem(titulo(c.competicao, c.confederacao));
    topo->addWidget(seletor_);
    topo->addStretch(1);
    raiz->addLayout(topo);
    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    aviso_->hide();
    raiz->addWidget(aviso_);

    // Four columns from the round of 16 to the final.
    chave_ = new ChaveEliminatoria(m, 4, 8, nullptr);
    raiz->addWidget(rolagemdachave(chave_, this), 1);
    campeao_ = rodapedachave(this, raiz);

    resize(760, 600);
    escalatela(this);
    // If the requested cup is not in `copas_`, for example the second cup while the flag is off,
    // the dialog opens on entry 0.
    int inicial = 0;
    for (size_t i = 0; i < copas_.size(); ++i)
        if (copas_[i].competicao == competicao && copas_[i].confederacao == confederacao)
            inicial = static_cast<int>(i);
    {
        // The index is set silently; the starting cup is drawn once, explicitly, after the handler
        // is connected.
        const QSignalBlocker bloqueio(seletor_);
        seletor_->setCurrentIndex(inicial);
    }
    connect(seletor_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(copas_.size()))
            mostra(copas_[static_cast<size_t>(i)].competicao,
                   copas_[static_cast<size_t>(i)].confederacao);
    });
    if (!copas_.empty())
        mostra(copas_[static_cast<size_t>(inicial)].competicao,
               copas_[static_cast<size_t>(inicial)].confederacao);
}

void TelaChaveContinental::limpa() {
    chave_->limpa();
    mostracampeao(campeao_, m_, -1);
}

void TelaChaveContinental::mostra(int competicao, int confederacao) {
    limpa();
    setWindowTitle(titulo(competicao, confederacao));
    const std::vector<TConfrontoChave> confrontos =
        confrontoscontinentais(m_, competicao, confederacao);
    // The first season has no continental cups: its tables give the places for the next one.
    const bool disputada =
        std::any_of(m_.calendario.begin(), m_.calendario.end(),
                    [competicao](const TDiaCalendario& d) { return d.competicao == competicao; });
    aviso_->setText(disputada ? "Os confrontos da 2ª fase são definidos ao fim da fase de grupos."
                              : "Esta copa não é disputada nesta temporada: ela começa na próxima, "
                                "com os classificados da liga desta.");
    // Until the group stage ends the ties are in the match list but hold no clubs yet.
    const bool definidos =
        std::any_of(confrontos.begin(), confrontos.end(),
                    [](const TConfrontoChave& c) { return c.mandante >= 0 || c.visitante >= 0; });
    // The notice is shown only while every tie has both clubs below 0. For example, a bracket
    // whose ties all hold -1 and -1 shows it.
    aviso_->setVisible(!definidos);
    chave_->mostra(confrontos);
    // The champion is looked up for the current season only.
    const int t = tarvello::campeao(m_, competicao, confederacao, m_.estado.temporada);
    mostracampeao(campeao_, m_, t);
}

// `caixa` and `lado` are passed straight to the bracket widget.
QString TelaChaveContinental::nome(int caixa, int lado) const { return chave_->nome(caixa, lado); }

QString TelaChaveContinental::resultado(int caixa) const { return chave_->resultado(caixa); }

// Returns an empty string while the footer label is hidden, not its last text.
QString TelaChaveContinental::campeao() const {
    return campeao_->isHidden() ? QString() : campeao_->text();
}

// Returns the titles in `copas_` order, matching the selector indices.
QStringList TelaChaveContinental::copas() const {
    QStringList r;
    for (int i = 0; i < seletor_->count(); ++i) r << seletor_->itemText(i);
    return r;
}

}  // namespace tarvello
