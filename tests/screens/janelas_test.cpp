// Windows on the screen they open on: each window, opened as the game opens it, lies with its
// frame within the screen's free area, and its last button can be reached. `ctest` runs these
// cases again on screens of 800x600, 1280x1024 and 1920x1080 (offscreen, with frames).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "club/contratos.h"
#include "club/leilao.h"
#include "club/screens/contrato_tela.h"
#include "club/screens/estadio_tela.h"
#include "club/screens/financas_tela.h"
#include "club/screens/leilao_tela.h"
#include "club/screens/venda_tela.h"
#include "competitions/screens/calendario_clube_tela.h"
#include "competitions/screens/classificacao_tela.h"
#include "competitions/screens/copa_tela.h"
#include "competitions/screens/tabela_jogos_tela.h"
#include "competitions/screens/torneio_tela.h"
#include "competitions/sorteiotorneio.h"
#include "match/diajogo.h"
#include "match/escalacao.h"
#include "match/interacao.h"
#include "match/screens/dialogos_partida.h"
#include "match/screens/partida_tela.h"
#include "match/screens/penalti_tela.h"
#include "match/screens/selecao_batedores_tela.h"
#include "match/taticas.h"
#include "model/hoje.h"
#include "model/tipos.h"
#include "newgame/screens/carregar_jogo_tela.h"
#include "newgame/screens/menu_inicial.h"
#include "../apoio/selecoes.h"
#include "principal_apoio.h"
#include "records/screens/historicoclube_tela.h"
#include "records/screens/ranking_clubes_tela.h"
#include "records/screens/ranking_tecnicos_tela.h"
#include "season/screens/convite_selecao_tela.h"
#include "ui/partes/manual_tela.h"
#include "ui/partes/tela.h"
#include "ui/principal/acoes_jogador.h"
#include "ui/principal/opcoes_tela.h"
#include "ui/principal/salvar_jogo_tela.h"

using namespace tarvello;
using namespace tarvello::teste;

