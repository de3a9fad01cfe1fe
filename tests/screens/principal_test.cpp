// The squad side of the main screen: grid, selection clicks, formation list, "Jogar >>", the
// captain list, the player panel, the right-click menu and the two small windows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "../apoio/mundopequeno.h"
#include "../apoio/pastatemporaria.h"
#include "club/plantel_textos.h"
#include "club/screens/plantel_dialogos.h"
#include "competitions/calendario.h"
#include "competitions/screens/classificacao_tela.h"
#include "match/escalacao.h"
#include "model/hoje.h"
#include "model/opcoes.h"
#include "model/tipos.h"
#include "principal_apoio.h"
#include "ui/principal/tela_principal.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// Holds a shown main screen and looks up its squad grid and "Jogar >>" button by object name.
// Either pointer is null when no child has that name, so each test asserts the grid before using
// it.
struct Tela {
    explicit Tela(Mundo& m) : tela(m) {
        tela.show();
        grade = tela.findChild<QTableWidget*>("plantel");
        jogar = tela.findChild<QPushButton*>("jogar");
    }
    // Columns are addressed by key through `tela.coluna`, not by fixed index, so hidden columns
    // such as "nxstatus" and "id" can still be read. The item at that row and column must exist.
    QString celula(int linha, const char* chave) const {
        return grade->item(linha, tela.coluna(chave))->text();
    }
    // The hidden "id" column holds the player index into `m->jogadores`. `toInt` yields 0 for a
    // cell that is not a number.
    int jogador(int linha) const { return celula(linha, "id").toInt(); }
    // First row whose position letter and status code match.
    int linha(QChar posicao, const char* status) const {
        // Rows are scanned top to bottom, so the first match in the grid's display order wins. The
        // result is -1 when no row matches.
        for (int l = 0; l < grade->rowCount(); ++l)
            if (celula(l, "posicaojog") == posicao && celula(l, "nxstatus") == status) return l;
        return -1;
    }
    // Sends a real mouse click through the view instead of setting the item's data, so the
    // screen's own click handling runs.
    void clica(int linha, const char* chave) {
        QTableWidgetItem* i = grade->item(linha, tela.coluna(chave));
        // Scrolling first keeps `visualItemRect` inside the viewport; a row below the visible area
        // would otherwise be clicked outside the widget.
        grade->scrollToItem(i);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualItemRect(i).center());
    }
    // Dereferences the lookup directly, so the label must exist under that object name.
    QString rotulo(const char* nome) const { return tela.findChild<QLabel*>(nome)->text(); }

    // Declared before the two pointers and built in the initialiser list, so the screen exists
    // before the constructor body searches its children.
    TelaPrincipal tela;
    QTableWidget* grade;
    QPushButton* jogar;
};

}  // namespace

