// Penalty windows and the cup bracket, with every pause shortened.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <QFrame>
#include <gtest/gtest.h>

#include "../apoio/mundopequeno.h"
#include "competitions/copas.h"
#include "competitions/partidas.h"
#include "competitions/screens/copa_tela.h"
#include "match/penaltis.h"
#include "match/screens/disputa_penaltis_tela.h"
#include "match/screens/interacao_penaltis_janelas.h"
#include "match/screens/penalti_tela.h"
#include "match/screens/selecao_batedores_tela.h"
#include "match/screens/sons_tela.h"
#include "database/sons_gerados.h"
#include "../apoio/pastatemporaria.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// Every pause in the windows is scaled by this factor.
constexpr double kRapido = 0.005;  // 2 s become 10 ms

// Collects, in index order from 1 upward, the indices of players whose club is time. The tests
// rely on that order when they slice or reverse the list.
std::vector<int> elencode(const Mundo& m, int time) {
    std::vector<int> r;
    for (size_t j = 1; j < m.jogadores.size(); ++j)
        if (m.jogadores[j].time == time) r.push_back(static_cast<int>(j));
    return r;
}

// Processes events until the condition holds or 5 s pass, and returns false on timeout.
bool espera(const std::function<bool()>& condicao) { return QTest::qWaitFor(condicao, 5000); }

// Runs `acao` on the modal window with the given name as soon as it is open.
void quandoabrir(const QString& nome, std::function<void(QWidget*)> acao) {
    // A modal window's exec blocks the test, so a 5 ms timer polls for the active modal widget
    // with this object name and runs acao once it is visible. The timer has no parent. It stops
    // and schedules its own deletion before calling acao, so an acao that opens another modal
    // window or arms another timer is not run twice.
    auto* relogio = new QTimer;
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, nome, acao] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != nome || !w->isVisible()) return;
        relogio->stop();
        relogio->deleteLater();
        acao(w);
    });
    relogio->start();
}

}  // namespace

// Only the first 11 candidates are listed, and the button stays disabled until a row is selected.
// One click calls the kick callback once with that row's player, hides the button and starts the
// narration. The window then closes by itself, accepted, showing the kick's last line.
TEST(JanelasPenalti, CobrancaHumanaEscolheBateENarraAteFechar) {
    Mundo m = mundopequeno(2, 12);
    m.aleatorio.semeia(5);
    const std::vector<int> candidatos = elencode(m, 0);
    int chamadas = 0, escolhido = -1;
    TCobrancaPenalti feita;
    auto cobra = [&](int batedor) {
        ++chamadas;
        escolhido = batedor;
        feita = cobrancahumana(m, batedor, -1);
        return feita;
    };
    TelaCobrancaPenalti janela(m, 0, std::vector<int>(candidatos.begin(), candidatos.begin() + 11),
                               cobra, kRapido);
    EXPECT_EQ(janela.objectName(), "TForm34");
    auto* grade = janela.findChild<QTableWidget*>("jogadores");
    auto* bater = janela.findChild<QPushButton*>("bater");
    ASSERT_TRUE(grade && bater);
    QStringList cabecalhos;
    for (int c = 0; c < grade->columnCount(); ++c)
        cabecalhos << grade->horizontalHeaderItem(c)->text();
    for (const char* c : {"P", "Jogador", "F", "Energia", "Característ."})
        EXPECT_TRUE(cabecalhos.contains(c)) << c;
    EXPECT_EQ(grade->rowCount(), 11);
    EXPECT_EQ(grade->item(3, 4)->text(), "100%");
    EXPECT_EQ(bater->text(), "Bater");
    EXPECT_FALSE(bater->isEnabled());

    janela.show();
    grade->selectRow(3);
    ASSERT_TRUE(bater->isEnabled());
    QTest::mouseClick(bater, Qt::LeftButton);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(escolhido, candidatos[3]);
    EXPECT_TRUE(bater->isHidden());
    // First line at once: the kicker's name and how he prepares.
    EXPECT_TRUE(janela.narracao().startsWith(
        QString::fromUtf8(m.jogadores[candidatos[3]].nome.utf8()) + " "));
    EXPECT_TRUE(espera([&] { return !janela.isVisible(); }));
    EXPECT_EQ(janela.narracao(), QString::fromUtf8(feita.falas.back()));
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(chamadas, 1);
}