namespace {

// Where `w` shows on the screen, in global coordinates.
QRect naTela(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

void estanatela(QWidget* janela, const char* botao, const char* nome) {
    QApplication::processEvents();
    const QRect area = areautil(janela);
    const QRect fora = janela->frameGeometry();
    EXPECT_TRUE(area.contains(fora))
        << nome << ": frame " << fora.x() << "," << fora.y() << " " << fora.width() << "x"
        << fora.height() << " on " << area.width() << "x" << area.height() << " min "
        << janela->minimumSizeHint().width() << "x" << janela->minimumSizeHint().height();
    if (botao) {  // a menu has none
        auto* b = janela->findChild<QPushButton*>(botao);
        ASSERT_NE(b, nullptr) << nome << ": " << botao;
        EXPECT_TRUE(b->isVisible()) << nome << ": " << botao;
        EXPECT_TRUE(area.contains(naTela(b))) << nome << ": " << botao << " off the screen";
        EXPECT_TRUE(naTela(janela).contains(naTela(b))) << nome << ": " << botao << " cut off";
    }
    // Grid headers grow with the window once, like the rows under them.
    for (QTableWidget* g : janela->findChildren<QTableWidget*>()) {
        if (!g->isVisible()) continue;
        EXPECT_LE(g->horizontalHeader()->font().pointSizeF(), g->font().pointSizeF() * 1.25)
            << nome << ": header of " << g->objectName().toStdString();
    }
    // Every column title shows whole, with the header's margins.
    for (QTableWidget* g : janela->findChildren<QTableWidget*>()) {
        const QHeaderView* h = g->horizontalHeader();
        if (!g->isVisible() || !h->isVisible()) continue;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem* titulo = g->horizontalHeaderItem(c);
            if (h->isSectionHidden(c) || !titulo || titulo->text().isEmpty()) continue;
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c))
                << nome << ": title " << titulo->text().toStdString() << " of "
                << g->objectName().toStdString();
        }
    }
    // A grid's spare width goes to a column of names, not to one of figures (a total as wide
    // as the window, its number far from the name it belongs to).
    const QRegularExpression figura(R"(^[-+$\d\s.,%]+$)",
                                    QRegularExpression::UseUnicodePropertiesOption);
    for (QTableWidget* g : janela->findChildren<QTableWidget*>()) {
        const QHeaderView* h = g->horizontalHeader();
        int ultima = g->columnCount() - 1;
        while (ultima >= 0 && h->isSectionHidden(ultima)) --ultima;
        if (!g->isVisible() || ultima < 0 || g->rowCount() == 0) continue;
        if (!h->stretchLastSection() && h->sectionResizeMode(ultima) != QHeaderView::Stretch)
            continue;
        bool figuras = true;
        for (int r = 0; r < g->rowCount() && figuras; ++r)
            if (const QTableWidgetItem* i = g->item(r, ultima); i && !i->text().isEmpty())
                figuras = figura.match(i->text()).hasMatch();
        const int precisa =
            std::max(h->sectionSizeHint(ultima),
                     static_cast<const QAbstractItemView*>(g)->sizeHintForColumn(ultima));
        EXPECT_FALSE(figuras && g->columnWidth(ultima) > precisa + 8)
            << nome << ": column " << ultima << " of " << g->objectName().toStdString() << " is "
            << g->columnWidth(ultima) << " wide for figures that need " << precisa;
    }
    // Text reads in the window's type: no label left at the type it had before the window grew
    // (the bracket's boxes, painted through a style sheet, once were).
    for (QLabel* l : janela->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        EXPECT_GE(l->font().pointSizeF(), janela->font().pointSizeF() * 0.95)
            << nome << ": " << l->text().toStdString();
    }
    // Every line of text has the height it needs: none squeezed by a wrapped line below it.
    for (QLabel* l : janela->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const int precisa =
            l->wordWrap() ? l->heightForWidth(l->width()) : l->minimumSizeHint().height();
        EXPECT_GE(l->height(), precisa) << nome << ": " << l->text().toStdString();
    }
    // Every button's text shows whole.
    for (QPushButton* x : janela->findChildren<QPushButton*>()) {
        if (!x->isVisible()) continue;
        EXPECT_LE(x->fontMetrics().horizontalAdvance(x->text()) + 8, x->width())
            << nome << ": " << x->text().toStdString();
    }
}

// The type a window takes on this display: the application's, grown by the display's factor.
double tipodatela(const QWidget* w) {
    const QSize s = w->screen()->size();
    return QApplication::font().pointSizeF() * fatorescala(s.width(), s.height());
}

// How a row opens its window, as the game opens it: a screen over the main one (`cobre`), or a
// dialog deleted once closed and centred over the window it opens from before it shows
// (`antes`), once shown (`depois`) or not at all (`solta`).
enum class Modo { cobre, antes, depois, solta };

template <class T>
T* abre(T* t, Modo modo = Modo::antes) {
    if (modo == Modo::cobre) {
        abrejanela(t);
        return t;
    }
    t->setAttribute(Qt::WA_DeleteOnClose);
    if (modo == Modo::antes) centraliza(t);
    t->show();
    if (modo == Modo::depois) centraliza(t);
    return t;
}

struct Caso {
    const char* nome;
    const char* botao;  // the last button, the one a cut-off bottom loses first
    // Opens the window over the main screen as the game does, and returns it.
    std::function<QWidget*(Mundo&, TelaPrincipal*)> abre;
    bool sobreprincipal = true;  // false: the match-day screens, which replace the main one
    bool cobre = true;           // a screen covers the main one; a small dialog does not
    bool nomeio = true;          // false: a menu, which opens where the coach clicked
};

}  // namespace

