/*
 * Builds the main window's menu bar and function keys, and wires each entry to what it does.
 * Windows that only read the world are opened here directly, either through abrejanela or as modal
 * dialogs with exec. Commands that need the main screen, such as saving, finances, the club
 * viewer, the search and any money change from the stadium or friendlies, are passed on as this
 * object's signals. The constructor's calls run in the order the entries appear on the bar. Most
 * lambdas read mundo_->estado.timeatual when they fire, so they follow the coach's current club,
 * while the optional competition entries are chosen once, from the world as it is at construction.
 */
#include "ui/principal/menus_principal.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "club/screens/amistosos_tela.h"
#include "club/screens/estadio_tela.h"
#include "club/screens/transferencias_tela.h"
#include "competitions/calendario.h"
#include "competitions/chaves.h"
#include "competitions/screens/calendario_clube_tela.h"
#include "competitions/screens/classificacao_tela.h"
#include "competitions/screens/continentais_tela.h"
#include "competitions/screens/copa_tela.h"
#include "competitions/screens/tabela_jogos_tela.h"
#include "competitions/screens/mundial_tela.h"
#include "competitions/screens/torneio_tela.h"
#include "competitions/torneio.h"
#include "competitions/copas.h"
#include "competitions/vagas.h"
#include "records/historicoclube.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "records/screens/artilheiros_tela.h"
#include "records/screens/campeoes_tela.h"
#include "records/screens/confrontos_tela.h"
#include "records/screens/historicoclube_tela.h"
#include "records/screens/ranking_clubes_tela.h"
#include "records/screens/ranking_tecnicos_tela.h"
#include "season/screens/carreira_telas.h"
#include "ui/partes/manual_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

MenusPrincipal::MenusPrincipal(Mundo& mundo, QMainWindow* janela)
    : QObject(janela), mundo_(&mundo), janela_(janela) {
    // Only commands whose windows exist are offered; the others join the menus with their
    // subsystems.
    montaopcoes();
    // The constructor creates this menu itself because both montatabela and montaclube add to it.
    // Since montaclube runs last, "Jogos Amistosos" ends up at the bottom of the menu.
    QMenu* tabela = janela_->menuBar()->addMenu("Tabela de jogos");
    montatabela(tabela);
    montaclubes();
    montatecnicos();
    montarankings();
    montaclube(tabela);
}

// Saving, preferences and resigning are only signals, left to whoever listens. Quitting asks for
// confirmation before it ends the application.
void MenusPrincipal::montaopcoes() {
    QMenu* opcoes = janela_->menuBar()->addMenu("Opções");
    QAction* salvar = opcoes->addAction("Salvar jogo");
    // A shortcut set on the action is shown beside its entry, and it fires whenever the main
    // window has focus.
    salvar->setShortcut(Qt::Key_F2);
    connect(salvar, &QAction::triggered, this, &MenusPrincipal::salvarjogo);
    QAction* preferencias = opcoes->addAction("Opções");
    preferencias->setShortcut(Qt::Key_F3);
    connect(preferencias, &QAction::triggered, this, &MenusPrincipal::abreopcoes);
    connect(opcoes->addAction("Se demitir"), &QAction::triggered, this, &MenusPrincipal::sedemitir);
    connect(opcoes->addAction("Sair do jogo"), &QAction::triggered, this, [this] {
        if (pergunta(janela_, "Deseja realmente sair do jogo? O que não foi salvo será perdido."))
            QApplication::quit();
    });
    QAction* manual = opcoes->addAction("Manual do jogo");
    manual->setShortcut(Qt::Key_F1);
    connect(manual, &QAction::triggered, this, [this] { abremanual(janela_); });
    connect(opcoes->addAction("Sobre o jogo"), &QAction::triggered, this,
            [this] { mostramensagem(janela_, "Tarvello 2008"); });
}

