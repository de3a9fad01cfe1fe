// Screenshots for the player's manual, made by the game itself: a new game is started through
// the real screens on the sample world (start menu, set-up, team choice, main screen, the club's
// windows, a match day) and each window is saved as a picture. Run on the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen tarvello-capturas DADOS SAIDA
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "model/tipos.h"
#include "newgame/screens/configuracao_tela.h"
#include "newgame/screens/escolha_time_tela.h"
#include "newgame/screens/menu_inicial.h"
#include "ui/principal/fluxo.h"
#include "ui/partes/grade_paises.h"
#include "ui/partes/tela.h"
#include "ui/principal/tela_principal.h"

namespace {

using namespace tarvello;

QString saida;
int falhas = 0;

// Lets the event loop run until `pronto` holds (or the time is up).
bool espera(const std::function<bool()>& pronto, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!pronto()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void pausa(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void salva(QWidget* w, const char* nome) {
    if (!w) {
        std::fprintf(stderr, "capturas: janela de %s não encontrada\n", nome);
        ++falhas;
        return;
    }
    pausa(300);  // layouts and pictures settle
    const QString arquivo = saida + "/" + nome + ".png";
    if (!w->grab().save(arquivo)) {
        std::fprintf(stderr, "capturas: não foi possível gravar %s\n", qPrintable(arquivo));
        ++falhas;
    } else {
        std::printf("%s\n", qPrintable(arquivo));
    }
}

QWidget* janela(const QString& titulo) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == titulo) return w;
    return nullptr;
}

// Triggers an action that opens a window (modal or not), saves that window and closes it.
void capturajanela(const std::function<void()>& abre, const QString& titulo, const char* nome) {
    bool feito = false;
    QTimer::singleShot(0, [&] {
        espera([&] { return janela(titulo) != nullptr; }, 10000);
        QWidget* w = janela(titulo);
        salva(w, nome);
        if (w) w->close();
        feito = true;
    });
    abre();
    espera([&] { return feito; }, 15000);
}

QAction* acao(QMainWindow* p, const QString& texto) {
    for (QAction* menu : p->menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == texto) return a;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s DADOS SAIDA\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dados = argv[1];
    saida = QString::fromLocal8Bit(argv[2]);
    std::filesystem::create_directories(argv[2]);
    carregatraducoes();
    // Messages and questions the game asks on its own are answered without a modal box.
    ganchomensagem() = [](QWidget*, const QString& t, Icone) {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(t));
    };
    ganchopergunta() = [](QWidget*, const QString&) { return false; };

    FluxoJogo fluxo(dados, dados / "tarvello.ini", 1);
    fluxo.inicia();
    salva(fluxo.menu(), "menu_inicial");

    fluxo.menu()->findChild<QAbstractButton*>("novojogo")->click();
    if (!espera([&] { return fluxo.configuracao() != nullptr; })) return 1;
    auto* c = fluxo.configuracao();
    auto* grade = c->findChild<QTableWidget*>("ligas");
    const int linha = linhadopais(grade, kBrasil);
    if (linha < 0) return 1;
    grade->scrollToItem(grade->item(linha, kColunaMarca));
    emit grade->cellClicked(linha, kColunaMarca);  // as the player's click on the tick
    salva(c, "configuracao");
    c->findChild<QAbstractButton*>("iniciar")->click();

    if (!espera([&] { return fluxo.escolhatime() != nullptr; })) return 1;
    auto* e = fluxo.escolhatime();
    pausa(300);
    auto* clube = e->findChild<QRadioButton*>("clube_1_6");
    if (clube) clube->click();
    e->findChild<QLineEdit*>("nome")->setText("Ana");
    salva(e, "escolha_time");
    e->findChild<QAbstractButton*>("iniciar")->click();

    if (!espera([&] { return fluxo.principal() != nullptr && fluxo.principal()->isVisible(); }))
        return 1;
    TelaPrincipal* p = fluxo.principal();
    pausa(500);
    if (auto* lista = p->findChild<QListWidget*>("esquemas"); lista && lista->count() > 0) {
        const auto achados = lista->findItems("4-4-2", Qt::MatchExactly);
        lista->setCurrentItem(achados.isEmpty() ? lista->item(0) : achados.front());
        emit lista->itemClicked(lista->currentItem());
    }
    salva(p, "principal");

    if (QAction* a = acao(p, "Finanças do Time"))
        capturajanela([a] { a->trigger(); }, "Finanças", "financas");
    if (QAction* a = acao(p, "Empréstimo bancário"))
        capturajanela([a] { a->trigger(); }, "Empréstimo Bancário", "emprestimo");
    if (auto* a = p->findChild<QAction*>("estadio"))
        capturajanela([a] { a->trigger(); }, "Estádio", "estadio");

    // The match day: the league's matches after some minutes of the first half.
    p->findChild<QAbstractButton*>("jogar")->click();
    QWidget* partidas = nullptr;
    espera([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "TForm46") partidas = w;
        return partidas != nullptr;
    });
    if (partidas) pausa(12000);
    salva(partidas, "partidas");
    std::fflush(stdout);
    // Leaves at once: the match day need not be played to its end for the pictures.
    std::_Exit(falhas == 0 ? 0 : 1);
}