TEST(TelaPrincipalPlantel, EscalaPelaListaEJoga) {
    auto m = mundohumano();
    const auto squad = elenco(*m, 0);
    m->jogadores[squad[6]].contusaoate = datahoje(*m) + 14;  // an injured zagueiro
    Tela t(*m);
    ASSERT_NE(t.grade, nullptr);
    // One row per squad member, injured players included.
    ASSERT_EQ(t.grade->rowCount(), 18);
    EXPECT_FALSE(t.jogar->isEnabled());
    // "nxstatus" is a hidden column carrying the selection code (0 out, 1 starter, 3 injured) that
    // the visible "status" cell stands for.
    EXPECT_TRUE(t.grade->isColumnHidden(t.tela.coluna("nxstatus")));
    EXPECT_EQ(t.celula(0, "posicaojog"), "G");  // goalkeepers first
    // The grid is sorted by position, so a player's row is found through the player model rather
    // than assumed from his index in the squad.
    const int ferido = t.tela.plantel().linhadojogador(squad[6]);
    EXPECT_EQ(t.celula(ferido, "nxstatus"), "3");
    EXPECT_FALSE(t.rotulo("adversario").isEmpty());  // a league match today
    EXPECT_EQ(t.rotulo("moraltime"), "Moral do time: Boa");
    EXPECT_EQ(t.tela.findChild<QProgressBar*>("confiancadiretoria")->value(), 80);

    // Five laterais and three fit zagueiros; four meias, four atacantes.
    auto* lista = t.tela.findChild<QListWidget*>("esquemas");
    QStringList esquemas;
    for (int i = 0; i < lista->count(); ++i) esquemas << lista->item(i)->text();
    // The list keeps this order, and `escolheesquema` with no name picks its first entry.
    EXPECT_EQ(esquemas, (QStringList{"3-5-2", "4-4-2", "5-4-1", "5-3-2", "4-3-3", "3-4-3"}));
    ASSERT_TRUE(escolheesquema(&t.tela, "4-4-2"));
    EXPECT_EQ(t.rotulo("titulares"), "11");
    EXPECT_EQ(t.rotulo("reservas"), "6");  // everybody fit is used: 11 + 6 of 17
    EXPECT_EQ(t.rotulo("esquema"), "4-4-2");
    EXPECT_TRUE(t.jogar->isEnabled());
    EXPECT_EQ(lista->currentItem()->text(), "4-4-2");
    EXPECT_EQ(t.celula(ferido, "nxstatus"), "3");

    // Taking a starter out and putting him back.
    const int titular = t.linha('M', "1");
    ASSERT_GE(titular, 0);
    t.clica(titular, "status");
    // A click on a starter's "status" cell toggles him out. The count drops to 10, "Jogar >>" is
    // disabled and the formation list loses its selection.
    EXPECT_EQ(t.celula(titular, "nxstatus"), "0");
    EXPECT_EQ(t.rotulo("titulares"), "10");
    EXPECT_FALSE(t.jogar->isEnabled());
    EXPECT_EQ(lista->currentItem(), nullptr);
    t.clica(titular, "status");
    EXPECT_EQ(t.celula(titular, "nxstatus"), "1");
    EXPECT_TRUE(t.jogar->isEnabled());
    // The injured player stays out.
    t.clica(ferido, "status");
    // A click on an injured player leaves his code at 3, but it still selects him for the panel.
    EXPECT_EQ(t.celula(ferido, "nxstatus"), "3");
    // A click shows the player on the panel.
    EXPECT_EQ(t.rotulo("jsituacao"),
              "Contundido até " + QString::fromStdString(textodatacurta(datahoje(*m) + 14)));

    // The captain list names the chosen player at once.
    auto* capitao = t.tela.findChild<QComboBox*>("capitao");
    ASSERT_EQ(capitao->count(), 18);
    // Emits the signal directly, as a pick of entry 5 would. Entry 5 is the player on grid row 5,
    // so the combo follows the grid's order.
    emit capitao->activated(5);
    EXPECT_EQ(m->times[0].capitao, t.jogador(5));

    QSignalSpy jogou(&t.tela, &TelaPrincipal::jogar);
    t.jogar->click();
    EXPECT_EQ(jogou.count(), 1);
    // After "Jogar >>" the line-up is stored in the world and read back as slots.
    const TEscalacao* r = linhade(*m, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ((*r)[kSlotGoleiro], t.jogador(0));
    // The defence, midfield and attack slots hold counts, not players: 4-4-2 gives 4, 4 and 2.
    EXPECT_EQ((*r)[kSlotDefesa], 4);
    EXPECT_EQ((*r)[kSlotMeio], 4);
    EXPECT_EQ((*r)[kSlotAtaque], 2);
    // The formation is also kept on the club as the number 442.
    EXPECT_EQ(m->times[0].esquema, 442);
    // Slots 1 to 11 hold the starters' player indices, each above 0.
    for (int s = 1; s <= 11; ++s) EXPECT_GT((*r)[s], 0) << s;
    EXPECT_GT((*r)[kPrimeiroBanco], 0);
}

// Without enough fit meias no formation is complete: the empty list says how to pick by hand.
TEST(TelaPrincipalPlantel, SemEsquemaPossivelDizComoEscalar) {
    struct Caso {
        int meiasfora;
        bool vazia;
    };
    // With no meias out the list is full. With two of them injured, no formation can fill its
    // midfield and the list empties.
    for (const Caso c : {Caso{0, false}, Caso{2, true}}) {
        auto m = mundohumano();
        int fora = 0;
        for (const int j : elenco(*m, 0))
            if (m->jogadores[j].posicao == kMeioCampo && fora < c.meiasfora) {
                m->jogadores[j].contusaoate = datahoje(*m) + 14;
                ++fora;
            }
        Tela t(*m);
        auto* lista = t.tela.findChild<QListWidget*>("esquemas");
        auto* aviso = t.tela.findChild<QLabel*>("semesquema");
        ASSERT_NE(aviso, nullptr);
        EXPECT_EQ(lista->count() == 0, c.vazia) << c.meiasfora;
        // `isVisibleTo` checks the label's own visibility against the screen, independent of
        // whether the window itself is mapped.
        EXPECT_EQ(aviso->isVisibleTo(&t.tela), c.vazia) << c.meiasfora;
    }
}

TEST(TelaPrincipalPlantel, EscalacaoSalvaVoltaNaProximaAbertura) {
    auto m = mundohumano();
    const std::filesystem::path pasta = teste::pastatemporaria("tarvello_principal_opcoes");
    std::filesystem::create_directories(pasta);
    const std::filesystem::path ini = pasta / "tarvello.ini";
    {
        Tela t(*m);
        // Given before the checkbox is toggled, so the toggle writes "opescalacao" to this file.
        t.tela.defineopcoes(ini);
        t.tela.findChild<QCheckBox*>("salvarescalacao")->setChecked(true);
        // Remembered in the options file for the next games too.
        EXPECT_EQ(leopcao(ini, kSecaoOpcoes, "opescalacao"), "1");
        ASSERT_TRUE(escolheesquema(&t.tela, "4-3-3"));
        EXPECT_TRUE(t.jogar->isEnabled());
    }
    EXPECT_EQ(m->estado.salvarescalacao, 1);
    // A new screen restores the saved 4-3-3 line-up, with 11 starters and "Jogar >>" enabled.
    Tela t(*m);
    EXPECT_EQ(t.rotulo("titulares"), "11");
    EXPECT_EQ(t.rotulo("esquema"), "4-3-3");
    EXPECT_TRUE(t.jogar->isEnabled());
    t.tela.defineopcoes(ini);
    t.tela.findChild<QCheckBox*>("salvarescalacao")->setChecked(false);
    EXPECT_EQ(leopcao(ini, kSecaoOpcoes, "opescalacao"), "0");
    std::filesystem::remove_all(pasta);
    // With saving switched off, a third screen starts with no starters.
    Tela u(*m);
    EXPECT_EQ(u.rotulo("titulares"), "0");
    EXPECT_FALSE(u.jogar->isEnabled());
}

TEST(TelaPrincipalPlantel, MenuDoJogadorEJanelas) {
    auto m = mundohumano();
    Tela t(*m);
    // The right-click menu offers only the actions whose windows exist.
    QStringList entradas;
    // Queued before the menu opens. The menu's popup loop blocks the emit below, so the zero-delay
    // timer runs while the menu is active and closes it to let the emit return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (a->isVisible())
                    entradas << a->text();  // the loan entries only for a loaned player
            menu->close();
        }
    });
    const QRect r = t.grade->visualItemRect(t.grade->item(2, t.tela.coluna("nome")));
    // Emits the request directly at the centre of row 2's name cell instead of sending a
    // right-click.
    emit t.grade->customContextMenuRequested(r.center());
    EXPECT_EQ(entradas, (QStringList{"Propor contrato", "Vender jogador", "Mudar posição",
                                     "Escolher número", "Aposentar jogador", "Histórico Jogos"}));

    // The standings open over the main screen.
    for (QAction* a : t.tela.menuBar()->actions())
        if (a->text() == "Classificação") a->trigger();
    auto* tabela = t.tela.findChild<TelaClassificacao*>();
    ASSERT_NE(tabela, nullptr);
    EXPECT_TRUE(tabela->isVisible());
    // The standings open as a top-level window, not a child embedded in the main screen.
    EXPECT_TRUE(tabela->isWindow());
    tabela->close();

    // Shirt number 10 leaves the team-mate who wore it.
    const int a = t.jogador(2), b = t.jogador(3);
    m->jogadores[a].numero = 10;
    TelaNumero numero(*m, b);
    // The window's object name is kept from the form it reproduces, and tests find modal windows
    // by it.
    EXPECT_EQ(numero.objectName(), "TForm82");
    auto* numeros = numero.findChild<QListWidget*>("numeros");
    ASSERT_EQ(numeros->count(), 29);
    // Entry 10 names the player who already wears the number.
    EXPECT_EQ(numeros->item(10)->text().toStdString(), "10 - " + m->jogadores[a].nome.utf8());
    numeros->setCurrentRow(10);
    numero.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(m->jogadores[b].numero, 10);
    // Giving number 10 to `b` clears it from `a`, so no two team-mates share it.
    EXPECT_EQ(m->jogadores[a].numero, 0);

    // Improvising a lateral as atacante, then back.
    ASSERT_EQ(m->jogadores[a].posicaooriginal, kLateral);
    TelaImprovisa improvisa(*m, a);
    EXPECT_EQ(improvisa.objectName(), "TForm52");
    EXPECT_EQ(improvisa.findChild<QLabel*>("original")->text(), "Posição original: Lateral");
    auto* posicoes = improvisa.findChild<QListWidget*>("posicoes");
    // One entry per position the player can be moved to, plus a final entry that restores the
    // original position.
    ASSERT_EQ(posicoes->count(), 5);
    EXPECT_EQ(posicoes->item(4)->text(), "Voltar posição original");
    const auto atacante = posicoes->findItems("Atacante", Qt::MatchExactly);
    ASSERT_EQ(atacante.size(), 1);
    posicoes->setCurrentItem(atacante.front());
    improvisa.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(m->jogadores[a].posicao, kAtacante);
    // A reopened window shows the improvised position next to the original one.
    TelaImprovisa volta(*m, a);
    EXPECT_EQ(volta.findChild<QLabel*>("original")->text(),
              "Posição original: Lateral  (Improvisado como: Atacante)");
    volta.findChild<QListWidget*>("posicoes")->setCurrentRow(4);
    volta.findChild<QPushButton*>("cancelar")->click();
    EXPECT_EQ(m->jogadores[a].posicao, kAtacante);  // "Cancelar" changes nothing
}

