// The coaches' careers on screen: the job offer, the dismissal letters, the human coaches'
// window, and "Se demitir" from the main screen through to a match day without human clubs.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "principal_apoio.h"
#include "news/mensagens.h"
#include "news/screens/mensagens_tela.h"
#include "season/carreira.h"
#include "season/screens/carreira_telas.h"
#include "season/tecnico.h"
#include "model/tipos.h"
#include "ui/partes/clube_tela.h"
#include "ui/principal/controle_jogo.h"
#include "ui/partes/tela.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// Accepts every modal dialog that opens, remembering its objectName.
class AceitaModais : public QObject {
public:
    // A modal dialog's exec runs its own event loop and does not return to the test until the
    // dialog closes. This timer fires inside that loop, so the dialog gets answered.
    AceitaModais() {
        connect(&t_, &QTimer::timeout, this, [this] {
            // activeModalWidget is null when no modal is open, and qobject_cast rejects modal
            // widgets that are not QDialogs, so those ticks do nothing.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // The names are kept in the order the dialogs opened, so a test can check which
                // window came first.
                nomes.push_back(d->objectName());
                // An offer is taken.
                if (auto* b = d->findChild<QPushButton*>("assumir"))
                    b->click();
                else
                    d->accept();
            }
        });
        // The timer polls every 5 ms for as long as the object lives; declare it before the code
        // that opens dialogs.
        t_.start(5);
    }
    std::vector<QString> nomes;

private:
    QTimer t_;
};

}  // namespace

// demite leaves coach 0 without a club before the offer of clubs 7 and 8 is built.
TEST(TelasCarreira, ConviteMostraClubesEPlantelEAssume) {
    auto m = mundohumano();
    demite(*m, 0, 0);
    TelaConvite t(*m, 0, {7, 8});
    EXPECT_EQ(t.windowTitle(), "Convite para ser técnico");
    auto* r0 = t.findChild<QRadioButton*>("clube0");
    auto* r1 = t.findChild<QRadioButton*>("clube1");
    ASSERT_TRUE(r0 && r1);
    // Each option shows the club, its country's name and its division.
    EXPECT_EQ(r0->text(), "Clube 7 (" + qtexto(nomepais(m->times[7].pais)) + ") - 1ª divisão");
    auto* plantel = t.findChild<QTableWidget*>("plantel");
    // The squad of the selected club fills 18 rows, and the fourth column is a percentage.
    EXPECT_EQ(plantel->rowCount(), 18);
    EXPECT_TRUE(plantel->item(0, 3)->text().endsWith("%"));
    // Picking the second option makes club 8 the chosen one. Pressing assumir then writes the
    // club's human flag, the coach's club and the human coach slot.
    r1->click();
    EXPECT_EQ(t.escolhido(), 8);
    t.findChild<QPushButton*>("assumir")->click();
    EXPECT_EQ(t.assumido(), 8);
    EXPECT_EQ(m->times[8].humano, 1);
    EXPECT_EQ(m->tecnicos[0].time, 8);
    EXPECT_EQ(m->estado.timedotecnico[0], 8);

    // With several coaches at one computer, the offer says whose it is: the coach alone when he
    // has no club, with his club when he has one.
    const struct {
        bool comclube;
        const char* texto;
    } casos[] = {{false, "Convite para Técnico 0"}, {true, "Convite para Técnico 0 (Clube 8)"}};
    for (const auto& c : casos) {
        // The same coach is used in both cases; only his club is switched between none and club 8.
        m->tecnicos[0].time = c.comclube ? 8 : -1;
        TelaConvite u(*m, 0, {7});
        EXPECT_EQ(u.findChild<QLabel*>("tecnico")->text().toStdString(), c.texto);
    }
}

