// The national-team tournament screens offscreen: the tables (TForm78), the invitation, the
// national-team screen and the call-up search.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "../apoio/mundopequeno.h"
#include "../apoio/selecoes.h"
#include "../apoio/pastatemporaria.h"
#include "club/transferencias.h"
#include "database/escudos.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/escudos_tela.h"
#include <filesystem>
#include <fstream>
#include "competitions/calendario.h"
#include "competitions/screens/convocacao_tela.h"
#include "competitions/screens/selecao_tela.h"
#include "competitions/chaves.h"
#include "competitions/screens/torneio_tela.h"
#include "ui/partes/chave_eliminatoria.h"
#include "competitions/sorteiotorneio.h"
#include "competitions/torneio.h"
#include "match/escalacao.h"
#include "season/convitesselecao.h"
#include "season/screens/convite_selecao_tela.h"
#include "ui/principal/tela_principal.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// One league of ten clubs (club 0 and 1 human) with the Eurocopa of season 1 drawn.
Mundo mundoeurocopa() {
    Mundo m = mundoliga(4, 1);
    todasasselecoes(m);
    m.estado.ckeurocopa = 1;
    m.estado.numclubesliga = 10;
    for (int k = 0; k < 2; ++k) {
        m.times[static_cast<size_t>(k)].humano = 1;
        m.tecnicos[static_cast<size_t>(k)].humano = 1;
        m.estado.timedotecnico[k] = k;
    }
    for (int k = 2; k < kMaxHumanos; ++k) m.estado.timedotecnico[k] = -1;
    m.estado.numtecnicoshumanos = 2;
    EXPECT_EQ(sorteiatorneiodatemporada(m), kEurocopa);
    montacalendario(m);
    montajogos(m, kEurocopa, -1);
    return m;
}

}  // namespace

TEST(TelaTorneio, GruposTabelaEChaveComVagas) {
    Mundo m = mundoeurocopa();
    TelaTorneio t(m);
    EXPECT_EQ(t.objectName(), "TForm78");
    EXPECT_EQ(t.findChild<QLabel*>("titulo")->text(), "Eurocopa 2008");
    EXPECT_FALSE(t.findChild<QPushButton*>("grupoD")->isHidden());
    EXPECT_TRUE(t.findChild<QPushButton*>("grupoE")->isHidden());
    EXPECT_EQ(t.findChild<QPushButton*>("grupoA")->text(), " A ");
    ASSERT_EQ(t.tabela()->rowCount(), 4);
    ASSERT_EQ(t.jogos()->rowCount(), 6);
    EXPECT_EQ(t.jogos()->item(0, 2)->text(), "Viena");  // first Eurocopa: Austria
    t.findChild<QPushButton*>("grupoC")->click();
    EXPECT_EQ(t.grupo(), 2);
    EXPECT_EQ(t.tabela()->item(0, 1)->text().isEmpty(), false);
    // Quarter-finals in boxes 1..4, semi-finals 5 and 6, the final 7, the third place 8.
    const ChaveEliminatoria* chave = t.chave();
    EXPECT_EQ(chave->nome(1, 1), "1º Grupo A ");
    EXPECT_EQ(chave->nome(1, 2), "2º Grupo B ");
    EXPECT_EQ(chave->nome(7, 1), "Vencedor jogo 5 ");
    EXPECT_EQ(chave->nome(8, 2), "Perdedor jogo 6 ");
    EXPECT_EQ(vagachavetorneio(kCopaAmerica, 2, 2), "2º melhor 3º col. ");
    EXPECT_EQ(vagachavetorneio(kCopaAmerica, 4, 1), "1º melhor 3º col. ");
    EXPECT_EQ(vagachavetorneio(kCopaMundo, 6, 1), "1º Grupo G ");
    EXPECT_EQ(vagachavetorneio(kCopaMundo, 16, 2), "Perdedor jogo 14 ");
}