void MenusPrincipal::montatabela(QMenu* tabela) {
    // The competition windows open over the main screen and close back to it.
    auto calendario = [this] {
        // A negative timeatual means the coach has no club, and then F4 and the menu entry do
        // nothing.
        if (mundo_->estado.timeatual >= 0)
            abrejanela(new TelaCalendarioClube(*mundo_, mundo_->estado.timeatual, janela_));
    };
    // Menu entries carry their keys, so the menu shows them as the "Opções" menu does.
    QAction* jogos = tabela->addAction("Jogos do seu time");
    jogos->setShortcut(Qt::Key_F4);
    connect(jogos, &QAction::triggered, this, calendario);
    connect(tabela->addAction("Tabela de jogos"), &QAction::triggered, this,
            [this] { abrejanela(new TelaTabelaJogos(*mundo_, janela_)); });
    // The Copa entry exists only when ckcopa is set and at least one league exists. Its league is
    // looked up from the coach's club each time the entry is clicked.
    if (mundo_->estado.ckcopa != 0 && !mundo_->ligas.empty())
        connect(tabela->addAction("Tabela Copa"), &QAction::triggered, this, [this] {
            abrejanela(
                new TelaCopa(*mundo_, ligadacopa(*mundo_, mundo_->estado.timeatual), janela_));
        });
    // ckinter is read only here, when the menu is built. An entry that is absent now stays absent
    // until the menus are built again.
    if (mundo_->estado.ckinter != 0)
        connect(tabela->addAction("2ª fase - Competições internacionais"), &QAction::triggered,
                this, [this] {
                    abrejanela(new TelaChaveContinental(
                        *mundo_, kContinental1,
                        confederacaodoclube(*mundo_, mundo_->estado.timeatual), janela_));
                });
    // The Mundial entry depends on temporadatemmundial, checked now. The tournament entry below
    // appears only when torneiodatemporada returns a nonzero id, and its title is built from that
    // competition's name.
    if (temporadatemmundial(*mundo_))
        connect(tabela->addAction("Mundial Interclubes"), &QAction::triggered, this,
                [this] { abrejanela(new TelaMundial(*mundo_, janela_)); });
    // The season's national-team tournament, from its draw on.
    if (const int torneio = torneiodatemporada(*mundo_))
        connect(tabela->addAction(
                    QString::fromStdString("Tabela " + nomecompeticao(*mundo_, torneio, -1))),
                &QAction::triggered, this,
                [this] { abrejanela(new TelaTorneio(*mundo_, janela_)); });
}

void MenusPrincipal::montaclubes() {
    QMenuBar* barra = janela_->menuBar();
    QMenu* financas = barra->addMenu("Finanças");
    connect(financas->addAction("Finanças do Time"), &QAction::triggered, this,
            &MenusPrincipal::abrefinancas);
    connect(financas->addAction("Empréstimo bancário"), &QAction::triggered, this,
            &MenusPrincipal::abreemprestimo);
    // The menu entry and F8 open the club viewer on the coach's club.
    QAction* times = barra->addAction("Ver todos os times");
    times->setObjectName("vertodos");
    auto clubes = [this] { emit abreclubes(mundo_->estado.timeatual); };
    connect(times, &QAction::triggered, this, clubes);
    // A bar action gets no shortcut here, so F8 is a separate QShortcut on the window. It runs the
    // same lambda, and the QShortcut lives as long as the window does.
    connect(new QShortcut(Qt::Key_F8, janela_), &QShortcut::activated, this, clubes);
    QAction* procurar = barra->addAction("Procurar jogador");
    connect(procurar, &QAction::triggered, this, &MenusPrincipal::abrebusca);
}

void MenusPrincipal::montatecnicos() {
    // Rankings, champions and top scorers: windows that only read the histories.
    QMenuBar* barra = janela_->menuBar();
    QMenu* tecnicos = barra->addMenu("Ranking de técnicos");
    tecnicos->setObjectName("menurankingtecnicos");
    QAction* rt = tecnicos->addAction("Ranking de Técnicos");
    rt->setObjectName("rankingtecnicos");
    connect(rt, &QAction::triggered, this,
            [this] { abrejanela(new TelaRankingTecnicos(*mundo_, janela_)); });
    // These two windows are stack objects run with exec. The lambda blocks until they close, and
    // they are destroyed when it returns, unlike the windows handed to abrejanela.
    connect(tecnicos->addAction("Adicionar/Remover técnicos"), &QAction::triggered, this, [this] {
        TelaTecnicosHumanos t(*mundo_, janela_);
        centraliza(&t);
        t.exec();
    });
    connect(tecnicos->addAction("Últimas contratações de técnicos"), &QAction::triggered, this,
            [this] {
                TelaContratacoes t(*mundo_, janela_);
                centraliza(&t);
                t.exec();
            });
    QAction* campeoes = barra->addAction("Campeões");
    campeoes->setObjectName("campeoes");
    connect(campeoes, &QAction::triggered, this,
            [this] { abrejanela(new TelaCampeoes(*mundo_, janela_)); });
    QAction* artilheiros = barra->addAction("Artilheiros");
    artilheiros->setObjectName("artilheiros");
    artilheiros->setToolTip("Artilheiros");
    connect(artilheiros, &QAction::triggered, this,
            [this] { abrejanela(new TelaArtilheiros(*mundo_, janela_)); });
}

