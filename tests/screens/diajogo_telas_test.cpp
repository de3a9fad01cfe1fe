// A match day on screen: the main screen's "Jogar >>", the match-day screen at the fastest speed
// to "Fim de jogo", the results, "Continuar >>" and the main screen of the next date.
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "../apoio/mundopequeno.h"
#include "principal_apoio.h"
#include "competitions/calendario.h"
#include "match/screens/dialogos_partida.h"
#include "match/screens/partida_tela.h"
#include "competitions/screens/classificacao_tela.h"
#include "match/screens/partidas_tela.h"
#include "match/screens/resultados_tela.h"
#include "match/diajogo.h"
#include "match/escalacao.h"
#include "match/interacao.h"
#include "match/simulacao.h"
#include "news/mensagens.h"
#include "news/screens/mensagens_tela.h"
#include "ui/principal/controle_jogo.h"
#include "ui/partes/tela.h"
#include "ui/principal/tela_principal.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// Two leagues of ten-club divisions, season scheduled, `humanos` clubs of league 0 (division
// `divisao` + 1) human-run, the clocks at 1 ms.
std::unique_ptr<Mundo> mundocomhumanos(int humanos, int divisao = 0) {
    auto m = std::make_unique<Mundo>(mundoliga(4, 2, 2));
    m->aleatorio = Aleatorio(11);
    m->estado.dataatual = 1;
    montacalendario(*m);
    for (int l = 0; l < 2; ++l) montajogos(*m, kLiga, l);
    m->estado.intervalohumano = m->estado.intervalocomputador = 1;
    m->estado.verintervalo = 1;
    for (int k = 0; k < humanos; ++k) {
        const int t = m->ligas[0].times[divisao][k];
        m->times[static_cast<size_t>(t)].humano = 1;
        m->estado.timedotecnico[k] = t;
        m->tecnicos[static_cast<size_t>(t)].humano = 1;
    }
    for (int k = humanos; k < kMaxHumanos; ++k) m->estado.timedotecnico[k] = -1;
    m->estado.numtecnicoshumanos = humanos;
    m->estado.timeatual = m->estado.timedotecnico[std::max(0, humanos - 1)];
    m->ligas[0].temhumano = humanos > 0;
    proximadata(*m);
    return m;
}

// Closes every modal window that opens (half-time match screens, injury replacements), as a
// person pressing its button would, and counts them by object name.
class FechaModais : public QObject {
public:
    FechaModais() {
        connect(&t_, &QTimer::timeout, this, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                vistos << w->objectName();
                if (auto* b = w->findChild<QPushButton*>("substituir"))
                    b->click();
                else if (auto* d = qobject_cast<QDialog*>(w))
                    d->accept();
            }
        });
        t_.start(5);
    }
    QStringList vistos;

private:
    QTimer t_;
};

}  // namespace

