// The continental cups on screen after a season in which they were played: the knock-out bracket
// (TForm69) and the international champions of the season summary.
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "../apoio/cli.h"
#include "../apoio/mundopequeno.h"
#include "../apoio/pastatemporaria.h"
#include "competitions/calendario.h"
#include "competitions/mundial.h"
#include "competitions/screens/continentais_tela.h"
#include "competitions/screens/mundial_tela.h"
#include "competitions/screens/resumo_temporada_tela.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "newgame/salvamento.h"
#include "match/interacao.h"
#include "records/historico.h"
#include "ui/partes/chave_eliminatoria.h"
#include "ui/partes/clube_tela.h"
#include "ui/principal/tela_principal.h"

using namespace tarvello;

TEST(TelaChaveContinental, SegundaTemporadaJogada) {
    // The game's data is first generated into a temporary folder by the command-line tool. A
    // nonzero exit stops the test and shows its output.
    const auto pasta = teste::pastatemporaria("tela_continentais");
    auto [rcb, b] = teste::rodacli("gerar-base --destino " + pasta.string(), teste::Erros::Fora);
    ASSERT_EQ(rcb, 0) << b;
    const std::string arquivo = (pasta / "duas.sav").string();
    // Two seasons of five leagues are simulated with a fixed seed and saved, so the world loaded
    // below is the same on every run. Failure output is cut to 2000 characters.
    auto [rc, s] = teste::rodacli(
        "simular --dados " + pasta.string() +
            " --ligas 29,11,97,65,104 --semente 6 --temporadas 2 --salvar " + arquivo,
        teste::Erros::Fora);
    ASSERT_EQ(rc, 0) << s.substr(0, 2000);
    JogoCarregado c = carregajogo(arquivo, 1);
    ASSERT_TRUE(c.mundo) << c.erro;
    Mundo& m = *c.mundo;
    // In season 2 the continental cups of the past season have been played, so every box of the
    // bracket is expected to be filled.
    ASSERT_EQ(m.estado.temporada, 2);

    TelaChaveContinental tela(m, kContinental1, 1);
    tela.show();
    EXPECT_EQ(tela.objectName(), "TForm69");
    EXPECT_EQ(tela.windowTitle(), "Libertadores - 2ª Fase");
    EXPECT_EQ(tela.copas(),
              QStringList({"Libertadores - 2ª Fase", "Liga dos Campeões - 2ª Fase",
                           "Copa Sul-Americana - 2ª Fase", "Copa da UEFA - 2ª Fase"}));
    for (int k = 0; k < 4; ++k) {
        // Each cup is selected in turn; the window title follows the selection, as the check after
        // the loop shows.
        tela.findChild<QComboBox*>("copa")->setCurrentIndex(k);
        // Every tie known and played over two legs; the champion is a finalist.
        for (int caixa = 1; caixa <= TelaChaveContinental::kCaixas; ++caixa) {
            EXPECT_FALSE(tela.nome(caixa, 1).isEmpty()) << k << "/" << caixa;
            EXPECT_FALSE(tela.nome(caixa, 2).isEmpty()) << k << "/" << caixa;
            EXPECT_TRUE(tela.resultado(caixa).contains("-")) << tela.resultado(caixa).toStdString();
        }
        const QString campeao = tela.campeao();
        EXPECT_FALSE(campeao.isEmpty()) << k;
        // Box 15 is checked as the final: the champion must be one of its two clubs.
        EXPECT_TRUE(campeao == tela.nome(15, 1) || campeao == tela.nome(15, 2))
            << campeao.toStdString();
    }
    EXPECT_EQ(tela.windowTitle(), "Copa da UEFA - 2ª Fase");

    // The summary that turns the season lists the international champions beside the national.
    const int libertadores = campeao(m, kContinental1, 1, 2);
    ASSERT_GE(libertadores, 0);
    // Flags are read from the game's folder, as the game runs from its data folder.
    struct Pasta {
        std::filesystem::path antes = std::filesystem::current_path();
        explicit Pasta(const std::filesystem::path& p) { std::filesystem::current_path(p); }
        ~Pasta() { std::filesystem::current_path(antes); }
    } nadadosdados(pasta);
    TelaResumoTemporada resumo(m);
    auto* grade = resumo.findChild<QTableWidget*>("internacionais");
    ASSERT_NE(grade, nullptr);
    EXPECT_FALSE(grade->isHidden());
    QStringList linhas;
    // Column 1 holds the titles and the winners' lines, and column 0 labels each winner's line.
    for (int r = 0; r < grade->rowCount(); ++r) linhas << grade->item(r, 1)->text();
    for (const char* titulo : {"Mundial Interclubes", "Taça Libertadores", "Liga Campeões",
                               "Copa Sul-Americana", "Copa Uefa"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(titulo))) << titulo;
    const int i = static_cast<int>(linhas.indexOf("Taça Libertadores"));
    ASSERT_GE(i, 0);
    // After the cup's title row come the champion with a $5 million prize, the runner-up with $3
    // million and the top scorer with a goal count.
    EXPECT_EQ(linhas[i + 1],
              QString::fromStdString(m.times[static_cast<size_t>(libertadores)].nome.utf8()) +
                  " ($5 milhões)");
    EXPECT_TRUE(linhas[i + 2].endsWith(" ($3 milhões)")) << linhas[i + 2].toStdString();
    EXPECT_TRUE(linhas[i + 3].endsWith(" gols)")) << linhas[i + 3].toStdString();
    EXPECT_EQ(grade->item(i + 1, 0)->text(), "Campeão");
    EXPECT_EQ(grade->item(i + 2, 0)->text(), "Vice");
    EXPECT_EQ(grade->item(i + 3, 0)->text(), "Artilheiro");
    // Cup 2: the champion's and the finalist's prizes as the summary words them.
    for (const char* copa : {"Copa Sul-Americana", "Copa Uefa"}) {
        const int c = static_cast<int>(linhas.indexOf(QString::fromUtf8(copa)));
        ASSERT_GE(c, 0) << copa;
        // In the second cups the champion gets $3 million and the finalist $1.5 million, written
        // as the summary words it.
        EXPECT_TRUE(linhas[c + 1].endsWith(" ($3 milhões)")) << linhas[c + 1].toStdString();
        EXPECT_TRUE(linhas[c + 2].endsWith(" ($1 milhão 500 mil)")) << linhas[c + 2].toStdString();
    }
    // The country selector shows each played league's country with its flag.
    auto* paises = resumo.findChild<QComboBox*>("pais");
    ASSERT_NE(paises, nullptr);
    // One country per league in the world, each with its name from nomepais and an icon loaded
    // from the flags of the current folder.
    ASSERT_EQ(paises->count(), static_cast<int>(m.ligas.size()));
    for (int k = 0; k < paises->count(); ++k) {
        EXPECT_EQ(
            paises->itemText(k),
            QString::fromUtf8(std::string(nomepais(m.ligas[static_cast<size_t>(k)].pais)).c_str()));
        EXPECT_FALSE(paises->itemIcon(k).isNull()) << k;
    }
    // The error_code overload keeps a failed removal from throwing at the end of the test.
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
}