void MenusPrincipal::montarankings() {
    QMenuBar* barra = janela_->menuBar();
    QMenu* ranking = barra->addMenu("Ranking de clubes");
    ranking->setObjectName("menurankingclubes");
    QAction* rc = ranking->addAction("Ranking de clubes");
    rc->setObjectName("rankingclubes");
    connect(rc, &QAction::triggered, this,
            [this] { abrejanela(new TelaRankingClubes(*mundo_, janela_)); });
    connect(ranking->addAction("Transferências de Jogadores"), &QAction::triggered, this,
            [this] { abrejanela(new TelaTransferencias(*mundo_, -1, janela_)); });
    QAction* confrontos = ranking->addAction("Histórico completo de confrontos");
    confrontos->setObjectName("confrontos");
    connect(confrontos, &QAction::triggered, this, [this] {
        // Starts on the coach's club and his next (else last) opponent.
        const int c = mundo_->estado.timeatual;
        abrejanela(new TelaConfrontos(*mundo_, c, adversarioconfrontos(*mundo_, c), janela_));
    });
    QAction* retro = ranking->addAction("Retrospecto do clube");
    retro->setObjectName("retrospecto");
    connect(retro, &QAction::triggered, this, [this] {
        // Retrospecto opens only when the coach has a club.
        if (mundo_->estado.timeatual >= 0)
            abrejanela(new TelaRetrospecto(*mundo_, mundo_->estado.timeatual, janela_));
    });
    // One lambda serves both the bar action and F5. The tooltip names F5 because the bar action
    // carries no shortcut of its own.
    auto classificacao = [this] { abrejanela(new TelaClassificacao(*mundo_, janela_)); };
    QAction* tabelas = barra->addAction("Classificação");
    tabelas->setToolTip("Tabela de classificação - F5");
    connect(tabelas, &QAction::triggered, this, classificacao);
    connect(new QShortcut(Qt::Key_F5, janela_), &QShortcut::activated, this, classificacao);
}

void MenusPrincipal::montaclube(QMenu* tabela) {
    // The stadium (F6, "Estádio") and friendlies (F9, "Jogos Amistosos") of the coach's club.
    auto estadio = [this] {
        // A small window over the main screen: four rows of figures do not fill a screen.
        auto* t = new TelaEstadio(*mundo_, mundo_->estado.timeatual, janela_);
        // The stadium's money signal is relayed as this object's dinheiromudou, so the main screen
        // can refresh the club's funds.
        connect(t, &TelaEstadio::dinheiromudou, this, &MenusPrincipal::dinheiromudou);
        // open() shows the window without blocking, so the lambda returns at once.
        // WA_DeleteOnClose frees the heap window when the user closes it.
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->open();
        centraliza(t);
    };
    auto amistosos = [this] {
        auto* t = new TelaAmistosos(*mundo_, mundo_->estado.timeatual, false, janela_);
        // Friendlies can also move money, so they get the same relay as the stadium.
        connect(t, &TelaAmistosos::dinheiromudou, this, &MenusPrincipal::dinheiromudou);
        abrejanela(t);
    };
    QAction* a = janela_->menuBar()->addAction("Estádio");
    a->setObjectName("estadio");
    a->setToolTip("Estádio");
    connect(a, &QAction::triggered, this, estadio);
    // F6 needs a QShortcut, since "Estádio" is a bar action. F9, in contrast, is set on the menu
    // action below.
    connect(new QShortcut(Qt::Key_F6, janela_), &QShortcut::activated, this, estadio);
    QAction* b = tabela->addAction("Jogos Amistosos");
    b->setObjectName("amistosos");
    b->setShortcut(Qt::Key_F9);
    connect(b, &QAction::triggered, this, amistosos);
}

}  // namespace tarvello