TEST(TelaConviteSelecao, EscolheSelecaoLivreDoPote) {
    Mundo m = mundoeurocopa();
    m.estado.competicaoatual = kLiga;
    m.estado.turnoliga = 1;
    m.estado.rodadaliga = 6;
    m.times[1].colocacoes[kLiga] = 1;
    const TConviteSelecao c = conviteselecao(m, 0);
    ASSERT_EQ(c.competicao, kEurocopa);
    ASSERT_EQ(c.selecoes.size(), 8u);
    // The other coach took the first team of the pot already.
    ASSERT_TRUE(aceitaconvite(m, 1, c.selecoes[0]));
    TelaConviteSelecao t(m, 0, c);
    EXPECT_EQ(t.windowTitle(), "Escolha da seleção para treinar na Eurocopa");
    // With two coaches at the computer, the window says whose invitation it is.
    EXPECT_EQ(t.findChild<QLabel*>("tecnico")->text(),
              "Convite para " +
                  QString::fromStdString(
                      m.tecnicos[static_cast<size_t>(m.times[0].tecnico)].nome.utf8()) +
                  " (" + nomeclube(m, 0) + ")");
    EXPECT_EQ(t.findChild<QLabel*>("titulo")->text(),
              "Escolha da seleção para treinar na Eurocopa");
    auto* ok = t.findChild<QPushButton*>("ok");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(t.findChild<QRadioButton*>(QString("selecao%1").arg(c.selecoes[0]))->isEnabled());
    t.findChild<QRadioButton*>(QString("selecao%1").arg(c.selecoes[3]))->click();
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(m.estado.selecaohumana[0], c.selecoes[3]);
    EXPECT_EQ(t.result(), QDialog::Accepted);

    // A second coach declines: nothing changes hands, and he is not asked again on the later
    // invitation rounds of the season, nor is a coach who closed the window.
    for (bool fecha : {false, true}) {
        Mundo n = mundoeurocopa();
        n.estado.competicaoatual = kLiga;
        n.estado.turnoliga = 1;
        n.estado.rodadaliga = 6;
        n.times[1].colocacoes[kLiga] = 1;
        ASSERT_EQ(conviteselecao(n, 1).competicao, kEurocopa);
        TelaConviteSelecao recusa(n, 1, conviteselecao(n, 1));
        if (fecha)
            recusa.reject();
        else
            recusa.findChild<QPushButton*>("recusar")->click();
        EXPECT_EQ(recusa.result(), QDialog::Rejected);
        EXPECT_EQ(n.estado.selecaohumana[1], -1);
        for (int rodada = 6; rodada <= 9; ++rodada) {
            n.estado.rodadaliga = rodada;
            EXPECT_EQ(conviteselecao(n, 1).competicao, 0) << rodada;
            EXPECT_EQ(conviteselecao(n, 0).competicao, kEurocopa) << rodada;
        }
    }
}

TEST(TelaSelecao, EscalaConvocaEJoga) {
    Mundo m = mundoeurocopa();
    m.estado.competicaoatual = kLiga;
    m.estado.turnoliga = 1;
    m.estado.rodadaliga = 6;
    const std::vector<int> pote = conviteselecao(m, 0).selecoes;
    ASSERT_FALSE(pote.empty());
    const int sel = pote[0];
    ASSERT_TRUE(aceitaconvite(m, 0, sel));
    // The first Eurocopa date.
    for (int d = 1; d <= kNumDatas; ++d)
        if (m.calendario[static_cast<size_t>(d - 1)].competicao == kEurocopa) {
            m.estado.dataatual = d;
            break;
        }
    m.estado.competicaoatual = kEurocopa;
    EXPECT_TRUE(humanojoga(m));

    // Before any call-up the squad is the team's own: "Clube" names the national team. After
    // them each called-up player shows the club he came from.
    auto colunaclube = [&](const TelaSelecao& t) {
        auto* g = t.findChild<QTableWidget*>("plantel");
        int coluna = -1;
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c)->text() == "Clube") coluna = c;
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l) r << g->item(l, coluna)->text();
        return r;
    };
    {
        TelaSelecao t(m, sel);
        const QStringList clubes = colunaclube(t);
        ASSERT_FALSE(clubes.isEmpty());
        for (const QString& c : clubes) EXPECT_EQ(c, nomeclube(m, sel));
    }

    // Call-ups: the search lists the clubs' players; three are added and called up.
    {
        TelaConvocacao c(m, sel);
        EXPECT_EQ(c.windowTitle(), "Busca de jogadores para convocação");
        c.findChild<QLineEdit*>("nome")->setText("Jogador 0-");
        c.findChild<QPushButton*>("procurar")->click();
        ASSERT_EQ(c.achados()->rowCount(), 18);
        c.achados()->selectRow(0);
        c.findChild<QPushButton*>("adiciona")->click();
        EXPECT_EQ(c.escolhidos().size(), 1u);
        c.achados()->selectRow(0);
        c.findChild<QPushButton*>("adiciona")->click();  // the same player only once
        EXPECT_EQ(c.escolhidos().size(), 1u);
        c.findChild<QLineEdit*>("nome")->clear();
        c.findChild<QPushButton*>("procurar")->click();
        for (int r = 1; r < 16; ++r) {
            c.achados()->selectRow(r);
            c.findChild<QPushButton*>("adiciona")->click();
        }
        EXPECT_EQ(c.escolhidos().size(), 16u);
        c.findChild<QPushButton*>("continuar")->click();
        EXPECT_EQ(c.result(), QDialog::Accepted);
    }
    EXPECT_EQ(m.convocacoes.size(), 16u);
    EXPECT_EQ(static_cast<int>(elenco(m, sel).size()), 16);

    TelaSelecao t(m, sel);
    EXPECT_EQ(t.objectName(), "selecao");
    EXPECT_TRUE(t.findChild<QLabel*>("proximo")->text().startsWith("Próximo jogo: "));
    // Two coaches share the computer: the screen says whose turn it is.
    EXPECT_EQ(t.findChild<QLabel*>("tecnico")->text(),
              "Vez do técnico " +
                  QString::fromStdString(
                      m.tecnicos[static_cast<size_t>(m.times[static_cast<size_t>(sel)].tecnico)]
                          .nome.utf8()));
    EXPECT_EQ(t.findChild<QTableWidget*>("plantel")->rowCount(), 16);
    for (const QString& c : colunaclube(t)) {
        EXPECT_FALSE(c.isEmpty());
        EXPECT_NE(c, nomeclube(m, sel));
    }
    auto* esquemas = t.findChild<QListWidget*>("esquemas");
    ASSERT_GT(esquemas->count(), 0);
    t.escolheesquema(esquemas->item(0)->text());
    // "Opções" asks for the options window, as on the club's main screen.
    QSignalSpy opcoes(&t, &TelaSelecao::abreopcoes);
    t.findChild<QPushButton*>("opcoes")->click();
    EXPECT_EQ(opcoes.count(), 1);
    QSignalSpy jogou(&t, &TelaSelecao::jogar);
    auto* jogar = t.findChild<QPushButton*>("jogar");
    ASSERT_TRUE(jogar->isEnabled());
    jogar->click();
    EXPECT_EQ(jogou.count(), 1);
    EXPECT_NE(linhade(m, sel), nullptr);
}

