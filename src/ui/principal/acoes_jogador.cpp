#include "ui/principal/acoes_jogador.h"

#include <QMenu>
#include <QWidget>

#include "club/emprestimos.h"
#include "club/leilao.h"
#include "club/plantel.h"
#include "club/screens/contrato_tela.h"
#include "club/screens/leilao_tela.h"
#include "club/screens/plantel_dialogos.h"
#include "club/screens/venda_tela.h"
#include "club/transferencias.h"
#include "match/screens/relatorio_tela.h"
#include "model/mundo.h"
#include "ui/principal/grade_plantel.h"
#include "ui/principal/painel_jogador.h"
#include "ui/partes/tela.h"

namespace tarvello {

AcoesJogador::AcoesJogador(Mundo& mundo, TPlantel& plantel, GradePlantel* grade,
                           PainelJogador* painel, QWidget* janela)
    : QObject(janela),
      mundo_(&mundo),
      plantel_(&plantel),
      grade_(grade),
      painel_(painel),
      janela_(janela) {}

void AcoesJogador::mostra(int jogador) {
    const int l = plantel_->linhadojogador(jogador);
    if (l >= 0) grade_->preenchelinha(l);
    painel_->mostra(jogador);
}

void AcoesJogador::menu(const QPoint& pos) {
    const int linha = grade_->rowAt(pos.y());
    if (linha < 0 || linha >= static_cast<int>(plantel_->linhas.size())) return;
    const int j = plantel_->linhas[static_cast<size_t>(linha)].jogador;
    if (j <= 0) return;
    grade_->selectRow(linha);
    painel_->mostra(j);
    QMenu menu(janela_);
    menu.setObjectName("menujogador");
    const TJogador& jog = mundo_->jogadores[static_cast<size_t>(j)];
    QAction* contrato = menu.addAction("Propor contrato");
    contrato->setEnabled(podepropor(jog));
    QAction* vender = menu.addAction("Vender jogador");
    vender->setEnabled(podevenderjogador(*mundo_, j));
    QAction* posicao = menu.addAction("Mudar posição");
    posicao->setEnabled(podeimprovisar(jog));
    QAction* numero = menu.addAction("Escolher número");
    QAction* aposentar = menu.addAction("Aposentar jogador");
    aposentar->setEnabled(podeaposentar(jog));
    QAction* historico = menu.addAction("Histórico Jogos");
    // A loaned-in player can be sent back or bought.
    QAction* cancela = menu.addAction("Cancelar Empréstimo");
    QAction* compra = menu.addAction("Comprar jogador");
    cancela->setVisible(jog.emprestado == 2);
    compra->setVisible(jog.emprestado == 2);
    QAction* a = menu.exec(grade_->viewport()->mapToGlobal(pos));
    if (a == historico) abrejanela(new TelaHistoricoJogos(*mundo_, j, janela_));
    if (a == contrato)
        propoecontrato(j);
    else if (a == vender)
        vende(j);
    else if (a == cancela) {
        if (cancelaemprestimo(*mundo_, j)) emit elencomudou();
    } else if (a == compra) {
        if (compraemprestado(*mundo_, j)) emit elencomudou();
    } else if (a == posicao)
        mudaposicao(j);
    else if (a == numero)
        escolhenumero(j);
    else if (a == aposentar)
        aposenta(j);
}

void AcoesJogador::aposenta(int jogador) {
    TelaAposentadoria t(*mundo_, jogador, janela_);
    if (t.exec() != QDialog::Accepted || !t.aposentou()) return;
    const int l = plantel_->linhadojogador(jogador);
    if (l >= 0) grade_->preenchelinha(l);
    contaescalacao(*mundo_, *plantel_);
    emit escalacaomudou();
    painel_->mostra(jogador);
    painel_->travaaposentadoria();
}

void AcoesJogador::mudaposicao(int jogador) {
    TelaImprovisa t(*mundo_, jogador, janela_);
    if (t.exec() != QDialog::Accepted || !t.mudou()) return;
    const int l = plantel_->linhadojogador(jogador);
    if (l >= 0) grade_->preenchelinha(l);
    contaescalacao(*mundo_, *plantel_);
    emit escalacaomudou();
    emit conferirescalacao();
    painel_->mostra(jogador);
}

void AcoesJogador::propoecontrato(int jogador) {
    TelaContrato t(*mundo_, jogador, janela_);
    t.exec();
    if (t.resultado() == TelaContrato::Renovado) {
        mostra(jogador);
        // The new contract stands; the panel offers no second proposal or sale until rebuilt.
        painel_->travacontrato();
    } else if (t.resultado() == TelaContrato::Leilao) {
        // The coach refused the player's demand: the player goes to auction.
        leiloa(jogador, -1);
    }
}

void AcoesJogador::vende(int jogador) {
    TelaVenda t(*mundo_, jogador, janela_);
    t.exec();
    if (t.resultado() == TelaVenda::Leilao)
        leiloa(jogador, t.preco());
    else if (t.resultado() == TelaVenda::Listado)
        mostra(jogador);
}

void AcoesJogador::leiloa(int jogador, int32_t preco) {
    TelaLeilao t(*mundo_, leilaodojogador(*mundo_, jogador, preco), janela_);
    t.exec();
    if (t.vendidos() > 0) emit elencomudou();
}

void AcoesJogador::escolhenumero(int jogador) {
    TelaNumero t(*mundo_, jogador, janela_);
    if (t.exec() != QDialog::Accepted || !t.mudou()) return;
    grade_->preenche();  // a team-mate may lose his
    painel_->mostra(jogador);
}

void AcoesJogador::retiravenda(int jogador) {
    retiradavenda(*mundo_, jogador);
    mostra(jogador);
}

}  // namespace tarvello