TEST(TelasCarreira, CartasDeDemissao) {
    auto m = mundohumano();
    // With board confidence at 3 and negative money, demissoesdarodada dismisses coach 0 and
    // records one change; the letter gives debt as the reason.
    m->times[0].confiancadiretoria = 3;
    m->times[0].dinheiro = -10;
    demissoesdarodada(*m);
    ASSERT_EQ(m->mudancastecnicos.size(), 1u);
    TelaDemissao d(*m, m->mudancastecnicos[0]);
    EXPECT_EQ(d.windowTitle(), "Demitido!");
    EXPECT_EQ(d.findChild<QLabel*>("espere")->text(),
              "Espere agora que outro time resolva contratá-lo.");
    EXPECT_EQ(d.findChild<QLabel*>("linha")->text(),
              "Técnico 0, Clube 0 resolveu lhe demitir, pois você estava levando nosso clube para "
              "um pântano de "
              "dívidas sem fim.");
    // A copy with humano false shows the window as seen for a computer coach, with a title and a
    // line naming the successor.
    TMudancaTecnico c = m->mudancastecnicos[0];
    c.humano = false;
    TelaDemissao t(*m, c);
    EXPECT_EQ(t.windowTitle(), "Técnico Demitido!");
    EXPECT_EQ(t.findChild<QLabel*>("titulo")->text(), "Técnico demitido");
    EXPECT_TRUE(
        t.findChild<QLabel*>("sucessor")->text().startsWith("Para seu lugar foi contratado "));

    // The hirings window lists the single change, with the club's name in the second column.
    TelaContratacoes h(*m);
    auto* g = h.findChild<QTableWidget*>("grade");
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 1)->text(), "Clube 0");
}

TEST(TelasCarreira, AdicionarRemoverTecnicos) {
    auto m = mundohumano();
    std::vector<QString> avisos;
    // The message hook is swapped so that warnings land in avisos instead of opening boxes; the
    // old hook is put back at the end.
    auto antigo = ganchomensagem();
    ganchomensagem() = [&](QWidget*, const QString& t, Icone) { avisos.push_back(t); };
    TelaTecnicosHumanos t(*m);
    EXPECT_EQ(t.objectName(), "TForm50");
    auto* lista = t.findChild<QListWidget*>("lista");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "1 - Técnico 0 - Clube 0");
    lista->setCurrentRow(0);
    // A coach who still has a club cannot be removed. The warning is sent and the list keeps its
    // one entry.
    t.remover();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], "Para remover um técnico antes é necessário demiti-lo do time.");
    // Five additions bring the list to six entries, and at that count the add button is disabled.
    for (int k = 0; k < 5; ++k) t.adicionar("Novo " + QString::number(k));
    EXPECT_EQ(lista->count(), 6);
    EXPECT_FALSE(t.findChild<QPushButton*>("adicionar")->isEnabled());
    // Coaches without a club show only the number and the name.
    EXPECT_EQ(lista->item(5)->text(), "6 - Novo 4");
    lista->setCurrentRow(5);
    // Removing one entry brings the list back to five and enables the add button again.
    t.remover();
    EXPECT_EQ(lista->count(), 5);
    EXPECT_TRUE(t.findChild<QPushButton*>("adicionar")->isEnabled());
    // The name dialog opens with its OK button disabled.
    TelaNomeTecnico n;
    EXPECT_FALSE(n.findChild<QPushButton*>("ok")->isEnabled());
    ganchomensagem() = antigo;
}

TEST(TelasCarreira, SeDemitirLevaAoDiaSemTimesHumanos) {
    // This object has to exist before inicia and the trigger, because both can open modal dialogs
    // that would block the test.
    AceitaModais modais;
    auto antigo = ganchopergunta();
    std::vector<QString> perguntas;
    // Every question is recorded and answered yes, so the resignation goes ahead.
    ganchopergunta() = [&](QWidget*, const QString& t) {
        perguntas.push_back(t);
        return true;
    };
    auto mundo = mundohumano();
    mundo->estado.intervalohumano = mundo->estado.intervalocomputador = 1;
    // The raw pointer is taken before std::move hands the world to ControleJogo, and it is used
    // afterwards to inspect the world.
    Mundo* m = mundo.get();
    ControleJogo c(std::move(mundo), false);
    c.inicia();
    ASSERT_NE(c.principal(), nullptr);
    QAction* demitir = nullptr;
    // The action is found by its text across every menu of the main window's menu bar.
    for (QAction* a : c.principal()->menuBar()->actions())
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text() == "Se demitir") demitir = b;
    ASSERT_NE(demitir, nullptr);
    demitir->trigger();
    ASSERT_EQ(perguntas.size(), 1u);
    EXPECT_EQ(perguntas[0], "Deseja mesmo se demitir do time atual?");
    ASSERT_FALSE(modais.nomes.empty());
    // The first modal to open is the "demitido" letter, which AceitaModais accepts.
    EXPECT_EQ(modais.nomes[0], "demitido");
    EXPECT_EQ(m->times[0].humano, 0);
    EXPECT_EQ(m->tecnicos[0].time, -1);
    // Nobody human is left on a club: the match day runs at once.
    QTRY_VERIFY_WITH_TIMEOUT(c.resultados() != nullptr, 20000);
    ganchopergunta() = antigo;
}

