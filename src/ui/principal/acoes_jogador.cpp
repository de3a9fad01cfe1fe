/*
 * Carries out the squad screen's actions on one player. A right click on the grid builds a menu
 * for that row's player, and the chosen entry's object name picks the action, whose dialog runs
 * modally over the main window. After a dialog, the player's grid row and side panel are redrawn
 * from the shared Mundo and TPlantel. Line-up changes recount it and emit escalacaomudou; sales,
 * purchases and loan changes emit elencomudou so the owner rebuilds the squad. A refused contract
 * and a sale sent to auction both end in leiloa.
 */
#include "ui/principal/acoes_jogador.h"

#include <QMenu>
#include <memory>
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
    // A player with no row in the squad list (a negative index) still has his panel redrawn.
    const int l = plantel_->linhadojogador(jogador);
    if (l >= 0) grade_->preenchelinha(l);
    painel_->mostra(jogador);
}

QMenu* AcoesJogador::menujogador(int j) {
    auto* menu = new QMenu(janela_);
    menu->setObjectName("menujogador");
    const TJogador& jog = mundo_->jogadores[static_cast<size_t>(j)];
    // Disabled entries stay listed; each object name is the key that menu() dispatches on, so
    // renaming one means renaming it in both places.
    auto entrada = [menu](const char* texto, const char* nome, bool ativa) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(nome);
        a->setEnabled(ativa);
        return a;
    };
    entrada("Propor contrato", "contrato", podepropor(jog));
    entrada("Vender jogador", "vender", podevenderjogador(*mundo_, j));
    entrada("Mudar posição", "posicao", podeimprovisar(jog));
    entrada("Escolher número", "numero", true);
    entrada("Aposentar jogador", "aposentar", podeaposentar(jog));
    entrada("Histórico Jogos", "historico", true);
    // A loaned-in player can be sent back or bought.
    entrada("Cancelar Empréstimo", "cancelaemprestimo", true)->setVisible(jog.emprestado == 2);
    entrada("Comprar jogador", "compraemprestado", true)->setVisible(jog.emprestado == 2);
    // A menu is a window of its own: it does not take the main screen's grown type by itself.
    escalatela(menu);
    return menu;
}

void AcoesJogador::menu(const QPoint& pos) {
    const int linha = grade_->rowAt(pos.y());
    // rowAt gives -1 below the last row; a row whose jogador is 0 or less opens no menu.
    if (linha < 0 || linha >= static_cast<int>(plantel_->linhas.size())) return;
    const int j = plantel_->linhas[static_cast<size_t>(linha)].jogador;
    if (j <= 0) return;
    grade_->selectRow(linha);
    painel_->mostra(j);
    std::unique_ptr<QMenu> menu(menujogador(j));
    QAction* a = menu->exec(grade_->viewport()->mapToGlobal(pos));
    // The choice is read as a name before the menu is destroyed, since the action belongs to the
    // menu; the menu is gone before any dialog opens.
    const QString escolha = a ? a->objectName() : QString();
    menu.reset();
    if (escolha == "historico")
        abrejanela(new TelaHistoricoJogos(*mundo_, j, janela_));
    else if (escolha == "contrato")
        propoecontrato(j);
    else if (escolha == "vender")
        vende(j);
    else if (escolha == "cancelaemprestimo") {
        if (cancelaemprestimo(*mundo_, j)) emit elencomudou();
    } else if (escolha == "compraemprestado") {
        if (compraemprestado(*mundo_, j)) emit elencomudou();
    } else if (escolha == "posicao")
        mudaposicao(j);
    else if (escolha == "numero")
        escolhenumero(j);
    else if (escolha == "aposentar")
        aposenta(j);
}

void AcoesJogador::aposenta(int jogador) {
    TelaAposentadoria t(*mundo_, jogador, janela_);
    // Nothing changes unless the dialog was accepted and did retire him; row, line-up counts and
    // panel are refreshed in that order, then the panel locks retirement.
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
    // Unlike retirement, a position change also asks the main screen to have the line-up checked
    // again.
    emit conferirescalacao();
    painel_->mostra(jogador);
}

void AcoesJogador::propoecontrato(int jogador) {
    TelaContrato t(*mundo_, jogador, janela_);
    centraliza(&t);
    t.exec();
    // Renovado redraws the player and locks the panel's contract actions; Leilao sends him to
    // auction with price -1, so the auction computes it.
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
    // An auction takes the price set in the sale window; a plain listing only redraws the player.
    if (t.resultado() == TelaVenda::Leilao)
        leiloa(jogador, t.preco());
    else if (t.resultado() == TelaVenda::Listado)
        mostra(jogador);
}

void AcoesJogador::leiloa(int jogador, int32_t preco) {
    TelaLeilao t(*mundo_, leilaodojogador(*mundo_, jogador, preco), janela_);
    t.exec();
    // The squad list is rebuilt only when the auction sold someone.
    if (t.vendidos() > 0) emit elencomudou();
}

void AcoesJogador::escolhenumero(int jogador) {
    TelaNumero t(*mundo_, jogador, janela_);
    if (t.exec() != QDialog::Accepted || !t.mudou()) return;
    grade_->preenche();  // a team-mate may lose his
    painel_->mostra(jogador);
}

void AcoesJogador::retiravenda(int jogador) {
    // No window is needed: the world changes at once and only his row and panel are redrawn.
    retiradavenda(*mundo_, jogador);
    mostra(jogador);
}

}  // namespace tarvello
