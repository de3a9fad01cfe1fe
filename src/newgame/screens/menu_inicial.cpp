/*
 * Builds the opening menu: a large bold title over five stacked buttons and a hidden
 * "carregando..." label, kept in the vertical middle by two equal stretches. The first three
 * buttons forward to the menu's own signals (novojogo, carregarjogo, editorequipes). The manual
 * button calls abremanual on this window, and the last button quits the application. After
 * escalatela has run, the fixed pixel sizes of the buttons, the spacer and the margins are
 * multiplied by how much the window's type grew against the application's.
 */
#include "newgame/screens/menu_inicial.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "ui/partes/manual_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

MenuInicial::MenuInicial(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm1");
    setWindowTitle("Tarvello 2008");
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel("Tarvello 2008", this);
    titulo->setObjectName("titulo");
    QFont f = titulo->font();
    // Doubles the default point size, so a 9 pt default gives an 18 pt title.
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    // The title and the buttons stay together in the middle of the window, whatever its size:
    // the free room goes above and below the pair, not between them.
    layout->addStretch(1);
    layout->addWidget(titulo);
    // Kept in espaco because its 12 px height is replaced by a scaled one once escalatela has run.
    auto* espaco = new QSpacerItem(0, 12, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(espaco);

    auto* novo = new QPushButton("Novo Jogo", this);
    novo->setObjectName("novojogo");
    auto* carregar = new QPushButton("Carregar Jogo Salvo", this);
    carregar->setObjectName("carregarjogo");
    auto* editor = new QPushButton("Editor Equipes", this);
    editor->setObjectName("editorequipes");
    auto* manual = new QPushButton("Manual do jogo", this);
    manual->setObjectName("manual");
    auto* sair = new QPushButton("Sair", this);
    sair->setObjectName("sair");
    // The list fixes the top-to-bottom order of the buttons and is walked again below to scale
    // their heights.
    const std::initializer_list<QPushButton*> botoes = {novo, carregar, editor, manual, sair};
    for (auto* b : botoes) layout->addWidget(b);
    // Stays hidden until Novo Jogo is clicked; while hidden it takes no room in the vertical
    // layout.
    carregando_ = new QLabel("carregando...", this);
    carregando_->setObjectName("carregando");
    carregando_->setAlignment(Qt::AlignCenter);
    carregando_->setVisible(false);
    layout->addWidget(carregando_);
    layout->addStretch(1);

    // The label is made visible before the signal goes out, so whatever handles novojogo finds it
    // already shown.
    connect(novo, &QPushButton::clicked, this, [this] {
        carregando_->setVisible(true);
        emit novojogo();
    });
    connect(carregar, &QPushButton::clicked, this, &MenuInicial::carregarjogo);
    connect(editor, &QPushButton::clicked, this, &MenuInicial::editorequipes);
    connect(manual, &QPushButton::clicked, this, [this] { abremanual(this); });
    connect(sair, &QPushButton::clicked, qApp, &QApplication::quit);
    resize(320, 320);
    escalatela(this);
    // The buttons, the room under the title and the side margins grow with the window, as
    // their type did.
    const double g = QApplication::font().pointSizeF() > 0
                         ? font().pointSizeF() / QApplication::font().pointSizeF()
                         : 1.0;
    // Rounds half up. With g = 1.25 the 36 px buttons become 45 px and the 12 px space 15 px; the
    // 9 px margins become 11 px, because 11.25 + 0.5 truncates to 11. When the application font
    // has no point size, g is 1 and nothing changes.
    auto escala = [g](int n) { return static_cast<int>(n * g + 0.5); };
    for (auto* b : botoes) b->setMinimumHeight(escala(36));
    espaco->changeSize(0, escala(12), QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->setContentsMargins(escala(32), escala(9), escala(32), escala(9));
    // changeSize alone does not make the layout reread the spacer; invalidating it makes the new
    // sizes take effect.
    layout->invalidate();
}

}  // namespace tarvello
