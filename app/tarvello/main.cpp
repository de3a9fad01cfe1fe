#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "database/pastadados.h"
#include "linhacomando.h"
#include "model/opcoes.h"
#include "newgame/screens/menu_inicial.h"
#include "newgame/screens/mundo_inicial_tela.h"
#include "ui/principal/fluxo.h"
#include "ui/partes/tela.h"

namespace {

// Started from the menu there is no terminal to read: the message box is what the player sees.
// A check run (--verificar) has nobody to close the box, so it only prints.
int falha(const std::string& texto, bool janela) {
    std::fprintf(stderr, "tarvello: %s\n", texto.c_str());
    if (janela) QMessageBox::critical(nullptr, "Tarvello", QString::fromStdString(texto));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const tarvello::LinhaComando linha =
        tarvello::lelinhacomando(std::vector<std::string>(argv + 1, argv + argc));
    if (!linha.erro.empty()) {
        std::fprintf(stderr, "tarvello: %s\n(\"tarvello --help\" mostra as opções)\n",
                     linha.erro.c_str());
        return 2;
    }
    if (linha.ajuda) {
        std::fputs(tarvello::textoajuda().c_str(), stdout);
        return 0;
    }
    if (linha.versao) {
        std::puts("tarvello " TARVELLO_VERSAO);
        return 0;
    }

    // Qt reads its own options from the command line; the game's are already taken, so it
    // gets only the program name.
    int argcqt = 1;
    QApplication app(argcqt, argv);
    QApplication::setApplicationName("Tarvello 2008");
    QApplication::setApplicationDisplayName("Tarvello 2008");
    QApplication::setDesktopFileName("io.github.tarvello.Tarvello");
    // Without the translation Qt's own texts stay in English; the game still runs.
    tarvello::carregatraducoes();

    const tarvello::TPastaDados dados = tarvello::escolhepastadados(linha.dados);
    if (!dados.erro.empty()) return falha(dados.erro, !linha.verificar);
    if (const std::string erro = tarvello::preparapastadados(dados.pasta); !erro.empty())
        return falha(erro, !linha.verificar);
    bool criado = false;
    if (dados.origem == tarvello::OrigemDados::Usuario && !tarvello::temmundo(dados.pasta)) {
        tarvello::TelaMundoInicial t(dados.pasta);
        t.exec();
        if (!t.erro().empty()) return falha(t.erro(), !linha.verificar);
        std::printf("tarvello: mundo de exemplo gravado em %s\n", dados.pasta.string().c_str());
        std::fflush(stdout);  // seen at once in a log, not only when the game ends
        criado = true;
    }
    // The screens open their pictures and sounds by paths relative to the data folder.
    std::error_code ec;
    std::filesystem::current_path(dados.pasta, ec);
    if (ec)
        return falha("Não foi possível entrar na pasta de dados " + dados.pasta.string() + ": " +
                         ec.message(),
                     !linha.verificar);

    const auto semente =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                              std::chrono::system_clock::now().time_since_epoch().count());
    tarvello::FluxoJogo fluxo(dados.pasta, dados.pasta / tarvello::kArquivoOpcoes, semente);
    fluxo.inicia();
    if (criado) {
        const QString pasta = QString::fromStdString(dados.pasta.string());
        QMessageBox* aviso = tarvello::caixamensagem(
            fluxo.menu(),
            "O mundo de exemplo foi criado em\n" + pasta + "\n\nOs jogos salvos ficam em " + pasta +
                "/sav e as opções em " + pasta +
                "/tarvello.ini. O editor de equipes altera os times dessa pasta.",
            tarvello::Icone::Informacao);
        aviso->setAttribute(Qt::WA_DeleteOnClose);
        // Over the start menu once the menu has its place, without holding it up; placed once
        // shown, as a message box takes its final width only then.
        QTimer::singleShot(0, aviso, [aviso] {
            aviso->open();
            tarvello::centraliza(aviso);
        });
    }
    if (linha.verificar) {
        // An installation check: the start menu is open on the data folder the rules chose.
        QTimer::singleShot(0, &app, [&] {
            const bool aberto = fluxo.menu() && fluxo.menu()->isVisible();
            std::printf("tarvello: %s; pasta de dados %s\n",
                        aberto ? "menu inicial aberto" : "menu inicial não abriu",
                        dados.pasta.string().c_str());
            std::fflush(stdout);
            QApplication::exit(aberto ? 0 : 1);
        });
    }
    return app.exec();
}
