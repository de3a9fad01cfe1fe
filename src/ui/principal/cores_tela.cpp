/*
 * Dialog where the player picks the squad list's background colour for each of five positions.
 * Each swatch button opens the colour dialog through the replaceable `ganchocor` hook. A valid
 * choice is packed into a 32-bit value, stored in the world's state and written at once to the
 * options file, and then every swatch is repainted from the state. "Cores Padrão" resets all five
 * in the same way, and "Fechar" asks for the list to be redrawn only when list colours are
 * switched on.
 */
#include "ui/principal/cores_tela.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "model/mundo.h"
#include "model/opcoes.h"
#include "ui/partes/clube_tela.h"

namespace tarvello {

// A function-local static, so the hook is built on first use and a replacement put in by a test
// stays in place for every later call.
GanchoCor& ganchocor() {
    static GanchoCor g = [](QWidget* pai, const QColor& inicial) {
        return QColorDialog::getColor(inicial, pai, "Cores de fundo da Lista");
    };
    return g;
}

namespace {

constexpr const char* kRotulos[5] = {
    "Goleiros:", "Laterais:", "Zagueiros:", "Meias:", "Atacantes:"};

// Red goes in the low byte, green in the next and blue in the third: red 255, green 128, blue 0
// gives 0x0080FF, the same layout corposicao in the squad grid unpacks.
int32_t referencia(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

TelaCores::TelaCores(Mundo& mundo, std::filesystem::path opcoes, QWidget* pai)
    : QDialog(pai), m_(mundo), opcoes_(std::move(opcoes)) {
    setObjectName("TForm64");
    setWindowTitle("Cores de fundo da Lista");
    setModal(true);
    auto* g = new QGridLayout(this);
    for (int p = 0; p < 5; ++p) {
        g->addWidget(new QLabel(kRotulos[p], this), p, 0);
        auto* b = new QPushButton(this);
        b->setObjectName(QString("cor%1").arg(p));
        b->setFixedSize(80, 24);
        g->addWidget(b, p, 1);
        amostras_[static_cast<size_t>(p)] = b;
        // The lambda captures p by value, so each of the five buttons passes its own position.
        connect(b, &QPushButton::clicked, this, [this, p] { escolhe(p); });
    }
    auto* padrao = new QPushButton("Cores Padrão", this);
    padrao->setObjectName("padrao");
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("fechar");
    g->addWidget(padrao, 5, 0);
    g->addWidget(fechar, 5, 1);
    connect(padrao, &QPushButton::clicked, this, &TelaCores::padrao);
    connect(fechar, &QPushButton::clicked, this, [this] {
        // With list colours off the chosen colours are not shown, so the list is not asked to
        // redraw.
        if (m_.estado.cornalista) emit listamudou();
        accept();
    });
    pinta();
}

// Colours are read back from the stored state, not from the last choice, so this also shows a
// reset made by padrao.
void TelaCores::pinta() {
    for (int p = 0; p < 5; ++p) {
        const QColor c = correferencia(m_.estado.cores[p]);
        amostras_[static_cast<size_t>(p)]->setStyleSheet(
            QString("background-color: %1;").arg(c.name()));
    }
}

void TelaCores::escolhe(int p) {
    const QColor c = ganchocor()(this, correferencia(m_.estado.cores[p]));
    // A cancelled dialog yields an invalid colour, and then nothing is stored or written.
    if (!c.isValid()) return;
    m_.estado.cores[p] = referencia(c);
    // Written straight away under the keys cor0 to cor4, so the choice is kept even if the window
    // is closed without "Fechar".
    gravaopcao(opcoes_, kSecaoOpcoes, "cor" + std::to_string(p), corparatexto(m_.estado.cores[p]));
    pinta();
}

void TelaCores::padrao() {
    for (int p = 0; p < 5; ++p) {
        // Each default is written to the file as well, so the file and the state agree afterwards.
        m_.estado.cores[p] = kCoresPadrao[static_cast<size_t>(p)];
        gravaopcao(opcoes_, kSecaoOpcoes, "cor" + std::to_string(p),
                   corparatexto(m_.estado.cores[p]));
    }
    pinta();
}

}  // namespace tarvello