TEST(TelaPrincipalPlantel, CoresPorPosicaoEJogadorAVenda) {
    auto m = mundohumano();
    // Turns on the position colours in the squad list; the goalkeeper colour below is stored as
    // red in the low byte, blue in the high one.
    m->estado.cornalista = 1;
    m->estado.cores[kGoleiro] = 4822164;  // red 148, green 148, blue 73
    const int listado = elenco(*m, 0)[4];
    // The transfer value differs from the asking price so the two display modes can be told apart.
    m->jogadores[listado].passe = 20000;
    m->jogadores[listado].avenda = 1;
    m->jogadores[listado].precovenda = 35000;
    Tela t(*m);
    EXPECT_EQ(t.grade->item(0, t.tela.coluna("nome"))->background().color(), QColor(148, 148, 73));

    const int l = t.tela.plantel().linhadojogador(listado);
    // While listed, "passe" shows the asking price in thousands and the hidden "passet" holds the
    // exact value.
    EXPECT_EQ(t.celula(l, "passe"), "35 k");
    EXPECT_EQ(t.celula(l, "passet"), "35000");
    // Selecting the player reveals the button that withdraws him from sale.
    t.clica(l, "nome");
    auto* retira = t.tela.findChild<QPushButton*>("retiravenda");
    EXPECT_FALSE(retira->isHidden());
    retira->click();
    EXPECT_EQ(m->jogadores[listado].avenda, 0);
    // After the withdrawal, the column falls back to the transfer value: 20000 is shown as "20 k".
    EXPECT_EQ(t.celula(l, "passe"), "20 k");
    EXPECT_TRUE(retira->isHidden());
}