// The coach's own kick sounds the goal as the window tells it, with the last line, and only
// when the ball goes in; a miss is silent.
TEST(JanelasPenalti, GolDaCobrancaHumanaSoaNaJanela) {
    // The generated sounds are written to a temporary folder and registered, so plays of "gol" can
    // be counted. Seeds 1 to 59 are tried until both a goal and a miss have been seen.
    const auto pasta = teste::pastatemporaria("som_penalti");
    std::filesystem::create_directories(pasta / "sons");
    for (const TSomGerado& g : gerasons())
        std::ofstream(pasta / "sons" / g.nome, std::ios::binary)
            .write(reinterpret_cast<const char*>(g.bytes.data()),
                   static_cast<std::streamsize>(g.bytes.size()));
    tocador().registrasons(pasta);
    ASSERT_TRUE(tocador().registrado("gol"));
    bool viugol = false, viuerro = false;
    for (uint64_t semente = 1; semente < 60 && !(viugol && viuerro); ++semente) {
        Mundo m = mundopequeno(2, 12);
        m.estado.som = 1;
        m.aleatorio.semeia(semente);
        const std::vector<int> candidatos = elencode(m, 0);
        TCobrancaPenalti feita;
        auto cobra = [&](int batedor) {
            feita = cobrancahumana(m, batedor, -1);
            return feita;
        };
        TelaCobrancaPenalti janela(
            m, 0, std::vector<int>(candidatos.begin(), candidatos.begin() + 11), cobra, kRapido);
        const int antes = tocador().tocados("gol");
        int nofim = -1, antesdofim = -1;  // goal sounds counted at the last line and just before it
        // Every line the window shows passes through fala. Each line records how many goal sounds
        // have played since the window opened, split between the last line and any earlier one.
        QObject::connect(&janela, &TelaCobrancaPenalti::fala, [&](const QString& t) {
            if (t == QString::fromUtf8(feita.falas.back()))
                nofim = tocador().tocados("gol") - antes;
            else
                antesdofim = tocador().tocados("gol") - antes;
        });
        janela.show();
        janela.findChild<QTableWidget*>("jogadores")->selectRow(2);
        QTest::mouseClick(janela.findChild<QPushButton*>("bater"), Qt::LeftButton);
        ASSERT_TRUE(espera([&] { return !janela.isVisible(); }));
        EXPECT_EQ(antesdofim, 0) << semente;
        EXPECT_EQ(nofim, feita.gol ? 1 : 0) << semente;
        // Counted again after the window has closed, so no goal sound comes later either.
        EXPECT_EQ(tocador().tocados("gol") - antes, feita.gol ? 1 : 0) << semente;
        (feita.gol ? viugol : viuerro) = true;
    }
    // Both outcomes must turn up among the seeds; otherwise only one branch was exercised.
    EXPECT_TRUE(viugol && viuerro);
    // The error_code overload keeps a failed cleanup from throwing.
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
}

// A computer kick needs no input. The window shows three lines and closes itself: the kicker's
// name first, a fixed middle line, then the kick's third line. narracao already holds each line
// when fala carries it.
TEST(JanelasPenalti, CobrancaDoComputadorMostradaEFechada) {
    Mundo m = mundopequeno(2, 12);
    const TCobrancaPenalti c = cobrancacomputador(m, 5, 15);
    TelaPenaltiComputador janela(m, 0, c, kRapido);
    EXPECT_EQ(janela.objectName(), "TForm54");
    QStringList vistas;
    QObject::connect(&janela, &TelaPenaltiComputador::fala, [&](const QString& t) {
        vistas << t;
        EXPECT_EQ(janela.narracao(), t);
    });
    janela.show();
    // Every line of the kick passes through the window before it closes.
    EXPECT_TRUE(espera([&] { return !janela.isVisible(); }));
    ASSERT_EQ(vistas.size(), 3);
    EXPECT_TRUE(vistas[0].startsWith(QString::fromUtf8(m.jogadores[5].nome.utf8()) + " "));
    EXPECT_EQ(vistas[1], "Bate o pênalti e...");
    EXPECT_EQ(vistas[2], QString::fromUtf8(c.falas[2]));
}

