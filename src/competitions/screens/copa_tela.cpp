/*
 * Builds a modal dialog that shows the national cup bracket of one league, with a country selector
 * when there is more than one league. The constructor lists every league, builds a five-column
 * `ChaveEliminatoria` whose first column has 16 boxes, and then calls `mostraliga` for the
 * starting league. `mostraliga` is the only refresh path: it clears the bracket, fetches the ties,
 * fills the first column itself for cups that have no first phase, and shows the champion once the
 * cup's phase counter has passed the last column.
 */
#include "competitions/screens/copa_tela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "competitions/chaves.h"
#include "competitions/copas.h"
#include "competitions/partidas.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "records/historico.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

namespace {

// This column count is also compared with `fasecopa` to decide when the cup is over.
constexpr int kFases = 5;

}  // namespace

TelaCopa::TelaCopa(const Mundo& m, int liga, QWidget* parent) : QDialog(parent), m_(m) {
    setObjectName("TForm35");
    setModal(true);
    auto* raiz = new QVBoxLayout(this);

    // `ligas_` holds 0..n-1, so a selector index equals a league index; the constructor relies on
    // this when it sets `inicial` as the combo index.
    for (int l = 0; l < static_cast<int>(m.ligas.size()); ++l) ligas_.push_back(l);
    if (ligas_.size() > 1) {
        auto* topo = new QHBoxLayout;
        pais_ = new QComboBox(this);
        pais_->setObjectName("pais");
        for (int l : ligas_)
            pais_->addItem(iconebandeira(m.ligas[static_cast<size_t>(l)].pais),
                           qtexto(nomepais(m.ligas[static_cast<size_t>(l)].pais)));
        topo->addWidget(pais_);
        topo->addStretch(1);
        raiz->addLayout(topo);
        connect(pais_, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (i >= 0 && i < static_cast<int>(ligas_.size()))
                mostraliga(ligas_[static_cast<size_t>(i)]);
        });
    }

    // Five columns from the first phase to the final.
    chave_ = new ChaveEliminatoria(m, kFases, 16, nullptr);
    raiz->addWidget(rolagemdachave(chave_, this), 1);
    campeao_ = rodapedachave(this, raiz);

    resize(800, 600);
    escalatela(this);
    // An out-of-range `liga` falls back to league 0, or to -1 when there are no leagues. For
    // example, `liga` 7 with three leagues opens league 0.
    int inicial =
        liga >= 0 && liga < static_cast<int>(m.ligas.size()) ? liga : (m.ligas.empty() ? -1 : 0);
    // The blocker stops the index change from drawing the league before the explicit `mostraliga`
    // call below.
    if (pais_ && inicial >= 0) {
        const QSignalBlocker bloqueio(pais_);
        pais_->setCurrentIndex(inicial);
    }
    mostraliga(inicial);
}

void TelaCopa::limpa() {
    chave_->limpa();
    mostracampeao(campeao_, m_, -1);
}

void TelaCopa::mostraliga(int liga) {
    limpa();
    liga_ = liga;
    // An invalid league leaves the bracket empty, because it was already cleared, and sets a
    // generic title.
    if (liga < 0 || liga >= static_cast<int>(m_.ligas.size())) {
        setWindowTitle("Tabela da Copa");
        return;
    }
    const int pais = m_.ligas[static_cast<size_t>(liga)].pais;
    setWindowTitle(qtexto("Tabela da Copa " + frasecopa(pais)));
    const std::vector<TConfrontoChave> confrontos = confrontoscopanacional(m_, liga);
    chave_->mostra(confrontos);
    // A cup of 16 opens at the round of 16: its clubs also fill the first column, one a box, the
    // two of tie k in boxes 2k-1 and 2k.
    if (!copacomprimeirafase(m_, liga))
        for (const TConfrontoChave& c : confrontos)
            if (c.coluna == 1) {
                // `ordem` counts from 0 here, so tie 0 fills boxes 1 and 2 and tie 3 fills boxes 7
                // and 8, on side 0.
                chave_->escreve(2 * c.ordem + 1, 0, c.mandante);
                chave_->escreve(2 * c.ordem + 2, 0, c.visitante);
            }
    // The champion is shown only once `fasecopa` exceeds the five phases; before that the footer
    // stays as `limpa` left it.
    if (m_.estado.fasecopa > kFases) {
        const int t = tarvello::campeao(m_, kCopaNacional, pais, m_.estado.temporada);
        mostracampeao(campeao_, m_, t);
    }
}

QString TelaCopa::nome(int caixa, int lado) const { return chave_->nome(caixa, lado); }

QString TelaCopa::resultado(int caixa) const { return chave_->resultado(caixa); }

// Returns an empty string while the label is hidden.
QString TelaCopa::campeao() const { return campeao_->isHidden() ? QString() : campeao_->text(); }

}  // namespace tarvello
