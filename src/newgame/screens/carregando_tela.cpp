#include "newgame/screens/carregando_tela.h"

#include <QProgressBar>

#include "newgame/novojogo.h"
#include "ui/partes/avisos.h"
#include "ui/partes/tela.h"

namespace tarvello {

// Half a second so the window is on the screen before the long load begins.
TelaCarregando::TelaCarregando(NovoJogo& jogo, QWidget* parent)
    : JanelaProgresso("Inicializando o jogo...", 500, parent), jogo_(jogo) {
    setObjectName("TForm12");
    setWindowTitle("Inicializando o jogo...");
    setWindowFlag(Qt::FramelessWindowHint);
    resize(360, 90);
    aplicafundo(this, "img/f02.bmp");
}

void TelaCarregando::trabalha() {
    const std::string erro = jogo_.inicializa([this](int p) { avanca(p); });
    if (!erro.empty()) {
        emit falhou(QString::fromStdString(erro));
        return;
    }
    barra()->setValue(100);
    // Clubs the load had to leave out: the game goes on with the others, but the player is told.
    if (const auto avisos = jogo_.avisosdacarga(); !avisos.empty())
        mostramensagem(this, textoavisos(avisos), Icone::Aviso);
    emit concluido();
}

}  // namespace tarvello