// Rows moved with ">>" leave the grid and join the order list, and "Automático" moves all the rest
// from the bottom up. "Próximo >>" is enabled only once the grid is empty.
TEST(JanelasPenalti, SelecaoDosBatedoresLiberaProximo) {
    Mundo m = mundopequeno(2, 12);
    const std::vector<int> disponiveis = elencode(m, 1);
    TelaSelecaoBatedores janela(m, 1, disponiveis);
    EXPECT_EQ(janela.objectName(), "TForm37");
    EXPECT_EQ(janela.windowTitle(),
              QString::fromUtf8("Desempate por Pênaltis - Seleção dos batedores"));
    auto* grade = janela.findChild<QTableWidget*>("disponiveis");
    auto* mover = janela.findChild<QPushButton*>("mover");
    auto* automatico = janela.findChild<QPushButton*>("automatico");
    auto* proximo = janela.findChild<QPushButton*>("proximo");
    auto* ordem = janela.findChild<QListWidget*>("ordem");
    ASSERT_TRUE(grade && mover && automatico && proximo && ordem);
    EXPECT_EQ(mover->text(), ">>");
    EXPECT_EQ(automatico->text(), QString::fromUtf8("Automático"));
    EXPECT_EQ(proximo->text(), QString::fromUtf8("Próximo >>"));
    janela.show();
    EXPECT_FALSE(proximo->isEnabled());
    EXPECT_EQ(grade->rowCount(), 12);

    // Two chosen by hand: the fifth listed, then (the list having closed up) the first.
    grade->selectRow(4);
    QTest::mouseClick(mover, Qt::LeftButton);
    grade->selectRow(0);
    QTest::mouseClick(mover, Qt::LeftButton);
    EXPECT_EQ(grade->rowCount(), 10);
    EXPECT_EQ(ordem->count(), 2);
    EXPECT_FALSE(proximo->isEnabled());
    // The rest at once, the last listed first.
    QTest::mouseClick(automatico, Qt::LeftButton);
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_TRUE(proximo->isEnabled());
    // Worked order for 12 players: rows 4 and 0 are moved by hand, then the rest from 11 down,
    // skipping 4 and 0, giving {d4, d0, d11, d10, …, d5, d3, d2, d1}.
    std::vector<int> esperado = {disponiveis[4], disponiveis[0]};
    for (int k = 11; k >= 1; --k)
        if (k != 4) esperado.push_back(disponiveis[static_cast<size_t>(k)]);
    EXPECT_EQ(janela.batedores(), esperado);
    QTest::mouseClick(proximo, Qt::LeftButton);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
}

// The shoot-out is played to the end before the window opens, so the window only replays d. The
// result text is empty at first and appears once every kick is shown.
TEST(JanelasPenalti, DisputaAssistidaTerminaComOVencedor) {
    Mundo m = mundopequeno(2, 12);
    m.aleatorio.semeia(9);
    TDisputaPenaltis d;
    d.times = {0, 1};
    d.batedores[0] = elencode(m, 0);
    d.batedores[1] = elencode(m, 1);
    while (!d.vencedor) cobrancadisputa(m, d);
    TelaDisputaPenaltis janela(m, d, kRapido);
    EXPECT_EQ(janela.objectName(), "TForm38");
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Decisão por Pênaltis"));
    janela.show();
    EXPECT_TRUE(janela.resultado().isEmpty());
    EXPECT_TRUE(espera([&] { return !janela.resultado().isEmpty(); }));
    EXPECT_EQ(janela.mostradas(), d.cobrancas.size());
    EXPECT_EQ(janela.placar(), d.placar);
    // The expected name uses vencedor - 1, vencedor being non-zero once the shoot-out is decided.
    EXPECT_EQ(janela.resultado(), "Clube " + QString::number(d.vencedor - 1) + " venceu.");
    auto* primeira = janela.findChild<QTableWidget*>("cobrancas1");
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->horizontalHeaderItem(0)->text(), "Batedor:");
    int gols = 0;
    // Each row of the first side's table ends in "Gol" or "Perdeu", and the goals must add up to
    // that side's score.
    for (int r = 0; r < primeira->rowCount(); ++r) {
        const QString t = primeira->item(r, 1)->text();
        EXPECT_TRUE(t == "Gol" || t == "Perdeu");
        gols += t == "Gol";
    }
    EXPECT_EQ(gols, d.placar[0]);
    EXPECT_TRUE(espera([&] { return !janela.isVisible(); }));
}