TEST(Janelas, CabemNaTelaComMolduraEUltimoBotao) {
    const Caso casos[] = {
        {"calendário F4", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaCalendarioClube(m, m.estado.timeatual, p), Modo::cobre);
         }},
        {"tabela de jogos", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaTabelaJogos(m, p), Modo::cobre);
         }},
        {"tabela da copa", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaCopa(m, 0, p), Modo::cobre);
         }},
        {"classificação", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaClassificacao(m, p), Modo::cobre);
         }},
        {"ranking de técnicos", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaRankingTecnicos(m, p), Modo::cobre);
         }},
        {"intervalo", "voltar",
         [](Mundo& m, TelaPrincipal*) -> QWidget* {
             escalatime(m, m.estado.timeatual);
             comecadia(m);
             InteracaoComputador ia;
             proximogrupo(m, ia);  // the human club's group on the match-day screen
             if (m.diajogo.slotshumanos.empty()) return nullptr;
             auto* t = abre(new TelaPartida(m, m.diajogo.slotshumanos.front(), true), Modo::depois);
             QApplication::processEvents();
             // From 1024x768 up, both elevens and benches show without scrolling.
             if (t->screen()->availableGeometry().height() >= 700) {
                 for (const char* n : {"escalacao1", "escalacao2"}) {
                     const QTableWidget* g = t->findChild<QTableWidget*>(n);
                     EXPECT_EQ(g->verticalScrollBar()->maximum(), 0) << n;
                 }
             }
             return t;
         },
         false},
        {"batedores da disputa", "proximo",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             std::vector<int> elenco;
             for (size_t j = 0; j < m.jogadores.size(); ++j)
                 if (m.jogadores[j].time == m.estado.timeatual)
                     elenco.push_back(static_cast<int>(j));
             return abre(new TelaSelecaoBatedores(m, m.estado.timeatual, elenco, p));
         },
         true, false},
        {"cobrança de pênalti", "bater",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             escalatime(m, m.estado.timeatual);
             std::vector<int> emcampo;
             if (const TEscalacao* r = linhade(m, m.estado.timeatual))
                 for (int s = 11; s >= 1; --s) emcampo.push_back((*r)[s]);
             auto* t =
                 abre(new TelaCobrancaPenalti(m, m.estado.timeatual, emcampo, nullptr, 1.0, p));
             // From 1024x768 up every player on the pitch shows: none to scroll for.
             if (t->screen()->availableGeometry().height() >= 700) {
                 const QTableWidget* g = t->findChild<QTableWidget*>("jogadores");
                 EXPECT_EQ(g->verticalScrollBar()->maximum(), 0);
             }
             return t;
         },
         true, false},
        {"jogador contundido", "substituir",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             std::vector<int> elenco;
             for (size_t j = 0; j < m.jogadores.size(); ++j)
                 if (m.jogadores[j].time == m.estado.timeatual)
                     elenco.push_back(static_cast<int>(j));
             const int ferido = elenco.front();
             elenco.erase(elenco.begin());
             auto* t = abre(new TelaContusao(m, m.estado.timeatual, ferido, elenco, p));
             // Its type is the main screen's, grown with the display as the screens are.
             EXPECT_EQ(t->font().pointSizeF(), p->font().pointSizeF());
             return t;
         },
         true, false},
        {"venda de jogador", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             int jogador = -1;
             for (size_t j = 1; j < m.jogadores.size() && jogador < 0; ++j)
                 if (m.jogadores[j].time == m.estado.timeatual) jogador = static_cast<int>(j);
             // Under contract: the window explains the termination fine in a wrapped line.
             m.jogadores[static_cast<size_t>(jogador)].contratoate = datahoje(m) + 200;
             return abre(new TelaVenda(m, jogador, p), Modo::solta);
         },
         true, false},
        {"finanças", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaFinancas(m, m.estado.timeatual, p));
         },
         true, false},
        {"empréstimo", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaEmprestimo(m, m.estado.timeatual, p));
         },
         true, false},
        {"carregar jogo", "apagar",
         [](Mundo&, TelaPrincipal*) -> QWidget* {
             auto* t = abre(new TelaCarregarJogo(std::filesystem::temp_directory_path() / "h", 1),
                            Modo::depois);
             // Grown with the display like every window of the game.
             EXPECT_DOUBLE_EQ(t->font().pointSizeF(), tipodatela(t));
             return t;
         },
         false},
        {"manual", "fechar",
         [](Mundo&, TelaPrincipal* p) -> QWidget* {
             abremanual(p);
             auto* t = QApplication::activeModalWidget();
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->objectName() == "manual" && w->isVisible()) t = w;
             if (t) {
                 EXPECT_DOUBLE_EQ(t->font().pointSizeF(), tipodatela(t));
                 // The chapters' names read whole in the contents beside the text.
                 auto* sumario = t->findChild<QTreeWidget*>("sumario");
                 QApplication::processEvents();
                 for (int i = 0; i < sumario->topLevelItemCount(); ++i) {
                     QTreeWidgetItem* item = sumario->topLevelItem(i);
                     EXPECT_LE(sumario->visualItemRect(item).left() +
                                   sumario->fontMetrics().horizontalAdvance(item->text(0)),
                               sumario->viewport()->width())
                         << item->text(0).toStdString();
                 }
             }
             return t;
         },
         false},
        {"menu inicial", "sair",
         [](Mundo&, TelaPrincipal*) -> QWidget* {
             auto* t = abre(new MenuInicial, Modo::depois);
             EXPECT_DOUBLE_EQ(t->font().pointSizeF(), tipodatela(t));
             // Composed at every size: the title and the buttons together, the free room
             // shared above and below them, the buttons as tall as the window's type needs.
             QApplication::processEvents();
             // The title's text, centred in its label however tall the label is.
             auto* rotulo = t->findChild<QLabel*>("titulo");
             const int alto = rotulo->sizeHint().height();
             const QRect titulo(rotulo->x(), rotulo->geometry().center().y() - alto / 2,
                                rotulo->width(), alto);
             const QRect novo = t->findChild<QPushButton*>("novojogo")->geometry();
             const QRect sair = t->findChild<QPushButton*>("sair")->geometry();
             const int acima = titulo.top(), abaixo = t->height() - sair.bottom();
             EXPECT_LE(std::abs(acima - abaixo), t->height() / 10) << acima << " " << abaixo;
             EXPECT_LE(novo.top() - titulo.bottom(), novo.height());
             EXPECT_GE(novo.height() + 1,
                       36 * t->font().pointSizeF() / QApplication::font().pointSizeF());
             return t;
         },
         false},
        {"opções", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             const auto pasta = std::filesystem::temp_directory_path();
             auto* t = abre(new TelaOpcoes(m, pasta, pasta / "h43-opcoes.ini", p));
             EXPECT_EQ(t->font().pointSizeF(), p->font().pointSizeF());
             return t;
         },
         true, false},
        {"salvar", "cancelar",
         [](Mundo&, TelaPrincipal* p) -> QWidget* {
             auto* t = abre(new TelaNomeSalvo(std::filesystem::temp_directory_path(), p));
             EXPECT_EQ(t->font().pointSizeF(), p->font().pointSizeF());
             return t;
         },
         true, false},
        {"mensagem", "ok",
         [](Mundo&, TelaPrincipal* p) -> QWidget* {
             QMessageBox* t = abre(
                 caixamensagem(p, "Você pode ter no máximo 2 jogadores emprestados no seu time.",
                               Icone::Aviso),
                 Modo::depois);
             EXPECT_EQ(t->font().pointSizeF(), p->font().pointSizeF());
             return t;
         },
         true, false},
        {"leilão", "ofertar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             int jogador = -1;
             for (size_t j = 1; j < m.jogadores.size() && jogador < 0; ++j)
                 if (m.jogadores[j].time >= 0 && m.jogadores[j].time != m.estado.timeatual)
                     jogador = static_cast<int>(j);
             m.times[static_cast<size_t>(m.estado.timeatual)].dinheiro = 5000000;
             TLeilao x = leilaodojogador(m, jogador, 100000);
             x.davenda = x.dotecnico = false;
             auto* t = abre(new TelaLeilao(m, x, p), Modo::solta);
             QApplication::processEvents();
             EXPECT_EQ(t->font().pointSizeF(), p->font().pointSizeF());
             return t;
         },
         true, false},
        {"convite para seleção", "recusar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             TConviteSelecao c;
             c.competicao = kEurocopa;
             for (int t = 0; t < 8; ++t) c.selecoes.push_back(t);
             return abre(new TelaConviteSelecao(m, 0, c, p));
         },
         true, false},
        {"contrato recusado", "cancelar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             int jogador = -1;
             for (size_t j = 1; j < m.jogadores.size() && jogador < 0; ++j)
                 if (m.jogadores[j].time == m.estado.timeatual && m.jogadores[j].salario > 0 &&
                     podeleiloarrecusado(m, static_cast<int>(j)))
                     jogador = static_cast<int>(j);
             if (jogador < 0) return nullptr;  // the club can spare none of its players
             auto* t = abre(new TelaContrato(m, jogador, p));
             QApplication::processEvents();
             // A raise of $1 is refused: the answer shows in the window, which stays put.
             const int32_t salario = m.jogadores[static_cast<size_t>(jogador)].salario;
             t->findChild<QLineEdit*>("novosalario")->setText(QString::number(salario + 1));
             t->findChild<QPushButton*>("oferecer")->click();
             EXPECT_TRUE(t->findChild<QWidget*>("recusa")->isVisible());
             return t;
         },
         true, false},
        {"estádio", "fechar",
         [](Mundo&, TelaPrincipal* p) -> QWidget* {
             for (QAction* a : p->menuBar()->actions())
                 if (a->objectName() == "estadio") a->trigger();
             auto* t = p->findChild<TelaEstadio*>();
             if (!t) return nullptr;
             QApplication::processEvents();
             // No empty room under the four sectors: the buttons follow the rows.
             const QWidget* ultima = t->findChild<QLabel*>("referencia4");
             const int vazio =
                 t->findChild<QPushButton*>("fechar")->y() - ultima->geometry().bottom();
             EXPECT_LE(vazio, 4 * ultima->height()) << vazio;
             return t;
         },
         true, false},
        {"eurocopa", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             todasasselecoes(m);
             m.estado.ckeurocopa = 1;
             if (sorteiatorneiodatemporada(m) != kEurocopa) return nullptr;
             auto* t = abre(new TelaTorneio(m, p), Modo::cobre);
             QApplication::processEvents();
             // The goal difference is no wider than its figures; the six matches show whole.
             const QTableWidget* tabela = t->tabela();
             const int sg = tabela->columnCount() - 1;
             EXPECT_LE(
                 tabela->columnWidth(sg),
                 std::max(tabela->horizontalHeader()->sectionSizeHint(sg),
                          static_cast<const QAbstractItemView*>(tabela)->sizeHintForColumn(sg)) +
                     4);
             EXPECT_EQ(t->jogos()->verticalScrollBar()->maximum(), 0);
             // A tie not played yet has no empty line for its score: the boxes go straight
             // to "Jogo N", and from 1024x768 up the whole bracket shows without scrolling.
             for (const QLabel* r : t->findChildren<QLabel*>(QRegularExpression("^resultado"))) {
                 EXPECT_EQ(r->isVisible(), !r->text().isEmpty()) << r->objectName().toStdString();
             }
             // From 1024x768 up, a desktop's panel and title bars leave the window some 108
             // pixels less than the screen: the bracket still shows whole.
             if (const int altura = t->screen()->availableGeometry().height(); altura >= 768) {
                 const QSize tamanho = t->size();
                 t->resize(tamanho.width(), altura - 108);
                 QApplication::processEvents();
                 EXPECT_EQ(t->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0)
                     << altura;
                 t->resize(tamanho);
                 QApplication::processEvents();
             }
             return t;
         }},
        {"ranking de clubes", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             return abre(new TelaRankingClubes(m, p), Modo::cobre);
         }},
        {"retrospecto", "fechar",
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             auto* t = abre(new TelaRetrospecto(m, m.estado.timeatual, p), Modo::cobre);
             // The chart's title and labels read in the window's type.
             const QChart* grafico = t->findChild<QChartView*>("graficoposicoes")->chart();
             EXPECT_EQ(grafico->titleFont().pointSizeF(), t->font().pointSizeF());
             for (const QAbstractAxis* eixo : grafico->axes())
                 EXPECT_EQ(eixo->labelsFont().pointSizeF(), t->font().pointSizeF());
             return t;
         }},
        {"menu do jogador", nullptr,
         [](Mundo& m, TelaPrincipal* p) -> QWidget* {
             int jogador = -1;
             for (size_t j = 1; j < m.jogadores.size() && jogador < 0; ++j)
                 if (m.jogadores[j].time == m.estado.timeatual) jogador = static_cast<int>(j);
             QMenu* t = p->findChild<AcoesJogador*>()->menujogador(jogador);
             t->setAttribute(Qt::WA_DeleteOnClose);
             auto* grade = p->findChild<QTableWidget*>("plantel");
             t->popup(grade->viewport()->mapToGlobal(grade->viewport()->rect().center()));
             // Its entries read in the main screen's type, grown with the display.
             EXPECT_EQ(t->font().pointSizeF(), p->font().pointSizeF());
             return t;
         },
         true, false, false},
    };
    for (const Caso& c : casos) {
        auto m = mundobrasileiro();
        std::unique_ptr<TelaPrincipal> p;
        if (c.sobreprincipal) {
            p = std::make_unique<TelaPrincipal>(*m);
            p->show();
            centraliza(p.get());
            QApplication::processEvents();
            estanatela(p.get(), "jogar", "tela principal");
            // The drop-down menus read in the window's type.
            for (QMenu* menu : p->menuBar()->findChildren<QMenu*>())
                EXPECT_EQ(menu->font().pointSizeF(), p->font().pointSizeF())
                    << menu->title().toStdString();
            // The whole squad shows without scrolling when the screen has the room.
            auto* grade = p->findChild<QTableWidget*>("plantel");
            const int falta = grade->verticalHeader()->length() - grade->viewport()->height();
            if (p->frameGeometry().height() + falta < areautil(p.get()).height()) {
                EXPECT_LE(falta, 0) << "squad grid scrolls on a screen with room";
            }
            // So do the formations of "Seleção tática automática:" once the list has the
            // height it asks for (a small screen squeezes it).
            auto* esquemas = p->findChild<QListWidget*>("esquemas");
            if (esquemas->height() >= esquemas->maximumHeight()) {
                EXPECT_EQ(esquemas->verticalScrollBar()->maximum(), 0)
                    << esquemas->count() << " formations in " << esquemas->height();
            }
        }
        QWidget* janela = c.abre(*m, p.get());
        ASSERT_NE(janela, nullptr) << c.nome;
        estanatela(janela, c.botao, c.nome);
        // A window opened over the main screen covers it.
        if (p && c.cobre) {
            EXPECT_TRUE(janela->frameGeometry().contains(p->frameGeometry()))
                << c.nome << " leaves the main screen showing: " << janela->frameGeometry().x()
                << "," << janela->frameGeometry().y() << " " << janela->frameGeometry().width()
                << "x" << janela->frameGeometry().height() << " over " << p->frameGeometry().x()
                << "," << p->frameGeometry().y() << " " << p->frameGeometry().width() << "x"
                << p->frameGeometry().height();
        }
        // A small dialog opens over the middle of the main screen, not from its middle on.
        if (p && !c.cobre && c.nomeio) {
            const QPoint d = janela->frameGeometry().center() - p->frameGeometry().center();
            EXPECT_LE(std::abs(d.x()) + std::abs(d.y()), 8)
                << c.nome << " off the middle by " << d.x() << "," << d.y();
        }
        janela->close();
        QApplication::processEvents();
    }
}
