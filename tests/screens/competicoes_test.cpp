/*
 * Tests three competition screens over small worlds built by mundoliga: the standings screen in
 * its league, state and continental modes, the season's match table, and one club's calendar. Each
 * test sets state flags or table counters on the Mundo, builds the screen, then drives its
 * buttons, selectors and keys. It checks texts, row counts, zone colours and the club or match
 * indexes kept in the rows. The continental check fills a group draw after its screen exists and
 * sees it only once the selector is changed.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "../apoio/mundopequeno.h"
#include "competitions/calendario.h"
#include "competitions/jogosdatemporada.h"
#include "competitions/screens/calendario_clube_tela.h"
#include "competitions/screens/classificacao_tela.h"
#include "competitions/screens/tabela_jogos_tela.h"
#include "model/tipos.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

template <class T>
T* filho(QWidget* w, const char* nome) {
    // findChild searches all descendants by type and object name. A missing widget is reported
    // with its name as a non-fatal failure, and nullptr is returned.
    T* r = w->findChild<T*>(nome);
    EXPECT_NE(r, nullptr) << nome;
    return r;
}

// The club's stored name as a QString, for comparing with the text of table cells.
QString nome(const Mundo& m, int t) {
    return QString::fromStdString(m.times[static_cast<size_t>(t)].nome.utf8());
}

QString titulotabela(QTableWidget* t) {
    // The heading label is looked up among the table's parent's children, so each table is
    // expected to sit in its own container. With no label the result is an empty string, which
    // fails the comparison.
    auto* l = t->parentWidget()->findChild<QLabel*>("titulotabela");
    return l ? l->text() : QString();
}

// Gives club t a record of wins in the table counters of competition c.
void vence(Mundo& m, int t, int c, int vitorias) {
    TTime& x = m.times[static_cast<size_t>(t)];
    // Three points and two goals for each win, and one game per win: vitorias 2 gives 6 points, 2
    // games and 4 goals. The other counters are left as they were.
    x.pontos[c] = 3 * vitorias;
    x.vitorias[c] = x.jogos[c] = vitorias;
    x.golspro[c] = 2 * vitorias;
}

}  // namespace

TEST(TelaClassificacao, LigaDeVinteComTresDivisoes) {
    Mundo m = mundoliga(2, 3, 2);
    // Both continental flags are on, so the table colours continental places as well as
    // relegation.
    m.estado.ckinter = m.estado.ckinter3 = 1;
    m.estado.competicaoatual = kLiga;
    // A club from the middle of the stored standing (position 12) is given the only points, so
    // finding it on row 0 shows that the table orders clubs by points.
    const int lider = m.ligas[0].classificacao[0][12];
    vence(m, lider, kLiga, 2);
    TelaClassificacao t(m);
    EXPECT_EQ(t.objectName(), "TForm36");
    EXPECT_EQ(t.modo(), TelaClassificacao::Modo::Liga);
    EXPECT_EQ(filho<QLabel>(&t, "titulo")->text(), "Campeonato Brasileiro");
    ASSERT_EQ(t.tabelas().size(), 2u);
    EXPECT_EQ(t.divisoes(), (std::vector<int>{1, 2}));
    QTableWidget* d1 = t.tabelas()[0];
    EXPECT_EQ(titulotabela(d1), "1ª divisão");
    EXPECT_EQ(titulotabela(t.tabelas()[1]), "2ª divisão");
    ASSERT_EQ(d1->rowCount(), 20);
    EXPECT_EQ(d1->horizontalHeaderItem(2)->text(), "PG");
    EXPECT_EQ(d1->horizontalHeaderItem(2)->toolTip(), "Pontos ganhos");
    EXPECT_EQ(d1->horizontalHeaderItem(9)->toolTip(), "Saldo gols");
    // The leader first with its label; the others level with each other share "2º".
    EXPECT_EQ(d1->item(0, 1)->text(), nome(m, lider));
    EXPECT_EQ(d1->item(0, 0)->text(), "1º");
    // 6 is 3 points × 2 wins, from vence.
    EXPECT_EQ(d1->item(0, 2)->text(), "6");
    EXPECT_EQ(d1->item(1, 0)->text(), "2º");
    // Row 2 is level with row 1 at zero points, so it gets no position label of its own.
    EXPECT_EQ(d1->item(2, 0)->text(), "");
    // Zones: Brasil has 4 + 4 continental places, four go down from division 1.
    const QColor branco(255, 255, 255);
    // Colours are sampled at the edges of each band: rows 0–2 share one colour, rows 3–6 another,
    // rows 7–15 stay white and rows 16–19 share a third.
    const QColor azul = d1->item(0, 1)->background().color();
    const QColor amarelo = d1->item(3, 1)->background().color();
    const QColor vermelho = d1->item(16, 1)->background().color();
    EXPECT_NE(azul, branco);
    EXPECT_NE(amarelo, branco);
    EXPECT_NE(amarelo, azul);
    EXPECT_NE(vermelho, branco);
    EXPECT_EQ(d1->item(2, 1)->background().color(), azul);
    EXPECT_EQ(d1->item(6, 1)->background().color(), amarelo);
    EXPECT_EQ(d1->item(7, 1)->background().color(), branco);
    EXPECT_EQ(d1->item(15, 1)->background().color(), branco);
    EXPECT_EQ(d1->item(19, 1)->background().color(), vermelho);
    // The top of the second division gets a zone colour that is neither white nor the relegation
    // colour.
    const QColor verde = t.tabelas()[1]->item(0, 1)->background().color();
    EXPECT_NE(verde, branco);
    EXPECT_NE(verde, vermelho);

    // The second table switches between divisions 2 and 3.
    auto* troca = filho<QPushButton>(&t, "trocadivisao");
    EXPECT_FALSE(troca->isHidden());
    // The button is shown because a third division exists. Its label names the division that a
    // click brings in.
    EXPECT_EQ(troca->text(), "Ver 3ª divisão");
    troca->click();
    EXPECT_EQ(t.divisoes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(troca->text(), "Ver 2ª divisão");
    EXPECT_EQ(titulotabela(t.tabelas()[1]), "3ª divisão");
    // Qt::UserRole holds the club index. No club in division 3 has points, so its stored order
    // stands and the first row is classificacao[2][0].
    EXPECT_EQ(t.tabelas()[1]->item(0, 1)->data(Qt::UserRole).toInt(),
              m.ligas[0].classificacao[2][0]);
    // A second click toggles back to division 2.
    troca->click();
    EXPECT_EQ(t.divisoes(), (std::vector<int>{1, 2}));

    // The country selector lists both leagues and shows the other one.
    auto* pais = filho<QComboBox>(&t, "regiao");
    // In league mode the selector has one entry per league. Choosing index 1 rebuilds the tables
    // and the title for league 1.
    ASSERT_EQ(pais->count(), 2);
    EXPECT_EQ(pais->itemText(0), "Brasil");
    pais->setCurrentIndex(1);
    ASSERT_EQ(t.tabelas().size(), 2u);
    EXPECT_EQ(t.tabelas()[0]->item(0, 1)->data(Qt::UserRole).toInt(),
              m.ligas[1].classificacao[0][0]);
    EXPECT_EQ(filho<QLabel>(&t, "titulo")->text(),
              QString::fromStdString(nomecompeticao(m, kLiga, 1)));
}

TEST(TelaClassificacao, LigasDeDezEUmaDivisao) {
    Mundo m = mundoliga(4, 4);
    TelaClassificacao t(m);
    ASSERT_EQ(t.tabelas().size(), 4u);
    // Four divisions fit as four tables, so there is nothing to switch and the button stays
    // hidden.
    EXPECT_EQ(t.divisoes(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(t.tabelas()[3]->rowCount(), 10);
    EXPECT_TRUE(filho<QPushButton>(&t, "trocadivisao")->isHidden());

    Mundo u = mundoliga(2, 1);
    TelaClassificacao t1(u);
    ASSERT_EQ(t1.tabelas().size(), 1u);
    // One division: only 19 and 20 go down (no continental cups played here).
    const QColor branco(255, 255, 255);
    // No continental flag is set here, so rows 0 and 17 stay white and only the bottom rows from
    // 18 are coloured.
    EXPECT_EQ(t1.tabelas()[0]->item(0, 1)->background().color(), branco);
    EXPECT_EQ(t1.tabelas()[0]->item(17, 1)->background().color(), branco);
    EXPECT_NE(t1.tabelas()[0]->item(18, 1)->background().color(), branco);
}

TEST(TelaClassificacao, EstadualEContinental) {
    Mundo m = mundoliga(4, 4);
    m.estado.ckestadual = 1;
    m.estado.competicaoatual = kEstadual;
    // State indexes that the selector shows as "SP - Paulista" and "RJ - Carioca".
    constexpr int kSP = 25, kRJ = 18;
    for (int s : {kSP, kRJ}) {
        TEstadual& e = m.estaduais[s];
        // Every group slot is cleared to -1 so that only the clubs placed below appear.
        for (auto& g : e.grupos)
            for (int& c : g) c = -1;
        e.temestadual = 1;
    }
    // Clubs 0..11 fill two groups of six (group k / 6, slot k % 6). Club 9, for example, goes to
    // group 1, slot 3, which is shown as "Grupo 2".
    for (int k = 0; k < 12; ++k) m.estaduais[kSP].grupos[k / 6][k % 6] = k;
    m.estaduais[kSP].numgrupos = 2;
    for (int k = 0; k < 6; ++k) m.estaduais[kRJ].grupos[0][k] = 20 + k;
    m.estaduais[kRJ].numgrupos = 1;
    // One win puts club 9 at the top of "Grupo 2", as checked through its UserRole.
    vence(m, 9, kEstadual, 1);

    TelaClassificacao t(m);
    EXPECT_EQ(t.modo(), TelaClassificacao::Modo::Estadual);
    auto* estado = filho<QComboBox>(&t, "regiao");
    ASSERT_EQ(estado->count(), 2);
    EXPECT_EQ(estado->itemText(0), "RJ - Carioca");
    EXPECT_EQ(estado->itemText(1), "SP - Paulista");
    // RJ comes first and has a single group, so one table is shown. Switching to SP gives two
    // tables.
    ASSERT_EQ(t.tabelas().size(), 1u);
    estado->setCurrentIndex(1);
    ASSERT_EQ(t.tabelas().size(), 2u);
    EXPECT_EQ(titulotabela(t.tabelas()[1]), "Grupo 2");
    EXPECT_EQ(t.tabelas()[1]->rowCount(), 6);
    EXPECT_EQ(t.tabelas()[1]->item(0, 1)->data(Qt::UserRole).toInt(), 9);
    EXPECT_EQ(filho<QLabel>(&t, "titulo")->text(), "Camp. Paulista");

    // Continental groups before and after the draw.
    m.estado.ckinter = 1;
    m.estado.competicaoatual = kContinental1;
    TelaClassificacao c(m);
    EXPECT_EQ(c.modo(), TelaClassificacao::Modo::Continental);
    // No continental groups are drawn yet, so the title says so and all eight group tables are
    // empty.
    EXPECT_EQ(filho<QLabel>(&c, "titulo")->text(), "Libertadores (grupos ainda não sorteados)");
    ASSERT_EQ(c.tabelas().size(), 8u);
    EXPECT_EQ(c.tabelas()[0]->rowCount(), 0);
    EXPECT_EQ(filho<QComboBox>(&c, "regiao")->count(), 2);  // no cup 2
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k) m.estado.gruposlib2[g][k] = 1 + g * 4 + k;
    filho<QComboBox>(&c, "regiao")->setCurrentIndex(1);
    EXPECT_EQ(filho<QLabel>(&c, "titulo")->text(), "Liga Campeões");
    ASSERT_EQ(c.tabelas().size(), 8u);
    EXPECT_EQ(c.tabelas()[7]->rowCount(), 4);
    EXPECT_EQ(titulotabela(c.tabelas()[7]), "Grupo 8");
}

TEST(TelaTabelaJogos, RodadasDivisoesEResultados) {
    Mundo m = mundoliga(2, 2, 2);
    m.estado.ckcopa = 1;
    // The calendar is built before the season's matches, which are placed on its dates.
    montacalendario(m);
    montajogosdatemporada(m);
    // Round 1 of the first half is played everywhere.
    for (TPartida& p : m.partidas)
        if (p.competicao == kLiga && p.rodada == 1 && p.turno == 1) {
            p.jogado = 1;
            p.golsmandante = 2;
            p.golsvisitante = 1;
            p.publico = 15000;
            p.renda = 123456;
        }
    TelaTabelaJogos t(m);
    EXPECT_EQ(t.objectName(), "TForm63");
    EXPECT_EQ(t.windowTitle(), "Tabela jogos");
    EXPECT_FALSE(filho<QPushButton>(&t, "nacional")->isHidden());
    EXPECT_TRUE(filho<QPushButton>(&t, "estadual")->isHidden());
    EXPECT_TRUE(filho<QPushButton>(&t, "libertadores")->isHidden());
    EXPECT_TRUE(filho<QPushButton>(&t, "copauefa")->isHidden());
    auto* rodada = filho<QLabel>(&t, "rodada");
    EXPECT_EQ(rodada->text(), "2ª rodada - 1º turno");
    ASSERT_EQ(t.listas().size(), 2u);
    EXPECT_EQ(t.listas()[1]->rowCount(), 10);
    // A match not yet played shows "x" instead of a score.
    EXPECT_EQ(t.listas()[0]->item(0, 1)->text(), "x");

    filho<QPushButton>(&t, "anterior")->click();
    EXPECT_EQ(rodada->text(), "1ª rodada - 1º turno");
    // Round 1 of the first half is the first position, so "anterior" is disabled.
    EXPECT_FALSE(filho<QPushButton>(&t, "anterior")->isEnabled());
    QTableWidget* l = t.listas()[1];
    ASSERT_EQ(l->rowCount(), 10);
    EXPECT_EQ(l->item(0, 1)->text(), "2 x 1");
    // Crowd and income are written with a space between thousands, and income with a leading "$".
    EXPECT_EQ(l->item(0, 3)->text(), "15 000");
    EXPECT_EQ(l->item(0, 4)->text(), "$123 456");
    // Every match of the second list is of the second division, of this round.
    for (int idx : t.jogos()[1]) {
        const TPartida& p = m.partidas[static_cast<size_t>(idx)];
        EXPECT_EQ(m.times[static_cast<size_t>(p.mandante)].divisao, 2);
        EXPECT_EQ(p.rodada, 1);
        EXPECT_EQ(p.turno, 1);
        EXPECT_EQ(p.liga, 0);
    }
    // Two halves of 19 rounds give 38 positions, and 37 steps reach the last one from round 1. The
    // extra calls leave the screen at the end, with "proxima" disabled.
    for (int k = 0; k < 40; ++k) t.proxima();
    EXPECT_EQ(rodada->text(), "19ª rodada - 2º turno");
    EXPECT_FALSE(filho<QPushButton>(&t, "proxima")->isEnabled());
    EXPECT_EQ(t.listas()[0]->rowCount(), 10);

    // The other league, from the selector, again on its first round still to play.
    filho<QComboBox>(&t, "regiao")->setCurrentIndex(1);
    EXPECT_EQ(t.regiao(), 1);
    EXPECT_EQ(rodada->text(), "2ª rodada - 1º turno");
    ASSERT_FALSE(t.jogos()[0].empty());
    EXPECT_EQ(m.partidas[static_cast<size_t>(t.jogos()[0][0])].liga, 1);
}

TEST(TelaCalendarioClube, JogosDoClubeEFiltro) {
    Mundo m = mundoliga(4, 2);
    m.estado.ckcopa = 1;
    montacalendario(m);
    montajogosdatemporada(m);
    const int t = m.ligas[0].times[1][4];
    // A friendly on date 3, the first date of the season with a match for this club.
    adicionajogo(m, m.ligas[0].times[0][0], t, -1, m.calendario[2].data, -1, -1, -1, kAmistoso);
    // The club's first league match is marked played, 0 x 3, with income 5000.
    const std::vector<int> liga = jogosdoclube(m, t, kLiga);
    TPartida& primeiro = m.partidas[static_cast<size_t>(liga.front())];
    primeiro.jogado = 1;
    primeiro.golsmandante = 0;
    primeiro.golsvisitante = 3;
    primeiro.renda = 5000;

    TelaCalendarioClube c(m, t);
    EXPECT_EQ(c.objectName(), "TForm18");
    EXPECT_EQ(c.windowTitle(), "Calendário Jogos");
    auto* mostrar = filho<QComboBox>(&c, "mostrar");
    QStringList opcoes;
    for (int i = 0; i < mostrar->count(); ++i) opcoes << mostrar->itemText(i);
    EXPECT_EQ(opcoes, (QStringList{"Todos os jogos", "Nacional", "Amistosos", "Copa"}));
    auto* grade = filho<QTableWidget>(&c, "jogos");
    // 18 league matches plus the friendly, as the filters below confirm (18, 1 and 0 rows).
    ASSERT_EQ(grade->rowCount(), 19);
    // The date cell shows day/month/year and the weekday's abbreviation.
    EXPECT_EQ(grade->item(0, 0)->text(), "06/01/2008 - dom");
    EXPECT_EQ(grade->item(0, 1)->text(), "F");
    EXPECT_EQ(grade->item(0, 3)->text(), "Amistoso");
    EXPECT_EQ(grade->item(0, 2)->text(), "x");
    EXPECT_EQ(grade->item(1, 2)->text(), "0 x 3");
    EXPECT_EQ(grade->item(1, 3)->text(), "Campeonato Brasileiro");
    EXPECT_EQ(grade->item(1, 7)->text(), "$5 000");
    EXPECT_EQ(grade->item(1, 1)->text(), primeiro.mandante == t ? "C" : "F");
    // The letter's colour follows the letter: the two rows share a colour only if they share a
    // letter.
    EXPECT_EQ(grade->item(0, 1)->foreground().color() == grade->item(1, 1)->foreground().color(),
              grade->item(0, 1)->text() == grade->item(1, 1)->text());

    // Filter indexes follow the list checked above: 2 is friendlies, 1 is the league and 3 is the
    // cup.
    mostrar->setCurrentIndex(2);
    EXPECT_EQ(grade->rowCount(), 1);
    mostrar->setCurrentIndex(1);
    EXPECT_EQ(grade->rowCount(), 18);
    mostrar->setCurrentIndex(3);
    EXPECT_EQ(grade->rowCount(), 0);  // the cup is not drawn in this world

    // Return, sent to the window, closes it.
    QTest::keyClick(&c, Qt::Key_Return);
    EXPECT_FALSE(c.isVisible());
}