// Club 1 is human, so the shoot-out opens the kicker selection and then the watched shoot-out, and
// a human kick during a match opens the kick window. Each watcher is armed before the blocking
// call that opens its window.
TEST(JanelasPenalti, InteracaoAbreAsJanelasModais) {
    Mundo m = mundopequeno(2, 12);
    m.aleatorio.semeia(4);
    m.times[1].humano = 1;
    for (auto& j : m.jogadores) j.jogouhoje = j.time >= 0;
    PenaltisJanelas janelas(nullptr, kRapido);

    // A shoot-out with a human club: his coach orders the kickers ("Automático", "Próximo >>"),
    // then watches it.
    bool selecao = false, assistida = false;
    quandoabrir("TForm37", [&](QWidget* w) {
        selecao = true;
        QTest::mouseClick(w->findChild<QPushButton*>("automatico"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>("proximo"), Qt::LeftButton);
        // The shoot-out window's watcher is armed only inside the selection's action, so it starts
        // polling after the order is given.
        quandoabrir("TForm38", [&](QWidget*) { assistida = true; });
    });
    const TDisputaPenaltis d = disputapenaltis(m, janelas, 0, 1, true, false);
    EXPECT_TRUE(selecao);
    EXPECT_TRUE(assistida);
    EXPECT_NE(d.vencedor, 0);
    // "Automático" with nothing moved by hand gives club 1's roster reversed, as in the selection
    // test.
    std::vector<int> invertido = elencode(m, 1);
    std::reverse(invertido.begin(), invertido.end());
    EXPECT_EQ(d.batedores[1], invertido);

    // The kick of a human club during a match: the coach picks a row and presses "Bater".
    std::vector<int> candidatos = elencode(m, 1);
    candidatos.resize(11);
    int batedor = -1;
    quandoabrir("TForm34", [&](QWidget* w) {
        w->findChild<QTableWidget*>("jogadores")->selectRow(2);
        QTest::mouseClick(w->findChild<QPushButton*>("bater"), Qt::LeftButton);
    });
    janelas.cobrapenalti(m, 1, candidatos, candidatos[9], [&](int j) {
        batedor = j;
        return cobrancahumana(m, j, -1);
    });
    // The kicker passed to the callback is the player in row 2 of the listed candidates.
    EXPECT_EQ(batedor, candidatos[2]);

    // A computer club's kick closes by itself.
    bool mostrada = false;
    quandoabrir("TForm54", [&](QWidget*) { mostrada = true; });
    // mostrapenalti returns once the window has closed by itself.
    janelas.mostrapenalti(m, 0, cobrancacomputador(m, 3, candidatos[0]));
    EXPECT_TRUE(mostrada);
}

namespace {
// A 16-club cup (one division of 20) with both legs of every phase played, the round of 16's
// first tie 2-1 and, at the other club's home, 1-0 (the leg-1 away club goes through on away
// goals) and the second 1-1 and 1-1 (a shoot-out).
Mundo copajogada(int ultimafase) {
    // The fixed seed keeps the draw and the random scores repeatable.
    Mundo m = mundoliga(2, 1);
    m.aleatorio.semeia(12);
    m.estado.fasecopa = 2;
    m.estado.jogocopa = 1;
    // Builds empty fixtures for phases 2 to 5: 16 >> (fase - 1) gives 8, 4, 2 and 1 ties, each
    // with two adjacent legs, 30 matches in all. They are dated fase * 10 + perna (21 and 22 for
    // phase 2), and sorteiacopanacional then fills in the clubs.
    for (int fase = 2; fase <= 5; ++fase)
        for (int t = 1; t <= 16 >> (fase - 1); ++t)
            for (int perna = 1; perna <= 2; ++perna) {
                TPartida p{};
                p.mandante = p.visitante = -1;
                p.competicao = kCopaNacional;
                p.rodada = fase;
                p.turno = t;
                p.liga = 0;
                p.data = fase * 10 + perna;
                m.partidas.push_back(p);
            }
    sorteiacopanacional(m, 0);
    InteracaoPenaltis ui;
    // Plays until the cup passes ultimafase; the calls after the legs move fasecopa on, which ends
    // the loop.
    while (m.estado.fasecopa <= ultimafase) {
        for (int perna = 1; perna <= 2; ++perna) {
            const int primeiro = procurajogo(m, 0, kCopaNacional, m.estado.fasecopa);
            // The legs of a tie are adjacent, so i steps over pairs, with i as leg 1 and i + 1 as
            // leg 2. The first match of another phase ends the pass.
            for (int i = primeiro; i < static_cast<int>(m.partidas.size()); i += 2) {
                TPartida& p = m.partidas[static_cast<size_t>(i + perna - 1)];
                if (p.rodada != m.estado.fasecopa) break;
                const int tie = (i - primeiro) / 2;
                const bool primeira = m.estado.fasecopa == 2;
                // Phase 2 tie 0 is 2-1, then 1-0 for the leg-2 home club: 2-2 on aggregate, with
                // the leg-1 away club ahead on away goals. Tie 1 is 1-1 twice. Every other score
                // comes from m.sorteia(4).
                p.golsmandante = primeira && tie == 0   ? (perna == 1 ? 2 : 1)
                                 : primeira && tie == 1 ? 1
                                                        : m.sorteia(4);
                p.golsvisitante = primeira && tie == 0   ? (perna == 1 ? 1 : 0)
                                  : primeira && tie == 1 ? 1
                                                         : m.sorteia(4);
                p.jogado = 1;
                // penaltisconfronto is called for the tie once leg 2 has its score.
                if (perna == 2) penaltisconfronto(m, ui, i + 1, nullptr, nullptr);
            }
            encerradatacopa(m, ui);
        }
    }
    return m;
}
}  // namespace

// After phase 2 alone, the first column repeats the clubs of the round-of-16 boxes from 17,
// results read from the leg-1 home club, and later boxes stay empty. After phase 5, box 31 holds
// the final and the champion is one of its two clubs.
TEST(TabelaCopa, ChavesResultadosPenaltisECampeao) {
    Mundo m = copajogada(2);
    TelaCopa tela(m, 0);
    EXPECT_EQ(tela.objectName(), "TForm35");
    EXPECT_EQ(tela.windowTitle(), "Tabela da Copa do Brasil");
    // Without a first phase the round of 16 starts at box 17 and its clubs fill the first column.
    const TPartida& ida1 = m.partidas[0];
    EXPECT_EQ(tela.nome(17, 1), QString::fromUtf8(m.times[ida1.mandante].nome.utf8()));
    EXPECT_EQ(tela.nome(1, 1), tela.nome(17, 1));
    EXPECT_EQ(tela.nome(2, 1), tela.nome(17, 2));
    for (int caixa = 1; caixa <= 16; ++caixa) EXPECT_FALSE(tela.nome(caixa, 1).isEmpty()) << caixa;
    // Leg 2 is seen from the leg-1 home club.
    EXPECT_EQ(tela.resultado(17), "2x1-0x1");
    // Tie 0's away-goals winner, ida1's visitor, appears in quarter-final box 25.
    EXPECT_EQ(tela.nome(25, 1), QString::fromUtf8(m.times[ida1.visitante].nome.utf8()));
    // Tie 1's result carries ";P:" for its shoot-out.
    EXPECT_TRUE(tela.resultado(18).startsWith("1x1-1x1;P:")) << tela.resultado(18).toStdString();
    // The quarter-finals are drawn but not played; the champion is not known.
    EXPECT_TRUE(tela.resultado(25).isEmpty());
    EXPECT_TRUE(tela.nome(31, 1).isEmpty());
    EXPECT_TRUE(tela.campeao().isEmpty());

    Mundo fim = copajogada(5);
    TelaCopa final(fim, 0);
    final.show();
    ASSERT_GT(fim.estado.fasecopa, 5);
    EXPECT_FALSE(final.resultado(31).isEmpty());
    const QString campeao = final.campeao();
    EXPECT_FALSE(campeao.isEmpty());
    EXPECT_TRUE(campeao == final.nome(31, 1) || campeao == final.nome(31, 2));

    // Long names fit their boxes.
    for (TTime& t : fim.times) t.nome.define("Associacao Atletica Longa");
    TelaCopa longa(fim, 0);
    longa.show();
    QApplication::processEvents();
    // Every non-empty, unnamed label inside a "caixa" frame must be at least as wide as its text,
    // and more than 16 such labels must be seen.
    int vistos = 0;
    for (QFrame* caixa : longa.findChildren<QFrame*>())
        if (caixa->objectName().startsWith("caixa"))
            for (QLabel* l : caixa->findChildren<QLabel*>())
                if (!l->text().isEmpty() && l->objectName().isEmpty()) {
                    ++vistos;
                    EXPECT_GE(l->contentsRect().width(),
                              l->fontMetrics().horizontalAdvance(l->text()))
                        << caixa->objectName().toStdString();
                }
    EXPECT_GT(vistos, 16);
}