TEST(TelaTorneio, AbertaPeloMenuDaTelaPrincipal) {
    Mundo m = mundoeurocopa();
    m.estado.dataatual = 1;
    proximadata(m);
    m.estado.timeatual = 0;
    m.estado.tecnicoatual = 0;
    TelaPrincipal p(m);
    QAction* tabela = nullptr;
    for (QAction* a : p.findChildren<QAction*>())
        if (a->text() == "Tabela Eurocopa") tabela = a;
    ASSERT_NE(tabela, nullptr);
    tabela->trigger();
    auto* t = p.findChild<TelaTorneio*>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectName(), "TForm78");
    t->close();
}

// A national team's crest is read beside the national-team files; a club with the same crest
// name keeps the club's picture. Both fall back to the default crest.
TEST(TelaTorneio, EscudosDasSelecoesAoLadoDosSeusArquivos) {
    Mundo m = mundoeurocopa();
    const int copia = static_cast<int>(m.times.size()) - 1;
    ASSERT_GE(copia, numclubesreais(m));
    const std::string nome = "leoes";
    m.times[static_cast<size_t>(copia)].escudo.define(nome);
    m.times[0].escudo.define(nome);
    m.times[1].escudo.define("semescudo");

    namespace fs = std::filesystem;
    const fs::path raiz = pastatemporaria("tarvello_escudos_selecoes");
    fs::remove_all(raiz);
    fs::create_directories(raiz / "teams" / "escudos");
    fs::create_directories(raiz / "teams" / "selecoes");
    // Pictures told apart by their widths: 3 the club's, 5 the national team's, 7 the default.
    auto grava = [](const fs::path& arquivo, int largura) {
        auto gif = codificagif(largura, 4, {0x000000, 0xFFFFFF},
                               std::vector<uint8_t>(static_cast<size_t>(largura) * 4, 1));
        ASSERT_TRUE(gif);
        std::ofstream(arquivo, std::ios::binary)
            .write(reinterpret_cast<const char*>(gif->data()),
                   static_cast<std::streamsize>(gif->size()));
    };
    grava(raiz / "teams" / "escudos" / (nome + ".gif"), 3);
    grava(raiz / "teams" / "selecoes" / (nome + ".gif"), 5);
    grava(raiz / "teams" / "escudos" / "nullescudo.gif", 7);
    const fs::path antes = fs::current_path();
    fs::current_path(raiz);
    struct Caso {
        int time, largura;
    };
    const Caso casos[] = {{copia, 5}, {0, 3}, {1, 7}};
    CacheEscudos cache;
    for (int volta = 0; volta < 2; ++volta)  // the second round comes from the cache
        for (const Caso& c : casos) {
            const QIcon i = cache.icone(m, c.time);
            ASSERT_FALSE(i.isNull()) << c.time;
            EXPECT_EQ(i.availableSizes().value(0).width(), c.largura) << "time " << c.time;
        }
    fs::current_path(antes);
    fs::remove_all(raiz);
}
