/*
 * Drives the stadium, stadium-expansion, friendly-booking, results, report-viewer and pre-season
 * windows on a world from mundohumano, finding each widget by its object name and checking the
 * texts and the world fields it changes. Respostas stands in for the yes/no question hook, so a
 * booking runs without a real prompt. Windows that block inside a call are handled by a zero-delay
 * QTimer queued before that call; it fires once the blocking window's event loop runs.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include "club/estadio.h"
#include "club/screens/amistosos_tela.h"
#include "club/screens/estadio_tela.h"
#include "match/diajogo.h"
#include "match/interacao.h"
#include "match/relatorios.h"
#include "match/screens/relatorio_tela.h"
#include "match/screens/resultados_tela.h"
#include "model/hoje.h"
#include "principal_apoio.h"
#include "ui/partes/tela.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// Answers every yes/no question while alive, and keeps the texts asked.
struct Respostas {
    // Saves the current question hook and installs one that records each text and returns the
    // fixed answer; the destructor puts the saved hook back, so scoped instances nest. The hook
    // captures this, so the object has to stay where it was built while the hook is installed.
    explicit Respostas(bool sim) {
        antes = ganchopergunta();
        ganchopergunta() = [this, sim](QWidget*, const QString& t) {
            perguntas << t;
            return sim;
        };
    }
    ~Respostas() { ganchopergunta() = antes; }
    GanchoPergunta antes;
    QStringList perguntas;
};

}  // namespace

// The stadium screen: capacities, prices with their buttons, reference prices; the expansion
// window quotes, refuses and starts works, after which the stadium screen shows the end date.
TEST(TelaEstadio, PrecosEExpansao) {
    // The club gets exactly 175000, the cost the 1000-seat quote comes to below, so the money
    // checks land right on the boundary.
    auto m = mundohumano();
    TTime& c = m->times[0];
    c.capacidade[0] = 9000;
    c.dinheiro = 175000;
    TelaEstadio t(*m, 0);
    EXPECT_EQ(t.objectName(), "TForm8");
    EXPECT_TRUE(t.findChild<QLabel*>("titulo")->text().endsWith(" lugares"));
    EXPECT_EQ(t.findChild<QLabel*>("referencia1")->text(),
              QString("Ger.: $%1").arg(m->precospadrao[1][0]));
    // Button "sobe2" changes precoingresso[1]: the buttons count from 1, the array from 0.
    const int preco = c.precoingresso[1];
    t.findChild<QPushButton*>("sobe2")->click();
    EXPECT_EQ(c.precoingresso[1], preco + 1);
    EXPECT_EQ(t.findChild<QLabel*>("preco2")->text(), QString("$%1").arg(preco + 1));
    // At a price of 0, "desce4" leaves it at 0, so prices never go below zero.
    c.precoingresso[3] = 0;
    t.findChild<QPushButton*>("desce4")->click();
    EXPECT_EQ(c.precoingresso[3], 0);

    TelaExpansao e(*m, 0);
    EXPECT_EQ(e.objectName(), "TForm10");
    auto* mensagem = e.findChild<QLabel*>("mensagem");
    auto* iniciar = e.findChild<QPushButton*>("iniciar");
    // A 20000-seat addition gets the engineers' refusal and keeps "iniciar" hidden; 1000 seats
    // gets a quote and shows it.
    e.findChild<QLineEdit*>("acrescimo1")->setText("20000");
    e.findChild<QPushButton*>("orcamento")->click();
    EXPECT_TRUE(mensagem->text().startsWith("Nossos engenheiros informaram"));
    EXPECT_TRUE(iniciar->isHidden());
    e.findChild<QLineEdit*>("acrescimo1")->setText("1000");
    e.findChild<QPushButton*>("orcamento")->click();
    EXPECT_TRUE(mensagem->text().startsWith(
        "Custo total da obra, incluindo o custo do projeto inicial: $175 000\n"
        "Data prevista para o fim da obra: "))
        << mensagem->text().toStdString();
    EXPECT_FALSE(iniciar->isHidden());
    // One below the quote is refused. At exactly the quote the works start, the money drops to 0
    // and the whole cost is booked under obrasestadio.
    c.dinheiro = 174999;
    iniciar->click();
    EXPECT_EQ(mensagem->text(), "Dinheiro insuficiente para esta obra.");
    c.dinheiro = 175000;
    iniciar->click();
    EXPECT_TRUE(e.iniciou());
    EXPECT_EQ(c.dinheiro, 0);
    EXPECT_EQ(m->financas[0].obrasestadio, 175000);

    // A screen built after the start reads the works in progress, so it shows the end date and
    // hides "expandir".
    TelaEstadio depois(*m, 0);
    EXPECT_TRUE(depois.findChild<QLabel*>("andamento")
                    ->text()
                    .startsWith("Expansão em andamento, previsão de término:"));
    EXPECT_TRUE(depois.findChild<QPushButton*>("expandir")->isHidden());
}

// Booking a friendly: dates and opponents, the fee confirmation, the refusal for lack of money.
TEST(TelaAmistosos, MarcaComCota) {
    auto m = mundohumano();
    m->estado.dataatual = 1;
    TelaAmistosos t(*m, 0, false);
    EXPECT_EQ(t.objectName(), "TForm81");
    EXPECT_EQ(t.windowTitle(), "Marcar amistoso");
    // The heading is the club's name, as on the other club windows.
    EXPECT_EQ(t.findChild<QLabel*>("clube")->text().toStdString(), m->times[0].nome.utf8());
    // At least two dates are needed so that one can be seen to leave the list after booking.
    auto* datas = t.findChild<QListWidget*>("datas");
    auto* adversarios = t.findChild<QListWidget*>("adversarios");
    auto* marcar = t.findChild<QPushButton*>("marcar");
    auto* resultado = t.findChild<QLabel*>("resultado");
    ASSERT_GT(datas->count(), 1);
    // Opponents are enabled only once a date is chosen, and "marcar" only once an opponent is
    // chosen.
    EXPECT_FALSE(adversarios->isEnabled());
    EXPECT_FALSE(marcar->isEnabled());
    datas->setCurrentRow(0);
    EXPECT_TRUE(adversarios->isEnabled());
    adversarios->setCurrentRow(0);
    EXPECT_TRUE(marcar->isEnabled());
    // With no money the fee check refuses the booking; no question hook is installed at this
    // point.
    m->times[0].dinheiro = 0;
    marcar->click();
    EXPECT_TRUE(resultado->text().startsWith("dinheiro insuficiente para a cota de "))
        << resultado->text().toStdString();
    m->times[0].dinheiro = 10000000;
    {
        // The block removes the "no" hook before the "yes" one is installed, so the destructors
        // restore the hooks in the right order.
        Respostas nao(false);
        marcar->click();
        EXPECT_EQ(resultado->text(), "amistoso rejeitado");
        ASSERT_EQ(nao.perguntas.size(), 1);
        EXPECT_TRUE(nao.perguntas[0].contains(" quer uma cota de "));
    }
    // Booking uses up the chosen date, so the list shrinks by one and "marcar" goes disabled
    // again.
    const int antes = datas->count();
    Respostas sim(true);
    marcar->click();
    EXPECT_EQ(resultado->text(), "amistoso marcado");
    EXPECT_EQ(m->amistosos.size(), 1u);
    EXPECT_LT(m->times[0].dinheiro, 10000000);
    EXPECT_EQ(datas->count(), antes - 1);
    EXPECT_FALSE(marcar->isEnabled());

    // The pre-season variant, third argument true, has its own title and a label naming the start
    // of the national league.
    TelaAmistosos pre(*m, 0, true);
    EXPECT_EQ(pre.windowTitle(), "Marcar amistosos pré-temporada");
    EXPECT_TRUE(
        pre.findChild<QLabel*>("inicio")->text().startsWith("Camp. nacional se inicia em "));
}

// A played day: the results screen lists the day's reports and shows the selected one; the
// viewer shows the same report; F6 and the "Estádio" icon open the stadium.
TEST(TelaRelatorio, ResultadosEVisualizador) {
    auto m = mundohumano();
    InteracaoComputador ia;
    // The day has to be begun before it is played; playing it fills m->relatorios and
    // estado.numrelatorios.
    comecadia(*m);
    jogadia(*m, ia);
    ASSERT_GT(m->estado.numrelatorios, 0);
    TelaResultados r(*m, kLiga, datahoje(*m));
    auto* lista = r.findChild<QTableWidget*>("resultados");
    ASSERT_EQ(lista->rowCount(), m->estado.numrelatorios);
    // Selecting a row fills the detail labels; relatoriodalinha maps the row to an index into
    // m->relatorios.
    lista->setCurrentCell(0, 0);
    const int rel = r.relatoriodalinha(0);
    ASSERT_GE(rel, 0);
    const TRelatorioPartida& x = m->relatorios[static_cast<size_t>(rel)];
    auto* publico = r.findChild<QLabel*>("publico");
    EXPECT_TRUE(publico->text().startsWith("Público: ")) << publico->text().toStdString();
    EXPECT_TRUE(publico->text().endsWith(" pagantes"));
    EXPECT_TRUE(r.findChild<QLabel*>("setores")->text().startsWith("(G:"));
    EXPECT_TRUE(r.findChild<QLabel*>("renda")->text().startsWith("Renda: $"));
    EXPECT_EQ(r.findChild<QLabel*>("estadio")->text(),
              QString::fromStdString(m->times[static_cast<size_t>(x.mandante)].estadio.utf8()));
    const QString detalhes = r.findChild<QTextBrowser*>("detalhes")->toPlainText();
    EXPECT_TRUE(detalhes.contains("Posse de bola"));
    EXPECT_TRUE(detalhes.contains("Finalizações"));
    EXPECT_TRUE(detalhes.contains(
        QString::fromStdString(m->jogadores[static_cast<size_t>(x.onzemandante[0])].nome.utf8())));

    TelaRelatorio v(*m, rel);
    EXPECT_EQ(v.objectName(), "TForm17");
    EXPECT_TRUE(v.findChild<QLabel*>("placar")->text().contains(
        QString("%1 x %2").arg(x.golsmandante).arg(x.golsvisitante)));
    // The viewer lists at most 25 of the report's events.
    EXPECT_EQ(v.findChild<QListWidget*>("eventos")->count(),
              std::min<int>(25, static_cast<int>(eventosdorelatorio(*m, rel).size())));

    // The main screen's icon opens the stadium.
    TelaPrincipal p(*m);
    p.show();
    QAction* estadio = p.menuBar()->findChild<QAction*>("estadio");
    ASSERT_NE(estadio, nullptr);
    // The stadium window may block inside trigger(), so this timer is queued first and closes it
    // once it is visible.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "TForm8" && w->isVisible()) w->close();
    });
    estadio->trigger();
    bool aberta = false;
    // A closed window stays among the top-level widgets, so finding it shows it was opened.
    for (QWidget* w : QApplication::topLevelWidgets())
        aberta = aberta || w->objectName() == "TForm8";
    EXPECT_TRUE(aberta);
}

// The pre-season question: "Sim" books, "Não" goes straight on; in a shared game it names the
// coach who answers.
TEST(TelaAmistosos, PerguntaPreTemporada) {
    // An empty coach means no coach label; the "(nenhum)" marker then stays as it was.
    const struct {
        const char* botao;
        QString tecnico;
    } casos[] = {{"sim", ""}, {"nao", ""}, {"sim", "Ana Lima (Clube 3)"}};
    for (const auto& c : casos) {
        QString mostrado = "(nenhum)";
        // While perguntapretemporada blocks, this reads the coach label of the visible pre-season
        // window and clicks the case's button. The call returns true only when "sim" is clicked.
        QTimer::singleShot(0, [&c, &mostrado] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "TForm85" && w->isVisible()) {
                    if (auto* l = w->findChild<QLabel*>("tecnico")) mostrado = l->text();
                    if (auto* b = w->findChild<QPushButton*>(c.botao)) b->click();
                }
        });
        EXPECT_EQ(perguntapretemporada(nullptr, c.tecnico), std::string(c.botao) == "sim");
        EXPECT_EQ(mostrado, c.tecnico.isEmpty() ? "(nenhum)" : c.tecnico);
    }
}
