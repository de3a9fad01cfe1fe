/*
 * Shows one player's details in a single-tab panel of labels and offers action buttons for that
 * player. mostra fills the labels and sets which buttons are enabled, from the rules in the club
 * and transfer code. Each button only emits a signal carrying the shown player's id, leaving the
 * action to the listener. travacontrato and travaaposentadoria switch buttons off after an action,
 * but only until the next mostra works them out again. Id 0 stands for no player.
 */
#include "ui/principal/painel_jogador.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "club/financas.h"
#include "club/plantel.h"
#include "club/plantel_textos.h"
#include "club/transferencias.h"
#include "model/mundo.h"
#include "model/tipos.h"

namespace tarvello {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The constructor ends with mostra(0), so the panel starts empty with the player buttons off.
PainelJogador::PainelJogador(const Mundo& mundo, QWidget* pai) : QTabWidget(pai), mundo_(&mundo) {
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(w);
        l->setObjectName(nome);
        l->setWordWrap(true);
        v->addWidget(l);
        return l;
    };
    nome_ = rotulo("jnome");
    QFont f = nome_->font();
    f.setBold(true);
    nome_->setFont(f);
    posicao_ = rotulo("jposicao");
    forca_ = rotulo("jforca");
    idade_ = rotulo("jidade");
    salario_ = rotulo("jsalario");
    passe_ = rotulo("jpasse");
    jogos_ = rotulo("jjogos");
    gols_ = rotulo("jgols");
    amarelos_ = rotulo("jamarelos");
    habilidades_ = rotulo("jhabilidades");
    situacao_ = rotulo("jsituacao");
    situacao_->setStyleSheet("color: rgb(180, 0, 0)");
    contrato_ = rotulo("jcontrato");
    // Each button asks for the player shown, when there is one.
    auto botao = [&](const QString& texto, const char* nome, void (PainelJogador::*pedido)(int)) {
        auto* b = new QPushButton(texto, w);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, [this, pedido] {
            if (jogador_ > 0) emit(this->*pedido)(jogador_);
        });
        v->addWidget(b);
        return b;
    };
    botaoposicao_ = botao("posição", "botaoposicao", &PainelJogador::mudaposicao);
    botaovende_ = botao("vender", "botaovender", &PainelJogador::vende);
    botaocontrato_ = botao("contrato", "botaocontrato", &PainelJogador::propoecontrato);
    botaoretiravenda_ = botao("Jogador à venda, clique aqui para retira-lo", "retiravenda",
                              &PainelJogador::retiravenda);
    botaoaposenta_ = botao("aposentar", "botaoaposentar", &PainelJogador::aposenta);
    v->addStretch(1);
    addTab(w, "Informações");
    mostra(0);
}

// After a renewal the sale is blocked for the day as well as a second proposal.
void PainelJogador::travacontrato() {
    botaocontrato_->setEnabled(false);
    botaovende_->setEnabled(false);
}
void PainelJogador::travaaposentadoria() { botaoaposenta_->setEnabled(false); }

void PainelJogador::mostra(int jogador) {
    const Mundo& m = *mundo_;
    // Id 0 and any id past the end of m.jogadores count as no player. Every label is cleared, only
    // posição and contrato follow valido, and the later block works out all four buttons again for
    // a real player.
    const bool valido = jogador > 0 && jogador < static_cast<int>(m.jogadores.size());
    jogador_ = valido ? jogador : 0;
    for (QLabel* l : {nome_, posicao_, forca_, idade_, salario_, passe_, jogos_, gols_, amarelos_,
                      habilidades_, situacao_, contrato_})
        l->clear();
    botaoposicao_->setEnabled(valido);
    botaocontrato_->setEnabled(valido);
    botaovende_->setEnabled(false);
    botaoaposenta_->setEnabled(false);
    botaoretiravenda_->setVisible(false);
    if (!valido) return;
    const TJogador& j = m.jogadores[static_cast<size_t>(jogador)];
    nome_->setText(qs(textonumeronome(j)));
    posicao_->setText(QChar(letraposicao(j.posicaooriginal)));
    forca_->setText("Força: " + QString::number(j.forca));
    idade_->setText("Idade: " + QString::number(j.idade));
    salario_->setText("Salário: " + qs(textodinheiro(j.salario)));
    passe_->setText("Valor passe: " + qs(textodinheiro(j.passe)));
    jogos_->setText("Jogos: " + QString::number(jogosgrade(j)));
    gols_->setText("Gols: " + QString::number(golsgrade(j)));
    const int k = m.estado.competicaoatual;
    // Yellow cards are those of the competition now being played. A competicaoatual outside
    // 0..kNumCompeticoes-1 shows 0 rather than indexing out of range.
    amarelos_->setText("Cartões amarelos: " +
                       QString::number(k >= 0 && k < kNumCompeticoes ? j.amarelos[k] : 0));
    habilidades_->setText("Características: " + qs(textohabilidades(j, true)));
    situacao_->setText(qs(textosituacao(m, jogador)));
    contrato_->setText(qs(textocontrato(m, jogador)));
    botaoposicao_->setEnabled(podeimprovisar(j));
    botaocontrato_->setEnabled(podepropor(j));
    botaovende_->setEnabled(podevenderjogador(m, jogador));
    botaoaposenta_->setEnabled(podeaposentar(j));
    // The withdraw-sale button is shown only while the player is for sale, and is hidden for
    // everyone else.
    botaoretiravenda_->setVisible(j.avenda != 0);
}

}  // namespace tarvello