TEST(TelasDiaJogo, UmTecnicoJogaUmaRodadaEVoltaATelaPrincipal) {
    FechaModais modais;
    auto mundo = mundocomhumanos(1, 1);  // a club of the second division
    Mundo* m = mundo.get();
    const int humano = m->estado.timedotecnico[0];
    const int data = m->estado.dataatual;
    ControleJogo c(std::move(mundo), false);
    c.inicia();
    ASSERT_NE(c.principal(), nullptr);
    EXPECT_EQ(c.principal()->objectName(), "TForm13");
    EXPECT_EQ(m->estado.timeatual, humano);
    // Alone at the computer, the coach is only named.
    EXPECT_EQ(
        c.principal()->findChild<QLabel*>("tecnico")->text(),
        "Técnico: " +
            QString::fromStdString(
                m->tecnicos[static_cast<size_t>(m->times[static_cast<size_t>(humano)].tecnico)]
                    .nome.utf8()));
    EXPECT_EQ(c.principal()->windowTitle(), "Tarvello 2008");

    escalaejoga(c.principal());
    ASSERT_NE(c.partidas(), nullptr);
    EXPECT_EQ(c.partidas()->objectName(), "TForm46");
    EXPECT_TRUE(c.partidas()->findChild<QLabel*>("titulo")->text().contains("1ª rodada"));
    // League 0 has the human club: it is watched; league 1 is played at once.
    QTRY_VERIFY_WITH_TIMEOUT(c.resultados() != nullptr, 20000);
    EXPECT_TRUE(modais.vistos.contains("TForm16"));  // the half-time match screen
    TelaResultados* r = c.resultados();
    EXPECT_EQ(r->objectName(), "TForm67");
    auto* grupo = r->findChild<QComboBox*>("grupo");
    EXPECT_EQ(grupo->count(), 4);  // two leagues of two divisions
    auto* resultados = r->findChild<QTableWidget*>("resultados");
    EXPECT_EQ(resultados->rowCount(), 5);
    // It opens on the human club's division.
    const QString nome = QString::fromStdString(m->times[static_cast<size_t>(humano)].nome.utf8());
    bool achou = false;
    for (int l = 0; l < resultados->rowCount(); ++l)
        achou = achou || resultados->item(l, 0)->text() == nome ||
                resultados->item(l, 2)->text() == nome;
    EXPECT_TRUE(achou);
    for (const TPartida& p : m->partidas)
        if (p.competicao == kLiga && p.rodada == 1 && p.turno == 1) {
            EXPECT_TRUE(p.jogado);
        }

    // "Classificação após a rodada" opens the standings of the league selected on screen.
    grupo->setCurrentIndex(2);  // the second league's first division
    r->findChild<QPushButton*>("classificacao")->click();
    auto* tabela = r->findChild<TelaClassificacao*>();
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(tabela->modo(), TelaClassificacao::Modo::Liga);
    EXPECT_EQ(tabela->findChild<QComboBox*>("regiao")->currentIndex(), 1);
    tabela->close();

    r->findChild<QPushButton*>("continuar")->click();
    ASSERT_NE(c.principal(), nullptr);
    EXPECT_GT(m->estado.dataatual, data);
    EXPECT_EQ(m->estado.rodadaliga, 2);
    EXPECT_TRUE(c.principal()->isVisible());
}