// The club world cup's bracket (quarter-finals, semi-finals, final, third place) through its
// days as the game plays them, from before the draw to the champion.
TEST(TelaMundial, ChaveDoSorteioAoCampeao) {
    // The expected content of one box: two club indexes (-1 for none), the result text and the
    // venue text.
    struct Caixa {
        int clube1, clube2;
        const char *resultado, *local;
    };
    struct Caso {
        const char* nome;
        int dias;  // days played; -1: not drawn yet
        std::vector<Caixa> caixas;
        int campeao;
    };
    // An undrawn box has no clubs, no result and a venue with no city.
    const Caixa vazia = {-1, -1, "", ""};
    // In "quartas jogadas", club 2 wins 2x1 and club 5 wins on penalties (3x4 as the away club),
    // so they face the waiting 0 and 1. By "final jogada", box 5 (0 against 1) gives champion 0
    // and box 6 holds the two semi-final losers.
    const std::vector<Caso> casos = {
        {"antes do sorteio", -1, {vazia, vazia, vazia, vazia, vazia, vazia}, -1},
        {"sorteio feito",
         0,
         {{2, 3, "", "Jogo 1 (Toquio)"},
          {4, 5, "", "Jogo 2 (Yokohama)"},
          {0, -1, "", "Jogo 3"},
          {1, -1, "", "Jogo 4"},
          {-1, -1, "", "Jogo 5"},
          {-1, -1, "", "Jogo 6"}},
         -1},
        {"quartas jogadas",
         1,
         {{2, 3, "2x1", "Jogo 1 (Toquio)"},
          {4, 5, "1x1 (3x4)", "Jogo 2 (Yokohama)"},
          {0, 2, "", "Jogo 3 (Toquio)"},
          {1, 5, "", "Jogo 4 (Yokohama)"},
          {-1, -1, "", "Jogo 5"},
          {-1, -1, "", "Jogo 6"}},
         -1},
        {"final jogada",
         3,
         {{2, 3, "2x1", "Jogo 1 (Toquio)"},
          {4, 5, "1x1 (3x4)", "Jogo 2 (Yokohama)"},
          {0, 2, "2x1", "Jogo 3 (Toquio)"},
          {1, 5, "2x1", "Jogo 4 (Yokohama)"},
          {0, 1, "2x1", "Jogo 5 (Toquio)"},
          {2, 5, "2x1", "Jogo 6 (Yokohama)"}},
         0},
    };
    for (const Caso& c : casos) {
        Mundo m = teste::mundoliga(4, 1);
        m.estado.temporada = 2;
        m.estado.ckinter = 1;
        // Zeros, as the ties of a world never drawn hold: no club may show from them.
        for (TJogoChave& j : m.chavesmundial) j = TJogoChave{};
        if (c.dias >= 0) {
            // The draw: quarter-finals 2-3 and 4-5, the continental champions 0 and 1 waiting.
            const int clubes[6][2] = {{2, 3}, {4, 5}, {0, -1}, {1, -1}, {-1, -1}, {-1, -1}};
            for (size_t k = 0; k < 6; ++k) {
                m.chavesmundial[k].clube1 = clubes[k][0];
                m.chavesmundial[k].clube2 = clubes[k][1];
                m.chavesmundial[k].vencedor = -1;
            }
            // agendamundial runs with phase 1 set and builds the matches of the drawn boxes.
            m.estado.fasemundial = 1;
            agendamundial(m);
        }
        InteracaoComputador ia;
        for (int dia = 1; dia <= c.dias; ++dia) {
            for (TPartida& p : m.partidas) {
                // Day numbers match the rounds of the club world cup's matches, so each pass plays
                // one round.
                if (p.competicao != kMundialClubes || p.rodada != dia) continue;
                // Home wins 2x1, but the second quarter-final goes to the away club on penalties.
                const bool penaltis = p.chave == 2;
                p.golsmandante = penaltis ? 1 : 2;
                p.golsvisitante = 1;
                p.penaltismandante = penaltis ? 3 : 0;
                p.penaltisvisitante = penaltis ? 4 : 0;
                p.jogado = 1;
            }
            // Advancing after each day puts the winners into the next boxes before that round is
            // played.
            avancamundial(m, ia);
        }
        TelaMundial tela(m);
        EXPECT_EQ(tela.windowTitle(), "Mundial Interclubes") << c.nome;
        const ChaveEliminatoria* chave = tela.chave();
        // The bracket has exactly as many boxes as the screen declares, which is also the number
        // of expected boxes in each case.
        ASSERT_EQ(chave->caixas(), TelaMundial::kCaixas);
        for (int k = 0; k < TelaMundial::kCaixas; ++k) {
            const Caixa& e = c.caixas[static_cast<size_t>(k)];
            // For -1 the expected name is nomeclube(m, -1), so an empty box must match it.
            EXPECT_EQ(chave->nome(k + 1, 1), nomeclube(m, e.clube1)) << c.nome << " " << k + 1;
            EXPECT_EQ(chave->nome(k + 1, 2), nomeclube(m, e.clube2)) << c.nome << " " << k + 1;
            EXPECT_EQ(chave->resultado(k + 1), e.resultado) << c.nome << " " << k + 1;
            EXPECT_EQ(chave->local(k + 1), e.local) << c.nome << " " << k + 1;
        }
        EXPECT_EQ(tela.campeao(), nomeclube(m, c.campeao)) << c.nome;
    }
}

