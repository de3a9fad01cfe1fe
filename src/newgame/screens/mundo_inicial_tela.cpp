/*
 * Runs the creation of the sample world as the work of a progress window. criamundo writes into
 * pasta_ and reports each step through avanca, any error text is kept in erro_, and the window
 * then accepts or rejects itself.
 */
#include "newgame/screens/mundo_inicial_tela.h"

#include <QLabel>

#include "database/pastadados.h"

namespace tarvello {

// Let the window be painted for 300 ms before the long write begins.
TelaMundoInicial::TelaMundoInicial(std::filesystem::path pasta, QWidget* parent)
    : JanelaProgresso(
          "Criando o mundo de exemplo em\n" + QString::fromStdString(pasta.string()) + " ...", 300,
          parent),
      pasta_(std::move(pasta)) {
    setObjectName("TelaMundoInicial");
    setWindowTitle("Tarvello");
    rotulo()->setObjectName("pasta");
    resize(460, 100);
}

// Close requests such as Escape are ignored until trabalha has set terminado_, so the window
// cannot vanish while the world is half written.
void TelaMundoInicial::reject() {
    if (terminado_) JanelaProgresso::reject();
}

void TelaMundoInicial::trabalha() {
    erro_ = criamundo(pasta_, kSementeMundoInicial, nullptr, [this](int p) { avanca(p); });
    terminado_ = true;
    if (erro_.empty())
        accept();
    else
        reject();
}

}  // namespace tarvello