TEST(TelasCarreira, ConviteAoAbrirATelaDoTecnicoEmpregado) {
    AceitaModais modais;
    // Two divisions of ten; the human club leads the second in the second half of season 2.
    auto m = std::make_unique<Mundo>(mundoliga(4, 2, 1));
    // The fixed seed and the setup of calendar, fixtures and date are done before the season,
    // round and place fields are set by hand.
    m->aleatorio = Aleatorio(2);
    m->estado.dataatual = 1;
    montacalendario(*m);
    montajogos(*m, kLiga, 0);
    proximadata(*m);
    // The club in slot 0 of the second division becomes the human club.
    const int t = m->ligas[0].times[1][0];
    m->times[static_cast<size_t>(t)].humano = 1;
    m->tecnicos[static_cast<size_t>(t)].humano = 1;
    // ofertaano is set to 1 here, and the check at the end expects it back at 0 once the offer is
    // taken.
    m->tecnicos[static_cast<size_t>(t)].ofertaano = 1;
    // Every human slot is cleared, so only slot 0, with this club, takes part.
    for (int k = 0; k < kMaxHumanos; ++k) m->estado.timedotecnico[k] = -1;
    m->estado.timedotecnico[0] = t;
    m->estado.numtecnicoshumanos = 1;
    m->ligas[0].temhumano = 1;
    m->estado.temporada = 2;
    m->estado.turnoliga = 2;
    m->estado.rodadaliga = 6;
    m->times[static_cast<size_t>(t)].colocacoes[kLiga] = 1;
    m->times[static_cast<size_t>(t)].confiancadiretoria = 90;
    Mundo* w = m.get();
    ControleJogo c(std::move(m), false);
    c.inicia();
    // First place: the scan of the first division starts at its third place.
    ASSERT_FALSE(modais.nomes.empty());
    EXPECT_EQ(modais.nomes[0], "convite");
    // The expected new club is the one at index 2 of the first division's standings.
    const int novo = w->ligas[0].classificacao[0][2];
    EXPECT_EQ(w->tecnicos[static_cast<size_t>(t)].time, novo);
    EXPECT_EQ(w->estado.timedotecnico[0], novo);
    EXPECT_EQ(w->times[static_cast<size_t>(t)].tecnico, novo);  // the swap
    ASSERT_NE(c.principal(), nullptr);
    // After the offer, the current club followed the coach to his new club.
    EXPECT_EQ(w->estado.timeatual, novo);
    EXPECT_EQ(w->tecnicos[static_cast<size_t>(t)].ofertaano, 0);
}

// "Sim" of the fine question charges the suspended player; the question is gone afterwards.
TEST(TelasCarreira, MultaNaCaixaDeMensagens) {
    // With the salary set to 2000, answering yes to the suspension message adds 600 to club 0's
    // money and appends a second message.
    Mundo m = mundoliga(4, 1);
    m.estado.dataatual = 1;
    montacalendario(m);
    m.times[0].humano = 1;
    const int j = primeirojogador(m, 0);
    m.jogadores[static_cast<size_t>(j)].salario = 2000;
    enviamensagem(m, 0, kMsgSuspensao, 2, j);
    const int dinheiro = m.times[0].dinheiro;
    TelaMensagens t(m, 0);
    auto* lista = t.findChild<QTableWidget*>("mensagens");
    // Selecting a cell in the first message's row shows the question panel, and it hides again
    // after "sim".
    lista->setCurrentCell(0, 2);
    ASSERT_TRUE(t.findChild<QWidget*>("pergunta")->isVisibleTo(&t));
    t.findChild<QPushButton*>("sim")->click();
    EXPECT_FALSE(t.findChild<QWidget*>("pergunta")->isVisibleTo(&t));
    EXPECT_EQ(m.times[0].dinheiro, dinheiro + 600);
    ASSERT_EQ(m.mensagens.size(), 2u);
    EXPECT_EQ(m.mensagens[1].remetente, 3);
}