// The tables menu offers the club world cup only in a season that plays it.
TEST(TelaMundial, NoMenuSoNaTemporadaQueOJoga) {
    struct Caso {
        int temporada, ckinter;
        bool noMenu;
    };
    // Season 1 does not play it, season 2 with the continental flag does, and season 2 without the
    // flag does not.
    const Caso casos[] = {{1, 1, false}, {2, 1, true}, {2, 0, false}};
    for (const Caso& c : casos) {
        Mundo m = teste::mundoliga(4, 1);
        m.estado.temporada = c.temporada;
        m.estado.ckinter = c.ckinter;
        // One human coach on club 0, so the main screen has a current club and coach.
        m.times[0].humano = 1;
        m.tecnicos[0].humano = 1;
        m.estado.timedotecnico[0] = 0;
        m.estado.numtecnicoshumanos = 1;
        montacalendario(m);
        m.estado.dataatual = 1;
        // The calendar is built and the date advanced from 1 before the main screen reads it.
        proximadata(m);
        m.estado.timeatual = 0;
        m.estado.tecnicoatual = 0;
        TelaPrincipal p(m);
        QAction* mundial = nullptr;
        // The menu entry is found by its text among every action of the main screen.
        for (QAction* a : p.findChildren<QAction*>())
            if (a->text() == "Mundial Interclubes") mundial = a;
        ASSERT_EQ(mundial != nullptr, c.noMenu) << c.temporada << "/" << c.ckinter;
        if (!mundial) continue;
        // Triggering the action opens the club world cup screen as a child of the main screen.
        mundial->trigger();
        auto* t = p.findChild<TelaMundial*>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->chave()->nome(1, 1), "");  // not drawn yet: empty places
        t->close();
    }
}