TEST(TelasDiaJogo, DoisTecnicosSeRevezam) {
    FechaModais modais;
    auto mundo = mundocomhumanos(2);
    Mundo* m = mundo.get();
    const int primeiro = m->estado.timedotecnico[0], segundo = m->estado.timedotecnico[1];
    ControleJogo c(std::move(mundo), false);
    c.inicia();
    // Each main screen says whose turn it is, in its heading and its title bar.
    const auto vez = [&](int time) {
        return "Vez do técnico " +
               QString::fromStdString(
                   m->tecnicos[static_cast<size_t>(m->times[static_cast<size_t>(time)].tecnico)]
                       .nome.utf8());
    };
    // The coach who chose last goes first.
    EXPECT_EQ(m->estado.timeatual, segundo);
    EXPECT_EQ(c.principal()->findChild<QLabel*>("tecnico")->text(), vez(segundo));
    EXPECT_EQ(c.principal()->windowTitle(), vez(segundo));
    escalaejoga(c.principal());
    ASSERT_NE(c.principal(), nullptr);
    EXPECT_EQ(m->estado.timeatual, primeiro);
    EXPECT_EQ(c.principal()->findChild<QLabel*>("tecnico")->text(), vez(primeiro));
    EXPECT_EQ(c.principal()->windowTitle(), vez(primeiro));
    EXPECT_EQ(c.partidas(), nullptr);  // not before both have confirmed
    escalaejoga(c.principal());
    ASSERT_NE(c.partidas(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(c.resultados() != nullptr, 20000);
    c.resultados()->findChild<QPushButton*>("continuar")->click();
    ASSERT_NE(c.principal(), nullptr);
    EXPECT_EQ(m->estado.rodadaliga, 2);
}

// The windows that come between the results and the next main screen (the auctions drawn for
// the date) open over a screen of the game that is still shown, never over an empty desktop
// with nothing of the game behind them.
TEST(TelasDiaJogo, LeilaoDepoisDosResultadosAbreSobreOsResultados) {
    FechaModais modais;
    auto mundo = mundocomhumanos(1, 1);
    ControleJogo c(std::move(mundo), false);
    c.inicia();
    // Each window the game opens: a dialog's closing must not leave the player without a
    // window, so it opens over one still shown.
    QStringList soltas, abertas;
    QObject::connect(&c, &ControleJogo::telaaberta, [&](QWidget* w) {
        abertas << w->objectName();
        if (qobject_cast<QDialog*>(w) && !(w->parentWidget() && w->parentWidget()->isVisible()))
            soltas << w->objectName();
    });
    // League rounds until the auctions drawn after one (0 to 3 a round) come up.
    for (int rodada = 0; rodada < 8 && !abertas.contains("TForm23"); ++rodada) {
        ASSERT_NE(c.principal(), nullptr);
        escalaejoga(c.principal());
        QTRY_VERIFY_WITH_TIMEOUT(c.resultados() != nullptr && c.resultados()->isVisible(), 20000);
        c.resultados()->findChild<QPushButton*>("continuar")->click();
    }
    EXPECT_TRUE(abertas.contains("TForm23")) << abertas.join(",").toStdString();
    EXPECT_TRUE(soltas.isEmpty()) << soltas.join(",").toStdString();
    ASSERT_NE(c.principal(), nullptr);
    EXPECT_TRUE(c.principal()->isVisible());
}

TEST(TelasDiaJogo, SemHumanoODiaSegueDireto) {
    FechaModais modais;
    auto mundo = mundocomhumanos(0);
    Mundo* m = mundo.get();
    ControleJogo c(std::move(mundo), true);
    c.inicia();
    ASSERT_NE(c.partidas(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(c.resultados() != nullptr, 20000);
    const int data = m->estado.dataatual;
    c.resultados()->findChild<QPushButton*>("continuar")->click();
    // Nobody human plays the next date: its match day starts at once.
    EXPECT_EQ(c.principal(), nullptr);
    ASSERT_NE(c.partidas(), nullptr);
    EXPECT_GT(m->estado.dataatual, data);
    QTRY_VERIFY_WITH_TIMEOUT(c.resultados() != nullptr, 20000);
}

TEST(TelasDiaJogo, TelaDaPartidaSubstituicaoEPosicao) {
    Mundo m = mundoliga(4, 1);
    m.estado.dataatual = 1;
    montacalendario(m);
    montajogos(m, kLiga, 0);
    proximadata(m);
    const TPartida& p = m.partidas[0];
    m.times[static_cast<size_t>(p.mandante)].humano = 1;
    comecadia(m);
    preparatela(m);
    ASSERT_EQ(preparajogo(m, p.mandante, p.visitante, 0), 1);
    iniciapartidas(m);
    TelaPartida t(m, 1, false);
    EXPECT_EQ(t.objectName(), "TForm16");
    auto* sub = t.findChild<QPushButton*>("substituir1");
    EXPECT_FALSE(sub->isHidden());
    EXPECT_TRUE(t.findChild<QPushButton*>("substituir2")->isHidden());  // computer side
    EXPECT_FALSE(t.findChild<QComboBox*>("estilo2")->isEnabled());
    t.findChild<QComboBox*>("estilo1")->setCurrentIndex(1);
    EXPECT_EQ(m.times[static_cast<size_t>(p.mandante)].estilo, 1);

    // Substitution: one player on the pitch and one from the bench.
    auto* grade = t.findChild<QTableWidget*>("escalacao1");
    ASSERT_GE(grade->rowCount(), 12);
    const int sai = (*linhade(m, p.mandante))[1];
    const int entra = (*linhade(m, p.mandante))[19];
    int linhasai = -1, linhaentra = -1;
    for (int r = 0; r < grade->rowCount(); ++r) {
        const int slot = grade->item(r, 0)->data(Qt::UserRole).toInt();
        if (slot == 1) linhasai = r;
        if (slot == 19) linhaentra = r;
    }
    ASSERT_GE(linhasai, 0);
    ASSERT_GE(linhaentra, 0);
    grade->selectRow(linhasai);
    grade->selectRow(linhaentra);
    sub->click();
    EXPECT_EQ((*linhade(m, p.mandante))[1], entra);
    EXPECT_NE((*linhade(m, p.mandante))[1], sai);
    EXPECT_EQ(m.diajogo.jogos[0].substituicoes[0], 2);
    EXPECT_GE(t.findChild<QListWidget*>("eventos")->count(), 1);  // the substitution line
    // The home side's substitution is bold only while the option asks for it.
    for (const bool negrito : {true, false}) {
        m.estado.negrito = negrito ? 1 : 0;
        t.atualiza();
        auto* eventos = t.findChild<QListWidget*>("eventos");
        ASSERT_GE(eventos->count(), 1);
        EXPECT_EQ(eventos->item(eventos->count() - 1)->font().bold(), negrito);
    }

    // The position window moves a player to another position.
    const int jogador = (*linhade(m, p.mandante))[2];
    TelaPosicao pos(m, p.mandante, jogador);
    EXPECT_EQ(pos.objectName(), "TForm70");
    auto* caixa = pos.findChild<QComboBox*>("posicao");
    const int alvo = caixa->itemData(0).toInt();
    pos.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(m.jogadores[static_cast<size_t>(jogador)].posicao, alvo);
}

TEST(TelasDiaJogo, CaixaDeMensagens) {
    Mundo m = mundoliga(4, 1);
    m.estado.dataatual = 1;
    montacalendario(m);
    m.times[0].humano = 1;
    enviamensagem(m, 0, kMsgBoasVindas, 0);
    enviamensagem(m, 0, kMsgGoleada, 0);
    enviamensagem(m, 1, kMsgGoleada, 0);  // another club's
    EXPECT_EQ(naolidas(m, 0), 2);
    TelaMensagens t(m, 0);
    EXPECT_EQ(t.objectName(), "TForm62");
    EXPECT_EQ(t.windowTitle(), "Sua caixa de emails");
    auto* lista = t.findChild<QTableWidget*>("mensagens");
    ASSERT_EQ(lista->rowCount(), 2);
    EXPECT_TRUE(lista->item(0, 2)->font().bold());
    // Sender and date whole, in the type they are drawn with once the window is scaled to the
    // screen (unread rows in bold).
    for (int c : {3, 4}) {
        const QTableWidgetItem* it = lista->item(0, c);
        const QFont fonte = it->font().resolve(lista->font());
        EXPECT_GE(lista->columnWidth(c), QFontMetrics(fonte).horizontalAdvance(it->text()))
            << it->text().toStdString();
    }
    lista->setCurrentCell(1, 2);  // the oldest: the welcome
    EXPECT_TRUE(lista->item(1, 2)->text().startsWith("Bem vindo ao "));
    EXPECT_FALSE(lista->item(1, 2)->font().bold());
    EXPECT_EQ(naolidas(m, 0), 1);
    EXPECT_FALSE(t.findChild<QWidget*>("pergunta")->isVisibleTo(&t));
}

// Only a message the coach selects is read: the list taking the focus (which makes its top
// row current) reads nothing, so the count on closing still holds every unopened message.
TEST(TelasDiaJogo, CaixaDeMensagensSoLeOQueForSelecionado) {
    Mundo m = mundoliga(4, 1);
    m.estado.dataatual = 1;
    montacalendario(m);
    m.times[0].humano = 1;
    const int j = primeirojogador(m, 0);
    enviamensagem(m, 0, kMsgBoasVindas, 0);
    enviamensagem(m, 0, kMsgGoleada, 0);
    enviamensagem(m, 0, kMsgSuspensao, 2, j);  // the newest, on top
    TelaMensagens t(m, 0);
    t.show();
    QApplication::setActiveWindow(&t);
    auto* lista = t.findChild<QTableWidget*>("mensagens");
    lista->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(naolidas(m, 0), 3);
    EXPECT_TRUE(lista->item(0, 2)->font().bold());
    EXPECT_FALSE(t.findChild<QWidget*>("pergunta")->isVisibleTo(&t));
    lista->selectRow(0);
    EXPECT_EQ(naolidas(m, 0), 2);
    EXPECT_TRUE(t.findChild<QWidget*>("pergunta")->isVisibleTo(&t));
}

// The fine question of a suspension message is put when the coach's screen opens; either answer
// reads and clears it, "Sim" fines the player. Messages without a question, or answered already,
// ask nothing.
TEST(TelasDiaJogo, PerguntaDaMultaAoAbrirATela) {
    struct Caso {
        bool responde;  // answered in the inbox before
        bool sim;
        int perguntas, multa;
    };
    const Caso casos[] = {{false, true, 1, 600}, {false, false, 1, 0}, {true, true, 0, 0}};
    for (const Caso& c : casos) {
        Mundo m = mundoliga(4, 1);
        m.estado.dataatual = 1;
        montacalendario(m);
        m.times[0].humano = 1;
        const int j = primeirojogador(m, 0);
        m.jogadores[static_cast<size_t>(j)].salario = 2000;
        enviamensagem(m, 0, kMsgGoleada, 0);
        const int msg = enviamensagem(m, 0, kMsgSuspensao, 2, j);
        if (c.responde) respondepergunta(m, msg, false);
        const int dinheiro = m.times[0].dinheiro;
        QStringList vistas;
        GanchoPerguntaBotoes antes = ganchoperguntabotoes();
        ganchoperguntabotoes() = [&](QWidget*, const QString& t, const QString& sim,
                                     const QString& nao) {
            vistas << t;
            EXPECT_EQ(sim, "Sim");
            EXPECT_EQ(nao, "Não");
            return c.sim;
        };
        fazperguntaspendentes(nullptr, m, 0);
        ganchoperguntabotoes() = antes;
        ASSERT_EQ(vistas.size(), c.perguntas);
        if (c.perguntas) {
            EXPECT_TRUE(vistas[0].endsWith("Deseja multar o jogador em 30% do salário?"));
            EXPECT_TRUE(vistas[0].contains(" expulso"));
            EXPECT_EQ(m.mensagens[static_cast<size_t>(msg)].lido, 1);
        }
        EXPECT_EQ(m.mensagens[static_cast<size_t>(msg)].pergunta, 0);
        EXPECT_EQ(m.times[0].dinheiro, dinheiro + c.multa);
        EXPECT_TRUE(perguntaspendentes(m, 0).empty());
    }
}

// Opening a coach's main screen on a new date runs his turn: daily morale (the last result's
// grade is used up), a death on a league date told by "Falecimento do jogador"; news the coach
// never opened still counts, however old.
TEST(TelasDiaJogo, TurnoDoTecnicoAoAbrirATelaPrincipal) {
    auto mundo = mundocomhumanos(1);
    Mundo* m = mundo.get();
    const int humano = m->estado.timedotecnico[0];
    ASSERT_EQ(m->estado.competicaoatual, kLiga);
    m->times[static_cast<size_t>(humano)].notaderrota = 4;
    int velho = 0;
    for (size_t j = 1; j < m->jogadores.size() && !velho; ++j)
        if (m->jogadores[j].time == humano) velho = static_cast<int>(j);
    m->jogadores[static_cast<size_t>(velho)].idade = 70;
    const int antiga = enviamensagem(*m, humano, kMsgBoasVindas, 0);
    ASSERT_GE(antiga, 0);
    m->mensagens[static_cast<size_t>(antiga)].data -= 15;
    // A tactic changed during the last match is still the club's: the screen shows it.
    m->times[static_cast<size_t>(humano)].estilo = 1;
    m->times[static_cast<size_t>(humano)].marcacao = 2;

    QStringList avisos;
    const GanchoMensagem antes = ganchomensagem();
    ganchomensagem() = [&](QWidget*, const QString& texto, Icone) { avisos << texto; };
    ControleJogo c(std::move(mundo), false);
    c.inicia();
    ganchomensagem() = antes;

    ASSERT_NE(c.principal(), nullptr);
    EXPECT_EQ(m->times[static_cast<size_t>(humano)].notaderrota, 0);
    EXPECT_EQ(m->jogadores[static_cast<size_t>(velho)].time, -1);
    EXPECT_EQ(m->times[static_cast<size_t>(humano)].pontos[kLiga], -5);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("Falecimento do jogador"));
    EXPECT_TRUE(avisos[0].contains(
        "O seu clube foi responsabilizado pela morte e irá perder 5 pontos no campeonato."));
    EXPECT_EQ(c.principal()->findChild<QLabel*>("noticias")->text(), "1 notícia não lida");
    EXPECT_FALSE(m->mensagens[static_cast<size_t>(antiga)].lido);
    EXPECT_EQ(c.principal()->findChild<QLabel*>("tatica")->text(),
              "Tática: Ataque total, marcação muito pesada, ataques pelo meio");
}

// A cup tie settled on penalties shows the shoot-out beside the second leg's score, with that
// match's home club first; the first leg shows its score alone. The rows come from the day's
// reports.
TEST(TelasDiaJogo, ResultadoComDesempateDePenaltis) {
    Mundo m = mundoliga(4, 1);
    for (int perna = 0; perna < 2; ++perna) {
        TRelatorioPartida r{};
        r.competicao = kCopaNacional;
        r.grupo = 0;
        r.mandante = perna == 0 ? 3 : 5;
        r.visitante = perna == 0 ? 5 : 3;
        r.golsmandante = r.golsvisitante = 1;
        r.data = 40000 + perna;
        if (perna == 1) {
            r.decididopenaltis = 1;
            r.penaltismandante = 5;
            r.penaltisvisitante = 4;
        }
        m.relatorios.push_back(r);
    }
    m.relatorios.push_back(TRelatorioPartida{});
    m.estado.numrelatorios = 2;
    TelaResultados volta(m, kCopaNacional, 40001);
    auto* r = volta.findChild<QTableWidget*>("resultados");
    ASSERT_EQ(r->rowCount(), 1);
    EXPECT_EQ(r->item(0, 1)->text(), "1 x 1 (P:5x4)");
    TelaResultados ida(m, kCopaNacional, 40000);
    EXPECT_EQ(ida.findChild<QTableWidget*>("resultados")->item(0, 1)->text(), "1 x 1");
}

// A date whose competition plays nothing (a tournament that is not held) leaves no empty
// results screen: the game goes straight on to the next date.
TEST(TelasDiaJogo, DataSemJogosNaoAbreResultados) {
    FechaModais modais;
    auto mundo = mundocomhumanos(0);
    Mundo* m = mundo.get();
    int vazia = -1;
    for (int d = m->estado.dataatual; d <= kNumDatas && vazia < 0; ++d) {
        const double dia = m->calendario[static_cast<size_t>(d - 1)].data;
        const bool temjogo = std::any_of(m->partidas.begin(), m->partidas.end(),
                                         [&](const TPartida& p) { return p.data == dia; });
        if (m->calendario[static_cast<size_t>(d - 1)].competicao >= 0 && !temjogo) vazia = d;
    }
    ASSERT_GT(vazia, 0);
    m->estado.dataatual = vazia;
    m->estado.competicaoatual = m->calendario[static_cast<size_t>(vazia - 1)].competicao;
    ControleJogo c(std::move(mundo), true);
    c.inicia();
    // The empty date is passed; the next one with matches is played and its results shown.
    QTRY_VERIFY_WITH_TIMEOUT(c.resultados() != nullptr, 20000);
    EXPECT_GT(m->estado.dataatual, vazia);
    EXPECT_GT(c.resultados()->findChild<QTableWidget*>("resultados")->rowCount(), 0);
}

// The day's results are listed by group: a continental cup's group stage one group at a time
// (the clubs' group), its knock-out in one list, and a state day can be opened on the state the
// game shows first.
TEST(TelasDiaJogo, ResultadosPorGrupo) {
    struct Caso {
        const char* nome;
        int tipo;
        int rodada;
        QStringList itens;
    };
    const Caso casos[] = {
        {"fase de grupos", kContinental1, 2, {"Libertadores - Grupo 1", "Libertadores - Grupo 2"}},
        {"mata-mata", kContinental1, 7, {"Libertadores"}},
        {"copa 2, grupos",
         kContinental2,
         6,
         {"Sul-Americana - Grupo 1", "Sul-Americana - Grupo 2"}},
    };
    for (const Caso& c : casos) {
        Mundo m = mundoliga(4, 1);
        // Clubs 0..3 in group 1, 4..7 in group 2; two matches in each group.
        for (int t = 0; t < 8; ++t) {
            m.times[static_cast<size_t>(t)].grupolib = t < 4 ? 1 : 2;
            m.times[static_cast<size_t>(t)].gruposul = t < 4 ? 1 : 2;
        }
        for (int p = 0; p < 4; ++p) {
            TRelatorioPartida r{};
            r.competicao = c.tipo;
            r.grupo = 1;
            r.rodada = c.rodada;
            r.mandante = 2 * p;
            r.visitante = 2 * p + 1;
            r.data = 40000;
            m.relatorios.push_back(r);
        }
        m.relatorios.push_back(TRelatorioPartida{});
        m.estado.numrelatorios = 4;
        TelaResultados t(m, c.tipo, 40000);
        auto* grupo = t.findChild<QComboBox*>("grupo");
        auto* linhas = t.findChild<QTableWidget*>("resultados");
        QStringList itens;
        for (int i = 0; i < grupo->count(); ++i) itens << grupo->itemText(i);
        EXPECT_EQ(itens, c.itens) << c.nome;
        int total = 0;
        for (int i = 0; i < grupo->count(); ++i) {
            grupo->setCurrentIndex(i);
            total += linhas->rowCount();
            for (int l = 0; l < linhas->rowCount() && grupo->count() > 1; ++l) {
                const TRelatorioPartida& r =
                    m.relatorios[static_cast<size_t>(t.relatoriodalinha(l))];
                EXPECT_EQ(m.times[static_cast<size_t>(r.mandante)].grupolib, i + 1) << c.nome;
            }
        }
        EXPECT_EQ(total, 4) << c.nome;  // every match in exactly one list
    }

    // A state day: the list opens on the state asked for, when it played.
    Mundo m = mundoliga(4, 1);
    for (int s : {10, 18, 25}) {
        TRelatorioPartida r{};
        r.competicao = kEstadual;
        r.grupo = s;
        r.mandante = s % 6;
        r.visitante = (s + 1) % 6;
        r.data = 40000;
        m.relatorios.push_back(r);
    }
    m.relatorios.push_back(TRelatorioPartida{});
    m.estado.numrelatorios = 3;
    // A day the human clubs do not play opens on the state of the human club, the one the
    // match day showed; with no human state, on the first state.
    struct Estado {
        int humano;  // state with a human club, -1: none
        int aberto;
    };
    for (const Estado& e : {Estado{-1, 10}, Estado{18, 18}, Estado{25, 25}, Estado{3, 10}}) {
        for (TEstadual& s : m.estaduais) s.temhumano = 0;
        if (e.humano >= 0) m.estaduais[static_cast<size_t>(e.humano)].temhumano = 1;
        TelaResultados t(m, kEstadual, 40000);
        EXPECT_EQ(t.ligaselecionada(), e.aberto) << e.humano;
    }
    for (TEstadual& s : m.estaduais) s.temhumano = 0;
    TelaResultados estados(m, kEstadual, 40000);
    EXPECT_EQ(estados.ligaselecionada(), 10);
    estados.escolhegrupo(25);
    EXPECT_EQ(estados.ligaselecionada(), 25);
    EXPECT_EQ(estados.findChild<QComboBox*>("grupo")->currentText(), "Camp. Paulista");
    estados.escolhegrupo(3);  // no match there today: stays
    EXPECT_EQ(estados.ligaselecionada(), 25);
}
