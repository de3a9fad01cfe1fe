/*
 * Drives the new-game screens end to end under gtest, clicking through the start menu, set-up,
 * custom mode, team choice and loading until the main screen opens, and checking each screen's
 * widgets and the world it builds. A fixture writes Brasil, Argentina and Itália clubs into a test
 * database, then starts a FluxoJogo whose screens the tests reach through its accessors. Message
 * boxes and questions are replaced by hooks that record the text or answer no, and the members
 * holding them put the previous hooks back when destroyed. Small helpers find named child widgets,
 * click buttons and tick a country's row. Separate tests cover screen scaling and load warnings.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

#include "../database/base_teste.h"
#include "model/mundo.h"
#include "model/opcoes.h"
#include "model/tipos.h"
#include "newgame/novojogo.h"
#include "newgame/screens/carregando_tela.h"
#include "newgame/screens/configuracao_tela.h"
#include "newgame/screens/escolha_time_tela.h"
#include "newgame/screens/menu_inicial.h"
#include "newgame/screens/personalizado_tela.h"
#include "ui/principal/fluxo.h"
#include "ui/partes/grade_paises.h"
#include "ui/partes/tela.h"
#include "ui/principal/tela_principal.h"

using namespace tarvello;
using teste::BaseTeste;

// Writes n clubs named "C<pais>-<i>", so Argentina's seventh is "C11-6". The second argument to
// clube falls by one every three clubs and never goes under 1: i = 0..2 give 20, i = 3..5 give 19,
// and the 24th club (i = 23) gives 13. Every club's header gets the same estado, narrowed to
// uint8_t.
void clubes(BaseTeste& b, int pais, int n, int estado = kSemEstado) {
    for (int i = 0; i < n; ++i)
        b.clube(pais, std::max(1, 20 - i / 3), "C" + std::to_string(pais) + "-" + std::to_string(i),
                [&](TArquivoClube& c) { c.cabecalho.estado = static_cast<uint8_t>(estado); });
}

namespace {

// Country codes passed to clubes, marca and the club checks; kBrasil comes from the included
// headers.
constexpr int kArgentina = 11;
constexpr int kItalia = 104;

// Message boxes would block: the tests read their texts instead.
class Mensagens {
public:
    // Saves the hook in place, then installs one that only appends the text and ignores parent and
    // icon, so no box opens and the test can count and read every message.
    Mensagens() {
        anterior_ = ganchomensagem();
        ganchomensagem() = [this](QWidget*, const QString& t, Icone) { textos << t; };
    }
    // Restoring on destruction lets instances nest, since each puts back the hook it found.
    ~Mensagens() { ganchomensagem() = anterior_; }
    QStringList textos;

private:
    GanchoMensagem anterior_;
};

// Looks a child up by object name. A miss fails the test without stopping it and names the widget,
// and the null result is returned as found.
template <class T>
T* filho(QWidget* w, const char* nome) {
    T* r = w->findChild<T*>(nome);
    EXPECT_NE(r, nullptr) << nome;
    return r;
}

// As a click on the button's caption would do (a click at the centre of a wide check box can
// miss its caption).
void clica(QAbstractButton* b) {
    // ASSERT leaves only this helper, so a disabled button fails the test and is not clicked.
    // click() emits the signals a real click would, wherever the caption sits.
    ASSERT_TRUE(b->isEnabled());
    b->click();
}

// Clicks the tick cell of a country's row.
void marca(QTableWidget* g, int pais) {
    // A negative row means the country is not listed, and the assertion stops the helper before
    // any click.
    const int linha = linhadopais(g, pais);
    ASSERT_GE(linha, 0) << pais;
    // A real mouse event at the centre of the tick column's cell, in viewport coordinates, so the
    // table's own click handling decides the tick.
    const QRect r = g->visualRect(g->model()->index(linha, kColunaMarca));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// Questions the game asks on its own (a computer club's offer for a player when the main
// screen opens) are answered "Não" without a modal box.
struct RecusaPerguntas {
    // The default initializer runs before the constructor body, so the hook is saved before it is
    // replaced.
    GanchoPergunta anterior_ = ganchopergunta();
    RecusaPerguntas() {
        ganchopergunta() = [](QWidget*, const QString&) { return false; };
    }
    ~RecusaPerguntas() { ganchopergunta() = anterior_; }
};

// The club counts set up the cases. Brasil's 24 and Argentina's 22 are offered as leagues, while
// Itália's 20 are listed only in the custom mode. The custom mode needs 42 clubs in all.
class FluxoNovoJogo : public ::testing::Test {
protected:
    void SetUp() override {
        clubes(base_, kBrasil, 24, 25);
        clubes(base_, kArgentina, 22);
        clubes(base_, kItalia, 20);  // too few for a league, enough for the custom mode
        base_.selecoesdostorneios();
        fluxo_ = std::make_unique<FluxoJogo>(base_.raiz, base_.raiz / "tarvello.ini", 9);
        // inicia shows the start menu, which abreconfiguracao needs.
        fluxo_->inicia();
    }
    // Opens the set-up screen from the menu. The check is non-fatal, so callers ASSERT on the
    // result before using it.
    TelaConfiguracao* abreconfiguracao() {
        clica(filho<QPushButton>(fluxo_->menu(), "novojogo"));
        TelaConfiguracao* c = fluxo_->configuracao();
        EXPECT_NE(c, nullptr);
        return c;
    }
    // Members are destroyed in reverse order, so fluxo_ and its screens go before the hooks are
    // restored and before base_.
    BaseTeste base_;
    Mensagens mensagens_;
    RecusaPerguntas perguntas_;
    std::unique_ptr<FluxoJogo> fluxo_;
};

// Covers the set-up screen's defaults and its refusal to start with no league. It also checks how
// the cup caption and state box follow the ticked countries, how the two continental boxes depend
// on each other, what the custom mode disables, and that a fresh screen opens after going back.
TEST_F(FluxoNovoJogo, ConfiguracaoLegendasERegras) {
    TelaConfiguracao* c = abreconfiguracao();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objectName(), "TForm9");
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(fluxo_->menu()->isVisible());
    auto* grade = filho<QTableWidget>(c, "ligas");
    ASSERT_EQ(grade->rowCount(), 2);  // Itália has fewer than 22 clubs
    auto* copa = filho<QCheckBox>(c, "copa");
    auto* c1 = filho<QCheckBox>(c, "continental1");
    auto* c2 = filho<QCheckBox>(c, "continental2");
    auto* estadual = filho<QCheckBox>(c, "estadual");
    EXPECT_EQ(copa->text(), "Jogar Copa do Brasil");
    EXPECT_EQ(c1->text(), "Jogar Taça Libertadores");
    EXPECT_TRUE(estadual->isVisible());
    EXPECT_FALSE(estadual->isChecked());
    EXPECT_TRUE(copa->isChecked() && c1->isChecked() && c2->isChecked());
    EXPECT_EQ(filho<QComboBox>(c, "sistema")->currentText(), "Divisões com 10 times cada");
    EXPECT_EQ(filho<QComboBox>(c, "humanos")->currentText(), "1");

    // Nothing ticked: the message, and the screen stays.
    clica(filho<QPushButton>(c, "iniciar"));
    // Exactly one message, caught by the hook instead of a box.
    ASSERT_EQ(mensagens_.textos.size(), 1);
    EXPECT_EQ(mensagens_.textos[0], "Selecione pelo menos uma liga");
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(fluxo_->escolhatime(), nullptr);

    // Argentina alone: it is the main country, and the state box goes.
    marca(grade, kArgentina);
    EXPECT_EQ(copa->text(), "Jogar Copa do(a) Argentina");
    EXPECT_FALSE(estadual->isVisible());
    // Ticking Brasil too brings back its caption and the state box, so Brasil leads whatever order
    // the rows are ticked in.
    marca(grade, kBrasil);
    EXPECT_EQ(copa->text(), "Jogar Copa do Brasil");
    EXPECT_TRUE(estadual->isVisible());

    // Cup 2 never without cup 1.
    clica(c1);
    EXPECT_FALSE(c1->isChecked());
    EXPECT_FALSE(c2->isChecked());
    clica(c2);
    EXPECT_TRUE(c1->isChecked());
    EXPECT_TRUE(c2->isChecked());

    // Custom mode disables everything but the two buttons.
    clica(filho<QRadioButton>(c, "modofantasia"));
    EXPECT_FALSE(grade->isEnabled());
    EXPECT_FALSE(copa->isEnabled());
    EXPECT_FALSE(filho<QComboBox>(c, "humanos")->isEnabled());
    EXPECT_TRUE(filho<QPushButton>(c, "iniciar")->isEnabled());
    EXPECT_TRUE(filho<QPushButton>(c, "voltar")->isEnabled());
    clica(filho<QRadioButton>(c, "modoreal"));
    EXPECT_TRUE(grade->isEnabled());

    // Back to the start menu; a new game starts again from scratch.
    clica(filho<QPushButton>(c, "voltar"));
    EXPECT_TRUE(fluxo_->menu()->isVisible());
    // Going back drops the whole new game, so the next set-up screen starts with nothing ticked.
    EXPECT_EQ(fluxo_->novojogo(), nullptr);
    TelaConfiguracao* outra = abreconfiguracao();
    ASSERT_NE(outra, nullptr);
    EXPECT_TRUE(outra->marcados().empty());
}

// The custom mode lists every country, Itália too. "continuar" is enabled at Itália plus Brasil
// (20 + 24 = 44) and at Itália plus Argentina (exactly 42), but not with fewer clubs.
TEST_F(FluxoNovoJogo, PersonalizadoPrecisaDe42Times) {
    TelaConfiguracao* c = abreconfiguracao();
    ASSERT_NE(c, nullptr);
    clica(filho<QRadioButton>(c, "modofantasia"));
    clica(filho<QPushButton>(c, "iniciar"));
    TelaPersonalizada* p = fluxo_->personalizada();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->objectName(), "TForm39");
    EXPECT_FALSE(c->isVisible());
    auto* grade = filho<QTableWidget>(p, "paises");
    auto* continuar = filho<QPushButton>(p, "continuar");
    EXPECT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(filho<QLabel>(p, "compaises")->text(), "3");
    EXPECT_FALSE(continuar->isEnabled());
    EXPECT_FALSE(filho<QLabel>(p, "limite")->isVisible());
    marca(grade, kItalia);
    marca(grade, kBrasil);
    EXPECT_EQ(filho<QLabel>(p, "timesselecionados")->text(), "44");
    EXPECT_TRUE(continuar->isEnabled());
    marca(grade, kBrasil);
    marca(grade, kArgentina);  // 20 + 22 = 42
    EXPECT_EQ(filho<QLabel>(p, "selecionados")->text(), "2");
    EXPECT_TRUE(continuar->isEnabled());

    // Back and forth keeps the set-up screen's scan.
    clica(filho<QPushButton>(p, "voltar"));
    EXPECT_TRUE(c->isVisible());
    clica(filho<QPushButton>(c, "iniciar"));
    p = fluxo_->personalizada();
    ASSERT_NE(p, nullptr);
    grade = filho<QTableWidget>(p, "paises");
    // The custom screen opened again starts with nothing ticked, so Itália alone (20 clubs) leaves
    // "continuar" disabled.
    marca(grade, kItalia);
    EXPECT_FALSE(filho<QPushButton>(p, "continuar")->isEnabled());  // 20 clubs
    marca(grade, kArgentina);
    clica(filho<QPushButton>(p, "continuar"));
    TelaEscolhaTime* e = fluxo_->escolhatime();
    ASSERT_NE(e, nullptr);
    // One league only: no country list.
    EXPECT_FALSE(filho<QComboBox>(e, "pais")->isVisible());
    EXPECT_TRUE(filho<QGroupBox>(e, "divisao4")->isVisible());
    // A custom game has kPersonalizado as its main country.
    EXPECT_EQ(fluxo_->novojogo()->mundo().estado.paisprincipal, kPersonalizado);
}

// With two human coaches, each picks a club and types a name in turn. The second choice starts the
// load, and the main screen opens for the last chosen club.
TEST_F(FluxoNovoJogo, DoisTecnicosAteATelaPrincipal) {
    TelaConfiguracao* c = abreconfiguracao();
    ASSERT_NE(c, nullptr);
    auto* grade = filho<QTableWidget>(c, "ligas");
    marca(grade, kArgentina);
    marca(grade, kBrasil);
    // Index 1 of "humanos" is the entry after the default "1", giving two coaches.
    filho<QComboBox>(c, "humanos")->setCurrentIndex(1);
    clica(filho<QPushButton>(c, "iniciar"));
    EXPECT_TRUE(mensagens_.textos.isEmpty());
    TelaEscolhaTime* e = fluxo_->escolhatime();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->objectName(), "TForm11");
    // QTRY keeps processing events until the set-up accessor turns null.
    QTRY_VERIFY(fluxo_->configuracao() == nullptr);  // the set-up screen has closed

    auto* pais = filho<QComboBox>(e, "pais");
    auto* nome = filho<QLineEdit>(e, "nome");
    auto* botao = filho<QPushButton>(e, "iniciar");
    auto* rotulo = filho<QLabel>(e, "rotulotime");
    EXPECT_EQ(pais->currentText(), "Brasil");  // Brasil first even though ticked second
    EXPECT_EQ(pais->count(), 2);
    EXPECT_TRUE(rotulo->isVisible());
    EXPECT_EQ(rotulo->text(), "Time 1");
    EXPECT_EQ(botao->text(), "Escolher time 2");
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_EQ(filho<QGroupBox>(e, "divisao1")->title(), "1ª divisão");
    EXPECT_TRUE(filho<QGroupBox>(e, "divisao2")->isVisible());
    EXPECT_FALSE(filho<QGroupBox>(e, "divisao3")->isVisible());  // 24 clubs: two divisions

    const Mundo& m = fluxo_->novojogo()->mundo();
    // brasil is Brasil's index in the list, so 1 - brasil is Argentina's.
    const int brasil = pais->currentIndex();
    auto* primeiro = filho<QRadioButton>(e, "clube_1_1");
    // Each club button carries its club index in the "clube" property and in its tooltip, and
    // shows that club's name.
    const int clube1 = primeiro->property("clube").toInt();
    EXPECT_EQ(primeiro->text().toStdString(), m.times[clube1].nome.utf8());
    EXPECT_EQ(primeiro->toolTip(), QString::number(clube1));

    // The button needs both a club and a non-empty name, and clearing the name disables it again.
    clica(primeiro);
    EXPECT_FALSE(botao->isEnabled());  // no name yet
    QTest::keyClicks(nome, "Ana");
    EXPECT_TRUE(botao->isEnabled());
    nome->clear();
    EXPECT_FALSE(botao->isEnabled());
    QTest::keyClicks(nome, "Ana");
    clica(botao);

    // Once coach 1 confirms, the screen moves to coach 2 and empties the name field. The taken
    // club's button is unchecked and disabled, and the world already marks that club and Brasil's
    // league as human.
    EXPECT_EQ(e->tecnicoatual(), 2);
    EXPECT_EQ(rotulo->text(), "Time 2");
    EXPECT_EQ(botao->text(), "Iniciar jogo");
    EXPECT_TRUE(nome->text().isEmpty());
    EXPECT_FALSE(primeiro->isEnabled());
    EXPECT_FALSE(primeiro->isChecked());
    EXPECT_EQ(m.estado.timedotecnico[0], clube1);
    EXPECT_EQ(m.times[clube1].humano, 1);
    EXPECT_EQ(m.ligas[brasil].temhumano, 1);

    // Changing the league forgets any club clicked in the old view.
    auto* segundo = filho<QRadioButton>(e, "clube_1_2");
    clica(segundo);
    QTest::keyClicks(nome, "Bia");
    EXPECT_TRUE(botao->isEnabled());
    pais->setCurrentIndex(1 - brasil);
    EXPECT_FALSE(botao->isEnabled());
    pais->setCurrentIndex(brasil);
    EXPECT_FALSE(filho<QRadioButton>(e, "clube_1_1")->isEnabled());  // still taken
    pais->setCurrentIndex(1 - brasil);
    auto* argentino = filho<QRadioButton>(e, "clube_2_3");
    // Buttons in the second league's view carry the indices of Argentina's clubs.
    const int clube2 = argentino->property("clube").toInt();
    EXPECT_EQ(m.times[clube2].pais, kArgentina);
    clica(argentino);
    EXPECT_TRUE(botao->isEnabled());
    clica(botao);

    // The loading screen runs, then the main screen of the last chosen club opens.
    ASSERT_NE(fluxo_->carregando(), nullptr);
    EXPECT_EQ(fluxo_->carregando()->objectName(), "TForm12");
    EXPECT_TRUE(fluxo_->carregando()->isVisible());
    // Loading a world can take long, so up to 20 s are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(fluxo_->principal() != nullptr, 20000);
    TelaPrincipal* p = fluxo_->principal();
    EXPECT_EQ(p->objectName(), "TForm13");
    EXPECT_TRUE(p->isVisible());
    QTRY_VERIFY(fluxo_->escolhatime() == nullptr);
    QTRY_VERIFY(fluxo_->carregando() == nullptr);
    const Mundo& jogo = p->mundo();
    // Two coaches share the computer: the title says whose turn it is.
    EXPECT_EQ(p->windowTitle().toStdString(),
              "Vez do técnico " +
                  jogo.tecnicos[static_cast<size_t>(jogo.times[clube2].tecnico)].nome.utf8());
    // The last chosen club is the current one, and Argentina's league is marked human as well.
    EXPECT_EQ(jogo.estado.timeatual, clube2);
    EXPECT_EQ(jogo.ligas[1 - brasil].temhumano, 1);
    EXPECT_EQ(filho<QLabel>(p, "clube")->text().toStdString(), jogo.times[clube2].nome.utf8());
    EXPECT_TRUE(filho<QLabel>(p, "dinheiro")->text().startsWith("$"));
    // The welcome message is waiting in the inbox.
    EXPECT_EQ(filho<QLabel>(p, "noticias")->text(), "1 notícia não lida");
    // The names typed on the team screen are found among the world's coaches at the chosen clubs'
    // indices.
    EXPECT_EQ(jogo.tecnicos[clube2].nome.utf8(), "Bia");
    EXPECT_EQ(jogo.tecnicos[clube1].nome.utf8(), "Ana");
    QStringList menus;
    for (QAction* a : p->menuBar()->actions()) menus << a->text();
    EXPECT_TRUE(menus.contains("Opções"));
    EXPECT_TRUE(menus.contains("Tabela de jogos"));
    EXPECT_TRUE(menus.contains("Finanças"));
    // "Salvar escalação" is remembered in the game's options file.
    filho<QCheckBox>(p, "salvarescalacao")->setChecked(true);
    // Ticking the box writes the option to the ini file at once; leopcao reads it back.
    EXPECT_EQ(leopcao(base_.raiz / "tarvello.ini", kSecaoOpcoes, "opescalacao"), "1");
    // No busy cursor is left over from the load.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With one coach there is no team label, and the button starts the game at once. Index 1 of
// "sistema" gives divisions of 20.
TEST_F(FluxoNovoJogo, UmTecnicoSemRotuloDeTime) {
    TelaConfiguracao* c = abreconfiguracao();
    ASSERT_NE(c, nullptr);
    marca(filho<QTableWidget>(c, "ligas"), kArgentina);
    filho<QComboBox>(c, "sistema")->setCurrentIndex(1);
    clica(filho<QPushButton>(c, "iniciar"));
    TelaEscolhaTime* e = fluxo_->escolhatime();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(filho<QLabel>(e, "rotulotime")->isVisible());
    EXPECT_EQ(filho<QPushButton>(e, "iniciar")->text(), "Iniciar jogo");
    // Divisions of 20: three boxes of 20 buttons, one used with 22 clubs.
    EXPECT_EQ(e->findChild<QGroupBox*>("divisao4"), nullptr);
    EXPECT_TRUE(filho<QGroupBox>(e, "divisao1")->isVisible());
    EXPECT_FALSE(filho<QGroupBox>(e, "divisao2")->isVisible());
    EXPECT_TRUE(filho<QRadioButton>(e, "clube_1_20")->isVisible());
}

TEST(Tela, FatorDeEscala) {
    // The 4:3 sizes give their ratio to 800x600 (1024/800 = 1.28, 640/800 = 0.8). 1280x1024 gives
    // 1.6 = 1280/800 and 1280x800 gives 1.33, while 1920x1080 and 1024x600 both give 1.0.
    EXPECT_DOUBLE_EQ(fatorescala(800, 600), 1.0);
    EXPECT_DOUBLE_EQ(fatorescala(1024, 768), 1.28);
    EXPECT_DOUBLE_EQ(fatorescala(640, 480), 0.8);
    EXPECT_DOUBLE_EQ(fatorescala(1280, 1024), 1.6);
    EXPECT_DOUBLE_EQ(fatorescala(1280, 800), 1.33);
    EXPECT_DOUBLE_EQ(fatorescala(1920, 1080), 1.0);
    EXPECT_DOUBLE_EQ(fatorescala(1024, 600), 1.0);
    // corlinha gives row 0 white and row 1 a light yellow.
    EXPECT_EQ(corlinha(0), QColor(255, 255, 255));
    EXPECT_EQ(corlinha(1), QColor(255, 255, 236));
}

}  // namespace

// Three problems are set up: a five-byte club file, a folder carrying a club file's name, and a
// single Brasil national team. All of them must arrive in one warning when the set-up screen
// opens.
TEST(ConfiguracaoAvisos, ArquivosDanificadosETorneiosSemSelecoesNumAvisoSo) {
    BaseTeste b;
    clubes(b, kArgentina, 22);
    b.selecao(kBrasil);  // far from enough for any tournament
    std::ofstream(b.raiz / "teams" / "estragado.b08") << "pouco";
    std::filesystem::create_directories(b.raiz / "teams" / "pasta.b08");
    Mensagens mensagens;
    FluxoJogo fluxo(b.raiz, b.raiz / "tarvello.ini", 3);
    fluxo.inicia();
    clica(filho<QPushButton>(fluxo.menu(), "novojogo"));
    TelaConfiguracao* c = fluxo.configuracao();
    ASSERT_NE(c, nullptr);
    // Gives the event loop 20 ms before the warning is counted.
    QTest::qWait(20);
    ASSERT_EQ(mensagens.textos.size(), 1);
    const QString aviso = mensagens.textos[0];
    EXPECT_TRUE(aviso.contains("teams/estragado.b08")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("teams/pasta.b08")) << aviso.toStdString();
    for (const char* torneio : {"Copa do Mundo", "Eurocopa", "Copa América"})
        EXPECT_TRUE(aviso.contains(torneio)) << torneio;
    // Those tournaments are not offered; the game goes on with the readable clubs.
    for (const char* caixa : {"copamundo", "eurocopa", "copaamerica"}) {
        EXPECT_FALSE(filho<QCheckBox>(c, caixa)->isChecked()) << caixa;
        EXPECT_FALSE(filho<QCheckBox>(c, caixa)->isEnabled()) << caixa;
    }
    // Switching to the custom mode and back does not offer them again.
    clica(filho<QRadioButton>(c, "modofantasia"));
    clica(filho<QRadioButton>(c, "modoreal"));
    EXPECT_FALSE(filho<QCheckBox>(c, "eurocopa")->isEnabled());
    // After the mode switch no country is ticked, and only Argentina's league is listed; the
    // broken files add none.
    EXPECT_EQ(paisesmarcados(filho<QTableWidget>(c, "ligas")).size(), 0u);
    EXPECT_EQ(filho<QTableWidget>(c, "ligas")->rowCount(), 1);
}

// With no club file the new game stops at once: one message names the teams folder, and the menu
// shows again.
TEST(ConfiguracaoAvisos, PastaSemTimesVoltaAoMenu) {
    BaseTeste b;  // teams/ exists, without a club file
    Mensagens mensagens;
    FluxoJogo fluxo(b.raiz, b.raiz / "tarvello.ini", 3);
    fluxo.inicia();
    clica(filho<QPushButton>(fluxo.menu(), "novojogo"));
    QTest::qWait(20);
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos[0].startsWith(
        QString::fromStdString("Nenhum arquivo de time em " + (b.raiz / "teams").string())))
        << mensagens.textos[0].toStdString();
    EXPECT_TRUE(fluxo.menu()->isVisible());
}

// A club file cut to 100 bytes after the team choice is left out at load. A warning names both the
// club and the file, and the league keeps 21 of Argentina's 22 clubs.
TEST_F(FluxoNovoJogo, ClubeDeixadoDeForaNaCargaEhAvisado) {
    TelaConfiguracao* c = abreconfiguracao();
    ASSERT_NE(c, nullptr);
    marca(filho<QTableWidget>(c, "ligas"), kArgentina);
    filho<QComboBox>(c, "sistema")->setCurrentIndex(1);
    clica(filho<QPushButton>(c, "iniciar"));
    TelaEscolhaTime* e = fluxo_->escolhatime();
    ASSERT_NE(e, nullptr);
    // Argentina's clubs were written after Brasil's 24: "C11-6" is c00030.b08. It goes bad
    // between the team choice and the load.
    auto* clube = filho<QRadioButton>(e, "clube_1_1");
    // The damaged club must not be the coach's own, so the next button is taken if the first holds
    // it.
    if (clube->text() == "C11-6") clube = filho<QRadioButton>(e, "clube_1_2");
    clica(clube);
    QTest::keyClicks(filho<QLineEdit>(e, "nome"), "Ana");
    std::filesystem::resize_file(base_.raiz / "teams" / "c00030.b08", 100);
    clica(filho<QPushButton>(e, "iniciar"));
    QTRY_VERIFY_WITH_TIMEOUT(fluxo_->principal() != nullptr, 20000);
    ASSERT_EQ(mensagens_.textos.size(), 1);
    EXPECT_TRUE(mensagens_.textos[0].contains("C11-6")) << mensagens_.textos[0].toStdString();
    EXPECT_TRUE(mensagens_.textos[0].contains("teams/c00030.b08"))
        << mensagens_.textos[0].toStdString();
    EXPECT_EQ(fluxo_->principal()->mundo().estado.numclubesliga, 21);
}
